// The embedded web browser: navigation requests and the progress reports
// of the loading that follows them.
#pragma once

#include "controls.h"

#include <cstdint>
#include <string>

namespace tk {

class TWebBrowser;

// The UTF-16 text of a Windows-1252 text, the form the browser takes
// addresses in.
std::wstring WideString(const String& text);

// The system's browser behind the control.
class IWebBrowsing {
public:
    virtual ~IWebBrowsing() = default;
    // Asks the browser to load the address (a URL or a local file path) and
    // returns at once; a refused request throws.
    virtual void Navigate(TWebBrowser& browser, const std::wstring& address) = 0;
};

using TProgressChangeEvent =
    std::function<void(TComponent* sender, std::int32_t progress, std::int32_t progressMax)>;

class TWebBrowser : public TWinControl {
public:
    using TWinControl::TWinControl;
    // The optional flags, target frame, post data and headers stay empty.
    void Navigate(const std::wstring& address);
    TProgressChangeEvent OnProgressChange;
    // A progress report of the browser, as the back end passes it on; the
    // handler's error goes back to the caller.
    void BrowserProgressChange(std::int32_t progress, std::int32_t progressMax);
};

}  // namespace tk
