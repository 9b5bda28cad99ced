// Win32 windowing: the windows of a form, its modal loop, the error box and
// the screen cursor.
#pragma once

#include "toolkit/forms.h"
#include "toolkit/platform.h"

namespace tk::win32 {

class Win32Windowing : public IWindowing {
public:
    void CreateWindows(TForm& form) override;
    void RunModalLoop(TForm& form) override;
    void ShowErrorBox(const String& text, const String& title) override;
    void SetScreenCursor(TCursor cursor) override;
};

}  // namespace tk::win32
