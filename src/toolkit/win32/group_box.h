#pragma once

#include "window_peer.h"

namespace tk::win32 {

// Group boxes: the system's BUTTON control in its group-box style, parent
// of the controls it frames.
class GroupBoxPeer : public WindowPeer {
public:
    explicit GroupBoxPeer(TGroupBox& box);
};

}  // namespace tk::win32
