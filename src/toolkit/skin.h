// Skins: the window's look read from a skin file or from a skin stored in
// the library.
#pragma once

#include "component.h"

namespace tk {

class TSkinStore : public TComponent {
public:
    using TComponent::TComponent;
};

class TSkinData : public TComponent {
public:
    using TComponent::TComponent;
};

}  // namespace tk
