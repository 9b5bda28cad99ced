/*
 * Serves file operations from the object's own maps and sets, which a test fills beforehand and
 * inspects afterwards.
 */
#include "memory_files.h"

#include <algorithm>

namespace tk {

bool MemoryFiles::FileExists(const String& path) {
    FileTests.push_back(path);
    return Files.count(path) != 0;
}

std::optional<std::string> MemoryFiles::ReadFile(const String& path, std::size_t limit) {
    auto it = Files.find(path);
    // A file above the limit gives nothing rather than a shortened text; one of exactly limit
    // bytes is returned.
    if (it == Files.end() || it->second.size() > limit) return std::nullopt;
    return it->second;
}

std::unique_ptr<IFileSystem::Writer> MemoryFiles::CreateNew(const String& path) {
    if (Uncreatable.count(path) || Folders.count(path)) return nullptr;
    class MemoryWriter : public Writer {
    public:
        MemoryWriter(MemoryFiles& fs, std::string& file) : fs_(fs), file_(file) {}
        std::size_t Write(const std::string& bytes) override {
            // With FreeSpace 3, writing 5 bytes appends the first 3, returns 3 and leaves no space
            // for later writes.
            const std::size_t n = std::min(bytes.size(), fs_.FreeSpace);
            file_.append(bytes, 0, n);
            fs_.FreeSpace -= n;
            return n;
        }

    private:
        MemoryFiles& fs_;
        std::string& file_;
    };
    // Map entries stay in place as others are added, so the writer can hold this reference until
    // the file is removed.
    std::string& file = Files[path];
    file.clear();
    return std::make_unique<MemoryWriter>(*this, file);
}

}  // namespace tk
