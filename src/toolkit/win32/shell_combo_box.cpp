// Shell folder combo box: the system's extended combo box with the system
// image list.
#include "shell_combo_box.h"

#include "win32_shell.h"

#include <commctrl.h>

namespace tk::win32 {

ShellComboBoxPeer::ShellComboBoxPeer(TShellComboBox& combo)
    : WindowPeer(combo, CreateChild(combo, WC_COMBOBOXEXW, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP)), combo_(combo) {
    SendMessageW(Window(), CBEM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(SystemSmallImages()));
    Fill();
    Place();
}

void ShellComboBoxPeer::Fill() {
    SendMessageW(Window(), CB_RESETCONTENT, 0, 0);
    const auto& items = combo_.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::wstring name = Widen(items[i].Folder.Name);
        COMBOBOXEXITEMW item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_INDENT;
        item.iItem = static_cast<INT_PTR>(i);
        item.pszText = name.data();
        item.iImage = item.iSelectedImage = items[i].Folder.Image;
        item.iIndent = items[i].Indent;
        SendMessageW(Window(), CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(Window(), CB_SETCURSEL, combo_.ItemIndex(), 0);
}

// The inner combo box's height includes its dropped list: DropDownCount rows.
void ShellComboBoxPeer::Place() {
    const TControl& c = Control();
    MoveWindow(Window(), c.Left(), c.Top(), c.Width(), c.Height(), TRUE);
    HWND inner = reinterpret_cast<HWND>(SendMessageW(Window(), CBEM_GETCOMBOCONTROL, 0, 0));
    const auto row = static_cast<int>(SendMessageW(inner, CB_GETITEMHEIGHT, 0, 0));
    SetWindowPos(inner, nullptr, 0, 0, c.Width(), c.Height() + combo_.DropDownCount * row + 2,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(inner, CB_SETMINVISIBLE, combo_.DropDownCount, 0);
}

void ShellComboBoxPeer::Changed(Change what) {
    switch (what) {
    case Change::Items: Fill(); break;
    case Change::ItemIndex: SendMessageW(Window(), CB_SETCURSEL, combo_.ItemIndex(), 0); break;
    case Change::Bounds: Place(); break;
    default: WindowPeer::Changed(what); break;
    }
}

bool ShellComboBoxPeer::OnCommand(WORD code) {
    // A pick ends with the list closing on it; while the list is closed, the
    // arrow keys pick at once.
    const bool dropped = SendMessageW(Window(), CB_GETDROPPEDSTATE, 0, 0);
    if (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !dropped)) {
        combo_.UserSelect(static_cast<int>(SendMessageW(Window(), CB_GETCURSEL, 0, 0)));
        return true;
    }
    return false;
}

}  // namespace tk::win32
