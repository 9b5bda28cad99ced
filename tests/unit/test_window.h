// The plug-in's window as the native tests work it: over in-memory back
// ends of its own, in a freshly loaded library.
#pragma once

#include "plugin/settings.h"
#include "plugin/unit1.h"
#include "toolkit/controls.h"
#include "toolkit/memory/memory_platform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ut {

// A key text of the plug-in's as a path in the in-memory registry.
inline std::string KeyPath(const char* keyText) { return keyText[0] == '\\' ? keyText + 1 : keyText; }

inline const std::string kSettingsPath = KeyPath(quendral::kHostKey) + "\\" + quendral::kHostSettingsSection;
inline const std::string kPlacePath = KeyPath(quendral::kPlaceKey);
inline const std::string kMapFolderPath = KeyPath(quendral::kMapFolderKey);

// The map folder of the tests' windows, and the folder of sheet 1 in it.
inline const std::string kMaps = "C:\\Cartes";
inline const std::string kSheetOneFolder = kMaps + "\\Lots-BNF\\Lot1504\\F001";

// The sheet button of that name ("s" and the sheet number), or nullptr.
inline tk::TSpeedButton* SheetButton(const tk::TForm& form, const std::string& name) {
    return dynamic_cast<tk::TSpeedButton*>(form.FindComponent(name));
}

// The module state is reset when this is made and when it goes; the test
// sets the back ends up, then opens the window or runs the library.
class TestWindow {
public:
    TestWindow();
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    // Builds the window as InitStartDll does, before its creation handler runs.
    quendral::TForm1& Open();
    // One whole run of InitStartDll, the window worked by the script.
    void Run(const std::function<void(quendral::TForm1&)>& script);
    // A button pressed as the window's message loop runs it: an error ends
    // in the error box.
    static void Press(tk::TButton* button);
    const std::vector<std::string>& Boxes() const { return platform.Windowing.ErrorBoxes; }
    // Sheet 1 downloaded as the tile files named, whose bytes do not matter.
    void DownloadSheetOne(const std::vector<std::string>& tiles);

    tk::MemoryPlatform platform;
    std::unique_ptr<quendral::TForm1> form;
};

}  // namespace ut
