// Peers of the form, the page control with its pages, and the panels.
#include "containers.h"

#include "toolkit/forms.h"

#include <commctrl.h>

namespace tk::win32 {

namespace {

const DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;

// The window icon of the library's resources, at a size the system uses.
HICON WindowIcon(int sizeMetric) {
    const int size = GetSystemMetrics(sizeMetric);
    return static_cast<HICON>(LoadImageW(ModuleInstance(), L"MAINICON", IMAGE_ICON, size, size, 0));
}

}  // namespace

void FillBackground(HWND window, HDC dc, COLORREF colour) {
    RECT r;
    GetClientRect(window, &r);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

FormPeer::FormPeer(TForm& form)
    : WindowPeer(form, CreateWindowExW(WS_EX_CONTROLPARENT | WS_EX_APPWINDOW, OwnClass(L"TForm1"),
                                       Widen(form.Text()).c_str(), kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                       OuterSize(form).cx, OuterSize(form).cy, nullptr, nullptr, ModuleInstance(),
                                       nullptr)),
      form_(form),
      bigIcon_(WindowIcon(SM_CXICON)),
      smallIcon_(WindowIcon(SM_CXSMICON)) {
    SendMessageW(Window(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    SendMessageW(Window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
}

FormPeer::~FormPeer() {
    // The window lets go of the icons before they are freed.
    SendMessageW(Window(), WM_SETICON, ICON_BIG, 0);
    SendMessageW(Window(), WM_SETICON, ICON_SMALL, 0);
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
}

SIZE FormPeer::OuterSize(const TForm& form) {
    RECT r{0, 0, form.Width(), form.Height()};
    AdjustWindowRectEx(&r, kFormStyle, FALSE, WS_EX_CONTROLPARENT | WS_EX_APPWINDOW);
    return {r.right - r.left, r.bottom - r.top};
}

void FormPeer::Changed(Change what) {
    // The form's bounds are its client size; the window keeps its own place.
    if (what == Change::Bounds || what == Change::Visible) return;
    WindowPeer::Changed(what);
}

void FormPeer::CentreOnDesktop() {
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const SIZE size = OuterSize(form_);
    SetWindowPos(Window(), nullptr, work.left + (work.right - work.left - size.cx) / 2,
                 work.top + (work.bottom - work.top - size.cy) / 2, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool FormPeer::TabKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB) return false;
    if (msg.hwnd != Window() && !IsChild(Window(), msg.hwnd)) return false;
    const bool backwards = GetKeyState(VK_SHIFT) & 0x8000;
    if (!(GetKeyState(VK_CONTROL) & 0x8000)) {
        SendMessageW(Window(), WM_NEXTDLGCTL, backwards, 0);
        return true;
    }
    for (TControl* c : form_.AllControls())
        if (auto* pages = dynamic_cast<TPageControl*>(c)) {
            pages->SelectNextPage(!backwards);
            return true;
        }
    return false;
}

HWND FormPeer::Tooltips() {
    if (!tooltips_)
        tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Window(), nullptr,
                                    ModuleInstance(), nullptr);
    return tooltips_;
}

bool FormPeer::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case WM_CLOSE: form_.Close(); return true;
    case WM_SIZE:
        if (wp != SIZE_MINIMIZED) {
            form_.Maximised = wp == SIZE_MAXIMIZED;
            form_.UserResize(LOWORD(lp), HIWORD(lp));
        }
        return true;
    case WM_ERASEBKGND:
        FillBackground(Window(), reinterpret_cast<HDC>(wp), ToColorRef(form_.Color));
        result = TRUE;
        return true;
    default: return false;
    }
}

PageControlPeer::PageControlPeer(TPageControl& pages)
    : WindowPeer(pages, CreateChild(pages, WC_TABCONTROLW, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT)),
      pages_(pages) {
    for (int i = 0; i < pages.PageCount(); ++i) {
        TTabSheet* sheet = pages.Pages(i);
        if (!sheet->TabVisible) continue;
        std::wstring caption = Widen(sheet->Text());
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        SendMessageW(Window(), TCM_INSERTITEMW, pages.TabOfPage(i), reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(Window(), TCM_SETCURSEL, pages.TabOfPage(pages.ActivePageIndex()), 0);
}

void PageControlPeer::Changed(Change what) {
    if (what == Change::ActivePage) {
        const int tab = pages_.TabOfPage(pages_.ActivePageIndex());
        SendMessageW(Window(), TCM_SETCURSEL, tab, 0);
        return;
    }
    WindowPeer::Changed(what);
}

bool PageControlPeer::OnNotify(NMHDR& header, LRESULT&) {
    if (header.code != TCN_SELCHANGE) return false;
    pages_.SetActivePageIndex(pages_.PageOfTab(static_cast<int>(SendMessageW(Window(), TCM_GETCURSEL, 0, 0))));
    return true;
}

ContainerPeer::ContainerPeer(TWinControl& control, const wchar_t* className)
    : WindowPeer(control, CreateChild(control, OwnClass(className), WS_CLIPCHILDREN, WS_EX_CONTROLPARENT)) {}

bool ContainerPeer::OnMessage(UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg == WM_ERASEBKGND) {
        FillBackground(Window(), reinterpret_cast<HDC>(wp), ToColorRef(Control().Color));
        result = TRUE;
        return true;
    }
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Window(), &ps);
        auto* panel = dynamic_cast<TPanel*>(&Control());
        if (panel && panel->BevelOuter == TBevel::Raised) {
            RECT r;
            GetClientRect(Window(), &r);
            DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
        }
        EndPaint(Window(), &ps);
        return true;
    }
    return false;
}

}  // namespace tk::win32
