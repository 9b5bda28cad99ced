#include "win32_locale.h"

#include "window_peer.h"

#include <windows.h>

namespace tk::win32 {

char Win32RegionalSettings::DecimalSeparator() {
    wchar_t text[8] = {};
    // The first character of the setting; a point when there is none.
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, 8) < 2) return '.';
    return Narrow(std::wstring(1, text[0]))[0];
}

}  // namespace tk::win32
