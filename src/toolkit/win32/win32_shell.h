// The shell's namespace through IShellFolder, from the desktop down.
#pragma once

#include "toolkit/shell_namespace.h"

#include <windows.h>
#include <commctrl.h>

namespace tk::win32 {

class Win32Shell : public IShellNamespace {
public:
    std::optional<ShellFolder> Desktop() override;
    std::vector<ShellFolder> Subfolders(const ShellPath& folder) override;
    std::optional<ShellPath> Computer() override;
    bool SameFolder(const ShellPath& a, const ShellPath& b) override;
};

// The system's image list of small icons, which ShellFolder::Image indexes;
// shared by every process, never destroyed.
HIMAGELIST SystemSmallImages();

}  // namespace tk::win32
