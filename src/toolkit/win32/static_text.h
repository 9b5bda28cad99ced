#pragma once

#include "window_peer.h"

namespace tk::win32 {

// Static texts: the system's STATIC control, its border and alignment
// from the control, its colours through the parent's WM_CTLCOLORSTATIC.
class StaticTextPeer : public WindowPeer {
public:
    explicit StaticTextPeer(TStaticText& text);
};

}  // namespace tk::win32
