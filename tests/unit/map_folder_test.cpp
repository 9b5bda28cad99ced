// The map folder page on the in-memory registry and shell: the chooser shown
// and closed, the folder last clicked, and what "OK" stores, shows and
// reports over each state of the registry.
#include "test_window.h"
#include "toolkit/shell_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quendral::Unit1;
using tk::RegType;
using ut::kMapFolderPath;
using ut::kMaps;

// The folder in force before each test acts. It differs from every folder that the tests choose,
// so a value left untouched can be told from one written again.
const std::string kFormer = "D:\\Anciennes cartes";
const std::string kDesktop = "C:\\Documents and Settings\\Utilisateur\\Bureau";
const std::string kDocuments = "C:\\Documents and Settings\\Utilisateur\\Mes documents";
// The names of the tree nodes from just below the desktop down to the folder kMaps.
const std::vector<std::string> kMapsNames = {"Poste de travail", "Disque local (C:)", "Cartes"};

// Writes straight into the in-memory registry, as an earlier run would have left it, without going
// through the window.
void StoreFormer(tk::MemoryPlatform& p) {
    p.Registry.SetValue(kMapFolderPath, quendral::kMapFolderValue, RegType::String, kFormer);
}

// A window of a load whose earlier window left kFormer as the map folder,
// with C:\Cartes in the shell and whatever the set-up adds before the
// window is built.
struct Window : ut::TestWindow {
    // The order matters: the platform has to be prepared before Open builds the window on it. The
    // caption is set by hand because the create handler, which reads the folder from the registry,
    // is not run here.
    explicit Window(void (*setUp)(tk::MemoryPlatform&) = nullptr) {
        Unit1.MapFolder = kFormer;
        platform.Shell.AddFolder("C:\\", "Cartes");
        if (setUp) setUp(platform);
        Open().DirCartes->SetCaption(kFormer);
    }

    tk::TShellTreeView& Tree() { return *form->ShellTreeView1; }
    // The tree's folder under the names below the desktop, expanded down to it.
    tk::TShellTreeNode* Node(const std::vector<std::string>& names) {
        tk::TShellTreeNode* node = Tree().Root();
        for (const std::string& name : names) {
            // The node is expanded before its children are read, so that the level below is there
            // to search.
            Tree().Expand(node);
            tk::TShellTreeNode* next = nullptr;
            for (const auto& child : node->Children())
                if (child->Folder().Name == name) next = child.get();
            // EXPECT_NE records the failure but does not stop, so the next line returns the last
            // folder found instead of going on with a null node.
            EXPECT_NE(next, nullptr) << "no folder " << name;
            if (!next) return node;
            node = next;
        }
        return node;
    }
    // Leaves the chooser open with the folder selected; storing it takes a separate press on
    // BtOKChange.
    void OpenChooserAndClick(const std::vector<std::string>& names) {
        Press(form->BtChange);
        Tree().UserMouseClick(tk::TMouseButton::Left, Node(names));
    }
    const tk::RegValue* Stored() const {
        return platform.Registry.Value(kMapFolderPath, quendral::kMapFolderValue);
    }
    // The marker keeps a missing value apart from a stored empty text, which is a valid result
    // when no folder is selected.
    std::string StoredText() const { return Stored() ? Stored()->Data : "(none)"; }
    bool ChooserShown() const {
        // The check sits in the accessor so that each test asking for the chooser also verifies
        // that exactly one of the two panels is visible.
        EXPECT_NE(form->PanelSelectDossier->Visible(), form->PanelChangeDossier->Visible()) << "one panel at a time";
        return form->PanelSelectDossier->Visible();
    }

    tk::MemoryRegistry& registry = platform.Registry;
};

// OK sets the map folder, writes the registry value, then updates the caption and closes the
// chooser. Where the key cannot be opened for writing, nothing changes. Where the value cannot be
// set, the run has already passed the first step: Unit1.MapFolder is C:\Cartes while the registry
// and the caption keep the former folder. In each failing case the chooser stays open.
TEST(MapFolder, OkOverEachStateOfTheRegistry) {
    const struct {
        const char* what;
        void (*setUp)(tk::MemoryPlatform&);
        const char* box;  // "" for none
        const char* stored;
        // These pointers may come from kFormer.c_str(), which remains valid because that string is
        // a constant of the whole file.
        const char* mapFolder;
        const char* dirCartes;
        bool chooserShown;
    } cases[] = {
        {"key missing", nullptr, "", "C:\\Cartes", "C:\\Cartes", "C:\\Cartes", false},
        {"key holding another folder", StoreFormer, "", "C:\\Cartes", "C:\\Cartes", "C:\\Cartes", false},
        {"no key can be created under Software", [](tk::MemoryPlatform& p) { p.Registry.DenySubkeys("Software"); },
         "Echec à la création de la clé Software\\Quendralscope\\.", "(none)", kFormer.c_str(), kFormer.c_str(),
         true},
        {"key that opens for reading only",
         [](tk::MemoryPlatform& p) {
             StoreFormer(p);
             p.Registry.DenyReadWrite(kMapFolderPath);
         },
         "Echec à la création de la clé Software\\Quendralscope\\.", kFormer.c_str(), kFormer.c_str(),
         kFormer.c_str(), true},
        // The chosen folder is already the map folder when its write fails.
        {"key whose values cannot be set",
         [](tk::MemoryPlatform& p) {
             StoreFormer(p);
             p.Registry.DenyWrites(kMapFolderPath);
         },
         "Echec à la définition des données pour 'dossier'", kFormer.c_str(), "C:\\Cartes", kFormer.c_str(), true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // A new window and platform for each case, so denied keys and stored values do not carry
        // over to the next.
        Window w(k.setUp);
        w.OpenChooserAndClick(kMapsNames);
        w.Press(w.form->BtOKChange);
        EXPECT_EQ(w.Boxes(), k.box[0] ? std::vector<std::string>{k.box} : std::vector<std::string>{});
        EXPECT_EQ(w.StoredText(), k.stored);
        // In the case where no key can be created there is no value, and its type must not be read
        // through a null pointer.
        if (w.Stored()) {
            EXPECT_EQ(w.Stored()->Type, RegType::String);
        }
        EXPECT_EQ(Unit1.MapFolder, k.mapFolder);
        EXPECT_EQ(w.form->DirCartes->Caption(), k.dirCartes);
        EXPECT_EQ(w.ChooserShown(), k.chooserShown);
        // The label shows the folder clicked in the chooser, whether or not storing it succeeded.
        EXPECT_EQ(w.form->LabelDir->Caption(), kMaps);
        EXPECT_EQ(w.registry.OpenKeys(), 0) << "the registry object is released on every way out";
    }
}

// The shell names the folder "C:\Cartes\?ód?" for a name that Windows-1252
// cannot hold; stored, it would name no folder, or a look-alike.
TEST(MapFolder, OkRefusesAFolderWhosePathWindows1252CannotHold) {
    Window w([](tk::MemoryPlatform& p) {
        StoreFormer(p);
        // AddFolder returns what identifies the new folder, and its entry in Inexact marks the
        // path as one that lost characters. The question marks alone are not the signal, being
        // ordinary text in the name.
        p.Shell.Inexact.insert(p.Shell.AddFolder("C:\\Cartes", "?\xF3" "d?"));
    });
    // Taken before the press, so that the comparison below shows the refusal coming before any
    // request to change the registry.
    const int requests = w.registry.ChangeRequests;
    w.OpenChooserAndClick({"Poste de travail", "Disque local (C:)", "Cartes", "?\xF3" "d?"});
    w.Press(w.form->BtOKChange);
    EXPECT_EQ(w.Boxes(), std::vector<std::string>{"Le chemin du dossier C:\\Cartes\\?\xF3" "d? contient des "
                                                  "caract\xE8res (ici \xAB ? \xBB) que le plugin ne peut pas "
                                                  "utiliser : choisissez un autre dossier."});
    EXPECT_EQ(w.registry.ChangeRequests, requests);
    EXPECT_EQ(w.StoredText(), kFormer);
    EXPECT_EQ(Unit1.MapFolder, kFormer);
    EXPECT_EQ(w.form->DirCartes->Caption(), kFormer);
    EXPECT_TRUE(w.ChooserShown());

    // The same window is used again: the refusal must leave the chooser working, so that another
    // folder can be picked at once.
    w.OpenChooserAndClick(kMapsNames);
    w.Press(w.form->BtOKChange);
    EXPECT_EQ(w.StoredText(), kMaps) << "a folder that it can hold is stored as before";
}

// The root's trailing backslash is dropped in the label, the registry, the map folder and the
// caption alike, so code that appends "\\" and a name gets a single separator.
TEST(MapFolder, ADriveRootIsStoredAsTheDriveLetterAndColon) {
    Window w;
    w.OpenChooserAndClick({"Poste de travail", "Disque local (C:)"});
    EXPECT_EQ(w.form->LabelDir->Caption(), "C:");
    w.Press(w.form->BtOKChange);
    EXPECT_EQ(w.StoredText(), "C:");
    EXPECT_EQ(Unit1.MapFolder, "C:");
    EXPECT_EQ(w.form->DirCartes->Caption(), "C:");
    EXPECT_TRUE(w.Boxes().empty());
}

// The label is filled by a click, whereas OK takes the tree's selection, which is the desktop from
// the start. An empty label therefore does not mean that there is nothing to store.
TEST(MapFolder, BeforeAnyClickTheLabelIsEmptyAndOkStoresTheDesktop) {
    Window w;
    w.Press(w.form->BtChange);
    EXPECT_TRUE(w.ChooserShown());
    EXPECT_EQ(w.form->LabelDir->Caption(), "");
    w.Press(w.form->BtOKChange);
    EXPECT_EQ(w.StoredText(), kDesktop);
    EXPECT_EQ(Unit1.MapFolder, kDesktop);
    EXPECT_FALSE(w.ChooserShown());
}

// Keyboard and combo box move the tree's selection without a mouse click. OK then stores Mes
// documents although the label still reads C:\Cartes, because the two come from different sources.
TEST(MapFolder, AFolderReachedWithoutAClickIsStoredWhileTheLabelKeepsTheLastClick) {
    const struct {
        const char* how;
        void (*reach)(Window&);
    } ways[] = {
        {"keyboard", [](Window& w) { w.Tree().Select(w.Node({"Mes documents"})); }},
        {"combo box",
         [](Window& w) {
             const auto& items = w.form->ShellComboBox1->Items();
             // The item is searched for by name, since its index depends on the folders listed
             // before it.
             for (std::size_t i = 0; i < items.size(); ++i)
                 if (items[i].Folder.Name == "Mes documents") w.form->ShellComboBox1->UserSelect(static_cast<int>(i));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        Window w;
        w.OpenChooserAndClick(kMapsNames);
        way.reach(w);
        EXPECT_EQ(w.form->LabelDir->Caption(), kMaps);
        w.Press(w.form->BtOKChange);
        EXPECT_EQ(w.StoredText(), kDocuments);
        EXPECT_EQ(w.form->DirCartes->Caption(), kDocuments);
    }
}

// Node expands the tree but selects nothing, so an unwanted move could come only from the right
// click.
TEST(MapFolder, ARightClickMovesNeitherTheSelectionNorTheLabel) {
    Window w;
    w.OpenChooserAndClick(kMapsNames);
    w.Tree().UserMouseClick(tk::TMouseButton::Right, w.Node({"Mes documents"}));
    EXPECT_EQ(w.form->LabelDir->Caption(), kMaps);
    w.Press(w.form->BtOKChange);
    EXPECT_EQ(w.StoredText(), kMaps);
}

// BtExit closes the chooser without storing. The request count stays 0 although StoreFormer ran,
// so a value put in directly is not counted and any request would come from the page itself.
TEST(MapFolder, FermerChangesNothingAndChangerShowsTheChooserAsItWasLeft) {
    Window w(StoreFormer);
    w.OpenChooserAndClick(kMapsNames);
    w.Press(w.form->BtExit);
    EXPECT_FALSE(w.ChooserShown());
    EXPECT_EQ(w.registry.ChangeRequests, 0);
    EXPECT_EQ(w.StoredText(), kFormer);
    EXPECT_EQ(Unit1.MapFolder, kFormer);
    EXPECT_EQ(w.form->DirCartes->Caption(), kFormer);

    w.Press(w.form->BtChange);
    EXPECT_TRUE(w.ChooserShown());
    // Closing does not reset the tree: the folder clicked before is still selected and labelled,
    // and an OK at this point would store it.
    EXPECT_EQ(w.Tree().Path(), kMaps);
    EXPECT_EQ(w.form->LabelDir->Caption(), kMaps);
    EXPECT_TRUE(w.Boxes().empty());
}

// The second OK needs no click, because the selection survives the closing of the chooser. Twice
// the requests means that an unchanged folder is written again in full and not skipped.
TEST(MapFolder, OkTwiceWritesTheSameValueAgain) {
    Window w;
    w.OpenChooserAndClick(kMapsNames);
    w.Press(w.form->BtOKChange);
    const int firstRequests = w.registry.ChangeRequests;
    w.Press(w.form->BtChange);
    w.Press(w.form->BtOKChange);
    EXPECT_EQ(w.registry.ChangeRequests, 2 * firstRequests);
    EXPECT_EQ(w.StoredText(), kMaps);
    EXPECT_EQ(Unit1.MapFolder, kMaps);
    EXPECT_EQ(w.form->DirCartes->Caption(), kMaps);
    EXPECT_FALSE(w.ChooserShown());
    EXPECT_TRUE(w.Boxes().empty());
}

// Without a desktop the tree has no selection and its path is empty. OK treats this as any other
// path: the former folder is replaced by an empty text and the chooser closes without a box.
TEST(MapFolder, WithNoFolderSelectedTheEmptyTextIsStored) {
    Window w([](tk::MemoryPlatform& p) {
        StoreFormer(p);
        p.Shell.NoDesktop = true;
    });
    w.Press(w.form->BtChange);
    w.Press(w.form->BtOKChange);
    EXPECT_TRUE(w.Boxes().empty());
    EXPECT_EQ(w.StoredText(), "");
    EXPECT_EQ(Unit1.MapFolder, "");
    EXPECT_EQ(w.form->DirCartes->Caption(), "");
    EXPECT_FALSE(w.ChooserShown());
}

TEST(MapFolder, TheNextWindowReadsTheStoredFolderAtStartUp) {
    Window w;
    w.OpenChooserAndClick(kMapsNames);
    w.Press(w.form->BtOKChange);
    // The first window is destroyed and the module state cleared, while the platform and its
    // registry live on in w. The folder can then come back only from the registry, which
    // RunCreateHandler reads into both the map folder and the caption.
    w.form.reset();
    Unit1 = {};
    w.Open().RunCreateHandler();
    EXPECT_EQ(Unit1.MapFolder, kMaps);
    EXPECT_EQ(w.form->DirCartes->Caption(), kMaps);
}

}  // namespace
