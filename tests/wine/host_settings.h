// What the host and the user leave around the plug-in, set up in the real
// Wine registry and the real file system by the tests, and put back after.
#pragma once

#include "driver.h"
#include "setting_names.h"

#include <windows.h>

#include <sddl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace wt {

// A value as raw bytes of a given type, its key created when missing.
inline void SetRaw(const std::wstring& key, const std::wstring& name, DWORD type, const std::string& bytes) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(k, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(k);
}

// The stored bytes of a text value, its NUL included: any wide text, or a
// Windows-1252 one.
inline std::string TextBytes(const std::wstring& text) {
    return std::string(reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t));
}
inline std::string TextBytes(const std::string& text) { return TextBytes(Widen(text)); }

inline void SetText(const std::wstring& key, const std::wstring& name, const std::string& text) {
    SetRaw(key, name, REG_SZ, TextBytes(text));
}

// The host's current place, as the host leaves it.
inline void SetHostPlace(const std::string& latitude, const std::string& longitude, const std::string& town) {
    SetText(kPlaceKey, kLatitude, latitude);
    SetText(kPlaceKey, kLongitude, longitude);
    SetText(kPlaceKey, kTown, town);
}

inline void DeleteKey(const std::wstring& key) { RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str()); }

// Every key and value below a key, as text, to compare before and after.
inline std::string Dump(HKEY parent, const std::wstring& path) {
    HKEY k = nullptr;
    if (RegOpenKeyExW(parent, path.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return "";
    std::string out = Narrow(path) + "\n";
    for (DWORD i = 0;; ++i) {
        wchar_t name[16384];
        DWORD nameLength = 16384, type = 0, size = 0;
        if (RegEnumValueW(k, i, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
        std::string data(size, '\0');
        nameLength = 16384;
        RegEnumValueW(k, i, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
        out += "  " + Narrow(name) + " " + std::to_string(type) + " " + data + "\n";
    }
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD nameLength = 256;
        if (RegEnumKeyExW(k, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        out += Dump(k, name);
    }
    RegCloseKey(k);
    return out;
}

inline std::string DumpHostKeys() {
    return Dump(HKEY_CURRENT_USER, kArbrelisKey) + Dump(HKEY_CURRENT_USER, kMapKey);
}

// The keys the plug-in reads, emptied for the test and removed after it.
class CleanHostKeys {
public:
    CleanHostKeys() { Clear(); }
    ~CleanHostKeys() { Clear(); }

private:
    static void Clear() {
        DeleteKey(kArbrelisKey);
        DeleteKey(kMapKey);
    }
};

// A key that opens for reading only while this lives, the access of the
// test's user put back after.
class ReadOnlyKey {
public:
    explicit ReadOnlyKey(const std::wstring& key) : key_(key) { EXPECT_TRUE(SetAccess(L"D:P(A;;KR;;;WD)")); }
    ~ReadOnlyKey() { SetAccess(L"D:P(A;;KA;;;WD)"); }

private:
    bool SetAccess(const wchar_t* sddl) {
        HKEY k = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, key_.c_str(), 0, WRITE_DAC, &k) != ERROR_SUCCESS) return false;
        PSECURITY_DESCRIPTOR sd = nullptr;
        bool done = ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &sd, nullptr) &&
                    RegSetKeySecurity(k, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, sd) ==
                        ERROR_SUCCESS;
        LocalFree(sd);
        RegCloseKey(k);
        return done;
    }
    std::wstring key_;
};

// The user's decimal separator for the test, the former one put back after.
class DecimalSeparator {
public:
    explicit DecimalSeparator(const wchar_t* separator) {
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_, 8);
        EXPECT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
    }
    ~DecimalSeparator() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_); }

private:
    wchar_t saved_[8] = {};
};

// A file of the test, removed after it; its name any wide text, or a
// Windows-1252 one.
class TempFile {
public:
    TempFile(const std::wstring& name, const std::string& bytes) {
        wchar_t dir[MAX_PATH];
        GetTempPathW(MAX_PATH, dir);
        path_ = dir + name;
        HANDLE f = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(f);
    }
    TempFile(const std::string& name, const std::string& bytes) : TempFile(Widen(name), bytes) {}
    ~TempFile() { DeleteFileW(path_.c_str()); }
    std::string Path() const { return Narrow(path_); }
    const std::wstring& WidePath() const { return path_; }

private:
    std::wstring path_;
};

constexpr const char* kBlueSkin = "QuendralSkin 1\r\nface=#102030\r\nfield=#405060\r\ntext=#A0B0C0\r\nfont=Tahoma,12\r\n";
constexpr COLORREF kBlueFace = RGB(0x10, 0x20, 0x30);
// The face of the skin kept in the library.
constexpr COLORREF kStoredFace = RGB(0xEF, 0xE4, 0xCC);

// The colour a control's window fills its background with.
inline COLORREF Background(HWND control) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    HGDIOBJ old = SelectObject(dc, bitmap);
    DWORD_PTR result = 0;
    SendMessageTimeoutW(control, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0, SMTO_NORMAL, 5000, &result);
    const COLORREF colour = GetPixel(dc, 2, 2);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return colour;
}

// The whole text of a control's window, however long.
inline std::string FullText(HWND control) {
    DWORD_PTR length = 0;
    SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length);
    std::wstring text(length + 1, L'\0');
    DWORD_PTR got = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL, 5000,
                        &got);
    text.resize(got);
    return Narrow(text);
}

// The page the window shows, or -1.
inline int ShownPage(const Driver& d) {
    for (int i = 0; i < 4; ++i)
        if (IsWindowVisible(d.Control("TabSheet" + std::to_string(i + 1)))) return i;
    return -1;
}

// The user's replacement of an edit box's text: all selected, then typed over.
inline void Retype(Driver& d, const std::string& name, const std::string& text) {
    d.Post(d.Control(name), EM_SETSEL, 0, -1);
    d.Type(name, text.empty() ? std::string("\b") : text);
}

// Runs the window while a second watcher answers the error boxes shown
// while the window is created, before it appears; returns their texts.
inline std::vector<std::string> RunWindowAnsweringCreationBoxes(Plugin& plugin,
                                                                const std::function<void(Driver&)>& script) {
    std::vector<std::string> boxes;
    const DWORD self = GetCurrentThreadId();
    std::thread watcher([&] {
        Driver creation(self);
        for (const DWORD start = GetTickCount(); GetTickCount() - start < 20000;) {
            if (HWND box = creation.OpenBox()) {
                boxes.push_back(creation.AnswerBox());
                // The answered box lingers a moment after its loop ends.
                for (int i = 0; i < 250 && IsWindow(box); ++i) Sleep(20);
                continue;
            }
            HWND window = FindWindowW(nullptr, kCaption);
            if (window && IsWindowVisible(window)) break;
            Sleep(20);
        }
    });
    RunWindow(plugin, script);
    watcher.join();
    return boxes;
}

}  // namespace wt
