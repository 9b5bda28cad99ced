// One load of the library opens and closes many windows, each on the main
// road; what the process holds after the last window must not have grown
// past noise from what it held after the first.
#include "counts.h"
#include "host_settings.h"
#include "sample_maps.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <psapi.h>

#include <string>

namespace {

constexpr int kWindows = 100;

struct Usage {
    DWORD gdi = 0, user = 0, handles = 0;
    SIZE_T privateBytes = 0;
};

// Wine counts no GDI and USER objects (GetGuiResources says 0) and leaves
// PrivateUsage 0; PagefileUsage is the same commit charge on Windows and is
// filled in by Wine.
Usage Measure() {
    Usage u;
    HANDLE self = GetCurrentProcess();
    u.gdi = GetGuiResources(self, GR_GDIOBJECTS);
    u.user = GetGuiResources(self, GR_USEROBJECTS);
    u.handles = static_cast<DWORD>(wt::ProcessHandles());
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    K32GetProcessMemoryInfo(self, &memory, sizeof memory);
    u.privateBytes = memory.PagefileUsage;
    return u;
}

std::string Describe(const Usage& u) {
    return "GDI " + std::to_string(u.gdi) + ", USER " + std::to_string(u.user) + ", handles " +
           std::to_string(u.handles) + ", private " + std::to_string(u.privateBytes / 1024) + " KiB";
}

// The main road of one window; false, with the reason, where it strays.
testing::AssertionResult MainRoad(wt::Driver& d, const wt::SampleMaps& maps) {
    if (d.Text("PanelNo") != " Carte estimée : n° 1") return testing::AssertionFailure() << "no start-up estimate";
    d.Click("s5");
    d.Click("s1");
    if (d.Text("TextTitre") != "Carte de Quendral n° 1") return testing::AssertionFailure() << "no sheet chosen";
    d.Click("BtAffiche");
    if (wt::ReadBytes(maps.PageFile()).rfind("<BODY><NOBR><IMG \r\nsrc=", 0) != 0)
        return testing::AssertionFailure() << "no tile page";
    d.Click("BtInstallCarte");
    if (wt::ReadBytes(maps.PageFile()).rfind("<html>\r\n", 0) != 0)
        return testing::AssertionFailure() << "no help page";
    d.OpenTab(2);
    d.Click("BtChange");
    if (!IsWindowVisible(d.Control("ShellTreeView1"))) return testing::AssertionFailure() << "no chooser";
    return testing::AssertionSuccess();
}

TEST(Soak, ManyWindowsOfOneLoadHoldNoMoreThanTheFirst) {
    wt::CleanHostKeys keys;
    wt::DecimalSeparator separator(L",");
    wt::SetHostPlace("48,85", "2,35", "Paris");
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    wt::SampleMaps maps(wt::Narrow(temp) + "quendral-soak-" + std::to_string(GetCurrentProcessId()));
    maps.DownloadSheetOne(4, 3);

    wt::Plugin plugin;
    Usage first, last;
    const DWORD start = GetTickCount();
    for (int i = 0; i < kWindows; ++i) {
        testing::AssertionResult road = testing::AssertionSuccess();
        wt::RunWindow(plugin, [&](wt::Driver& d) { road = MainRoad(d, maps); });
        ASSERT_TRUE(road) << "window " << i + 1;
        if (HasFailure()) return;
        if (i == 0) first = Measure();
    }
    last = Measure();
    std::printf("%d windows in %lu ms\nafter the first: %s\nafter the last:  %s\n", kWindows,
                GetTickCount() - start, Describe(first).c_str(), Describe(last).c_str());

    // Noise: what a process of Wine's makes of its own now and then (a
    // cache, a pooled thread). A leak of one object or of a few KiB per
    // window goes well past these.
    EXPECT_LE(last.gdi, first.gdi + 10);
    EXPECT_LE(last.user, first.user + 10);
    EXPECT_LE(last.handles, first.handles + 10);
    EXPECT_LE(last.privateBytes, first.privateBytes + 4 * 1024 * 1024);
}

}  // namespace
