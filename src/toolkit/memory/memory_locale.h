// In-memory regional settings for native tests.
#pragma once

#include "toolkit/locale.h"

namespace tk {

class MemoryRegionalSettings : public IRegionalSettings {
public:
    char DecimalSeparator() override { return Separator; }
    // The French settings the window's bound texts are written for.
    char Separator = ',';
};

}  // namespace tk
