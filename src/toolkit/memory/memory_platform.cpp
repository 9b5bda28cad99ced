#include "memory_platform.h"

namespace tk {

MemoryPlatform::MemoryPlatform() { CurrentPlatform().Windowing = &Windowing; }

MemoryPlatform::~MemoryPlatform() { CurrentPlatform() = Platform{}; }

}  // namespace tk
