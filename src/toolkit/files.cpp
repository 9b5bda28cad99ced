/*
 * Writes a file through the current platform's file interface, turning its two failure signals, no
 * writer and a short count, into exceptions.
 */
#include "files.h"

#include "platform.h"

#include "core/errors.h"

namespace tk {

void WriteNewFile(const String& path, const std::string& bytes) {
    auto writer = CurrentPlatform().Files->CreateNew(path);
    if (!writer) throw core::EFCreateError(core::FormatMessage("Impossible de créer le fichier %s", path));
    if (writer->Write(bytes) != bytes.size()) throw core::EWriteError("Erreur d'écriture dans le flux");
}

}  // namespace tk
