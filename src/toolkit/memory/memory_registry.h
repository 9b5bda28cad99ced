// In-memory registry for native tests: a tree of keys below
// HKEY_CURRENT_USER with typed values, names compared without regard to
// case (Windows-1252 letters), and the faults a test can set up.
#pragma once

#include "toolkit/registry_store.h"

#include <map>

namespace tk {

class MemoryRegistry : public IRegistryStore {
public:
    MemoryRegistry();

    std::unique_ptr<IRegistryKey> Open(const String& path, RegAccess access) override;
    std::unique_ptr<IRegistryKey> Create(const String& path) override;

    // Setting up, with any missing keys on the way, and looking at the tree.
    void AddKey(const String& path);
    void SetValue(const String& path, const String& name, RegType type, std::string data);
    bool HasKey(const String& path) const;
    // The value, or nullptr when it or its key is missing.
    const RegValue* Value(const String& path, const String& name) const;

    // Faults: the key opens for reading only; no key can be created below
    // it; its values cannot be set; reading the value fails once it is found.
    void DenyReadWrite(const String& path);
    void DenySubkeys(const String& path);
    void DenyWrites(const String& path);
    void FailRead(const String& path, const String& name);

    // Keys open right now.
    int OpenKeys() const { return openKeys_; }
    // Calls that could change the tree (creations and writes), refused or not.
    int ChangeRequests = 0;

private:
    struct NoCaseLess {
        bool operator()(const String& a, const String& b) const;
    };
    struct Entry {
        RegValue value;
        bool failsRead = false;
    };
    struct Node {
        std::map<String, std::unique_ptr<Node>, NoCaseLess> keys;
        std::map<String, Entry, NoCaseLess> values;
        bool readOnly = false;
        bool noSubkeys = false;
        bool noWrites = false;
    };
    class Key;

    Node* Find(const String& path) const;
    Node& Need(const String& path);

    std::unique_ptr<Node> root_;
    int openKeys_ = 0;
};

}  // namespace tk
