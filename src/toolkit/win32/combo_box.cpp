#include "combo_box.h"

#include "edit.h"

#include <commctrl.h>

namespace tk::win32 {

ComboBoxPeer::ComboBoxPeer(TComboBox& list)
    : WindowPeer(list, CreateChild(list, WC_COMBOBOXW, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL)), list_(list) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(Window(), &info)) field_ = info.hwndItem;
    if (field_) SetWindowSubclass(field_, FieldProc, 0, reinterpret_cast<DWORD_PTR>(this));
    SendMessageW(Window(), CB_SETMINVISIBLE, list.DropDownCount, 0);
    ShowItems();
    Place();
    // The system sizes the text field from the font; it takes the control's
    // height instead. Some systems report the field's height with a padding
    // that setting it does not count, hence a second step.
    LRESULT asked = SendMessageW(Window(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    for (int step = 0; step < 2; ++step) {
        RECT shown;
        GetWindowRect(Window(), &shown);
        const int off = list.Height() - (shown.bottom - shown.top);
        if (off == 0) break;
        asked += off;
        SendMessageW(Window(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), asked);
    }
    Place();
}

ComboBoxPeer::~ComboBoxPeer() {
    if (field_) RemoveWindowSubclass(field_, FieldProc, 0);
}

void ComboBoxPeer::ShowItems() {
    mirroring_ = true;
    SendMessageW(Window(), CB_RESETCONTENT, 0, 0);
    for (const String& item : list_.Items.Lines())
        SendMessageW(Window(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
    SendMessageW(Window(), CB_SETCURSEL, list_.ItemIndex(), 0);
    SetWindowTextW(Window(), Widen(list_.Text()).c_str());
    mirroring_ = false;
}

// The window's height also gives the dropped list its DropDownCount rows.
void ComboBoxPeer::Place() {
    const LRESULT row = SendMessageW(Window(), CB_GETITEMHEIGHT, 0, 0);
    MoveWindow(Window(), list_.Left(), list_.Top(), list_.Width(),
               list_.Height() + list_.DropDownCount * static_cast<int>(row) + 2, TRUE);
}

void ComboBoxPeer::Changed(Change what) {
    mirroring_ = true;
    switch (what) {
    case Change::Items: ShowItems(); break;
    case Change::ItemIndex: SendMessageW(Window(), CB_SETCURSEL, list_.ItemIndex(), 0); break;
    case Change::Bounds: Place(); break;
    case Change::Text:
        // Writing the text the field shows would only move its caret.
        if (WindowText(Window()) != list_.Text()) WindowPeer::Changed(what);
        break;
    default: WindowPeer::Changed(what); break;
    }
    mirroring_ = false;
}

bool ComboBoxPeer::OnCommand(WORD code) {
    if (mirroring_) return code == CBN_SELCHANGE || code == CBN_EDITCHANGE;
    switch (code) {
    case CBN_SELCHANGE: {
        const LRESULT index = SendMessageW(Window(), CB_GETCURSEL, 0, 0);
        if (index >= 0) list_.UserSelect(static_cast<int>(index));
        return true;
    }
    case CBN_EDITCHANGE: {
        const String typed = WindowText(Window());
        if (erasing_) {
            list_.UserErase(typed);
            return true;
        }
        list_.UserEdit(typed);
        // The caret stays after the typed text; the rest of the completion is selected.
        SendMessageW(Window(), CB_SETEDITSEL, 0, MAKELPARAM(typed.size(), -1));
        return true;
    }
    default: return false;
    }
}

bool ComboBoxPeer::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // Over the text field, the control's own cursor.
    if (msg == WM_SETCURSOR && reinterpret_cast<HWND>(wp) == field_ && Control().Cursor != crDefault) {
        result = SendMessageW(Window(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Window()), lp);
        return true;
    }
    return false;
}

LRESULT CALLBACK ComboBoxPeer::FieldProc(HWND field, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<ComboBoxPeer*>(data);
    const bool erasing = (msg == WM_CHAR && wp == VK_BACK) || (msg == WM_KEYDOWN && wp == VK_DELETE) ||
                         msg == WM_CUT || msg == WM_CLEAR;
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(field, FieldProc, 0);
        self->field_ = nullptr;
    }
    if (!erasing) return DefSubclassProc(field, msg, wp, lp);
    self->erasing_ = true;
    const LRESULT result = DefSubclassProc(field, msg, wp, lp);
    self->erasing_ = false;
    return result;
}

}  // namespace tk::win32
