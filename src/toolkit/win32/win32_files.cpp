#include "win32_files.h"

#include "window_peer.h"

#include <windows.h>

namespace tk::win32 {

namespace {

DWORD Attributes(const String& path) {
    if (path.empty()) return INVALID_FILE_ATTRIBUTES;
    return GetFileAttributesW(Widen(path).c_str());
}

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

std::optional<std::string> Win32Files::ReadFile(const String& path) {
    HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string content;
    char buffer[65536];
    DWORD got = 0;
    bool ok = true;
    while ((ok = ::ReadFile(file, buffer, sizeof buffer, &got, nullptr)) && got > 0) content.append(buffer, got);
    CloseHandle(file);
    if (!ok) return std::nullopt;
    return content;
}

std::unique_ptr<IFileSystem::Writer> Win32Files::CreateNew(const String& path) {
    HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<FileWriter>(file);
}

}  // namespace tk::win32
