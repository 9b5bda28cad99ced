/*
 * Turns key texts into full paths and hands them to the platform's registry store, which is looked
 * up at each call. The current key and its path are set and cleared together, so relative texts
 * resolve below the key that is open. TRegIniFile opens a separate subkey for each read and leaves
 * the current key alone.
 */
#include "registry.h"

#include "platform.h"

#include "core/errors.h"

namespace tk {

namespace {

IRegistryStore& Store() { return *CurrentPlatform().Registry; }

}  // namespace

void TRegistry::CloseKey() {
    current_.reset();
    currentPath_.clear();
}

String TRegistry::ResolveKey(const String& key) const {
    String path;
    if (!key.empty() && key.front() == '\\')
        path = key.substr(1);
    else if (currentPath_.empty())
        path = key;
    else
        path = currentPath_ + "\\" + key;
    // With "Software\App" open, "Fonts\" gives "Software\App\Fonts". An empty text first gives
    // "Software\App\", and this trim turns it back into the current key.
    if (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

void TRegistry::CreateKey(const String& key) {
    // The returned key is a temporary, so it is closed again at once and the current key does not
    // change.
    if (!Store().Create(ResolveKey(key)))
        throw core::ERegistryException(core::FormatMessage("Echec à la création de la clé %s", key));
}

bool TRegistry::KeyExists(const String& key) const { return Store().Open(ResolveKey(key), RegAccess::Read) != nullptr; }

bool TRegistry::OpenKey(const String& key, bool canCreate) {
    const String path = ResolveKey(key);
    auto opened = canCreate ? Store().Create(path) : Store().Open(path, RegAccess::ReadWrite);
    // The previous key is replaced only after the new one has opened; on failure it stays current.
    if (!opened) return false;
    current_ = std::move(opened);
    currentPath_ = path;
    return true;
}

std::optional<String> TRegistry::ReadText(IRegistryKey* key, const String& name) {
    RegValue value;
    // A null key counts as a missing value, which covers reading with no key open.
    switch (key ? key->ReadValue(name, value) : RegRead::Missing) {
    case RegRead::Missing: return std::nullopt;
    case RegRead::Failed:
        throw core::ERegistryException(core::FormatMessage("Echec à l'obtention des données pour '%s'", name));
    case RegRead::Found: break;
    }
    // Tested before the type, so a binary value without data gives "" instead of an exception.
    if (value.Data.empty()) return String();
    if (value.Type != RegType::String && value.Type != RegType::ExpandString)
        throw core::ERegistryException(core::FormatMessage("Type de données incorrect pour '%s'", name));
    // Without a NUL, find returns npos and substr keeps the whole text.
    return value.Data.substr(0, value.Data.find('\0'));
}

String TRegistry::ReadString(const String& name) { return ReadText(current_.get(), name).value_or(String()); }

void TRegistry::WriteString(const String& name, const String& text) {
    if (!current_ || !current_->WriteString(name, text))
        throw core::ERegistryException(core::FormatMessage("Echec à la définition des données pour '%s'", name));
}

String TRegIniFile::ReadString(const String& section, const String& name, const String& defaultText) {
    auto subkey = Store().Open(ResolveKey(section), RegAccess::ReadWrite);
    if (!subkey) return defaultText;
    return ReadText(subkey.get(), name).value_or(defaultText);
}

}  // namespace tk
