// The services the toolkit takes from the system, each behind a small
// interface with a Win32 back end and an in-memory one for native tests.
#pragma once

#include "controls.h"
#include "files.h"
#include "locale.h"
#include "registry_store.h"
#include "resources.h"
#include "shell_namespace.h"
#include "web_browser.h"

namespace tk {

class TForm;

class IWindowing {
public:
    virtual ~IWindowing() = default;
    // Creates the windows of the form and of its controls, hidden.
    virtual void CreateWindows(TForm& form) = 0;
    // Shows the form and runs its modal loop until its modal result is set.
    virtual void RunModalLoop(TForm& form) = 0;
    virtual void ShowErrorBox(const String& text, const String& title) = 0;
    virtual void SetScreenCursor(TCursor cursor) = 0;
};

struct Platform {
    IWindowing* Windowing = nullptr;
    IFileSystem* Files = nullptr;
    IResources* Resources = nullptr;
    IWebBrowsing* Browsing = nullptr;
    IRegistryStore* Registry = nullptr;
    IRegionalSettings* Regional = nullptr;
    IShellNamespace* Shell = nullptr;
};

// The back ends in use; set once by the library, or by a test fixture.
Platform& CurrentPlatform();

}  // namespace tk
