/*
 * Points the shared platform at this object's members; the destructor sets all pointers to null,
 * not to earlier values.
 */
#include "memory_platform.h"

namespace tk {

MemoryPlatform::MemoryPlatform() {
    Platform& p = CurrentPlatform();
    p.Windowing = &Windowing;
    p.Files = &Files;
    p.Registry = &Registry;
    p.Regional = &Regional;
    p.Resources = &Resources;
    p.Browsing = &Browser;
    p.Shell = &Shell;
}

MemoryPlatform::~MemoryPlatform() { CurrentPlatform() = Platform{}; }

}  // namespace tk
