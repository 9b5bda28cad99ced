// The settings store under HKEY_CURRENT_USER, as the registry classes use
// it. Paths are full key paths below that root, their parts separated by
// one backslash ("" is the root itself); the classes above resolve key
// texts into them.
#pragma once

#include "component.h"

#include <cstdint>
#include <memory>

namespace tk {

// Value types, numbered as the system numbers them.
enum class RegType : std::uint32_t {
    None = 0,
    String = 1,
    ExpandString = 2,
    Binary = 3,
    DWord = 4,
    MultiString = 7,
};

struct RegValue {
    RegType Type = RegType::None;
    // Text types as Windows-1252 text, as stored (NULs included); other
    // types as their raw bytes.
    std::string Data;
};

enum class RegRead { Missing, Found, Failed };

// An open key; closed when released.
class IRegistryKey {
public:
    virtual ~IRegistryKey() = default;
    virtual RegRead ReadValue(const String& name, RegValue& value) = 0;
    // Sets a plain string value; false when the store refuses.
    virtual bool WriteString(const String& name, const String& text) = 0;
};

enum class RegAccess { Read, ReadWrite };

class IRegistryStore {
public:
    virtual ~IRegistryStore() = default;
    // The existing key, or nothing when it is missing or refuses the access.
    virtual std::unique_ptr<IRegistryKey> Open(const String& path, RegAccess access) = 0;
    // The key, created with any missing keys above it, open for reading and
    // writing; nothing when that fails.
    virtual std::unique_ptr<IRegistryKey> Create(const String& path) = 0;
};

}  // namespace tk
