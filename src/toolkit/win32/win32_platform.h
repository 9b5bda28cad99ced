// The Win32 back ends, installed as the toolkit's platform while this
// object lives.
#pragma once

#include "win32_browser.h"
#include "win32_files.h"
#include "win32_locale.h"
#include "win32_registry.h"
#include "win32_resources.h"
#include "win32_shell.h"
#include "win32_windowing.h"

namespace tk::win32 {

class Win32Platform {
public:
    Win32Platform();
    ~Win32Platform();
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

private:
    Win32Windowing windowing_;
    Win32Files files_;
    Win32Registry registry_;
    Win32RegionalSettings regional_;
    Win32Browser browsing_;
    Win32Resources resources_;
    Win32Shell shell_;
};

}  // namespace tk::win32
