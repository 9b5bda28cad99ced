#include "memory_platform.h"

namespace tk {

MemoryPlatform::MemoryPlatform() {
    Platform& p = CurrentPlatform();
    p.Windowing = &Windowing;
    p.Files = &Files;
}

MemoryPlatform::~MemoryPlatform() { CurrentPlatform() = Platform{}; }

}  // namespace tk
