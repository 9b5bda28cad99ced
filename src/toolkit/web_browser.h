// The embedded web browser.
#pragma once

#include "controls.h"

namespace tk {

class TWebBrowser : public TWinControl {
public:
    using TWinControl::TWinControl;
};

}  // namespace tk
