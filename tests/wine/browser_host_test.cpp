// The browser host on its own: a form of the test's with only a browser, on
// the toolkit's Win32 back end, in a window of the test's thread.
#include "browser_rig.h"
#include "core/errors.h"
#include "driver.h"
#include "toolkit/forms.h"
#include "toolkit/web_browser.h"
#include "toolkit/win32/win32_platform.h"
#include "toolkit/win32/window_peer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BrowserForm {
public:
    BrowserForm() : browser_(new tk::TWebBrowser(&form_, "WebBrowser1")) {
        form_.SetClientSize(400, 300);
        browser_->SetParent(&form_);
        browser_->Align = tk::TAlign::Client;
        browser_->SetDesignBounds({0, 0, 400, 300});
        tk::CurrentPlatform().Windowing->CreateWindows(form_);
    }
    tk::TWebBrowser& Browser() { return *browser_; }
    HWND Control() const { return static_cast<tk::win32::WindowPeer*>(browser_->Peer())->Window(); }

private:
    tk::win32::Win32Platform platform_;
    tk::TForm form_{nullptr, "Form1"};
    tk::TWebBrowser* browser_;
};

// The browser's window is this thread's: its messages run here.
void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

TEST(BrowserHost, LocalPathsReachTheBrowserAsTheFilesTheyName) {
    BrowserForm form;
    wt::BrowserWatch watch(form.Control());
    ASSERT_TRUE(watch.Connected());
    // A path without a drive, one with characters that mean something in
    // a URL, and a doubled separator as a map folder ending in "\" gives.
    for (const wchar_t* path : {L"C:\\Cartes\\Document.htm", L"\\Document.htm", L"C:\\a b\\#1 %20\\Document.htm",
                                L"C:\\Tuiles\\\\Document.htm"}) {
        SCOPED_TRACE(wt::Narrow(path));
        form.Browser().Navigate(path);
        wchar_t full[MAX_PATH];
        GetFullPathNameW(path, MAX_PATH, full, nullptr);
        EXPECT_EQ(watch.Navigations(Pump), std::vector<std::wstring>{wt::Lower(full)});
    }
    form.Browser().Navigate(L"http://www.example.org/phpBB/index.php");
    EXPECT_EQ(watch.Navigations(Pump), std::vector<std::wstring>{L"http://www.example.org/phpbb/index.php"});
}

TEST(BrowserHost, HandlerErrorBecomesTheSinksErrorResult) {
    BrowserForm form;
    form.Browser().OnProgressChange = [](tk::TComponent*, std::int32_t, std::int32_t) {
        throw core::Exception("Échec du gestionnaire");
    };
    wt::BrowserWatch watch(form.Control());
    ASSERT_NE(watch.Sink(), nullptr);
    EXCEPINFO error{};
    EXPECT_EQ(wt::ReportProgress(watch.Sink(), 40, 200, &error), DISP_E_EXCEPTION);
    ASSERT_NE(error.bstrDescription, nullptr);
    EXPECT_EQ(std::wstring(error.bstrDescription), L"\u00C9chec du gestionnaire");
    EXPECT_EQ(error.scode, E_FAIL);
    SysFreeString(error.bstrDescription);
    watch.Sink()->Release();
}

}  // namespace
