// The host's thread in each kind of COM apartment: the call comes back with
// the window shown, working and closed; on a thread of the multithreaded
// apartment the browser, which needs a single-threaded one, is not made and
// each navigation reports why.
#include "browser_rig.h"
#include "counts.h"
#include "host_settings.h"
#include "sample_maps.h"
#include "toolkit/forms.h"
#include "toolkit/win32/web_browser_host.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <objbase.h>
#include <ole2.h>

#include <functional>
#include <string>

namespace {

bool InMultithreadedApartment() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) && type == APTTYPE_MTA;
}

// Wine's OleInitialize answers S_FALSE only where OLE is set up on the
// thread already.
bool OleSetUp() {
    const HRESULT hr = OleInitialize(nullptr);
    if (SUCCEEDED(hr)) OleUninitialize();
    return hr == S_FALSE;
}

// Every folder below the desktop expanded as its button does: whether any
// of them shows folders of its own.
bool FoldersOpen(wt::Driver& d) {
    HWND tree = d.Control("ShellTreeView1");
    auto next = [tree](UINT how, HTREEITEM item) {
        return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
    };
    const LRESULT before = SendMessageW(tree, TVM_GETCOUNT, 0, 0);
    for (HTREEITEM item = next(TVGN_CHILD, next(TVGN_ROOT, nullptr)); item; item = next(TVGN_NEXT, item))
        SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
    d.Sync();
    return SendMessageW(tree, TVM_GETCOUNT, 0, 0) > before;
}

TEST(Apartment, EachKindOfHostThreadGetsItsCallBackWithTheWindowShownAndClosed) {
    const struct {
        const char* host;
        std::function<HRESULT()> enter;
        std::function<void()> leave;
        bool multithreaded, ole;  // the host's thread, before and after the call
    } hosts[] = {
        {"multithreaded apartment", [] { return CoInitializeEx(nullptr, COINIT_MULTITHREADED); }, CoUninitialize,
         true, false},
        {"OLE set up by the host", [] { return OleInitialize(nullptr); }, OleUninitialize, false, true},
        {"single-threaded apartment", [] { return CoInitialize(nullptr); }, CoUninitialize, false, false},
    };
    wt::CleanHostKeys keys;
    wt::SampleMaps maps(wt::TempFolder() + "\\quendral-apartment-" + std::to_string(GetCurrentProcessId()));
    HWND host = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                nullptr, nullptr, nullptr);
    wt::Plugin plugin;
    for (const auto& h : hosts) {
        SCOPED_TRACE(h.host);
        ASSERT_EQ(h.enter(), S_OK);
        const std::string refused =
            h.multithreaded ? tk::ErrorBoxText(tk::win32::ResultText(RPC_E_CHANGED_MODE)) : "";
        wt::RunWindow(plugin, [&](wt::Driver& d) {
            EXPECT_EQ(wt::ComponentNames(d.Window()).size(), 271u) << "the window is whole";
            EXPECT_EQ(wt::HostedBrowser(d.Control("WebBrowser1")) != nullptr, !h.multithreaded)
                << "the browser is hosted";
            d.Click("s1");
            for (const char* link : {"BtCarteWeb", "BtSite", "BtForum"}) {
                SCOPED_TRACE(link);
                d.Post(d.Control(link), BM_CLICK);
                d.Sync();
                EXPECT_EQ(d.OpenBox() ? d.AnswerBox() : "", refused);
            }
            d.OpenTab(2);
            d.Click("BtChange");
            EXPECT_TRUE(FoldersOpen(d)) << "the folder tree lists what lies below the desktop";
            d.Click("BtClose");
            EXPECT_FALSE(IsWindow(d.Window()));
        });
        EXPECT_TRUE(IsWindowEnabled(host));
        EXPECT_EQ(InMultithreadedApartment(), h.multithreaded);
        EXPECT_EQ(OleSetUp(), h.ole) << "the host's OLE as it was";
        h.leave();
    }
    DestroyWindow(host);
}

}  // namespace
