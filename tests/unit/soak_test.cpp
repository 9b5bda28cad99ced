// One load of the library runs many windows on the main road over the
// in-memory back ends. The heap the portable code holds after the last
// window is what it held after the first, which finds a store that grows
// with each window; the sanitizer's leak check at exit finds what a window
// lost. Neither sees the Win32 back end, its memory or its objects
// (windows, GDI objects, atoms, handles, COM references): the soak under
// Wine counts those.
#include "test_window.h"
#include "toolkit/shell_controls.h"

#include <gtest/gtest.h>

#include <string>

// AddressSanitizer's count of the bytes allocated and not freed; absent in
// a build without it.
extern "C" __attribute__((weak)) std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

using quendral::TForm1;
using quendral::Unit1;
using tk::RegType;

TEST(Soak, ManyWindowsOfOneLoadOnTheMainRoad) {
    ASSERT_NE(__sanitizer_get_current_allocated_bytes, nullptr) << "built without AddressSanitizer";
    ut::TestWindow load;
    tk::MemoryPlatform& platform = load.platform;
    platform.Registry.SetValue(ut::kPlacePath, quendral::kLatitudeValue, RegType::String, "48,85");
    platform.Registry.SetValue(ut::kPlacePath, quendral::kLongitudeValue, RegType::String, "2,35");
    platform.Registry.SetValue(ut::kPlacePath, quendral::kTownValue, RegType::String, "Paris");
    platform.Registry.SetValue(ut::kMapFolderPath, quendral::kMapFolderValue, RegType::String, ut::kMaps);
    platform.Shell.AddFolder("C:\\", "Cartes");
    load.DownloadSheetOne({"1-0-0.jpg", "1-1-0.jpg", "1-0-1.jpg", "1-1-1.jpg"});

    int roads = 0;
    const auto road = [&](TForm1& form) {
        ASSERT_EQ(form.PanelNo->Caption(), " Carte estimée : n° 1");
        for (const char* name : {"s5", "s1"}) dynamic_cast<tk::TSpeedButton*>(form.FindComponent(name))->UserClick();
        ASSERT_EQ(Unit1.CurrentSheet, "1");
        form.BtAffiche->UserClick();
        ASSERT_EQ(platform.Files.Files["C:\\Cartes\\Document.htm"].rfind("<BODY>", 0), 0u);
        form.BtInstallCarte->UserClick();
        ASSERT_EQ(platform.Files.Files["C:\\Cartes\\Document.htm"].rfind("<html>", 0), 0u);
        form.BtChange->UserClick();
        ASSERT_TRUE(form.PanelSelectDossier->Visible());
        ++roads;
        form.BtClose->UserClick();
    };
    std::size_t first = 0;
    for (int i = 0; i < 100; ++i) {
        load.Run(road);
        // What the back ends record of each window is the test's, not the window's.
        platform.Browser.Navigations.clear();
        platform.Files.FileTests.clear();
        platform.Shell.Listings.clear();
        platform.Windowing.Cursors.clear();
        if (i == 0) first = __sanitizer_get_current_allocated_bytes();
    }

    EXPECT_EQ(roads, 100);
    EXPECT_TRUE(load.Boxes().empty());
    EXPECT_EQ(tk::Application().ComponentCount(), 0);
    EXPECT_EQ(platform.Registry.OpenKeys(), 0);
    EXPECT_LE(__sanitizer_get_current_allocated_bytes(), first) << "heap bytes held after the first window";
}

}  // namespace
