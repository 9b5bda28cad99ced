#include "win32_browser.h"

#include "web_browser_host.h"

#include "core/errors.h"

namespace tk::win32 {

void Win32Browser::Navigate(TWebBrowser& browser, const std::wstring& address) {
    auto* peer = dynamic_cast<WebBrowserPeer*>(browser.Peer());
    if (!peer) throw core::Exception(ResultText(E_UNEXPECTED));
    peer->Navigate(address);
}

}  // namespace tk::win32
