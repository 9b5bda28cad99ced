// In-memory file system for native tests: files and folders by exact path,
// with the faults a test can set up.
#pragma once

#include "toolkit/files.h"

#include <map>
#include <set>
#include <vector>

namespace tk {

class MemoryFiles : public IFileSystem {
public:
    bool FileExists(const String& path) override;
    bool DirectoryExists(const String& path) override { return Folders.count(path) != 0; }
    bool RemoveFile(const String& path) override { return Files.erase(path) != 0; }
    std::optional<std::string> ReadFile(const String& path, std::size_t limit) override;
    std::unique_ptr<Writer> CreateNew(const String& path) override;

    std::map<String, std::string> Files;
    std::set<String> Folders;
    // Paths that cannot be created (a read-only folder, a locked file).
    std::set<String> Uncreatable;
    // Bytes that fit on the volume before a write stops short.
    std::size_t FreeSpace = static_cast<std::size_t>(-1);
    // Every path given to FileExists, in order.
    std::vector<String> FileTests;
};

}  // namespace tk
