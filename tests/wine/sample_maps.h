// A map folder of the program's own on disk, named in the map folder
// setting, with sheet 1 downloaded as tile files; removed with its tree.
// Used by the tests of the window's pages, soak and faults and by the
// timing host.
#pragma once

#include "driver.h"
#include "setting_names.h"

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace wt {

// The user's temporary folder, without a trailing backslash.
inline std::string TempFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::string path = Narrow(temp);
    path.pop_back();
    return path;
}

inline bool WriteBytes(const std::string& path, const std::string& bytes) {
    HANDLE f = CreateFileW(Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL done = WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(f);
    return done && written == bytes.size();
}

// The file's bytes, or "<none>".
inline std::string ReadBytes(const std::string& path) {
    HANDLE f = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return "<none>";
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(f, buffer, sizeof buffer, &got, nullptr) && got) bytes.append(buffer, got);
    CloseHandle(f);
    return bytes;
}

inline void SetMapFolderSetting(const std::string& folder) {
    const std::wstring value = Widen(folder);
    RegSetKeyValueW(HKEY_CURRENT_USER, kMapKey.c_str(), kMapFolder.c_str(), REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// Every file and folder below a folder with its size, to compare before and after.
inline void ListTree(const std::string& folder, std::map<std::string, ULONGLONG>& out) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Widen(folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = Narrow(found.cFileName);
        if (name == "." || name == "..") continue;
        const std::string path = folder + "\\" + name;
        const bool isFolder = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        out[path] = isFolder ? ~0ull : (ULONGLONG(found.nFileSizeHigh) << 32 | found.nFileSizeLow);
        if (isFolder) ListTree(path, out);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

inline std::map<std::string, ULONGLONG> Tree(const std::string& folder) {
    std::map<std::string, ULONGLONG> out;
    ListTree(folder, out);
    return out;
}

// The folder and everything below it, the deepest first; paths past
// MAX_PATH included, which the shell's own deletion refuses.
inline void RemoveTree(const std::string& folder) {
    const auto tree = Tree(folder);
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        const std::wstring path = Widen(it->first);
        if (it->second == ~0ull) RemoveDirectoryW(path.c_str());
        else DeleteFileW(path.c_str());
    }
    const std::wstring path = Widen(folder);
    if (!RemoveDirectoryW(path.c_str())) DeleteFileW(path.c_str());
}

class SampleMaps {
public:
    // The map folder at path, created with its parents.
    explicit SampleMaps(const std::string& path) : path_(path) {
        for (std::size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1))
            CreateDirectoryW(Widen(path.substr(0, at)).c_str(), nullptr);
        CreateDirectoryW(Widen(path).c_str(), nullptr);
        SetMapFolderSetting(path);
    }
    ~SampleMaps() {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kMapKey.c_str(), kMapFolder.c_str());
        RemoveTree(path_);
    }
    SampleMaps(const SampleMaps&) = delete;
    SampleMaps& operator=(const SampleMaps&) = delete;

    const std::string& Path() const { return path_; }
    std::string PageFile() const { return path_ + "\\Document.htm"; }
    std::string SheetOneFolder() const { return path_ + "\\Lots-BNF\\Lot1504\\F001"; }
    // Sheet 1 as the tile files named; the browser finds nothing to show in
    // them, so their bytes do not matter.
    void DownloadSheetOne(const std::vector<std::string>& tiles) const {
        std::string folder = path_;
        for (const char* part : {"\\Lots-BNF", "\\Lot1504", "\\F001"}) {
            folder += part;
            CreateDirectoryW(Widen(folder).c_str(), nullptr);
        }
        for (const std::string& tile : tiles) WriteBytes(folder + "\\" + tile, "tile");
    }
    // Sheet 1 as tiles of level 1 in a grid of columns by rows.
    void DownloadSheetOne(int columns, int rows) const {
        std::vector<std::string> tiles;
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r) tiles.push_back("1-" + std::to_string(c) + "-" + std::to_string(r) + ".jpg");
        DownloadSheetOne(tiles);
    }

private:
    std::string path_;
};

}  // namespace wt
