#include "win32_platform.h"

namespace tk::win32 {

Win32Platform::Win32Platform() {
    Platform& p = CurrentPlatform();
    p.Windowing = &windowing_;
    p.Files = &files_;
    p.Registry = &registry_;
    p.Regional = &regional_;
    p.Browsing = &browsing_;
    p.Resources = &resources_;
    p.Shell = &shell_;
}

Win32Platform::~Win32Platform() { CurrentPlatform() = Platform{}; }

}  // namespace tk::win32
