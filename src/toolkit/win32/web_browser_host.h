// The system's WebBrowser control, hosted in place in the window of a
// TWebBrowser by a small OLE container of our own.
#pragma once

#include "window_peer.h"

#include "toolkit/web_browser.h"

namespace tk::win32 {

class BrowserSite;

// OLE on the calling thread while this lives. The host may have set it up
// already; every call that succeeded is balanced.
class OleScope {
public:
    OleScope();
    ~OleScope();
    OleScope(const OleScope&) = delete;
    OleScope& operator=(const OleScope&) = delete;
    // What OleInitialize answered.
    HRESULT Result() const { return result_; }

private:
    HRESULT result_;
};

// The control's window holds the browser and keeps it at its own size.
// While the browser lives, the window's "WebBrowser" property holds its
// IWebBrowser2, without a reference, for the tests that watch it.
class WebBrowserPeer : public WindowPeer {
public:
    explicit WebBrowserPeer(TWebBrowser& browser);
    ~WebBrowserPeer() override;
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    // Throws the browser's error when it refuses the request.
    void Navigate(const std::wstring& address);

private:
    OleScope ole_;
    BrowserSite* site_;
};

// The error text of a COM result, as the system words it, or its code
// where the system has no text for it.
String ResultText(HRESULT hr);

}  // namespace tk::win32
