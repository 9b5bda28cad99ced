// In-memory windowing for native tests: no windows; error boxes and screen
// cursor changes are recorded.
#pragma once

#include "toolkit/forms.h"
#include "toolkit/platform.h"

#include <functional>
#include <vector>

namespace tk {

class MemoryWindowing : public IWindowing {
public:
    void CreateWindows(TForm&) override {}
    // Runs the test's script as the user of the shown window; the window
    // closes when the script returns.
    void RunModalLoop(TForm& form) override;
    void ShowErrorBox(const String& text, const String& title) override;
    void SetScreenCursor(TCursor cursor) override { Cursors.push_back(cursor); }

    std::function<void(TForm&)> User;
    std::vector<String> ErrorBoxes;
    // The next boxes cannot be shown, as when no memory is left to word them.
    int FailingBoxes = 0;
    std::vector<TCursor> Cursors;
};

}  // namespace tk
