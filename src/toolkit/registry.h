// The registry classes: TRegistry, rooted at HKEY_CURRENT_USER, and
// TRegIniFile, which reads values of named subkeys. Each holds at most one
// open key, its current key, and closes it when released.
#pragma once

#include "registry_store.h"

#include <memory>
#include <optional>

namespace tk {

class TRegistry {
public:
    // Root HKEY_CURRENT_USER; no key is open.
    TRegistry() = default;
    virtual ~TRegistry() = default;
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // Full path of the current key below the root; "" when none is open.
    const String& CurrentPath() const { return currentPath_; }
    void CloseKey();

    // Creates the key with any missing keys above it, or finds it, and closes
    // it again; ERegistryException "Echec à la création de la clé <key>".
    void CreateKey(const String& key);
    // True when the key exists and opens for reading.
    bool KeyExists(const String& key) const;
    // Makes the key, created when allowed and missing, the current key, open
    // for reading and writing; false, with nothing raised, when that fails.
    bool OpenKey(const String& key, bool canCreate);

    // Text of a value of the current key: a missing value, a value without
    // data, or no current key gives "". String and expandable string values
    // are taken as stored up to their first NUL; any other type holding data
    // raises "Type de données incorrect pour '<name>'", and a read that fails
    // once the value is found "Echec à l'obtention des données pour '<name>'".
    String ReadString(const String& name);
    // Sets a plain string value of the current key; ERegistryException
    // "Echec à la définition des données pour '<name>'" when that fails or no
    // key is open.
    void WriteString(const String& name, const String& text);

protected:
    // A key text with a leading backslash, or any key text while no key is
    // open, is taken from the root; any other below the current key. One
    // trailing backslash names the same key.
    String ResolveKey(const String& key) const;
    // The value's text by the rules of ReadString; nothing when it is missing.
    static std::optional<String> ReadText(IRegistryKey* key, const String& name);

private:
    std::unique_ptr<IRegistryKey> current_;
    String currentPath_;
};

class TRegIniFile : public TRegistry {
public:
    using TRegistry::ReadString;
    // Text of a value of the subkey named by the section below the current
    // key, by the rules of ReadString; the default when the subkey does not
    // open for reading and writing or the value is missing.
    String ReadString(const String& section, const String& name, const String& defaultText);
};

}  // namespace tk
