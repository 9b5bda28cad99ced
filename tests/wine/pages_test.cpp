// The hosted browser and the browser page: the page file in a map folder
// on disk, where the browser is sent (as the browser itself reports it
// before going there), its size, the progress bar driven through the
// window's own event sink, and what teardown leaves. Wine has no HTML
// engine: nothing renders and the browser reports no progress of its own.
#include "core/errors.h"
#include "core/pages.h"
#include "driver.h"
#include "sample_maps.h"
#include "toolkit/forms.h"
#include "toolkit/web_browser.h"
#include "toolkit/win32/win32_platform.h"
#include "toolkit/win32/window_peer.h"

#include <commctrl.h>
#include <exdisp.h>
#include <exdispid.h>
#include <gtest/gtest.h>
#include <ocidl.h>
#include <shlwapi.h>

#include <algorithm>
#include <cwctype>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The browser's objects are used only on the window's thread.
using wt::OnWindowThread;

// ---- Files and the registry.

using wt::ReadBytes;
using wt::WriteBytes;

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return bytes;
}

// A map folder of the test's own, named in the map folder setting; no
// place of the host, so no sheet is current at start.
class MapFolder {
public:
    MapFolder() {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        path_ = wt::Narrow(temp) + "quendral-pages-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryW(wt::Widen(path_).c_str(), nullptr);
        SetSetting(path_);
        RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\Arbrelis\\Quendral");
    }
    ~MapFolder() {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Quendralscope", L"dossier");
        std::wstring tree = wt::Widen(path_) + L'\0';
        SHFILEOPSTRUCTW op{};
        op.wFunc = FO_DELETE;
        op.pFrom = tree.c_str();
        op.fFlags = FOF_NO_UI;
        SHFileOperationW(&op);
    }
    MapFolder(const MapFolder&) = delete;
    MapFolder& operator=(const MapFolder&) = delete;

    static void SetSetting(const std::string& folder) {
        const std::wstring value = wt::Widen(folder);
        RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Quendralscope", L"dossier", REG_SZ, value.c_str(),
                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
    const std::string& Path() const { return path_; }
    std::string PageFile() const { return path_ + "\\Document.htm"; }
    std::string SheetOneFolder() const { return path_ + "\\Lots-BNF\\Lot1504\\F001"; }
    // Sheet 1 downloaded as the worked example's tiles; the browser never
    // gets to read them here, so their bytes do not matter.
    void DownloadSheetOne() const {
        std::string folder = path_;
        for (const char* part : {"\\Lots-BNF", "\\Lot1504", "\\F001"}) {
            folder += part;
            CreateDirectoryW(wt::Widen(folder).c_str(), nullptr);
        }
        for (const char* tile : {"3-0-0.jpg", "3-1-0.jpg", "3-0-1.jpg", "3-1-1.jpg", "4-0-0.jpg"})
            WriteBytes(folder + "\\" + tile, "tile");
    }
    std::string SheetOnePage() const {
        const std::string src = "src=\"" + SheetOneFolder() + "\\";
        return Joined({"<BODY><NOBR><IMG ", src + "3-0-0.jpg\"><IMG ", src + "3-1-0.jpg\"></NOBR><BR><NOBR><IMG ",
                       src + "3-0-1.jpg\"><IMG ", src + "3-1-1.jpg\"></NOBR><BR><NOBR>"});
    }

private:
    std::string path_;
};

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

// ---- The browser.

// The browser hosted in the window of a TWebBrowser.
IWebBrowser2* HostedBrowser(HWND control) {
    return control ? static_cast<IWebBrowser2*>(GetPropW(control, L"WebBrowser")) : nullptr;
}

IConnectionPoint* BrowserEvents(IWebBrowser2* browser) {
    IConnectionPointContainer* points = nullptr;
    IConnectionPoint* point = nullptr;
    if (SUCCEEDED(browser->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&points)))) {
        points->FindConnectionPoint(DIID_DWebBrowserEvents2, &point);
        points->Release();
    }
    return point;
}

// The test's own listener on the browser's events: the address of each
// navigation as the browser reports it before going there.
class NavigationRecord : public IDispatch {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        *out = iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2 ? this : nullptr;
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(InterlockedDecrement(&refs_)); }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
        *n = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* p, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        // BeforeNavigate2's seven arguments come last first: the address is rgvarg[5].
        if (id != DISPID_BEFORENAVIGATE2 || !p || p->cArgs != 7) return S_OK;
        VARIANT* url = &p->rgvarg[5];
        if (V_VT(url) == (VT_BYREF | VT_VARIANT)) url = V_VARIANTREF(url);
        if (V_VT(url) == VT_BSTR) {
            std::lock_guard<std::mutex> lock(mutex_);
            addresses_.emplace_back(V_BSTR(url), SysStringLen(V_BSTR(url)));
        }
        return S_OK;
    }

    LONG Refs() const { return refs_; }
    std::vector<std::wstring> Addresses() {
        std::lock_guard<std::mutex> lock(mutex_);
        return addresses_;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        addresses_.clear();
    }

private:
    LONG refs_ = 1;
    std::mutex mutex_;
    std::vector<std::wstring> addresses_;
};

// Listens to the browser hosted in a TWebBrowser's window while it lives,
// and finds the control's own sink among the browser's listeners.
class BrowserWatch {
public:
    explicit BrowserWatch(HWND control) : window_(control) {
        OnWindowThread(window_, [&] {
            IWebBrowser2* browser = HostedBrowser(control);
            if (!browser || !(point_ = BrowserEvents(browser))) return;
            point_->Advise(&record_, &cookie_);
            // Whether the enumerator hands its pointers with a reference
            // shows on our own listener's count.
            const LONG before = record_.Refs();
            std::vector<IUnknown*> listeners;
            IEnumConnections* connections = nullptr;
            if (SUCCEEDED(point_->EnumConnections(&connections))) {
                CONNECTDATA data;
                ULONG got = 0;
                while (connections->Next(1, &data, &got) == S_OK && got == 1) listeners.push_back(data.pUnk);
                connections->Release();
            }
            const bool referenced = record_.Refs() > before;
            for (IUnknown* listener : listeners) {
                if (listener != static_cast<IUnknown*>(&record_))
                    listener->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&sink_));
                if (referenced) listener->Release();
            }
        });
    }
    ~BrowserWatch() {
        OnWindowThread(window_, [&] {
            if (!point_) return;
            point_->Unadvise(cookie_);
            point_->Release();
        });
    }
    BrowserWatch(const BrowserWatch&) = delete;
    BrowserWatch& operator=(const BrowserWatch&) = delete;

    bool Connected() const { return point_ && cookie_; }
    // The window's sink, with a reference of ours until Release.
    IDispatch* Sink() const { return sink_; }
    NavigationRecord& Record() { return record_; }

private:
    HWND window_;
    NavigationRecord record_;
    IConnectionPoint* point_ = nullptr;
    DWORD cookie_ = 0;
    IDispatch* sink_ = nullptr;
};

std::wstring Lower(std::wstring s) {
    std::transform(s.begin(), s.end(), s.begin(), [](wchar_t c) { return std::towlower(c); });
    return s;
}

// A navigation address as a path when it names a local file.
std::wstring AsPath(const std::wstring& address) {
    if (address.rfind(L"file:", 0) != 0) return address;
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    return SUCCEEDED(PathCreateFromUrlW(address.c_str(), path, &size, 0)) ? std::wstring(path) : address;
}

// The navigations asked for since the last look, as the browser reports
// them; local files as full paths. The browser may report a little later.
std::vector<std::wstring> Navigations(wt::Driver& d, BrowserWatch& watch) {
    d.Sync();
    for (int i = 0; i < 40 && watch.Record().Addresses().empty(); ++i) Sleep(50);
    d.Sync();
    std::vector<std::wstring> seen;
    for (const std::wstring& a : watch.Record().Addresses()) seen.push_back(Lower(AsPath(a)));
    watch.Record().Clear();
    return seen;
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

HRESULT ReportProgress(IDispatch* sink, LONG progress, LONG progressMax, EXCEPINFO* error = nullptr) {
    VARIANT args[2];
    VariantInit(&args[0]);
    VariantInit(&args[1]);
    V_VT(&args[0]) = VT_I4;
    V_I4(&args[0]) = progressMax;
    V_VT(&args[1]) = VT_I4;
    V_I4(&args[1]) = progress;
    DISPPARAMS params{args, nullptr, 2, 0};
    return sink->Invoke(DISPID_PROGRESSCHANGE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr,
                        error, nullptr);
}

// ---- The host on its own: a form of the test's with only a browser, on
// the toolkit's Win32 back end, in a window of the test's thread.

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

// The navigations reported so far, after letting the thread's messages run.
std::vector<std::wstring> PumpedNavigations(BrowserWatch& watch) {
    for (int i = 0; i < 40 && watch.Record().Addresses().empty(); ++i) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(50);
    }
    std::vector<std::wstring> seen;
    for (const std::wstring& a : watch.Record().Addresses()) seen.push_back(Lower(AsPath(a)));
    watch.Record().Clear();
    return seen;
}

TEST(BrowserHost, LocalPathsReachTheBrowserAsTheFilesTheyName) {
    BrowserForm form;
    BrowserWatch watch(form.Control());
    ASSERT_TRUE(watch.Connected());
    // A path without a drive, one with characters that mean something in
    // a URL, and a doubled separator as a map folder ending in "\" gives.
    for (const wchar_t* path : {L"C:\\Cartes\\Document.htm", L"\\Document.htm", L"C:\\a b\\#1 %20\\Document.htm",
                                L"C:\\Tuiles\\\\Document.htm"}) {
        SCOPED_TRACE(wt::Narrow(path));
        form.Browser().Navigate(path);
        wchar_t full[MAX_PATH];
        GetFullPathNameW(path, MAX_PATH, full, nullptr);
        EXPECT_EQ(PumpedNavigations(watch), std::vector<std::wstring>{Lower(full)});
    }
    form.Browser().Navigate(L"http://www.example.org/phpBB/index.php");
    EXPECT_EQ(PumpedNavigations(watch), std::vector<std::wstring>{L"http://www.example.org/phpbb/index.php"});
}

TEST(BrowserHost, HandlerErrorBecomesTheSinksErrorResult) {
    BrowserForm form;
    form.Browser().OnProgressChange = [](tk::TComponent*, std::int32_t, std::int32_t) {
        throw core::Exception("Échec du gestionnaire");
    };
    BrowserWatch watch(form.Control());
    ASSERT_NE(watch.Sink(), nullptr);
    EXCEPINFO error{};
    EXPECT_EQ(ReportProgress(watch.Sink(), 40, 200, &error), DISP_E_EXCEPTION);
    ASSERT_NE(error.bstrDescription, nullptr);
    EXPECT_EQ(std::wstring(error.bstrDescription), L"\u00C9chec du gestionnaire");
    EXPECT_EQ(error.scode, E_FAIL);
    SysFreeString(error.bstrDescription);
    watch.Sink()->Release();
}

// ---- The window.

TEST(BrowserPage, BrowserIsHostedAtTheControlsSizeAndFollowsAMaximisedWindow) {
    MapFolder maps;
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

TEST(BrowserPage, BothMapButtonsWriteTheTilePageAndSendTheBrowserThere) {
    MapFolder maps;
    maps.DownloadSheetOne();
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
            EXPECT_EQ(ReadBytes(maps.PageFile()), maps.SheetOnePage());
            EXPECT_EQ(d.Text("BarreAdresse"), "Carte de Quendral n° 1");
            EXPECT_EQ(Navigations(d, watch), ToFile(maps.PageFile()));
        }
    });
}

TEST(BrowserPage, MissingSheetFolderShowsTheHelpPage) {
    MapFolder maps;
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

TEST(BrowserPage, NoCurrentSheetGivesTheIntegerMessageAndLeavesThePageFile) {
    MapFolder maps;
    maps.DownloadSheetOne();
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

TEST(BrowserPage, UncreatablePageFileGivesTheCreationMessageAndTheWindowGoesOn) {
    // Root ignores a read-only folder under Wine; a folder in the file's
    // place and a map folder that does not exist refuse the file to anyone.
    const struct {
        const char* what;
        bool folderInPlace;
    } cases[] = {{"a folder named Document.htm", true}, {"a missing map folder", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapFolder maps;
        maps.DownloadSheetOne();
        std::string pageFile = maps.PageFile();
        if (c.folderInPlace) {
            CreateDirectoryW(wt::Widen(pageFile).c_str(), nullptr);
        } else {
            pageFile = maps.Path() + "\\absent\\Document.htm";
            MapFolder::SetSetting(maps.Path() + "\\absent");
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

TEST(BrowserPage, LinkButtonsSetTheAddressBarAndNavigate) {
    MapFolder maps;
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

TEST(BrowserPage, ProgressReportsThroughTheWindowsSinkDriveTheBar) {
    MapFolder maps;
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

TEST(BrowserPage, TeardownReleasesEveryReferenceAndBalancesOle) {
    const struct {
        const char* host;
        bool oleFirst;
    } cases[] = {{"a host without OLE", false}, {"a host with OLE set up", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        MapFolder maps;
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
