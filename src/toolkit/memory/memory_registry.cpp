/*
 * Keeps the registry as a tree in which each node owns its subkeys and values. Paths are cut up by
 * Split; Find then walks the tree without changing it, Need adds missing nodes for test setup, and
 * Create adds them subject to the fault flags. Open and Create hand out Key objects that only
 * refer to their node and to the registry, so the registry must outlive them.
 */
#include "memory_registry.h"

#include "core/letter_case.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tk {

namespace {

// The parts of a key path; nothing when a part is empty.
bool Split(const String& path, std::vector<String>& parts) {
    parts.clear();
    // The empty path succeeds with no parts, so a walk over them ends at the root.
    if (path.empty()) return true;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('\\', start);
        parts.push_back(path.substr(start, end == String::npos ? String::npos : end - start));
        // "A\B" gives A and B, while "A\" gives A and an empty part and is refused, as is a
        // leading backslash.
        if (parts.back().empty()) return false;
        if (end == String::npos) return true;
        start = end + 1;
    }
}

}  // namespace

// Orders names by their upper-case letters, so "Software" and "SOFTWARE" find the same map entry.
// The casts keep letters above 127 from being passed on as negative numbers where char is signed.
bool MemoryRegistry::NoCaseLess::operator()(const String& a, const String& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return core::UpperCase(static_cast<unsigned char>(x)) < core::UpperCase(static_cast<unsigned char>(y));
    });
}

class MemoryRegistry::Key : public IRegistryKey {
public:
    // The count rises here and falls in the destructor, so OpenKeys shows a key that was not
    // released.
    Key(MemoryRegistry& registry, Node& node) : registry_(registry), node_(node) { ++registry_.openKeys_; }
    ~Key() override { --registry_.openKeys_; }

    RegRead ReadValue(const String& name, RegValue& value) override {
        auto it = node_.values.find(name);
        if (it == node_.values.end()) return RegRead::Missing;
        // The caller's value is left untouched when the read fails.
        if (it->second.failsRead) return RegRead::Failed;
        value = it->second.value;
        return RegRead::Found;
    }

    bool WriteString(const String& name, const String& text) override {
        // Counted before the refusal, so refused writes show up in ChangeRequests too.
        ++registry_.ChangeRequests;
        if (node_.noWrites) return false;
        // The whole entry is replaced: the type becomes String and an earlier FailRead on this
        // value is lifted.
        node_.values[name] = Entry{{RegType::String, text}, false};
        return true;
    }

private:
    MemoryRegistry& registry_;
    Node& node_;
};

MemoryRegistry::MemoryRegistry() : root_(std::make_unique<Node>()) {}

MemoryRegistry::Node* MemoryRegistry::Find(const String& path) const {
    std::vector<String> parts;
    if (!Split(path, parts)) return nullptr;
    Node* node = root_.get();
    for (const String& part : parts) {
        auto it = node->keys.find(part);
        if (it == node->keys.end()) return nullptr;
        node = it->second.get();
    }
    return node;
}

std::unique_ptr<IRegistryKey> MemoryRegistry::Open(const String& path, RegAccess access) {
    Node* node = Find(path);
    if (!node || (access == RegAccess::ReadWrite && node->readOnly)) return nullptr;
    return std::make_unique<Key>(*this, *node);
}

std::unique_ptr<IRegistryKey> MemoryRegistry::Create(const String& path) {
    // Counted first, so even a malformed path adds one.
    ++ChangeRequests;
    std::vector<String> parts;
    if (!Split(path, parts)) return nullptr;
    Node* node = root_.get();
    for (const String& part : parts) {
        // Indexing inserts an empty pointer for a missing part. It must be filled or erased before
        // leaving, since Find follows the pointers it meets without testing them.
        auto& child = node->keys[part];
        if (!child) {
            // New nodes carry no faults, so a refusal can only come before the first node is made,
            // and a failed Create leaves the tree as it was.
            if (node->noSubkeys) {
                node->keys.erase(part);
                return nullptr;
            }
            child = std::make_unique<Node>();
        }
        node = child.get();
    }
    if (node->readOnly) return nullptr;
    return std::make_unique<Key>(*this, *node);
}

// Walks like Create but ignores the fault flags and does not count as a change request, so setup
// works even below a key already denied subkeys.
MemoryRegistry::Node& MemoryRegistry::Need(const String& path) {
    std::vector<String> parts;
    if (!Split(path, parts)) throw std::invalid_argument("bad key path " + path);
    Node* node = root_.get();
    for (const String& part : parts) {
        auto& child = node->keys[part];
        if (!child) child = std::make_unique<Node>();
        node = child.get();
    }
    return *node;
}

void MemoryRegistry::AddKey(const String& path) { Need(path); }

void MemoryRegistry::SetValue(const String& path, const String& name, RegType type, std::string data) {
    // Replacing the entry clears its read fault, so FailRead has to come after SetValue.
    Need(path).values[name] = Entry{{type, std::move(data)}, false};
}

bool MemoryRegistry::HasKey(const String& path) const { return Find(path) != nullptr; }

// Looks past the read fault, so a test can still inspect a value that ReadValue reports as failed.
const RegValue* MemoryRegistry::Value(const String& path, const String& name) const {
    const Node* node = Find(path);
    if (!node) return nullptr;
    auto it = node->values.find(name);
    return it == node->values.end() ? nullptr : &it->second.value;
}

void MemoryRegistry::DenyReadWrite(const String& path) { Need(path).readOnly = true; }

void MemoryRegistry::DenySubkeys(const String& path) { Need(path).noSubkeys = true; }

void MemoryRegistry::DenyWrites(const String& path) { Need(path).noWrites = true; }

void MemoryRegistry::FailRead(const String& path, const String& name) {
    Node& node = Need(path);
    auto it = node.values.find(name);
    if (it == node.values.end()) throw std::invalid_argument("no value " + name);
    it->second.failsRead = true;
}

}  // namespace tk
