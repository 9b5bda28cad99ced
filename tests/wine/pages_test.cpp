// The browser page of the real window: the page file in a map folder on
// disk, where the browser is sent (as the browser itself reports it before
// going there), its size, the progress bar driven through the window's own
// event sink, and what teardown leaves. Wine has no HTML engine: nothing
// renders and the browser reports no progress of its own.
#include "browser_rig.h"
#include "core/pages.h"
#include "driver.h"
#include "host_settings.h"
#include "page_lines.h"
#include "sample_maps.h"

#include <commctrl.h>
#include <exdispid.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tests::Joined;
using wt::BrowserWatch;
using wt::HostedBrowser;
using wt::Lower;
using wt::OnWindowThread;
using wt::ReadBytes;
using wt::ReportProgress;
using wt::WriteBytes;

// A map folder of the test's own, named in the map folder setting; with the
// host's keys cleared, no sheet is current at start.
class BrowserPage : public ::testing::Test {
protected:
    wt::CleanHostKeys keys;
    wt::SampleMaps maps{wt::TempFolder() + "\\quendral-pages-" + std::to_string(GetCurrentProcessId())};
};

// Sheet 1 as two by two tiles of level 3 and one of level 4, and its page.
const std::vector<std::string> kTwoByTwoTiles = {"3-0-0.jpg", "3-1-0.jpg", "3-0-1.jpg", "3-1-1.jpg", "4-0-0.jpg"};

std::string TwoByTwoPage(const wt::SampleMaps& maps) {
    const std::string src = "src=\"" + maps.SheetOneFolder() + "\\";
    return Joined({"<BODY><NOBR><IMG ", src + "3-0-0.jpg\"><IMG ", src + "3-1-0.jpg\"></NOBR><BR><NOBR><IMG ",
                   src + "3-0-1.jpg\"><IMG ", src + "3-1-1.jpg\"></NOBR><BR><NOBR>"});
}

// The help page as written: 54 lines ending in CR LF, the link to the
// evaluation archive on the maker's site in line 33.
void ExpectHelpPage(const std::string& bytes) {
    const std::string before = "        <p><a href=\"", after = "\">T&eacute;l&eacute;charger\r\n";
    const std::size_t link = bytes.find(before);
    const std::size_t end = bytes.find(after, link);
    ASSERT_TRUE(link != std::string::npos && end != std::string::npos) << bytes.substr(0, 200);
    const std::string archive = bytes.substr(link + before.size(), end - link - before.size());
    EXPECT_EQ(archive.rfind("http://", 0), 0u) << archive;
    EXPECT_EQ(archive.substr(archive.size() - 27), "/download/Quendralscope.zip");
    EXPECT_EQ(bytes, Joined(core::HelpPageLines(archive)));
}

// The navigations asked for since the last look, as the browser reports them.
std::vector<std::wstring> Navigations(wt::Driver& d, BrowserWatch& watch) {
    return watch.Navigations([&] { d.Sync(); });
}

std::vector<std::wstring> ToFile(const std::string& path) {
    wchar_t full[MAX_PATH];
    GetFullPathNameW(wt::Widen(path).c_str(), MAX_PATH, full, nullptr);
    return {Lower(full)};
}

int ActiveTab(wt::Driver& d) { return static_cast<int>(SendMessageW(d.Control("Classeur"), TCM_GETCURSEL, 0, 0)); }

// The address of the page that the hosted browser shows, "" before the first.
std::string ShownAddress(wt::Driver& d) {
    HWND control = d.Control("WebBrowser1");
    std::wstring address;
    OnWindowThread(control, [&] {
        IWebBrowser2* browser = HostedBrowser(control);
        BSTR url = nullptr;
        if (browser && SUCCEEDED(browser->get_LocationURL(&url)) && url) address.assign(url, SysStringLen(url));
        SysFreeString(url);
    });
    return wt::Narrow(address);
}

TEST_F(BrowserPage, BrowserIsHostedAtTheControlsSizeAndFollowsAMaximisedWindow) {
    wt::Plugin plugin;
    wt::RunWindow(plugin, [&](wt::Driver& d) {
        HWND control = d.Control("WebBrowser1");
        ASSERT_NE(control, nullptr);
        ASSERT_NE(HostedBrowser(control), nullptr);
        BrowserWatch watch(d.Control("WebBrowser1"));
        EXPECT_TRUE(watch.Connected());
        EXPECT_NE(watch.Sink(), nullptr) << "the window listens to the browser";
        if (watch.Sink()) watch.Sink()->Release();

        auto sizes = [&] {
            RECT outer{}, inner{};
            GetClientRect(control, &outer);
            if (HWND view = GetWindow(control, GW_CHILD)) GetWindowRect(view, &inner);
            return std::make_pair(outer, SIZE{inner.right - inner.left, inner.bottom - inner.top});
        };
        auto [before, viewBefore] = sizes();
        EXPECT_EQ(viewBefore.cx, before.right);
        EXPECT_EQ(viewBefore.cy, before.bottom);

        d.Post(d.Window(), WM_SYSCOMMAND, SC_MAXIMIZE);
        d.Sync();
        auto [after, viewAfter] = sizes();
        EXPECT_GT(after.right, before.right);
        EXPECT_GT(after.bottom, before.bottom);
        EXPECT_EQ(viewAfter.cx, after.right) << "the browser follows the control";
        EXPECT_EQ(viewAfter.cy, after.bottom);
    });
}

TEST_F(BrowserPage, BothMapButtonsWriteTheTilePageAndSendTheBrowserThere) {
    maps.DownloadSheetOne(kTwoByTwoTiles);
    WriteBytes(maps.PageFile(), "an older page");
    wt::Plugin plugin;
    wt::RunWindow(plugin, [&](wt::Driver& d) {
        BrowserWatch watch(d.Control("WebBrowser1"));
        d.Click("s1");
        for (const char* button : {"BtAffiche", "BtCarteWeb"}) {
            SCOPED_TRACE(button);
            WriteBytes(maps.PageFile(), "an older page");
            d.Click(button);
            EXPECT_EQ(ActiveTab(d), 1);
            EXPECT_EQ(ReadBytes(maps.PageFile()), TwoByTwoPage(maps));
            EXPECT_EQ(d.Text("BarreAdresse"), "Carte de Quendral n° 1");
            EXPECT_EQ(Navigations(d, watch), ToFile(maps.PageFile()));
        }
    });
}

TEST_F(BrowserPage, MissingSheetFolderShowsTheHelpPage) {
    wt::Plugin plugin;
    wt::RunWindow(plugin, [&](wt::Driver& d) {
        BrowserWatch watch(d.Control("WebBrowser1"));
        d.Click("s1");
        d.Click("BtAffiche");
        EXPECT_EQ(ActiveTab(d), 1);
        ExpectHelpPage(ReadBytes(maps.PageFile()));
        EXPECT_EQ(d.Text("BarreAdresse"), "");
        EXPECT_EQ(Navigations(d, watch), ToFile(maps.PageFile()));

        // Asked for again: the same bytes, a new navigation.
        d.Click("BtInstallCarte");
        ExpectHelpPage(ReadBytes(maps.PageFile()));
        EXPECT_EQ(Navigations(d, watch), ToFile(maps.PageFile()));
    });
}

TEST_F(BrowserPage, NoCurrentSheetGivesTheIntegerMessageAndLeavesThePageFile) {
    maps.DownloadSheetOne(kTwoByTwoTiles);
    WriteBytes(maps.PageFile(), "an older page");
    wt::Plugin plugin;
    wt::RunWindow(plugin, [&](wt::Driver& d) {
        BrowserWatch watch(d.Control("WebBrowser1"));
        d.Post(d.Control("BtAffiche"), BM_CLICK);
        EXPECT_EQ(d.AnswerBox(), "'' n'est pas une valeur entière correcte.");
        EXPECT_EQ(ActiveTab(d), 1);
        EXPECT_EQ(ReadBytes(maps.PageFile()), "an older page");
        EXPECT_TRUE(Navigations(d, watch).empty());
    });
}

TEST_F(BrowserPage, UncreatablePageFileGivesTheCreationMessageAndTheWindowGoesOn) {
    // Root ignores a read-only folder under Wine; a folder in the file's
    // place and a map folder that does not exist refuse the file to anyone.
    const struct {
        const char* what;
        bool folderInPlace;
    } cases[] = {{"a folder named Document.htm", true}, {"a missing map folder", false}};
    maps.DownloadSheetOne(kTwoByTwoTiles);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string pageFile = maps.PageFile();
        if (c.folderInPlace) {
            CreateDirectoryW(wt::Widen(pageFile).c_str(), nullptr);
        } else {
            pageFile = maps.Path() + "\\absent\\Document.htm";
            wt::SetMapFolderSetting(maps.Path() + "\\absent");
        }
        wt::Plugin plugin;
        wt::RunWindow(plugin, [&](wt::Driver& d) {
            BrowserWatch watch(d.Control("WebBrowser1"));
            // The browser page shows the home page; the first page is open.
            d.Click("BtSite");
            const std::string home = d.Text("BarreAdresse");
            ASSERT_EQ(Navigations(d, watch).size(), 1u);
            ASSERT_EQ(ShownAddress(d), home);
            ASSERT_EQ(ActiveTab(d), 0);
            d.Post(d.Control("BtInstallCarte"), BM_CLICK);
            EXPECT_EQ(d.AnswerBox(), "Impossible de créer le fichier " + pageFile + ".");
            EXPECT_TRUE(Navigations(d, watch).empty());
            EXPECT_EQ(ActiveTab(d), 1) << "the browser page stays selected";
            EXPECT_EQ(ShownAddress(d), home) << "the browser keeps the page it showed";
            EXPECT_EQ(d.Text("BarreAdresse"), home);
            d.Click("BtForum");
            EXPECT_EQ(Navigations(d, watch).size(), 1u) << "the window goes on";
        });
    }
}

TEST_F(BrowserPage, LinkButtonsSetTheAddressBarAndNavigate) {
    wt::Plugin plugin;
    wt::RunWindow(plugin, [&](wt::Driver& d) {
        BrowserWatch watch(d.Control("WebBrowser1"));
        for (const char* path : {"/", "/phpBB/index.php"}) {
            SCOPED_TRACE(path);
            d.Click(std::string(path) == "/" ? "BtSite" : "BtForum");
            const std::string address = d.Text("BarreAdresse");
            EXPECT_EQ(address.rfind("http://", 0), 0u) << address;
            EXPECT_EQ(address.substr(address.size() - std::string(path).size()), path);
            EXPECT_EQ(Navigations(d, watch), std::vector<std::wstring>{Lower(wt::Widen(address))});
        }
        EXPECT_EQ(ReadBytes(maps.PageFile()), "<none>") << "no page file is written";
    });
}

TEST_F(BrowserPage, ProgressReportsThroughTheWindowsSinkDriveTheBar) {
    wt::Plugin plugin;
    wt::RunWindow(plugin, [&](wt::Driver& d) {
        BrowserWatch watch(d.Control("WebBrowser1"));
        ASSERT_NE(watch.Sink(), nullptr);
        HWND bar = d.Control("ProgressBar1");
        ASSERT_NE(bar, nullptr);
        const struct {
            LONG progress, progressMax;
            int max, position;
        } cases[] = {
            // The system's bar draws a position of 1 in a range of 0 to 0 at 0.
            {40, 200, 200, 40}, {0, 200, 200, 0}, {-1, 300, 200, 0}, {150, 400, 400, 150}, {1, 0, 0, 0},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.progress) + ", " + std::to_string(c.progressMax));
            HRESULT hr = E_FAIL;
            OnWindowThread(d.Window(), [&] { hr = ReportProgress(watch.Sink(), c.progress, c.progressMax); });
            EXPECT_EQ(hr, S_OK);
            EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, FALSE, 0), c.max);
            EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), c.position);
        }

        // A report the sink cannot read is refused and changes nothing.
        HRESULT wrongCount = S_OK, wrongType = S_OK;
        OnWindowThread(d.Window(), [&] {
            VARIANT arg;
            VariantInit(&arg);
            V_VT(&arg) = VT_I4;
            V_I4(&arg) = 50;
            DISPPARAMS one{&arg, nullptr, 1, 0};
            wrongCount = watch.Sink()->Invoke(DISPID_PROGRESSCHANGE, IID_NULL, 0, DISPATCH_METHOD, &one, nullptr,
                                              nullptr, nullptr);
            VARIANT two[2];
            VariantInit(&two[0]);
            VariantInit(&two[1]);
            V_VT(&two[0]) = VT_UNKNOWN;
            V_UNKNOWN(&two[0]) = nullptr;
            V_VT(&two[1]) = VT_I4;
            V_I4(&two[1]) = 50;
            DISPPARAMS pair{two, nullptr, 2, 0};
            wrongType = watch.Sink()->Invoke(DISPID_PROGRESSCHANGE, IID_NULL, 0, DISPATCH_METHOD, &pair, nullptr,
                                             nullptr, nullptr);
        });
        EXPECT_EQ(wrongCount, DISP_E_BADPARAMCOUNT);
        EXPECT_EQ(wrongType, DISP_E_TYPEMISMATCH);
        EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 0);
        OnWindowThread(d.Window(), [&] { watch.Sink()->Release(); });
    });
}

TEST_F(BrowserPage, TeardownReleasesEveryReferenceAndBalancesOle) {
    const struct {
        const char* host;
        bool oleFirst;
    } cases[] = {{"a host without OLE", false}, {"a host with OLE set up", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        if (c.oleFirst) {
            EXPECT_EQ(OleInitialize(nullptr), S_OK);
        }
        {
            IDispatch* sink = nullptr;
            wt::Plugin plugin;
            wt::RunWindow(plugin, [&](wt::Driver& d) {
                BrowserWatch watch(d.Control("WebBrowser1"));
                sink = watch.Sink();
                d.Click("BtSite");
            });
            ASSERT_NE(sink, nullptr);
            // Our reference kept the sink past the window; it knows the window is gone.
            EXPECT_EQ(ReportProgress(sink, 10, 100), E_UNEXPECTED);
            EXPECT_EQ(sink->Release(), 0u) << "the window and the browser let go of it";
        }
        // S_OK: nobody's OLE was left set up; S_FALSE: the host's still is.
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), c.oleFirst ? S_FALSE : S_OK);
        CoUninitialize();
        if (c.oleFirst) OleUninitialize();
    }
}

}  // namespace
