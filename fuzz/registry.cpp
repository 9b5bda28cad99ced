// The registry readers on the in-memory store, with values of any type and
// bytes. An input is lines: the stored key path, the stored value name, the
// value type in decimal, faults ('r': the key opens for reading only; 'f':
// reading the value fails), the key text a reader opens, the section that
// TRegIniFile reads, the value name read; the rest is the value's data.
// What must hold, for TRegistry::ReadString after OpenKey and for
// TRegIniFile::ReadString(section, name, default):
// - the result is the text of a string or expandable string value up to its
//   first NUL; "" (TRegistry) or the default (TRegIniFile) for a value that
//   is missing, in a key that does not open for reading and writing, or
//   without data;
// - the only errors are "Type de données incorrect pour '<name>'" for a value
//   of another type with data, and "Echec à l'obtention des données pour
//   '<name>'" for a failed read; never a crash;
// - no key is left open and nothing in the store is changed.
#include "checks.h"
#include "core/errors.h"
#include "toolkit/memory/memory_platform.h"
#include "toolkit/registry.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char kWrongType[] = "Type de données incorrect pour '%s'";
const char kFailedRead[] = "Echec à l'obtention des données pour '%s'";

// A key text as a fresh reader resolves it, from the root or below `current`.
std::string Resolve(const std::string& key, const std::string& current) {
    std::string path = !key.empty() && key[0] == '\\' ? key.substr(1) : current.empty() ? key : current + "\\" + key;
    if (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

// What reading the name in the key at `path` must give: the text, nothing
// for a missing value (or key), or the error's message.
struct Outcome {
    std::optional<std::string> text;
    std::string error;
};

Outcome Expected(tk::IRegistryStore& store, const std::string& path, const std::string& name) {
    auto key = store.Open(path, tk::RegAccess::ReadWrite);
    tk::RegValue value;
    switch (key ? key->ReadValue(name, value) : tk::RegRead::Missing) {
    case tk::RegRead::Missing: return {};
    case tk::RegRead::Failed: return {std::nullopt, core::FormatMessage(kFailedRead, name)};
    case tk::RegRead::Found: break;
    }
    if (value.Data.empty()) return {std::string(), ""};
    if (value.Type != tk::RegType::String && value.Type != tk::RegType::ExpandString) {
        return {std::nullopt, core::FormatMessage(kWrongType, name)};
    }
    return {value.Data.substr(0, value.Data.find('\0')), ""};
}

template <typename Read>
void CheckRead(const Outcome& expected, const std::string& missingText, Read read, const std::string& input) {
    try {
        const std::string text = read();
        Require(expected.error.empty(), "an error raised", input);
        Require(text == expected.text.value_or(missingText), "the text read", input);
    } catch (const core::ERegistryException& e) {
        Require(e.Message() == expected.error, "the registry error's message", input);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() < 7) {
        const std::size_t end = input.find('\n', start);
        if (end == std::string::npos) return 0;
        fields.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    const std::string& storedKey = fields[0];
    const std::string& storedName = fields[1];
    const auto type = static_cast<tk::RegType>(std::strtoul(fields[2].c_str(), nullptr, 10));
    const std::string& faults = fields[3];
    const std::string& keyText = fields[4];
    const std::string& section = fields[5];
    const std::string& name = fields[6];

    tk::MemoryPlatform platform;
    tk::MemoryRegistry& store = platform.Registry;
    try {
        store.SetValue(storedKey, storedName, type, input.substr(start));
    } catch (const std::invalid_argument&) {
        return 0;  // a key path with an empty part cannot be set up
    }
    if (faults.find('r') != std::string::npos) store.DenyReadWrite(storedKey);
    if (faults.find('f') != std::string::npos) store.FailRead(storedKey, storedName);

    const std::string keyPath = Resolve(keyText, "");
    const bool opens = store.Open(keyPath, tk::RegAccess::ReadWrite) != nullptr;
    {
        tk::TRegistry reader;
        Require(reader.OpenKey(keyText, false) == opens, "the key opened", input);
        CheckRead(opens ? Expected(store, keyPath, name) : Outcome{}, "", [&] { return reader.ReadString(name); },
                  input);
    }
    {
        tk::TRegIniFile reader;
        reader.OpenKey(keyText, false);
        const std::string defaultText = "(default)";
        CheckRead(Expected(store, Resolve(section, opens ? keyPath : ""), name), defaultText,
                  [&] { return reader.ReadString(section, name, defaultText); }, input);
    }
    Require(store.OpenKeys() == 0, "every key closed", input);
    Require(store.ChangeRequests == 0, "nothing changed in the store", input);
    return 0;
}
