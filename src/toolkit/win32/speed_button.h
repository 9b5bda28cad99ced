#pragma once

#include "window_peer.h"

#include <commctrl.h>

namespace tk::win32 {

// A flat picture button of our own class: no keyboard focus, a click is a
// press and a release inside it; a tooltip shows its hint.
class SpeedButtonPeer : public WindowPeer {
public:
    explicit SpeedButtonPeer(TSpeedButton& button);
    ~SpeedButtonPeer() override;
    void Changed(Change what) override;
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void Paint(HDC dc, const RECT& client);
    bool Inside(LPARAM at) const;
    // Our window as a tool of the form's tooltip control, and its removal.
    TTTOOLINFOW Tool() const;
    void RemoveTool();

    TSpeedButton& button_;
    bool tracking_ = false;     // the left button went down on us and is held
    bool beingPressed_ = false;  // tracking with the pointer inside
    bool hot_ = false;          // the pointer is over the button
    HWND tooltips_ = nullptr;  // the form's, when the button has a hint
};

}  // namespace tk::win32
