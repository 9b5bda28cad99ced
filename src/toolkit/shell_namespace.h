// The shell's namespace of folders, from the desktop down, as the shell
// folder controls browse it.
#pragma once

#include "component.h"

#include <optional>
#include <string>
#include <vector>

namespace tk {

// A folder named by the ids of its items from the desktop down, one id per
// level, as the shell gives them; the desktop has none.
using ShellPath = std::vector<std::string>;

struct ShellFolder {
    ShellPath Path;
    // The desktop's own name; any other folder's name within its parent.
    String Name;
    // The shell's parsing name: a file-system folder's full path.
    String ParsingName;
    // False when the parsing name holds a "?" in place of a character that
    // Windows-1252 cannot hold.
    bool ParsingNameExact = true;
    // Small icon in the system image list; -1 for none.
    int Image = -1;
    bool HasSubfolders = false;
};

class IShellNamespace {
public:
    virtual ~IShellNamespace() = default;
    // The top of the namespace; nothing when the shell offers none.
    virtual std::optional<ShellFolder> Desktop() = 0;
    // The folders (no files) directly below a folder, in the shell's order;
    // none when it cannot be listed.
    virtual std::vector<ShellFolder> Subfolders(const ShellPath& folder) = 0;
    // The folder that holds the drives; nothing when the shell has none.
    virtual std::optional<ShellPath> Computer() = 0;
    // Whether two paths name the same folder.
    virtual bool SameFolder(const ShellPath& a, const ShellPath& b) = 0;
};

}  // namespace tk
