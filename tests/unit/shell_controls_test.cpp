// The shell folder tree and combo box over the in-memory shell: what is
// listed when, what a click or a pick selects, and how the two follow each
// other without running the tree's click handler.
#include "toolkit/memory/memory_platform.h"
#include "toolkit/shell_controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kDesktop = "C:\\Documents and Settings\\Utilisateur\\Bureau";
const std::string kDocuments = "C:\\Documents and Settings\\Utilisateur\\Mes documents";
// The computer is a shell folder without a path on disk, so its parsing name is a class
// identifier. Node finds it by its display name, "Poste de travail".
const std::string kComputer = "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";

// A folder of the tree reached by its names below the desktop, each level
// expanded on the way; nullptr when one is missing.
tk::TShellTreeNode* Node(tk::TShellTreeView& tree, const std::vector<std::string>& names) {
    tk::TShellTreeNode* node = tree.Root();
    for (const std::string& name : names) {
        // Subfolders are listed on the first expansion, so an unlisted folder has no children to
        // search before this. The folder found last is returned without being expanded here.
        tree.Expand(node);
        tk::TShellTreeNode* next = nullptr;
        for (const auto& child : node->Children())
            if (child->Folder().Name == name) next = child.get();
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

struct Entry {
    std::string parsingName;
    int indent;
    // EXPECT_EQ on vectors of entries needs this comparison, and the output operator below lets a
    // failure show indent and name.
    bool operator==(const Entry& o) const { return parsingName == o.parsingName && indent == o.indent; }
};

std::ostream& operator<<(std::ostream& out, const Entry& e) { return out << e.indent << ' ' << e.parsingName; }

std::vector<Entry> Entries(const tk::TShellComboBox& combo) {
    std::vector<Entry> entries;
    for (const auto& item : combo.Items()) entries.push_back({item.Folder.ParsingName, item.Indent});
    return entries;
}

std::string Shown(const tk::TShellComboBox& combo) {
    return combo.ItemIndex() < 0 ? "(none)" : combo.Items()[combo.ItemIndex()].Folder.ParsingName;
}

// The chooser's two controls, created and linked as the window does, with
// the folders C:\Cartes\Lots-BNF and C:\Cartes\Anciennes in the shell.
struct Chooser {
    // The tree does not refresh what it has listed, so the folders go in before the controls are
    // made, each parent ahead of its subfolders.
    Chooser() {
        platform.Shell.AddFolder("C:\\", "Cartes");
        platform.Shell.AddFolder("C:\\Cartes", "Lots-BNF");
        platform.Shell.AddFolder("C:\\Cartes", "Anciennes");
        combo = std::make_unique<tk::TShellComboBox>(nullptr, "ShellComboBox1");
        tree = std::make_unique<tk::TShellTreeView>(nullptr, "ShellTreeView1");
        tree->SetShellComboBox(combo.get());
        // Stores the path at the moment the handler runs, so a test sees whether the selection had
        // already changed by then.
        tree->OnClick = [this](tk::TComponent*) { clicks.push_back(tree->Path()); };
    }
    // Declared first, so it is made before the controls and destroyed after them.
    tk::MemoryPlatform platform;
    std::unique_ptr<tk::TShellComboBox> combo;
    std::unique_ptr<tk::TShellTreeView> tree;
    // The selected folder as each run of the click handler sees it.
    std::vector<std::string> clicks;
};

TEST(ShellTree, StartsOnTheDesktopListedOneLevel) {
    Chooser c;
    tk::TShellTreeNode* root = c.tree->Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Folder().ParsingName, kDesktop);
    EXPECT_EQ(c.tree->Selected(), root);
    EXPECT_EQ(c.tree->Path(), kDesktop);
    EXPECT_TRUE(root->Expanded());
    ASSERT_EQ(root->Children().size(), 2u);
    EXPECT_EQ(root->Children()[0]->Folder().ParsingName, kDocuments);
    const tk::TShellTreeNode& computer = *root->Children()[1];
    EXPECT_EQ(computer.Folder().ParsingName, kComputer);
    EXPECT_TRUE(computer.Folder().HasSubfolders);
    EXPECT_FALSE(computer.Listed());
    EXPECT_FALSE(computer.Expanded());
    // The combo box lists the desktop and the computer for its fixed entries.
    EXPECT_EQ(c.platform.Shell.Listings, (std::vector<std::string>{kDesktop, kComputer, kDesktop}));
    EXPECT_TRUE(c.clicks.empty());
}

TEST(ShellTree, SubfoldersAreListedOnceWhenFirstExpanded) {
    Chooser c;
    c.platform.Shell.Listings.clear();
    tk::TShellTreeNode* drive = Node(*c.tree, {"Poste de travail", "Disque local (C:)"});
    ASSERT_NE(drive, nullptr);
    EXPECT_FALSE(drive->Listed());
    c.tree->Expand(drive);
    c.tree->Collapse(drive);
    c.tree->Expand(drive);
    EXPECT_EQ(c.platform.Shell.Listings, (std::vector<std::string>{kComputer, "C:\\"}));
    EXPECT_TRUE(drive->Expanded());
    ASSERT_EQ(drive->Children().size(), 1u);
    EXPECT_EQ(drive->Children()[0]->Folder().ParsingName, "C:\\Cartes");
    // A folder without subfolders is listed, and stays collapsed.
    tk::TShellTreeNode* lots = Node(*c.tree, {"Poste de travail", "Disque local (C:)", "Cartes", "Lots-BNF"});
    ASSERT_NE(lots, nullptr);
    c.tree->Expand(lots);
    EXPECT_TRUE(lots->Listed());
    EXPECT_FALSE(lots->Expanded());
    // Folders made after a listing are not seen: nothing refreshes the tree.
    c.platform.Shell.AddFolder("C:\\", "Nouveau");
    c.tree->Collapse(drive);
    c.tree->Expand(drive);
    EXPECT_EQ(drive->Children().size(), 1u);
}

TEST(ShellTree, MouseClicks) {
    const struct {
        const char* what;
        tk::TMouseButton button;
        bool onLine;  // on the line of C:\Cartes, or elsewhere in the tree
        const char* selected;
        std::vector<std::string> clicks;
    } cases[] = {
        {"left click on a line", tk::TMouseButton::Left, true, "C:\\Cartes", {"C:\\Cartes"}},
        {"left click elsewhere", tk::TMouseButton::Left, false, "C:\\Cartes\\Anciennes", {"C:\\Cartes\\Anciennes"}},
        {"right click on a line", tk::TMouseButton::Right, true, "C:\\Cartes\\Anciennes", {}},
        {"right click elsewhere", tk::TMouseButton::Right, false, "C:\\Cartes\\Anciennes", {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Chooser c;
        tk::TShellTreeNode* cartes = Node(*c.tree, {"Poste de travail", "Disque local (C:)", "Cartes"});
        // The selection starts on a folder other than the clicked one, so each case shows whether
        // the click moved it. Select itself must not run the click handler, which the next
        // assertion confirms.
        c.tree->Select(Node(*c.tree, {"Poste de travail", "Disque local (C:)", "Cartes", "Anciennes"}));
        ASSERT_TRUE(c.clicks.empty());
        // A null node stands for a click beside the lines. A left click there still runs the
        // handler, with the old selection, while a right click neither runs it nor moves the
        // selection.
        c.tree->UserMouseClick(k.button, k.onLine ? cartes : nullptr);
        EXPECT_EQ(c.tree->Path(), k.selected);
        EXPECT_EQ(Shown(*c.combo), k.selected);
        EXPECT_EQ(c.clicks, k.clicks);
    }
}

TEST(ShellTree, CollapsingAboveTheSelectionSelectsTheCollapsedFolder) {
    Chooser c;
    c.tree->Select(Node(*c.tree, {"Poste de travail", "Disque local (C:)", "Cartes", "Lots-BNF"}));
    tk::TShellTreeNode* drive = Node(*c.tree, {"Poste de travail", "Disque local (C:)"});
    // Collapsing the drive would hide the selected folder, so the selection moves up to the drive,
    // and the combo box follows.
    c.tree->Collapse(drive);
    EXPECT_EQ(c.tree->Selected(), drive);
    EXPECT_EQ(Shown(*c.combo), "C:\\");
    // Collapsing beside the selection leaves it.
    c.tree->Collapse(c.tree->Root()->Children()[0].get());
    EXPECT_EQ(c.tree->Selected(), drive);
    EXPECT_TRUE(c.clicks.empty());
}

TEST(ShellCombo, ListsTheFixedFoldersAndTheWayDownToTheSelection) {
    Chooser c;
    const std::vector<Entry> fixed = {{kDesktop, 0}, {kDocuments, 1}, {kComputer, 1}, {"C:\\", 2}};
    EXPECT_EQ(Entries(*c.combo), fixed);
    EXPECT_EQ(Shown(*c.combo), kDesktop);

    // Only the folders on the way down are added, C:\Cartes at indent 3 and Lots-BNF at 4;
    // Anciennes, beside the way, is not listed.
    c.tree->Select(Node(*c.tree, {"Poste de travail", "Disque local (C:)", "Cartes", "Lots-BNF"}));
    EXPECT_EQ(Entries(*c.combo), (std::vector<Entry>{{kDesktop, 0},
                                                     {kDocuments, 1},
                                                     {kComputer, 1},
                                                     {"C:\\", 2},
                                                     {"C:\\Cartes", 3},
                                                     {"C:\\Cartes\\Lots-BNF", 4}}));
    EXPECT_EQ(Shown(*c.combo), "C:\\Cartes\\Lots-BNF");

    // The documents folder is a fixed entry itself, so the two entries added for the earlier
    // selection go away again.
    c.tree->Select(c.tree->Root()->Children()[0].get());
    EXPECT_EQ(Entries(*c.combo), fixed);
    EXPECT_EQ(Shown(*c.combo), kDocuments);
    EXPECT_TRUE(c.clicks.empty());
}

TEST(ShellCombo, APickExpandsTheTreeDownToItAndSelectsIt) {
    Chooser c;
    c.tree->Select(Node(*c.tree, {"Poste de travail", "Disque local (C:)", "Cartes", "Lots-BNF"}));
    // The picks share one chooser, and their order matters: C:\Cartes is in the list only while
    // the selection lies at or below it, so it comes first. The others are fixed entries.
    const struct {
        const char* pick;
        const char* selected;
    } picks[] = {
        {"C:\\Cartes", "C:\\Cartes"},
        {kDocuments.c_str(), kDocuments.c_str()},
        {kDesktop.c_str(), kDesktop.c_str()},
        {"C:\\", "C:\\"},
    };
    for (const auto& p : picks) {
        SCOPED_TRACE(p.pick);
        // The list changes with the selection, so the index is looked up again for each pick.
        int index = -1;
        for (std::size_t i = 0; i < c.combo->Items().size(); ++i)
            if (c.combo->Items()[i].Folder.ParsingName == p.pick) index = static_cast<int>(i);
        ASSERT_GE(index, 0);
        c.combo->UserSelect(index);
        EXPECT_EQ(c.tree->Path(), p.selected);
        EXPECT_EQ(Shown(*c.combo), p.selected);
        // The walk starts at the parent: the picked folder itself need not be expanded, and for
        // the desktop, which has no parent, nothing is checked.
        for (auto* up = c.tree->Selected()->Parent(); up; up = up->Parent()) EXPECT_TRUE(up->Expanded());
    }
    EXPECT_TRUE(c.clicks.empty());
}

TEST(ShellCombo, APickTheTreeCannotReachShowsTheTreesSelectionAgain) {
    tk::MemoryPlatform platform;
    tk::TShellTreeView tree(nullptr, "ShellTreeView1");
    // Made after the tree listed the desktop, which is never refreshed.
    platform.Shell.AddFolder(kDesktop, "Nouveau");
    // Created after the folder was added, the combo box lists it although the tree does not.
    tk::TShellComboBox combo(nullptr, "ShellComboBox1");
    tree.SetShellComboBox(&combo);
    const int last = static_cast<int>(combo.Items().size()) - 1;
    ASSERT_EQ(combo.Items()[last].Folder.ParsingName, kDesktop + "\\Nouveau");
    // The tree has no node for this folder, so its selection stays on the desktop and the combo
    // box is set back to it.
    combo.UserSelect(last);
    EXPECT_EQ(tree.Path(), kDesktop);
    EXPECT_EQ(Shown(combo), kDesktop);
}

TEST(ShellControls, WithoutADesktopBothAreEmpty) {
    tk::MemoryPlatform platform;
    // Set before the controls exist, so that neither finds a desktop to list.
    platform.Shell.NoDesktop = true;
    tk::TShellComboBox combo(nullptr, "ShellComboBox1");
    tk::TShellTreeView tree(nullptr, "ShellTreeView1");
    tree.SetShellComboBox(&combo);
    EXPECT_EQ(tree.Root(), nullptr);
    EXPECT_EQ(tree.Selected(), nullptr);
    EXPECT_EQ(tree.Path(), "");
    EXPECT_FALSE(tree.SelectFolder({}));
    EXPECT_TRUE(combo.Items().empty());
    EXPECT_EQ(combo.ItemIndex(), -1);
    // The list is empty and has no item 0; such a pick must leave the tree without a selection.
    combo.UserSelect(0);
    EXPECT_EQ(tree.Selected(), nullptr);
}

TEST(ShellControls, EitherCanGoFirstAndTheOtherForgetsIt) {
    Chooser first;
    first.combo.reset();
    EXPECT_EQ(first.tree->ShellComboBox(), nullptr);
    // With the combo box gone, the tree must have dropped its pointer, or this selection would try
    // to update a destroyed control.
    first.tree->Select(first.tree->Root()->Children()[0].get());

    Chooser second;
    second.tree.reset();
    EXPECT_EQ(second.combo->ShellTreeView(), nullptr);
    // This pick has no tree to pass on to. Nothing is compared afterwards: the call only has to
    // return.
    second.combo->UserSelect(1);
}

TEST(ShellControls, LinkingAnotherComboBoxUnlinksTheFirst) {
    Chooser c;
    tk::TShellComboBox other(nullptr, "Other");
    // A tree follows a single combo box, so linking the second clears the first one's link. After
    // that the first keeps showing the desktop while the other moves to the documents folder.
    c.tree->SetShellComboBox(&other);
    EXPECT_EQ(c.combo->ShellTreeView(), nullptr);
    EXPECT_EQ(other.ShellTreeView(), c.tree.get());
    c.tree->Select(c.tree->Root()->Children()[0].get());
    EXPECT_EQ(Shown(other), kDocuments);
    EXPECT_EQ(Shown(*c.combo), kDesktop);
}

}  // namespace
