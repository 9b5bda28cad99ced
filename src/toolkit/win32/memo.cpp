#include "memo.h"

#include "edit.h"

namespace tk::win32 {

namespace {

DWORD Style(const TMemo& memo) {
    DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | (memo.Centred ? ES_CENTER : ES_LEFT);
    // Without a horizontal scroll bar the system wraps the lines at the width.
    if (memo.BothScrollBars) style |= WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL;
    return style;
}

}  // namespace

MemoPeer::MemoPeer(TMemo& memo)
    : WindowPeer(memo, CreateChild(memo, L"EDIT", Style(memo), WS_EX_CLIENTEDGE)), memo_(memo) {
    // No limit on the length of the text.
    SendMessageW(Window(), EM_SETLIMITTEXT, 0, 0);
    ShowLines();
}

void MemoPeer::ShowLines() {
    mirroring_ = true;
    const TStrings& lines = memo_.Lines();
    if (!stale_ && lines.Count() == shownLines_ + 1) {
        const std::wstring added = Widen((shownLines_ > 0 ? "\r\n" : "") + lines[shownLines_]);
        const LPARAM end = GetWindowTextLengthW(Window());
        SendMessageW(Window(), EM_SETSEL, end, end);
        SendMessageW(Window(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
    } else {
        String text;
        for (int i = 0; i < lines.Count(); ++i) text += (i > 0 ? "\r\n" : "") + lines[i];
        SetWindowTextW(Window(), Widen(text).c_str());
    }
    shownLines_ = lines.Count();
    stale_ = false;
    mirroring_ = false;
}

void MemoPeer::Changed(Change what) {
    // A hidden memo is only a list of lines (the page buffer); the system's
    // control, slow to take them one by one, catches up once it is shown.
    if (what == Change::Lines && !memo_.Visible()) {
        stale_ = true;
        return;
    }
    if (what == Change::Lines || (what == Change::Visible && stale_ && memo_.Visible())) ShowLines();
    if (what != Change::Lines) WindowPeer::Changed(what);
}

bool MemoPeer::OnCommand(WORD code) {
    if (code != EN_CHANGE) return false;
    if (!mirroring_) {
        memo_.UserEdit(WindowText(Window()));
        shownLines_ = memo_.Lines().Count();
    }
    return true;
}

}  // namespace tk::win32
