#include "win32_resources.h"

#include "toolkit/dib_decode.h"
#include "window_peer.h"

namespace tk::win32 {

TBitmap Win32Resources::Bitmap(const String& name) {
    HINSTANCE module = ModuleInstance();
    HRSRC found = FindResourceW(module, Widen(name).c_str(), RT_BITMAP);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return DecodeDib(static_cast<const std::uint8_t*>(bytes), SizeofResource(module, found));
}

std::optional<std::string> Win32Resources::Data(const String& name) {
    HINSTANCE module = ModuleInstance();
    HRSRC found = FindResourceW(module, Widen(name).c_str(), RT_RCDATA);
    if (!found) return std::nullopt;
    HGLOBAL loaded = LoadResource(module, found);
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (!bytes) return std::nullopt;
    return std::string(bytes, SizeofResource(module, found));
}

}  // namespace tk::win32
