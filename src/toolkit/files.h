// The file system as the window uses it: tests by name, deletion, reading a
// whole small file and writing a new one.
#pragma once

#include "component.h"

#include <memory>
#include <optional>

namespace tk {

class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    // True only for an existing file, not for a folder or the empty text.
    virtual bool FileExists(const String& path) = 0;
    // True only for an existing folder.
    virtual bool DirectoryExists(const String& path) = 0;
    // Deletes the file; the result says whether it went.
    virtual bool RemoveFile(const String& path) = 0;
    // The whole content of a regular file of at most `limit` bytes; nothing
    // when it cannot be read, holds more, or is no regular file (a folder, a
    // device, a pipe), which is never read from.
    virtual std::optional<std::string> ReadFile(const String& path, std::size_t limit) = 0;

    class Writer {
    public:
        virtual ~Writer() = default;
        // Bytes actually written; fewer than asked when the write stops short.
        virtual std::size_t Write(const std::string& bytes) = 0;
    };
    // Creates the file anew (replacing one of that name); nothing when it
    // cannot be created. The file is closed when the writer goes.
    virtual std::unique_ptr<Writer> CreateNew(const String& path) = 0;
};

// Writes the bytes into a new file: "Impossible de créer le fichier %s"
// when it cannot be created, "Erreur d'écriture dans le flux" when the write
// stops short (the file keeps what was written).
void WriteNewFile(const String& path, const std::string& bytes);

}  // namespace tk
