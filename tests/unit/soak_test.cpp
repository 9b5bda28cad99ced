// One load of the library runs many windows on the main road over the
// in-memory back ends; the sanitizer's leak check at exit finds whatever
// a window left allocated.
#include "plugin/defobjet.h"
#include "plugin/unit1.h"
#include "toolkit/memory/memory_platform.h"
#include "toolkit/shell_controls.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quendral::TForm1;
using quendral::Unit1;
using tk::RegType;

TEST(Soak, ManyWindowsOfOneLoadOnTheMainRoad) {
    Unit1 = {};
    tk::MemoryPlatform platform;
    platform.Registry.SetValue("SOFTWARE\\Arbrelis\\Quendral", "LATITUDE", RegType::String, "48,85");
    platform.Registry.SetValue("SOFTWARE\\Arbrelis\\Quendral", "LONGITUDE", RegType::String, "2,35");
    platform.Registry.SetValue("SOFTWARE\\Arbrelis\\Quendral", "VILLE", RegType::String, "Paris");
    platform.Registry.SetValue("Software\\Quendralscope", "dossier", RegType::String, "C:\\Cartes");
    platform.Shell.AddFolder("C:\\", "Cartes");
    const std::string sheet = "C:\\Cartes\\Lots-BNF\\Lot1504\\F001";
    platform.Files.Folders.insert(sheet);
    for (const char* tile : {"1-0-0.jpg", "1-1-0.jpg", "1-0-1.jpg", "1-1-1.jpg"})
        platform.Files.Files[sheet + "\\" + tile] = "jpeg";

    int roads = 0;
    platform.Windowing.User = [&](tk::TForm& window) {
        auto& form = static_cast<TForm1&>(window);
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
    for (int i = 0; i < 100; ++i) InitStartDll();

    EXPECT_EQ(roads, 100);
    EXPECT_TRUE(platform.Windowing.ErrorBoxes.empty());
    EXPECT_EQ(tk::Application().ComponentCount(), 0);
    EXPECT_EQ(platform.Registry.OpenKeys(), 0);
    Unit1 = {};
}

}  // namespace
