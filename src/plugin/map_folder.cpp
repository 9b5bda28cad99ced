// The map folder page: the information panel, the folder chooser, and the
// chosen folder kept as the map folder in the registry.
#include "unit1.h"

#include "core/errors.h"
#include "settings.h"
#include "toolkit/registry.h"
#include "toolkit/shell_controls.h"

namespace quendral {

namespace {

const char kUnusableFolder[] = "Le chemin du dossier %s contient des caractères (ici « ? ») que le plugin ne peut "
                               "pas utiliser : choisissez un autre dossier";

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
    // Its "?" would name no folder, or a look-alike of another program's.
    const tk::TShellTreeNode* selected = ShellTreeView1->Selected();
    if (selected && !selected->Folder().ParsingNameExact)
        throw core::Exception(core::FormatMessage(kUnusableFolder, chosen));
    {
        tk::TRegistry registry;
        registry.CreateKey(String(kMapFolderKey) + "\\");
        if (registry.KeyExists(kMapFolderKey)) {
            Unit1.MapFolder = chosen;
            registry.OpenKey(kMapFolderKey, true);
            registry.WriteString(kMapFolderValue, Unit1.MapFolder);
        }
    }
    DirCartes->SetCaption(Unit1.MapFolder);
    PanelSelectDossier->Hide();
    PanelChangeDossier->Show();
}

}  // namespace quendral
