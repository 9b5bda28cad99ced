// The in-memory back ends, installed as the toolkit's platform while this
// object lives; native tests set up and inspect each one.
#pragma once

#include "memory_browser.h"
#include "memory_files.h"
#include "memory_locale.h"
#include "memory_registry.h"
#include "memory_resources.h"
#include "memory_shell.h"
#include "memory_windowing.h"

namespace tk {

class MemoryPlatform {
public:
    MemoryPlatform();
    ~MemoryPlatform();
    MemoryPlatform(const MemoryPlatform&) = delete;
    MemoryPlatform& operator=(const MemoryPlatform&) = delete;

    MemoryWindowing Windowing;
    MemoryFiles Files;
    MemoryRegistry Registry;
    MemoryRegionalSettings Regional;
    MemoryResources Resources;
    MemoryBrowser Browser;
    MemoryShell Shell;
};

}  // namespace tk
