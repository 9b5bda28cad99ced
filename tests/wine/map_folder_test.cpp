// The folder chooser on the real window: the shell tree and combo box worked
// as the user works them, and what "OK" leaves in the real registry, in
// DirCartes, in the next page file and in the next window of the load.
#include "driver.h"
#include "host_settings.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Works the folder chooser through mouse and key messages and compares four views of one choice:
// the tree's selection, the combo box, the label and the registry value. Each test puts the host's
// keys in a known state before it loads the plug-in, because a window shows the stored folder in
// DirCartes. The helpers then find an item by its text, click or pick it, and read back what
// changed. The label follows left clicks in the tree, while "OK" stores the tree's selection, so
// the tests drive the two apart on purpose. Paths are compared as narrow Windows-1252 text, where
// \xE9 is é.
const std::string kFolder = "C:\\Cartes d'essai \xE9t\xE9";
const std::string kFolderName = "Cartes d'essai \xE9t\xE9";
const std::string kFormer = "C:\\Anciennes cartes";

// The test's own folder on drive C, removed with what was written into it.
class TestFolder {
public:
    // A folder that already exists is accepted, so one left by an interrupted run does not fail
    // the next.
    explicit TestFolder(std::wstring path = wt::Widen(kFolder)) : path_(std::move(path)) {
        EXPECT_TRUE(CreateDirectoryW(path_.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    }
    ~TestFolder() {
        // RemoveDirectoryW takes only an empty folder, so the page file that the plug-in may have
        // written has to go first. When there is none, the failed delete does no harm.
        DeleteFileW((path_ + L"\\Document.htm").c_str());
        RemoveDirectoryW(path_.c_str());
    }

private:
    std::wstring path_;
};

// The item matters only for relative steps such as TVGN_CHILD and TVGN_NEXT; the root and the
// caret are found without it.
HTREEITEM Next(HWND tree, UINT how, HTREEITEM item = nullptr) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
}

// A null item or a refused message gives "(none)", so a failed search shows up as a readable
// mismatch. Characters outside Windows-1252 come back as question marks.
std::string ItemText(HWND tree, HTREEITEM item) {
    wchar_t text[MAX_PATH] = {};
    TVITEMW it{};
    it.mask = TVIF_TEXT | TVIF_HANDLE;
    it.hItem = item;
    it.pszText = text;
    it.cchTextMax = MAX_PATH;
    if (!item || !SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it))) return "(none)";
    return wt::Narrow(text);
}

std::string SelectedItem(HWND tree) { return ItemText(tree, Next(tree, TVGN_CARET)); }

// The item's line clicked with the mouse, scrolled into view first.
void ClickItem(wt::Driver& d, HWND tree, HTREEITEM item, bool right = false) {
    SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    // The message reads the item from the rectangle's first bytes.
    RECT r{};
    std::memcpy(&r, &item, sizeof item);
    // TRUE asks for the rectangle of the text alone, in the tree's client coordinates, so its
    // middle lies on the label and not on the expand button. With left 40 and right 100, the click
    // lands at x = 70.
    SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r));
    d.ClickAt(tree, (r.left + r.right) / 2, (r.top + r.bottom) / 2, right);
}

// The items whose texts contain the parts, each expanded as its expand
// button does before the next is looked for among its children.
HTREEITEM Reach(wt::Driver& d, HWND tree, const std::vector<std::string>& parts) {
    // The search starts below the root, so the parts never name the desktop itself.
    HTREEITEM item = Next(tree, TVGN_ROOT);
    for (const std::string& part : parts) {
        SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
        d.Sync();
        HTREEITEM found = nullptr;
        // The first match ends the loop. A part need only occur in the text, so "(C:)" finds the
        // drive whatever volume label stands before it.
        for (HTREEITEM child = Next(tree, TVGN_CHILD, item); child && !found; child = Next(tree, TVGN_NEXT, child))
            if (ItemText(tree, child).find(part) != std::string::npos) found = child;
        // An ASSERT cannot be used in a function that returns a value. The failure is recorded and
        // the deepest item reached is returned, so the caller still has an item to click.
        EXPECT_NE(found, nullptr) << "no folder " << part << " below " << ItemText(tree, item);
        if (!found) return item;
        item = found;
    }
    return item;
}

const std::vector<std::string> kToDriveC = {"My Computer", "(C:)"};
const std::vector<std::string> kToFolder = {"My Computer", "(C:)", kFolderName};

std::string ComboEntry(HWND combo, int index) {
    wchar_t text[MAX_PATH] = {};
    COMBOBOXEXITEMW item{};
    item.mask = CBEIF_TEXT;
    item.iItem = index;
    item.pszText = text;
    item.cchTextMax = MAX_PATH;
    if (!SendMessageW(combo, CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return "(none)";
    return wt::Narrow(text);
}

std::string ComboShown(HWND combo) {
    return ComboEntry(combo, static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0)));
}

// The user's pick in the combo box: the list dropped, the arrow keys moved
// down to the entry whose text contains the part, Enter.
void Pick(wt::Driver& d, HWND combo, const std::string& part) {
    const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    int target = -1;
    for (int i = 0; i < count && target < 0; ++i)
        if (ComboEntry(combo, i).find(part) != std::string::npos) target = i;
    // This leaves Pick only; the calling test runs on with nothing picked.
    ASSERT_GE(target, 0) << "no entry " << part;
    // The extended combo box wraps an ordinary one, and it is this inner window that handles the
    // keys.
    HWND inner = reinterpret_cast<HWND>(SendMessageW(combo, CBEM_GETCOMBOCONTROL, 0, 0));
    d.Post(inner, WM_KEYDOWN, VK_F4, 0);
    d.Sync();
    EXPECT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    // The starting index is read once, before the posted keys move the selection. From entry 1 to
    // entry 4 that makes three presses. The entry must not lie above the current one, since no
    // upward key is sent.
    for (int i = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0)); i < target; ++i)
        d.Post(inner, WM_KEYDOWN, VK_DOWN, 0);
    d.Post(inner, WM_KEYDOWN, VK_RETURN, 0);
    d.Sync();
}

void OpenChooser(wt::Driver& d) {
    d.OpenTab(2);
    d.Click("BtChange");
}

// The chooser opened and the test's folder clicked in the tree; the tree.
HWND ChooseTestFolder(wt::Driver& d) {
    // The folder must already exist on disk, so a TestFolder has to be alive in the calling test.
    OpenChooser(d);
    HWND tree = d.Control("ShellTreeView1");
    ClickItem(d, tree, Reach(d, tree, kToFolder));
    return tree;
}

// IsWindowVisible also looks at the parents, so the check for exactly one visible panel holds only
// while the page that carries them is shown.
bool ChooserShown(wt::Driver& d) {
    const bool chooser = IsWindowVisible(d.Control("PanelSelectDossier"));
    EXPECT_NE(chooser, static_cast<bool>(IsWindowVisible(d.Control("PanelChangeDossier")))) << "one panel at a time";
    return chooser;
}

// The stored map folder, "(none)" when the value is missing; a value of
// another type than a plain string shows as such.
std::string StoredFolder() {
    wchar_t text[MAX_PATH] = {};
    DWORD type = 0, size = sizeof text;
    // Any type is accepted here so that a wrong one can be told from a missing value: a REG_DWORD
    // would give "(type 4)". The size is in bytes, not characters.
    if (RegGetValueW(HKEY_CURRENT_USER, wt::kMapKey.c_str(), wt::kMapFolder.c_str(), RRF_RT_ANY, &type, text,
                     &size) != ERROR_SUCCESS)
        return "(none)";
    if (type != REG_SZ) return "(type " + std::to_string(type) + ")";
    return wt::Narrow(text);
}

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(wt::Widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(MapFolderChooser, AFolderClickedInTheTreeIsKeptForThePagesAndTheNextWindow) {
    wt::CleanHostKeys keys;
    // Declared before the plug-in and so destroyed after it: the folder is removed once the
    // library is done with it.
    TestFolder folder;
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        OpenChooser(d);
        EXPECT_TRUE(ChooserShown(d));
        HWND tree = d.Control("ShellTreeView1");
        EXPECT_EQ(SelectedItem(tree), ItemText(tree, Next(tree, TVGN_ROOT))) << "the desktop is selected at first";
        EXPECT_EQ(d.Text("LabelDir"), "");
        ClickItem(d, tree, Reach(d, tree, kToFolder));
        EXPECT_EQ(SelectedItem(tree), kFolderName);
        EXPECT_EQ(ComboShown(d.Control("ShellComboBox1")), kFolderName);
        EXPECT_EQ(d.Text("LabelDir"), kFolder);
        // Browsing alone writes nothing; the value appears only with "OK".
        EXPECT_EQ(StoredFolder(), "(none)");

        d.Click("BtOKChange");
        EXPECT_FALSE(ChooserShown(d));
        EXPECT_EQ(StoredFolder(), kFolder);
        EXPECT_EQ(d.Text("DirCartes"), kFolder);

        d.OpenTab(0);
        d.Click("BtInstallCarte");
        EXPECT_TRUE(FileExists(kFolder + "\\Document.htm")) << "the help page goes into the new folder";
    });
    // A second window of the same load reads the folder again at its start.
    wt::RunWindow(plugin, [](wt::Driver& d) { EXPECT_EQ(d.Text("DirCartes"), kFolder); });
}

TEST(MapFolderChooser, DriveCPickedInTheComboBoxIsStoredAsTheLetterAndColon) {
    wt::CleanHostKeys keys;
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        OpenChooser(d);
        HWND tree = d.Control("ShellTreeView1");
        Pick(d, d.Control("ShellComboBox1"), "(C:)");
        EXPECT_NE(SelectedItem(tree).find("(C:)"), std::string::npos);
        EXPECT_EQ(d.Text("LabelDir"), "") << "a pick is no click in the tree";
        d.Click("BtOKChange");
        // The drive is stored without a trailing backslash.
        EXPECT_EQ(StoredFolder(), "C:");
        EXPECT_EQ(d.Text("DirCartes"), "C:");

        d.Click("BtChange");
        // The item clicked is the one already selected. The label still changes, so it follows the
        // click and not a change of selection.
        ClickItem(d, tree, Next(tree, TVGN_CARET));
        EXPECT_EQ(d.Text("LabelDir"), "C:");
    });
}

TEST(MapFolderChooser, AFolderReachedWithTheKeyboardIsStoredWhileTheLabelKeepsTheLastClick) {
    wt::CleanHostKeys keys;
    TestFolder folder;
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        HWND tree = ChooseTestFolder(d);
        // The left arrow on a folder without open subfolders goes to its parent.
        d.Post(tree, WM_KEYDOWN, VK_LEFT, 0);
        d.Sync();
        EXPECT_NE(SelectedItem(tree).find("(C:)"), std::string::npos);
        EXPECT_EQ(d.Text("LabelDir"), kFolder);
        d.Click("BtOKChange");
        // The selection, now the parent drive, is what gets stored, although the label still names
        // the test's folder.
        EXPECT_EQ(StoredFolder(), "C:");
    });
}

TEST(MapFolderChooser, FermerAfterBrowsingChangesNothing) {
    wt::CleanHostKeys keys;
    wt::SetText(wt::kMapKey, wt::kMapFolder, kFormer);
    // Taken after the former folder is stored, so the comparison at the end covers that value too.
    const std::string before = wt::DumpHostKeys();
    TestFolder folder;
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        HWND tree = ChooseTestFolder(d);
        d.Click("BtExit");
        EXPECT_FALSE(ChooserShown(d));
        EXPECT_EQ(d.Text("DirCartes"), kFormer);

        d.Click("BtChange");
        EXPECT_TRUE(ChooserShown(d));
        // Leaving the chooser keeps its state: the same tree window still has the browsed folder
        // selected when the panel returns.
        EXPECT_EQ(SelectedItem(tree), kFolderName);
        EXPECT_EQ(d.Text("LabelDir"), kFolder);
    });
    EXPECT_EQ(wt::DumpHostKeys(), before);
}

TEST(MapFolderChooser, ARightClickMovesNeitherWhatOkStoresNorTheLabel) {
    wt::CleanHostKeys keys;
    TestFolder folder;
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        HWND tree = ChooseTestFolder(d);
        // Expanding the way to the drive leaves the selection alone, so only the right click could
        // move it from the test's folder.
        ClickItem(d, tree, Reach(d, tree, kToDriveC), true);
        EXPECT_EQ(SelectedItem(tree), kFolderName);
        EXPECT_EQ(d.Text("LabelDir"), kFolder);
        d.Click("BtOKChange");
        EXPECT_EQ(StoredFolder(), kFolder);
    });
}

TEST(MapFolderChooser, OkRefusesAFolderWhosePathWindows1252CannotHold) {
    wt::CleanHostKeys keys;
    wt::SetText(wt::kMapKey, wt::kMapFolder, kFormer);
    const std::string before = wt::DumpHostKeys();
    TestFolder folder(L"C:\\Cartes \u0141\u00F3d\u017A");
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        OpenChooser(d);
        HWND tree = d.Control("ShellTreeView1");
        // The literal is split after \xF3 because the d that follows is a hexadecimal digit and
        // would be read as part of the escape.
        ClickItem(d, tree, Reach(d, tree, {"My Computer", "(C:)", "Cartes ?\xF3" "d?"}));
        EXPECT_EQ(d.Text("LabelDir"), "C:\\Cartes ?\xF3" "d?");
        d.Click("BtOKChange");
        EXPECT_EQ(d.AnswerBox(), "Le chemin du dossier C:\\Cartes ?\xF3" "d? contient des caract\xE8res "
                                 "(ici \xAB ? \xBB) que le plugin ne peut pas utiliser : choisissez un autre dossier.");
        EXPECT_TRUE(ChooserShown(d));
        EXPECT_EQ(d.Text("DirCartes"), kFormer);
    });
    EXPECT_EQ(wt::DumpHostKeys(), before);
}

TEST(MapFolderChooser, AKeyThatOpensForReadingOnlyIsReportedAndTheChooserStays) {
    wt::CleanHostKeys keys;
    wt::SetText(wt::kMapKey, wt::kMapFolder, kFormer);
    // The former folder has to be stored before this line, while the key can still be written.
    wt::ReadOnlyKey readOnly(wt::kMapKey);
    const std::string before = wt::DumpHostKeys();
    TestFolder folder;
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        // The comparison is with what this window showed at its start, not with a fixed path.
        const std::string shown = d.Text("DirCartes");
        ChooseTestFolder(d);
        d.Click("BtOKChange");
        EXPECT_EQ(d.AnswerBox(),
                  "Echec \xE0 la cr\xE9"
                  "ation de la cl\xE9 Software\\Quendralscope\\.");
        EXPECT_TRUE(ChooserShown(d));
        EXPECT_EQ(d.Text("DirCartes"), shown);
    });
    EXPECT_EQ(wt::DumpHostKeys(), before);
}

}  // namespace
