/*
 * Keeps a system edit box and its control in step in both directions. Program changes are written
 * while mirroring_ is set, because the EN_CHANGE they cause arrives before the write returns; with
 * the flag clear, the same notice means typing and goes to UserEdit.
 */
#include "edit.h"

namespace tk::win32 {

String WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // Cuts the buffer to the characters really copied, which drops the terminating null.
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

EditPeer::EditPeer(TEdit& edit)
    : WindowPeer(edit, CreateChild(edit, L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)), edit_(edit) {}

void EditPeer::Changed(Change what) {
    // Writing the text the box shows would only move its caret.
    if (what == Change::Text && WindowText(Window()) == edit_.Text()) return;
    mirroring_ = true;
    WindowPeer::Changed(what);
    mirroring_ = false;
}

bool EditPeer::OnCommand(WORD code) {
    if (code != EN_CHANGE) return false;
    if (!mirroring_) edit_.UserEdit(WindowText(Window()));
    return true;
}

}  // namespace tk::win32
