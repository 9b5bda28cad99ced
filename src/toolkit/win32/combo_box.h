#pragma once

#include "window_peer.h"

namespace tk::win32 {

// Editable drop-down lists: the system's COMBOBOX control. A choice in the
// list goes to TComboBox::UserSelect; typing goes to TComboBox::UserEdit,
// whose completion is shown with the completed part selected, and a
// deletion to TComboBox::UserErase.
class ComboBoxPeer : public WindowPeer {
public:
    explicit ComboBoxPeer(TComboBox& list);
    ~ComboBoxPeer() override;
    void Changed(Change what) override;
    bool OnCommand(WORD code) override;
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    static LRESULT CALLBACK FieldProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    void ShowItems();
    void Place();

    TComboBox& list_;
    HWND field_ = nullptr;     // the edit control of the text field
    bool erasing_ = false;     // the field is handling a deletion key
    bool mirroring_ = false;   // the program is writing to the control
};

}  // namespace tk::win32
