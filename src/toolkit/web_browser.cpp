#include "web_browser.h"

#include "platform.h"

namespace tk {

std::wstring WideString(const String& text) {
    // Windows-1252 departs from Latin-1 only in 0x80 to 0x9F; its five
    // unassigned bytes keep their value, as the system's conversion does.
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    std::wstring wide;
    wide.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        wide += static_cast<wchar_t>(byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : byte);
    }
    return wide;
}

void TWebBrowser::Navigate(const std::wstring& address) { CurrentPlatform().Browsing->Navigate(*this, address); }

void TWebBrowser::BrowserProgressChange(std::int32_t progress, std::int32_t progressMax) {
    if (OnProgressChange) OnProgressChange(this, progress, progressMax);
}

}  // namespace tk
