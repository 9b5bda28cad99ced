#include "win32_platform.h"

namespace tk::win32 {

Win32Platform::Win32Platform() { CurrentPlatform().Windowing = &windowing_; }

Win32Platform::~Win32Platform() { CurrentPlatform() = Platform{}; }

}  // namespace tk::win32
