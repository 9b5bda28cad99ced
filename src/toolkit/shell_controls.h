// Shell folder tree and shell folder combo box: the shell's folders from
// the desktop down, folders only, listed once and never refreshed (no
// watcher of the file system runs). Linked, each shows the folder selected
// in the other.
#pragma once

#include "controls.h"
#include "shell_namespace.h"

#include <memory>
#include <vector>

namespace tk {

class TShellComboBox;
class TShellTreeView;

enum class TMouseButton { Left, Right };

// A folder of the tree; its subfolders are listed when it is first expanded.
class TShellTreeNode {
public:
    TShellTreeNode(ShellFolder folder, TShellTreeNode* parent) : folder_(std::move(folder)), parent_(parent) {}
    const ShellFolder& Folder() const { return folder_; }
    TShellTreeNode* Parent() const { return parent_; }
    bool Listed() const { return listed_; }
    bool Expanded() const { return expanded_; }
    const std::vector<std::unique_ptr<TShellTreeNode>>& Children() const { return children_; }

private:
    friend class TShellTreeView;
    ShellFolder folder_;
    TShellTreeNode* parent_;
    bool listed_ = false;
    bool expanded_ = false;
    std::vector<std::unique_ptr<TShellTreeNode>> children_;
};

class TShellTreeView : public TWinControl {
public:
    // Filled at once: the desktop as the only top node, expanded one level
    // and selected.
    TShellTreeView(TComponent* owner, String name);
    ~TShellTreeView() override;

    // nullptr when the shell offers no desktop.
    TShellTreeNode* Root() const { return root_.get(); }
    TShellTreeNode* Selected() const { return selected_; }
    // The selected folder's parsing name; "" when none is selected.
    String Path() const;

    // Links the combo box both ways; it shows the selected folder from now on.
    void SetShellComboBox(TShellComboBox* combo);
    TShellComboBox* ShellComboBox() const { return combo_; }

    // Selects the node, its parents expanded; the linked combo box follows.
    // No handler runs, whether the code or the user moves the selection.
    void Select(TShellTreeNode* node);
    // Lists the subfolders the first time, then shows them.
    void Expand(TShellTreeNode* node);
    // Hides the subfolders; a selection among them moves to the node.
    void Collapse(TShellTreeNode* node);
    // Expands the tree down to the folder and selects it; false, with the
    // selection kept, when a folder on the way is not in the tree.
    bool SelectFolder(const ShellPath& path);

    // A click of the user, with the node whose line is under the mouse
    // (nullptr for an expand button or the empty area): a left click
    // selects that node, then runs OnClick; a right click changes nothing.
    void UserMouseClick(TMouseButton button, TShellTreeNode* node);

private:
    friend class TShellComboBox;
    std::unique_ptr<TShellTreeNode> root_;
    TShellTreeNode* selected_ = nullptr;
    TShellComboBox* combo_ = nullptr;
};

struct TShellComboItem {
    ShellFolder Folder;
    int Indent = 0;
};

class TShellComboBox : public TWinControl {
public:
    // Lists the desktop, the folders on it and the drives.
    TShellComboBox(TComponent* owner, String name);
    ~TShellComboBox() override;

    int DropDownCount = 8;
    // The fixed entries, with the folders down to the shown one inserted
    // below their parents.
    const std::vector<TShellComboItem>& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    TShellTreeView* ShellTreeView() const { return tree_; }

    // The user's pick: the linked tree expands down to it and selects it.
    void UserSelect(int index);

private:
    friend class TShellTreeView;
    // Shows the tree's selected folder (none for nullptr).
    void ShowFolder(const TShellTreeNode* node);

    std::vector<TShellComboItem> fixed_;
    std::vector<TShellComboItem> items_;
    int itemIndex_ = -1;
    TShellTreeView* tree_ = nullptr;
};

}  // namespace tk
