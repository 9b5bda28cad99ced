#pragma once

#include "window_peer.h"

namespace tk::win32 {

// The text a window shows, in Windows-1252.
String WindowText(HWND window);

// Single-line edit boxes: the system's EDIT control. The user's changes go
// to TEdit::UserEdit; a text written by the program is shown without being
// reported back.
class EditPeer : public WindowPeer {
public:
    explicit EditPeer(TEdit& edit);
    void Changed(Change what) override;
    bool OnCommand(WORD code) override;

private:
    TEdit& edit_;
    bool mirroring_ = false;
};

}  // namespace tk::win32
