// The file system through the Win32 file API, with 8-bit paths in the
// Windows-1252 code page.
#pragma once

#include "toolkit/files.h"

namespace tk::win32 {

class Win32Files : public IFileSystem {
public:
    bool FileExists(const String& path) override;
    bool DirectoryExists(const String& path) override;
    bool RemoveFile(const String& path) override;
    std::optional<std::string> ReadFile(const String& path, std::size_t limit) override;
    std::unique_ptr<Writer> CreateNew(const String& path) override;
};

}  // namespace tk::win32
