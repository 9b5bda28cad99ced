// The map folder page: the information panel, the folder chooser, and the
// chosen folder kept as the map folder in the registry.
#include "unit1.h"

#include "core/errors.h"
#include "toolkit/registry.h"
#include "toolkit/shell_controls.h"

namespace quendral {

namespace {

const char kMapFolderKey[] = "Software\\Quendralscope";

// The tree's selected folder less one trailing backslash, so that a drive's
// root gives "C:". Texts are single-byte Windows-1252: a backslash byte is
// always a backslash.
String ChosenPath(const tk::TShellTreeView& tree) {
    String path = tree.Path();
    if (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

}  // namespace

void TForm1::BtChangeClick(tk::TComponent*) {
    PanelChangeDossier->Hide();
    PanelSelectDossier->Show();
}

void TForm1::BtExitClick(tk::TComponent*) {
    PanelSelectDossier->Hide();
    PanelChangeDossier->Show();
}

void TForm1::ShellTreeView1Click(tk::TComponent*) { LabelDir->SetCaption(ChosenPath(*ShellTreeView1)); }

void TForm1::BtOKChangeClick(tk::TComponent*) {
    const String chosen = ChosenPath(*ShellTreeView1);
    // An empty value would wipe the folder that the sister program keeps too.
    if (chosen.empty()) throw core::Exception("Aucun dossier n'est sélectionné");
    {
        tk::TRegistry registry;
        registry.CreateKey(String(kMapFolderKey) + "\\");
        // A key that does not open for reading is not opened at all, and the
        // write then reports that nothing could be stored.
        if (registry.KeyExists(kMapFolderKey)) registry.OpenKey(kMapFolderKey, true);
        registry.WriteString("dossier", chosen);
        // Only a stored folder becomes the map folder, so that the pages never
        // use a folder that DirCartes and the next start do not know.
        Unit1.MapFolder = chosen;
    }
    DirCartes->SetCaption(Unit1.MapFolder);
    PanelSelectDossier->Hide();
    PanelChangeDossier->Show();
}

}  // namespace quendral
