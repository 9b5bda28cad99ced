// Push buttons: the system's BUTTON control.
#include "button.h"

namespace tk::win32 {

ButtonPeer::ButtonPeer(TButton& button) : WindowPeer(button, CreateChild(button, L"BUTTON", BS_PUSHBUTTON)) {}

bool ButtonPeer::OnCommand(WORD code) {
    if (code != BN_CLICKED) return false;
    Control().UserClick();
    return true;
}

}  // namespace tk::win32
