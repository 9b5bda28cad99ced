// The registry of HKEY_CURRENT_USER through the Win32 registry API, names
// and texts converted between Windows-1252 and wide text.
#pragma once

#include "toolkit/registry_store.h"

namespace tk::win32 {

class Win32Registry : public IRegistryStore {
public:
    std::unique_ptr<IRegistryKey> Open(const String& path, RegAccess access) override;
    std::unique_ptr<IRegistryKey> Create(const String& path) override;
};

}  // namespace tk::win32
