// One load of the library opens and closes many windows, each on the main
// road; what the process holds after the last window must not have grown
// past noise from what it held after the first.
#include "counts.h"
#include "host_settings.h"
#include "sample_maps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kWindows = 100;

// Noise over 99 windows, as measured: a kernel handle of Wine's own now and
// then, no GDI object, window, atom or TLS slot, and 172 heap bytes a window
// that Wine keeps (a 12-byte block its comctl32 gives each of the 14 static
// texts and does not free, and two 2-byte blocks of its shell's). A leak of
// one object or of 4 KiB a window goes well past these.
constexpr int kHandleNoise = 4;
constexpr int kGdiNoise = 2;
constexpr long long kHeapNoisePerWindow = 512;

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
    wt::SampleMaps maps(wt::TempFolder() + "\\quendral-soak-" + std::to_string(GetCurrentProcessId()));
    maps.DownloadSheetOne(4, 3);

    wt::Plugin plugin;
    std::vector<std::string> names;
    wt::Held first;
    const DWORD start = GetTickCount();
    for (int i = 0; i < kWindows; ++i) {
        testing::AssertionResult road = testing::AssertionSuccess();
        wt::RunWindow(plugin, [&](wt::Driver& d) {
            if (i == 0) names = wt::ComponentNames(d.Window());
            road = MainRoad(d, maps);
        });
        ASSERT_TRUE(road) << "window " << i + 1;
        if (HasFailure()) return;
        if (i == 0) first = wt::Holding();
    }
    const wt::Held last = wt::Holding();
    std::printf("%d windows in %lu ms\nafter the first: %s\nafter the last:  %s\n", kWindows,
                GetTickCount() - start, wt::Describe(first).c_str(), wt::Describe(last).c_str());

    // A count that cannot be read would hold any leak.
    ASSERT_GE(first.handles, 0);
    ASSERT_GE(first.gdi.all, 0) << "the GDI table cannot be read";
    ASSERT_GT(first.heapBytes, 0);
    EXPECT_LE(last.handles, first.handles + kHandleNoise);
    EXPECT_EQ(last.tlsSlot, first.tlsSlot);
    EXPECT_EQ(last.windows, first.windows);
    EXPECT_LE(last.atoms, first.atoms);
    EXPECT_LE(last.gdi.fonts, first.gdi.fonts + kGdiNoise);
    EXPECT_LE(last.gdi.bitmaps, first.gdi.bitmaps + kGdiNoise);
    EXPECT_LE(last.gdi.brushes, first.gdi.brushes + kGdiNoise);
    EXPECT_LE(last.gdi.all, first.gdi.all + kGdiNoise);
    EXPECT_LE(last.heapBytes, first.heapBytes + (kWindows - 1) * kHeapNoisePerWindow);
    // A name's atom that one window keeps is an atom no count sees grow.
    // The property "ComponentName" keeps its atom while the library is loaded.
    names.push_back("WebBrowser");
    EXPECT_EQ(wt::GlobalAtomsAmong(names), std::vector<std::string>{}) << "names kept after their windows";
}

}  // namespace
