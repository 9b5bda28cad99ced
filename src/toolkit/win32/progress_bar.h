#pragma once

#include "window_peer.h"

#include <commctrl.h>

namespace tk::win32 {

// Progress bars: the common controls' progress bar, its range and position
// from the control.
class ProgressBarPeer : public WindowPeer {
public:
    explicit ProgressBarPeer(TProgressBar& bar);
    void Changed(Change what) override;

private:
    void SetRange() { SendMessageW(Window(), PBM_SETRANGE32, bar_.Min(), bar_.Max()); }
    void SetPosition() { SendMessageW(Window(), PBM_SETPOS, bar_.Position(), 0); }

    TProgressBar& bar_;
};

}  // namespace tk::win32
