// The library's entry point. It does nothing of its own: the run-time
// initialises the toolkit's Win32 back end and the module state, and
// releases them when the library unloads.
#include "toolkit/win32/win32_platform.h"

#include <windows.h>

namespace {
tk::win32::Win32Platform platform;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
