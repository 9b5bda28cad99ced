#pragma once

#include "window_peer.h"

#include "toolkit/shell_controls.h"

#include <commctrl.h>

#include <map>

namespace tk::win32 {

// The system's tree view, holding one item per listed folder of the tree.
class ShellTreeViewPeer : public WindowPeer {
public:
    explicit ShellTreeViewPeer(TShellTreeView& tree);
    void Changed(Change what) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    // Adds the items of newly listed folders and mirrors their expansion.
    void Sync(const TShellTreeNode& node);
    void Insert(const TShellTreeNode& node, HTREEITEM parent);
    void ShowSelection();
    // The node whose line lies under the last button press, or nullptr.
    TShellTreeNode* NodeAtPress() const;

    TShellTreeView& tree_;
    std::map<const TShellTreeNode*, HTREEITEM> items_;
    // The item whose expansion the tree view is asking about right now.
    HTREEITEM expanding_ = nullptr;
    POINT press_{-1, -1};
};

}  // namespace tk::win32
