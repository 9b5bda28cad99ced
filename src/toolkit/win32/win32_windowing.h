// Win32 windowing: the windows of a form, its modal loop, the error box and
// the screen cursor.
#pragma once

#include "toolkit/forms.h"
#include "toolkit/platform.h"

#include <windows.h>

namespace tk::win32 {

class Win32Windowing : public IWindowing {
public:
    Win32Windowing() = default;
    ~Win32Windowing() override;
    Win32Windowing(const Win32Windowing&) = delete;
    Win32Windowing& operator=(const Win32Windowing&) = delete;

    void CreateWindows(TForm& form) override;
    void RunModalLoop(TForm& form) override;
    void ShowErrorBox(const String& text, const String& title) override;
    void SetScreenCursor(TCursor cursor) override;

private:
    // The library's manifest, read for the first window and released with
    // the back end, when the library unloads.
    HANDLE ManifestContext();
    HANDLE context_ = INVALID_HANDLE_VALUE;
};

}  // namespace tk::win32
