// In-memory shell namespace for native tests: a desktop holding a documents
// folder and the computer with drive C:, and the folders a test adds.
#pragma once

#include "toolkit/shell_namespace.h"

#include <memory>
#include <set>

namespace tk {

class MemoryShell : public IShellNamespace {
public:
    MemoryShell();
    ~MemoryShell() override;

    std::optional<ShellFolder> Desktop() override;
    std::vector<ShellFolder> Subfolders(const ShellPath& folder) override;
    std::optional<ShellPath> Computer() override;
    bool SameFolder(const ShellPath& a, const ShellPath& b) override { return a == b; }

    // Adds a folder below the folder with that parsing name, and returns
    // the new folder's parsing name: the parent's path and the name.
    String AddFolder(const String& parent, const String& name);

    // The shell offers no desktop.
    bool NoDesktop = false;
    // Parsing names that stand for names Windows-1252 cannot hold.
    std::set<String> Inexact;
    // Parsing names of the folders whose subfolders were listed, in order.
    std::vector<String> Listings;

private:
    struct Node;
    Node* Find(const ShellPath& path) const;
    Node* FindByParsingName(Node& from, const String& parsingName) const;
    Node& Add(Node& parent, const String& name, const String& parsingName);

    std::unique_ptr<Node> desktop_;
    ShellPath computer_;
};

}  // namespace tk
