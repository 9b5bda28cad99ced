// Browsing through the system's WebBrowser control that each TWebBrowser
// window hosts.
#pragma once

#include "toolkit/web_browser.h"

namespace tk::win32 {

class Win32Browser : public IWebBrowsing {
public:
    void Navigate(TWebBrowser& browser, const std::wstring& address) override;
};

}  // namespace tk::win32
