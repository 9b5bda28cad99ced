// Shell folder tree: the system's tree view, its items filled from the
// toolkit's nodes when a folder is first expanded.
#include "shell_tree_view.h"

#include "win32_shell.h"

#include <windowsx.h>

namespace tk::win32 {

namespace {

// Whether the item shows an expand button: the subfolders once listed, the
// shell's word before.
int ChildrenFlag(const TShellTreeNode& node) {
    return node.Listed() ? !node.Children().empty() : node.Folder().HasSubfolders;
}

TShellTreeNode* NodeOf(const TVITEMW& item) { return reinterpret_cast<TShellTreeNode*>(item.lParam); }

}  // namespace

// No lines or buttons at the root level: the desktop stands alone on top.
ShellTreeViewPeer::ShellTreeViewPeer(TShellTreeView& tree)
    : WindowPeer(tree, CreateChild(tree, WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES | WS_TABSTOP, WS_EX_CLIENTEDGE)),
      tree_(tree) {
    SendMessageW(Window(), TVM_SETINDENT, 19, 0);
    SendMessageW(Window(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(SystemSmallImages()));
    if (const TShellTreeNode* root = tree_.Root()) {
        Insert(*root, TVI_ROOT);
        Sync(*root);
    }
    ShowSelection();
}

void ShellTreeViewPeer::Insert(const TShellTreeNode& node, HTREEITEM parent) {
    std::wstring name = Widen(node.Folder().Name);
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN | TVIF_PARAM;
    insert.item.pszText = name.data();
    insert.item.iImage = insert.item.iSelectedImage = node.Folder().Image;
    insert.item.cChildren = ChildrenFlag(node);
    insert.item.lParam = reinterpret_cast<LPARAM>(&node);
    items_[&node] =
        reinterpret_cast<HTREEITEM>(SendMessageW(Window(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void ShellTreeViewPeer::Sync(const TShellTreeNode& node) {
    if (!node.Listed()) return;
    const HTREEITEM item = items_.at(&node);
    for (const auto& child : node.Children()) {
        if (!items_.count(child.get())) Insert(*child, item);
        Sync(*child);
    }
    TVITEMW children{};
    children.mask = TVIF_HANDLE | TVIF_CHILDREN;
    children.hItem = item;
    children.cChildren = ChildrenFlag(node);
    SendMessageW(Window(), TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&children));
    // The item being expanded or collapsed by the user follows on its own.
    const bool shown =
        SendMessageW(Window(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) & TVIS_EXPANDED;
    if (item != expanding_ && shown != node.Expanded())
        SendMessageW(Window(), TVM_EXPAND, node.Expanded() ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(item));
}

void ShellTreeViewPeer::ShowSelection() {
    auto found = items_.find(tree_.Selected());
    SendMessageW(Window(), TVM_SELECTITEM, TVGN_CARET,
                 reinterpret_cast<LPARAM>(found != items_.end() ? found->second : nullptr));
}

void ShellTreeViewPeer::Changed(Change what) {
    switch (what) {
    case Change::Items:
        if (const TShellTreeNode* root = tree_.Root()) Sync(*root);
        break;
    case Change::ItemIndex: ShowSelection(); break;
    default: WindowPeer::Changed(what); break;
    }
}

TShellTreeNode* ShellTreeViewPeer::NodeAtPress() const {
    TVHITTESTINFO hit{};
    hit.pt = press_;
    SendMessageW(Window(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    if (!hit.hItem || !(hit.flags & TVHT_ONITEM)) return nullptr;
    TVITEMW item{};
    item.mask = TVIF_HANDLE | TVIF_PARAM;
    item.hItem = hit.hItem;
    SendMessageW(Window(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return NodeOf(item);
}

bool ShellTreeViewPeer::OnMessage(UINT msg, WPARAM, LPARAM lp, LRESULT&) {
    // The tree view tells of a click before it moves its selection, and
    // without the place: the press gives it.
    if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN) press_ = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    return false;
}

bool ShellTreeViewPeer::OnNotify(NMHDR& header, LRESULT& result) {
    auto& view = reinterpret_cast<NMTREEVIEWW&>(header);
    switch (header.code) {
    case TVN_ITEMEXPANDINGW: {
        TShellTreeNode* node = NodeOf(view.itemNew);
        const HTREEITEM outer = expanding_;
        expanding_ = view.itemNew.hItem;
        if (view.action & TVE_EXPAND)
            tree_.Expand(node);
        else if (view.action & TVE_COLLAPSE)
            tree_.Collapse(node);
        expanding_ = outer;
        result = FALSE;
        return true;
    }
    case TVN_SELCHANGEDW: tree_.Select(view.itemNew.hItem ? NodeOf(view.itemNew) : nullptr); return true;
    case NM_CLICK: tree_.UserMouseClick(TMouseButton::Left, NodeAtPress()); return true;
    case NM_RCLICK:
        tree_.UserMouseClick(TMouseButton::Right, NodeAtPress());
        // Handled: no context menu follows.
        result = TRUE;
        return true;
    default: return false;
    }
}

}  // namespace tk::win32
