// The life of a run and of a load, as a host lives them: every way out of
// the window gives the host its windows back, a window the system refuses
// is reported, a second run while one is open returns at once, and a load
// freed after its run leaves nothing of the system behind.
#include "counts.h"
#include "host_settings.h"
#include "sample_maps.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// A visible window of the host on the test's thread.
class HostWindow {
public:
    explicit HostWindow(WNDPROC procedure = DefWindowProcW) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = procedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"QuendralTestHost";
        RegisterClassW(&wc);
        window_ = CreateWindowExW(0, wc.lpszClassName, L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                  nullptr, nullptr, wc.hInstance, nullptr);
    }
    ~HostWindow() {
        DestroyWindow(window_);
        UnregisterClassW(L"QuendralTestHost", GetModuleHandleW(nullptr));
    }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    HWND Window() const { return window_; }

private:
    HWND window_;
};

BOOL CALLBACK CountPluginWindow(HWND w, LPARAM lp) {
    wchar_t caption[64] = {};
    InternalGetWindowText(w, caption, 64);
    if (std::wstring(caption) == wt::kCaption) ++*reinterpret_cast<int*>(lp);
    return TRUE;
}

// The plug-in's windows anywhere in the process, shown or not.
int PluginWindows() {
    int count = 0;
    EnumWindows(CountPluginWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(Lifetime, EveryWayOutGivesTheHostItsWindowsBack) {
    const struct {
        const char* way;
        std::function<void(wt::Driver&)> out;
    } ways[] = {
        {"Fermer", [](wt::Driver& d) { d.Click("BtClose"); }},
        {"the close box", [](wt::Driver& d) { d.CloseWindow(); }},
        {"a quit request of the host's",
         [](wt::Driver& d) {
             PostThreadMessageW(GetWindowThreadProcessId(d.Window(), nullptr), WM_QUIT, 0, 0);
             d.Sync();
         }},
    };
    wt::Plugin plugin;
    HostWindow host;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        wt::RunWindow(plugin, [&](wt::Driver& d) {
            EXPECT_FALSE(IsWindowEnabled(host.Window()));
            w.out(d);
            EXPECT_FALSE(IsWindow(d.Window())) << "the window goes with its run";
        });
        EXPECT_TRUE(IsWindowEnabled(host.Window()));
        EXPECT_EQ(PluginWindows(), 0);
    }
}

// Refuses, while it lives, every window of one class created on this
// thread, as a host's own CBT hook may.
class RefusedClass {
public:
    explicit RefusedClass(const wchar_t* name) : hook_(SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId())) {
        refused = name;
    }
    ~RefusedClass() {
        UnhookWindowsHookEx(hook_);
        refused = nullptr;
    }
    RefusedClass(const RefusedClass&) = delete;
    RefusedClass& operator=(const RefusedClass&) = delete;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wp, LPARAM lp) {
        if (code == HCBT_CREATEWND && refused) {
            wchar_t name[256] = {};
            GetClassNameW(reinterpret_cast<HWND>(wp), name, 256);
            // A class of the library's manifest may carry its assembly's version first.
            const wchar_t* bare = wcsrchr(name, L'!');
            if (_wcsicmp(bare ? bare + 1 : name, refused) == 0) return 1;
        }
        return CallNextHookEx(nullptr, code, wp, lp);
    }
    static inline const wchar_t* refused = nullptr;
    HHOOK hook_;
};

TEST(Lifetime, RefusedWindowIsReportedAndTheHostGetsItsCallBack) {
    const struct {
        const wchar_t* className;
        const char* component;
    } cases[] = {
        {L"TForm1", "Form1"},
        {L"TImage", "Banniere"},
        // A system control, built after the browser.
        {L"SysTreeView32", "ShellTreeView1"},
    };
    wt::Plugin plugin;
    HostWindow host;
    const DWORD self = GetCurrentThreadId();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        const int windowsBefore = wt::ThreadWindows(self);
        std::string box;
        wt::Plugin::Report report;
        {
            RefusedClass refused(c.className);
            std::atomic<bool> answered{false};
            std::thread answer([&] {
                box = wt::Driver(self).AnswerBox(20000);
                answered = true;
            });
            report = plugin.Run([](wt::Driver&) {});
            // The answer waits for this thread to take its last message.
            for (MSG msg; !answered; Sleep(10))
                while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
            answer.join();
        }
        EXPECT_EQ(box, std::string("Impossible de créer la fenêtre ") + c.component + ".");
        EXPECT_FALSE(report.windowShown);
        EXPECT_FALSE(report.stuck) << "the call returns once the box is answered";
        EXPECT_TRUE(IsWindowEnabled(host.Window()));
        EXPECT_EQ(wt::ThreadWindows(self), windowsBefore) << "no window is left";
        wt::RunWindow(plugin, [](wt::Driver& d) { EXPECT_NE(d.Control("ShellTreeView1"), nullptr); });
    }
}

// ---- A second InitStartDll while a window is open.

wt::Plugin* nestedPlugin = nullptr;
std::atomic<bool> nestedReturned{false};

// A host window whose own message starts the plug-in again, on the thread
// of the open window.
LRESULT CALLBACK StartingHost(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != WM_APP) return DefWindowProcW(w, msg, wp, lp);
    nestedPlugin->InitStartDll();
    nestedReturned = true;
    return 0;
}

BOOL CALLBACK CloseOther(HWND w, LPARAM keep) {
    if (w != reinterpret_cast<HWND>(keep) && IsWindowVisible(w)) PostMessageW(w, WM_CLOSE, 0, 0);
    return TRUE;
}

// Ends whatever a second run left open on a thread: its boxes and windows.
void CloseEverythingOf(DWORD thread, HWND keep) {
    for (int round = 0; round < 5; ++round) {
        wt::Driver(thread).AnswerBox(200);
        EnumThreadWindows(thread, CloseOther, reinterpret_cast<LPARAM>(keep));
        Sleep(200);
    }
}

TEST(Lifetime, SecondRunWhileOneIsOpenReturnsAtOnceAndTheFirstGoesOn) {
    wt::Plugin plugin;
    nestedPlugin = &plugin;
    HostWindow host(StartingHost);
    for (const char* from : {"another thread", "the window's own thread"}) {
        SCOPED_TRACE(from);
        wt::RunWindow(plugin, [&](wt::Driver& d) {
            const std::vector<std::string> names = wt::ComponentNames(d.Window());
            std::atomic<bool> returned{false};
            if (std::string(from) == "another thread") {
                std::atomic<DWORD> other{0};
                std::thread second([&] {
                    other = GetCurrentThreadId();
                    plugin.InitStartDll();
                    returned = true;
                });
                for (int i = 0; i < 500 && !returned; ++i) Sleep(20);
                if (!returned) CloseEverythingOf(other, nullptr);
                second.join();
            } else {
                nestedReturned = false;
                d.Post(host.Window(), WM_APP);
                d.Sync();
                returned = nestedReturned.load();
                if (!returned) CloseEverythingOf(GetWindowThreadProcessId(d.Window(), nullptr), d.Window());
            }
            EXPECT_TRUE(returned) << "no window and no box held the second call";
            EXPECT_EQ(PluginWindows(), 1);
            EXPECT_EQ(d.OpenBox(), nullptr);
            // The first window is whole and works.
            EXPECT_EQ(wt::ComponentNames(d.Window()), names);
            d.Click("s5");
            EXPECT_EQ(d.Text("TextTitre"), "Carte de Quendral n° 5");
            d.Click("BtClose");
            EXPECT_FALSE(IsWindow(d.Window()));
        });
    }
    wt::RunWindow(plugin, [](wt::Driver& d) { EXPECT_EQ(d.Text("TextTitre"), "Carte de Quendral n° 1"); });
    nestedPlugin = nullptr;
}

// ---- Load, run, free, again.

BOOL CALLBACK AddFont(HWND w, LPARAM lp) {
    if (auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(w, WM_GETFONT, 0, 0)))
        reinterpret_cast<std::set<HGDIOBJ>*>(lp)->insert(font);
    return TRUE;
}

TEST(Lifetime, TwentyLoadsEachOpenAWorkingWindowAndLeaveNothingBehind) {
    constexpr int kLoads = 20;
    wt::CleanHostKeys keys;
    wt::SampleMaps maps(wt::TempFolder() + "\\quendral-loads-" + std::to_string(GetCurrentProcessId()));
    maps.DownloadSheetOne(2, 2);

    // The probes must see what they count, or a flat count proves nothing.
    const wt::Held start = wt::Holding();
    ASSERT_GE(start.handles, 0);
    ASSERT_GE(start.gdi.fonts, 0) << "the GDI table cannot be read";
    HFONT probe = CreateFontW(12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial");
    EXPECT_EQ(wt::CountGdiObjects().fonts, start.gdi.fonts + 1);
    DeleteObject(probe);

    wt::Held first;
    for (int load = 1; load <= kLoads; ++load) {
        SCOPED_TRACE("load " + std::to_string(load));
        std::vector<std::string> names;
        std::vector<std::wstring> classes;
        std::set<HGDIOBJ> fonts;
        HMODULE module = nullptr;
        {
            wt::Plugin plugin;
            module = plugin.Module();
            wt::RunWindow(plugin, [&](wt::Driver& d) {
                names = wt::ComponentNames(d.Window());
                classes = wt::ClassesOf(module, d.Window());
                EnumChildWindows(d.Window(), AddFont, reinterpret_cast<LPARAM>(&fonts));
                d.Click("s1");
                d.Click("BtAffiche");
                EXPECT_EQ(wt::ReadBytes(maps.PageFile()).rfind("<BODY><NOBR><IMG ", 0), 0u) << "the tile page";
            });
        }
        ASSERT_EQ(GetModuleHandleW(L"DLLQuendralscope.dll"), nullptr) << "the library is unloaded";
        EXPECT_EQ(names.size(), 271u) << "a whole window";
        names.insert(names.end(), {"ComponentName", "WebBrowser"});
        EXPECT_EQ(wt::GlobalAtomsAmong(names), std::vector<std::string>{});
        EXPECT_FALSE(classes.empty());
        for (const std::wstring& name : classes) {
            WNDCLASSEXW info{};
            info.cbSize = sizeof info;
            EXPECT_FALSE(GetClassInfoExW(module, name.c_str(), &info)) << wt::Narrow(name) << " is unregistered";
        }
        EXPECT_FALSE(fonts.empty());
        for (HGDIOBJ font : fonts) EXPECT_EQ(GetObjectType(font), 0u) << "the window's fonts are deleted";
        if (HasFailure()) return;
        if (load == 1) first = wt::Holding();
    }
    const wt::Held last = wt::Holding();
    std::printf("before the first load: %s\nafter the first: %s\nafter the last:  %s\n", wt::Describe(start).c_str(),
                wt::Describe(first).c_str(), wt::Describe(last).c_str());
    // The first load leaves what the system keeps once loaded (its own
    // libraries, their caches); later loads add nothing to it.
    EXPECT_LE(last.handles, first.handles + 2);
    EXPECT_EQ(last.tlsSlot, first.tlsSlot);
    EXPECT_EQ(last.windows, first.windows);
    EXPECT_LE(last.gdi.fonts, first.gdi.fonts);
    EXPECT_LE(last.gdi.bitmaps, first.gdi.bitmaps);
    EXPECT_LE(last.gdi.brushes, first.gdi.brushes);
    EXPECT_LE(last.gdi.all, first.gdi.all + 2);
}

}  // namespace
