/*
 * Creates the framing window, whose WS_EX_CONTROLPARENT lets Tab navigation enter its children.
 */
#include "group_box.h"

namespace tk::win32 {

GroupBoxPeer::GroupBoxPeer(TGroupBox& box)
    : WindowPeer(box, CreateChild(box, L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT)) {}

}  // namespace tk::win32
