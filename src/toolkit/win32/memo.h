#pragma once

#include "window_peer.h"

namespace tk::win32 {

// Multi-line edit boxes: the system's EDIT control with the memo's lines
// joined by CR LF. A line added at the end is appended to what the window
// shows; any other change of the lines rewrites it, and a hidden memo's
// window takes its lines when it is shown. The user's edits go to
// TMemo::UserEdit.
class MemoPeer : public WindowPeer {
public:
    explicit MemoPeer(TMemo& memo);
    void Changed(Change what) override;
    bool OnCommand(WORD code) override;

private:
    void ShowLines();

    TMemo& memo_;
    int shownLines_ = 0;
    bool mirroring_ = false;
    bool stale_ = false;  // lines changed while hidden
};

}  // namespace tk::win32
