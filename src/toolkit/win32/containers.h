#pragma once

#include "window_peer.h"

#include "toolkit/forms.h"

namespace tk::win32 {

// Fills the window's client area with a colour, as its background.
void FillBackground(HWND window, HDC dc, COLORREF colour);

// The form's window, with the library's window icon in its caption bar.
class FormPeer : public WindowPeer {
public:
    explicit FormPeer(TForm& form);
    ~FormPeer() override;
    void Changed(Change what) override;
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    void CentreOnDesktop();
    // Tab and Ctrl+Tab, taken before the dialog manager sees them: Tab and
    // Shift+Tab go round the form's tab order, the page tabs included;
    // Ctrl+Tab and Ctrl+Shift+Tab go round the pages whose tab is shown.
    bool TabKey(const MSG& msg);
    // Window size for the form's client size.
    static SIZE OuterSize(const TForm& form);
    // The one tooltip control of the form's window, made when first asked
    // for; it goes with the window.
    HWND Tooltips();

private:
    TForm& form_;
    HICON bigIcon_;
    HICON smallIcon_;
    HWND tooltips_ = nullptr;
};

// Tabs of the pages whose tab is shown; the pages are child windows.
class PageControlPeer : public WindowPeer {
public:
    explicit PageControlPeer(TPageControl& pages);
    void Changed(Change what) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    TPageControl& pages_;
};

// Pages and panels: a window of our own class that paints its background
// (and a panel's bevel) and passes its children's notifications on.
class ContainerPeer : public WindowPeer {
public:
    ContainerPeer(TWinControl& control, const wchar_t* className);
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
};

}  // namespace tk::win32
