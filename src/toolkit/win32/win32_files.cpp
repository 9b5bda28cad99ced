#include "win32_files.h"

#include "window_peer.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace tk::win32 {

namespace {

DWORD Attributes(const String& path) {
    if (path.empty()) return INVALID_FILE_ATTRIBUTES;
    return GetFileAttributesW(Widen(path).c_str());
}

// A file handle, closed on every way out.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

class FileWriter : public IFileSystem::Writer {
public:
    explicit FileWriter(HANDLE file) : file_(file) {}
    ~FileWriter() override { CloseHandle(file_); }
    std::size_t Write(const std::string& bytes) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            DWORD written = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
            if (!WriteFile(file_, bytes.data() + done, chunk, &written, nullptr) || written == 0) break;
            done += written;
        }
        return done;
    }

private:
    HANDLE file_;
};

}  // namespace

bool Win32Files::FileExists(const String& path) {
    const DWORD a = Attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32Files::DirectoryExists(const String& path) {
    const DWORD a = Attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32Files::RemoveFile(const String& path) { return DeleteFileW(Widen(path).c_str()) != 0; }

std::optional<std::string> Win32Files::ReadFile(const String& path, std::size_t limit) {
    const FileHandle file(CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    // A device or a pipe could keep a read waiting: only a file on disk is read.
    BY_HANDLE_FILE_INFORMATION info;
    if (file.Get() == INVALID_HANDLE_VALUE || GetFileType(file.Get()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(file.Get(), &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        ((std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow) > limit)
        return std::nullopt;
    std::string content;
    char buffer[65536];
    DWORD got = 0;
    // One byte past the limit tells a file that grew since.
    while (content.size() <= limit) {
        const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(sizeof buffer, limit + 1 - content.size()));
        if (!::ReadFile(file.Get(), buffer, ask, &got, nullptr)) return std::nullopt;
        if (got == 0) return content;
        content.append(buffer, got);
    }
    return std::nullopt;
}

std::unique_ptr<IFileSystem::Writer> Win32Files::CreateNew(const String& path) {
    HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<FileWriter>(file);
}

}  // namespace tk::win32
