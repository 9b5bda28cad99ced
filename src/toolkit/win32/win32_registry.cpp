#include "win32_registry.h"

#include "window_peer.h"

#include <windows.h>

#include <vector>

namespace tk::win32 {

namespace {

constexpr REGSAM kReadWrite = KEY_READ | KEY_WRITE;

class Win32Key : public IRegistryKey {
public:
    explicit Win32Key(HKEY key) : key_(key) {}
    ~Win32Key() override { RegCloseKey(key_); }

    RegRead ReadValue(const String& name, RegValue& value) override {
        const std::wstring wideName = Widen(name);
        DWORD type = REG_NONE, size = 0;
        // A value whose size cannot be had counts as missing.
        if (RegQueryValueExW(key_, wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            return RegRead::Missing;
        std::vector<BYTE> data;
        LONG result;
        do {
            data.resize(size);
            result = RegQueryValueExW(key_, wideName.c_str(), nullptr, &type, data.data(), &size);
        } while (result == ERROR_MORE_DATA);
        if (result != ERROR_SUCCESS) return RegRead::Failed;
        data.resize(size);
        value.Type = static_cast<RegType>(type);
        if (type == REG_SZ || type == REG_EXPAND_SZ) {
            std::wstring text(data.size() / sizeof(wchar_t), L'\0');
            std::copy(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(text.size() * sizeof(wchar_t)),
                      reinterpret_cast<BYTE*>(text.data()));
            value.Data = Narrow(text);
        } else {
            value.Data.assign(data.begin(), data.end());
        }
        return RegRead::Found;
    }

    bool WriteString(const String& name, const String& text) override {
        const std::wstring wide = Widen(text);
        const DWORD size = static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t));
        return RegSetValueExW(key_, Widen(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                              size) == ERROR_SUCCESS;
    }

private:
    HKEY key_;
};

}  // namespace

std::unique_ptr<IRegistryKey> Win32Registry::Open(const String& path, RegAccess access) {
    HKEY key = nullptr;
    const REGSAM sam = access == RegAccess::Read ? KEY_READ : kReadWrite;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Widen(path).c_str(), 0, sam, &key) != ERROR_SUCCESS) return nullptr;
    return std::make_unique<Win32Key>(key);
}

std::unique_ptr<IRegistryKey> Win32Registry::Create(const String& path) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, Widen(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, kReadWrite,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<Win32Key>(key);
}

}  // namespace tk::win32
