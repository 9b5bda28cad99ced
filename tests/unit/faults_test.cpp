// Faults of the map folder over whole runs of the window on the in-memory
// back ends: each gives its message, the window goes on and writes the page
// once the fault is gone, nothing lands outside the map folder, and the
// next window of the load follows a changed setting.
#include "test_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using quendral::TForm1;
using quendral::Unit1;
using tk::RegType;
using ut::kMapFolderPath;
using ut::kMaps;

const std::string kPage = kMaps + "\\Document.htm";

// A load of the library whose map folder holds sheet 1.
struct Load : ut::TestWindow {
    // The setting is stored before Run opens a window, because the window takes its map folder
    // from it.
    Load() {
        platform.Registry.SetValue(kMapFolderPath, quendral::kMapFolderValue, RegType::String, kMaps);
        DownloadSheetOne({"1-0-0.jpg", "1-1-0.jpg"});
    }
    std::vector<std::string> FilesOutside(const std::string& folder) const {
        std::vector<std::string> outside;
        // Searching backwards from position 0 tests for the start of the path. The added backslash
        // keeps a sibling folder with a longer name from passing as this one.
        for (const auto& [path, bytes] : platform.Files.Files)
            if (path.rfind(folder + "\\", 0) != 0) outside.push_back(path);
        return outside;
    }
};

TEST(Faults, PageFileFaultIsReportedAndTheNextPressWritesThePage) {
    const struct {
        const char* what;
        std::function<void(tk::MemoryFiles&)> spoil, mend;
        std::string message;
    } cases[] = {
        {"cannot be created (missing, read-only or locked)",
         [](tk::MemoryFiles& f) { f.Uncreatable.insert(kPage); }, [](tk::MemoryFiles& f) { f.Uncreatable.clear(); },
         "Impossible de créer le fichier C:\\Cartes\\Document.htm."},
        {"full volume", [](tk::MemoryFiles& f) { f.FreeSpace = 10; },
         [](tk::MemoryFiles& f) { f.FreeSpace = static_cast<std::size_t>(-1); }, "Erreur d'écriture dans le flux."},
    };
    // A new Load for each pair of fault and button keeps the messages and navigations of one round
    // out of the next.
    for (const auto& c : cases) {
        for (const char* button : {"BtAffiche", "BtInstallCarte"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + button);
            Load load;
            load.Run([&](TForm1& form) {
                form.s1Click(form.FindComponent("s1"));
                auto* pressed = dynamic_cast<tk::TButton*>(form.FindComponent(button));
                c.spoil(load.platform.Files);
                Load::Press(pressed);
                EXPECT_EQ(load.Boxes(), std::vector<std::string>{c.message});
                // A page that could not be written must not be shown either.
                EXPECT_TRUE(load.platform.Browser.Navigations.empty());
                c.mend(load.platform.Files);
                Load::Press(pressed);
                // The count is still one from the failed press, so the second press raised no new
                // message.
                EXPECT_EQ(load.Boxes().size(), 1u);
                EXPECT_EQ(load.platform.Browser.Navigations.size(), 1u);
                const bool tiles = std::string(button) == "BtAffiche";
                // The first characters tell which of the two buttons wrote the page.
                EXPECT_EQ(load.platform.Files.Files[kPage].substr(0, 6), tiles ? "<BODY>" : "<html>");
            });
            // Run has returned here, so files written while the window closed are covered too.
            EXPECT_TRUE(load.FilesOutside(kMaps).empty());
        }
    }
}

// Two windows run on the same platform with the registry changed in between. Without the key the
// folder is still kMaps although the caption shows C:, whereas a key without the value leaves both
// empty.
TEST(Faults, MapFolderSettingChangedBetweenTwoWindows) {
    const std::string second = "D:\\Autres cartes";
    const struct {
        const char* what;
        std::function<void(tk::MemoryRegistry&)> change;
        std::string mapFolder, dirCartes;
    } cases[] = {
        {"another folder",
         [&](tk::MemoryRegistry& r) {
             r.SetValue(kMapFolderPath, quendral::kMapFolderValue, RegType::String, second);
         },
         second, second},
        {"the key removed", [](tk::MemoryRegistry& r) { r = tk::MemoryRegistry(); }, kMaps, "C:"},
        {"the value removed",
         [](tk::MemoryRegistry& r) {
             // A fresh registry drops key and value together; adding the key back leaves just the
             // value missing.
             r = tk::MemoryRegistry();
             r.AddKey(kMapFolderPath);
         },
         "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load load;
        load.Run([](TForm1& form) { Load::Press(form.BtInstallCarte); });
        c.change(load.platform.Registry);
        load.Run([&](TForm1& form) {
            EXPECT_EQ(Unit1.MapFolder, c.mapFolder);
            EXPECT_EQ(form.DirCartes->Caption(), c.dirCartes);
            // The page from the first window may lie at the same path, so it is erased; the count
            // below then proves that the second window wrote it.
            load.platform.Files.Files.erase(kPage);
            Load::Press(form.BtInstallCarte);
        });
        EXPECT_TRUE(load.Boxes().empty());
        EXPECT_EQ(load.platform.Files.Files.count(c.mapFolder + "\\Document.htm"), 1u);
    }
}

}  // namespace
