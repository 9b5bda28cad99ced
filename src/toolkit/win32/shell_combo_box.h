#pragma once

#include "window_peer.h"

#include "toolkit/shell_controls.h"

namespace tk::win32 {

// The system's extended combo box, a drop-down list of folders with their
// icons, indented by level.
class ShellComboBoxPeer : public WindowPeer {
public:
    explicit ShellComboBoxPeer(TShellComboBox& combo);
    void Changed(Change what) override;
    bool OnCommand(WORD code) override;

private:
    void Fill();
    void Place();

    TShellComboBox& combo_;
};

}  // namespace tk::win32
