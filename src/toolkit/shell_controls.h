// Shell folder tree and shell folder combo box.
#pragma once

#include "controls.h"

namespace tk {

class TShellTreeView : public TWinControl {
public:
    using TWinControl::TWinControl;
};

class TShellComboBox : public TWinControl {
public:
    using TWinControl::TWinControl;
};

}  // namespace tk
