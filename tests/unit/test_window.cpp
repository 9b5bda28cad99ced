/*
 * Resets the plug-in's Unit1 state around a test and works its form over the in-memory platform,
 * either built directly or inside a whole InitStartDll run.
 */
#include "test_window.h"

#include "plugin/defobjet.h"

namespace ut {

TestWindow::TestWindow() { quendral::Unit1 = {}; }

TestWindow::~TestWindow() {
    form.reset();
    quendral::Unit1 = {};
}

quendral::TForm1& TestWindow::Open() {
    // The old form goes first; assignment alone would destroy it only after the new one was built.
    form.reset();
    form = std::make_unique<quendral::TForm1>(nullptr);
    return *form;
}

void TestWindow::Run(const std::function<void(quendral::TForm1&)>& script) {
    platform.Windowing.User = [&script](tk::TForm& window) { script(static_cast<quendral::TForm1&>(window)); };
    InitStartDll();
    platform.Windowing.User = nullptr;
}

void TestWindow::Press(tk::TButton* button) {
    tk::Application().Guarded([button] { button->UserClick(); });
}

void TestWindow::DownloadSheetOne(const std::vector<std::string>& tiles) {
    platform.Files.Folders.insert(kSheetOneFolder);
    for (const std::string& tile : tiles) platform.Files.Files[kSheetOneFolder + "\\" + tile] = "jpeg";
}

}  // namespace ut
