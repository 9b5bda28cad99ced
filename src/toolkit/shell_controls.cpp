/*
 * Shows the shell's folders as a tree and as a combo box that follow each other. The tree lists a
 * folder's children on its first expansion and keeps them. Selecting a node passes it to the
 * combo's ShowFolder, which rebuilds the entries from the fixed ones and the node's ancestors; a
 * choice in the combo goes back through SelectFolder. Each control holds a plain pointer to the
 * other, and the two pointers must be set and cleared together.
 */
#include "shell_controls.h"

#include "platform.h"

#include <algorithm>

namespace tk {

namespace {

IShellNamespace& Shell() { return *CurrentPlatform().Shell; }

}  // namespace

TShellTreeView::TShellTreeView(TComponent* owner, String name) : TWinControl(owner, std::move(name)) {
    // Without a desktop root_ stays null, the tree is empty and SelectFolder returns false.
    if (auto desktop = Shell().Desktop()) {
        root_ = std::make_unique<TShellTreeNode>(std::move(*desktop), nullptr);
        Expand(root_.get());
        Select(root_.get());
    }
}

TShellTreeView::~TShellTreeView() {
    // The peer goes while the nodes it shows are still there.
    DetachPeer();
    // The combo may outlive the tree, so its pointer back is cleared here; the combo's destructor
    // does the same for the tree.
    if (combo_) combo_->tree_ = nullptr;
}

String TShellTreeView::Path() const { return selected_ ? selected_->Folder().ParsingName : String(); }

void TShellTreeView::SetShellComboBox(TShellComboBox* combo) {
    if (combo == combo_) return;
    if (combo_) combo_->tree_ = nullptr;
    combo_ = combo;
    if (!combo_) return;
    // A combo taken over from another tree is unlinked there first, so that a combo never serves
    // two trees.
    if (combo_->tree_) combo_->tree_->combo_ = nullptr;
    combo_->tree_ = this;
    combo_->ShowFolder(selected_);
}

void TShellTreeView::Select(TShellTreeNode* node) {
    if (node == selected_) return;
    // Opens every ancestor so that the selected node is not hidden in a collapsed branch.
    for (TShellTreeNode* parent = node ? node->parent_ : nullptr; parent; parent = parent->parent_) Expand(parent);
    selected_ = node;
    Notify(Change::ItemIndex);
    if (combo_) combo_->ShowFolder(selected_);
}

void TShellTreeView::Expand(TShellTreeNode* node) {
    bool changed = false;
    if (!node->listed_) {
        for (ShellFolder& folder : Shell().Subfolders(node->folder_.Path))
            node->children_.push_back(std::make_unique<TShellTreeNode>(std::move(folder), node));
        // Set even when the shell returns nothing, so an empty folder is not listed again; it also
        // never becomes expanded.
        node->listed_ = true;
        changed = true;
    }
    if (!node->expanded_ && !node->children_.empty()) {
        node->expanded_ = true;
        changed = true;
    }
    if (changed) Notify(Change::Items);
}

void TShellTreeView::Collapse(TShellTreeNode* node) {
    if (!node->expanded_) return;
    node->expanded_ = false;
    // A selection inside the collapsed branch moves up to the node itself. Select expands only the
    // ancestors of its target, so the node stays collapsed.
    for (TShellTreeNode* p = selected_ ? selected_->parent_ : nullptr; p; p = p->parent_)
        if (p == node) {
            Select(node);
            break;
        }
    Notify(Change::Items);
}

bool TShellTreeView::SelectFolder(const ShellPath& path) {
    TShellTreeNode* node = root_.get();
    if (!node) return false;
    for (std::size_t level = 1; level <= path.size(); ++level) {
        // Compares one level at a time by full path: for a path of parts A, B the steps are {A}
        // and then {A, B}. An empty path skips the loop and selects the root.
        const ShellPath step(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(level));
        Expand(node);
        const auto& children = node->children_;
        auto found = std::find_if(children.begin(), children.end(),
                                  [&](const auto& child) { return Shell().SameFolder(child->folder_.Path, step); });
        // The selection is unchanged on failure, but the nodes expanded on the way stay expanded.
        if (found == children.end()) return false;
        node = found->get();
    }
    Select(node);
    return true;
}

void TShellTreeView::UserMouseClick(TMouseButton button, TShellTreeNode* node) {
    if (button != TMouseButton::Left) return;
    // The selection changes before UserClick runs; a click beside the nodes keeps the selection
    // and still calls UserClick.
    if (node) Select(node);
    UserClick();
}

TShellComboBox::TShellComboBox(TComponent* owner, String name) : TWinControl(owner, std::move(name)) {
    IShellNamespace& shell = Shell();
    auto desktop = shell.Desktop();
    if (!desktop) return;
    const auto computer = shell.Computer();
    // Copied out before the desktop is moved into the list, because the path is still needed to
    // list its subfolders.
    const ShellPath top = desktop->Path;
    fixed_.push_back({std::move(*desktop), 0});
    for (ShellFolder& folder : shell.Subfolders(top)) {
        const ShellPath path = folder.Path;
        fixed_.push_back({std::move(folder), 1});
        // Only the computer's entry is opened one level further, its drives following it directly
        // at indent 2.
        if (computer && shell.SameFolder(path, *computer))
            for (ShellFolder& drive : shell.Subfolders(path)) fixed_.push_back({std::move(drive), 2});
    }
    items_ = fixed_;
}

TShellComboBox::~TShellComboBox() {
    DetachPeer();
    if (tree_) tree_->combo_ = nullptr;
}

void TShellComboBox::ShowFolder(const TShellTreeNode* node) {
    std::vector<const TShellTreeNode*> chain;
    // Inserting at the front puts the root first, so a folder's place in the chain is also its
    // indent.
    for (; node; node = node->Parent()) chain.insert(chain.begin(), node);
    items_ = fixed_;
    // Each folder of the chain is found below its parent's entry, or put
    // right after it.
    int at = -1;
    for (std::size_t level = 0; level < chain.size(); ++level) {
        const int indent = static_cast<int>(level);
        const ShellFolder& folder = chain[level]->Folder();
        int found = -1;
        // The scan ends at the first entry with a smaller indent, where the parent's branch ends,
        // and passes over deeper ones. With entries of indents 0, 1, 1, 2 and a chain through the
        // entries at 0, 2 and 3, a fourth folder is not found and goes in at 4 with indent 3.
        for (int i = at + 1; found < 0 && i < static_cast<int>(items_.size()) && items_[i].Indent >= indent; ++i)
            if (items_[i].Indent == indent && Shell().SameFolder(items_[i].Folder.Path, folder.Path)) found = i;
        if (found < 0) {
            found = at + 1;
            items_.insert(items_.begin() + found, {folder, indent});
        }
        at = found;
    }
    // A null node leaves the fixed entries with index -1, meaning no selection.
    itemIndex_ = at;
    Notify(Change::Items);
    Notify(Change::ItemIndex);
}

void TShellComboBox::UserSelect(int index) {
    if (!tree_ || index < 0 || index >= static_cast<int>(items_.size())) return;
    // A copy, since a successful SelectFolder can call ShowFolder, which replaces the entries this
    // path comes from.
    const ShellPath path = items_[index].Folder.Path;
    // A folder the tree cannot reach leaves the tree's selection shown.
    if (!tree_->SelectFolder(path)) ShowFolder(tree_->Selected());
}

}  // namespace tk
