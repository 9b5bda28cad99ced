/*
 * Models the shell namespace as a tree of folders below a desktop node. The constructor builds the
 * standard folders and AddFolder extends them; Find follows a path of folder names, while
 * FindByParsingName searches the whole tree. Callers get copies of the folders, with HasSubfolders
 * worked out from the children at the time of the call.
 */
#include "memory_shell.h"

#include <stdexcept>

namespace tk {

struct MemoryShell::Node {
    ShellFolder folder;
    std::vector<std::unique_ptr<Node>> children;
};

MemoryShell::MemoryShell() : desktop_(std::make_unique<Node>()) {
    desktop_->folder.Name = "Bureau";
    desktop_->folder.ParsingName = "C:\\Documents and Settings\\Utilisateur\\Bureau";
    Add(*desktop_, "Mes documents", "C:\\Documents and Settings\\Utilisateur\\Mes documents");
    Node& computer = Add(*desktop_, "Poste de travail", "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}");
    computer_ = computer.folder.Path;
    Add(computer, "Disque local (C:)", "C:\\");
}

MemoryShell::~MemoryShell() = default;

MemoryShell::Node& MemoryShell::Add(Node& parent, const String& name, const String& parsingName) {
    // Nodes are held by pointer, so a returned reference stays valid when the parent's list of
    // children grows.
    auto node = std::make_unique<Node>();
    node->folder.Path = parent.folder.Path;
    // The path is the parent's path plus this name; the desktop's own path is empty, so Find
    // returns the desktop for an empty path.
    node->folder.Path.push_back(name);
    node->folder.Name = name;
    node->folder.ParsingName = parsingName;
    parent.children.push_back(std::move(node));
    return *parent.children.back();
}

MemoryShell::Node* MemoryShell::Find(const ShellPath& path) const {
    Node* node = desktop_.get();
    for (const std::string& id : path) {
        Node* next = nullptr;
        // The loop does not stop at a match, so among siblings of the same name the last one added
        // is found.
        for (auto& child : node->children)
            if (child->folder.Path.back() == id) next = child.get();
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

MemoryShell::Node* MemoryShell::FindByParsingName(Node& from, const String& parsingName) const {
    if (from.folder.ParsingName == parsingName) return &from;
    for (auto& child : from.children)
        if (Node* found = FindByParsingName(*child, parsingName)) return found;
    return nullptr;
}

String MemoryShell::AddFolder(const String& parent, const String& name) {
    Node* node = FindByParsingName(*desktop_, parent);
    if (!node) throw std::logic_error("no folder " + parent);
    // Below "C:\" the name Temp gives "C:\Temp" with no second backslash; a folder X below that
    // gives "C:\Temp\X".
    const String separator = !parent.empty() && parent.back() == '\\' ? "" : "\\";
    return Add(*node, name, parent + separator + name).folder.ParsingName;
}

std::optional<ShellFolder> MemoryShell::Desktop() {
    if (NoDesktop) return std::nullopt;
    ShellFolder desktop = desktop_->folder;
    desktop.HasSubfolders = !desktop_->children.empty();
    return desktop;
}

std::vector<ShellFolder> MemoryShell::Subfolders(const ShellPath& folder) {
    std::vector<ShellFolder> list;
    Node* node = NoDesktop ? nullptr : Find(folder);
    if (!node) return list;
    // Only listings that reach a folder are recorded; an unknown path or NoDesktop returns an
    // empty list before this.
    Listings.push_back(node->folder.ParsingName);
    for (auto& child : node->children) {
        list.push_back(child->folder);
        list.back().HasSubfolders = !child->children.empty();
        list.back().ParsingNameExact = Inexact.count(child->folder.ParsingName) == 0;
    }
    return list;
}

std::optional<ShellPath> MemoryShell::Computer() {
    if (NoDesktop) return std::nullopt;
    return computer_;
}

}  // namespace tk
