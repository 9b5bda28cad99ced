// The main window TForm1 and the plug-in's module-level state.
#pragma once

#include "core/locator.h"
#include "toolkit/forms.h"

#include <cstdint>

namespace tk {
class TWebBrowser;
class TShellComboBox;
class TShellTreeView;
class TSkinData;
class TSkinStore;
}  // namespace tk

namespace quendral {

using tk::String;

// State that lives as long as the library stays loaded; a closed window
// leaves it as it was for the next one.
struct ModuleState {
    core::GridBounds GridBounds;
    String CurrentSheet;
    String MapFolder;
    String SheetFolder;
    String SheetDocumentId;
};
// The module state of the loaded library (members are released in the
// reverse order of their declaration when it unloads).
extern ModuleState Unit1;

// The title TextTitre shows for a sheet number text.
String SheetTitle(const String& sheet);

class TForm1 : public tk::TForm {
public:
    // Builds every component from the layout; the creation handler is run
    // by the caller once the layout stands.
    explicit TForm1(tk::TComponent* owner);

    // Page control and pages.
    tk::TPageControl* Classeur = nullptr;
    tk::TTabSheet* TabSheet1 = nullptr;
    tk::TTabSheet* TabSheet2 = nullptr;
    tk::TTabSheet* TabSheet3 = nullptr;
    tk::TTabSheet* TabSheet4 = nullptr;
    // Page "Sélection".
    tk::TStaticText* TextTitre = nullptr;
    tk::TComboBox* ComboBoxQuendral = nullptr;
    tk::TStaticText* PanelVille = nullptr;
    tk::TEdit* EditLat = nullptr;
    tk::TEdit* EditLong = nullptr;
    tk::TStaticText* PanelNo = nullptr;
    tk::TButton* BtSelectCarte = nullptr;
    tk::TButton* BtAffiche = nullptr;
    tk::TButton* BtInstallCarte = nullptr;
    tk::TButton* BtClose = nullptr;
    // Page "Navigateur".
    tk::TButton* BtSite = nullptr;
    tk::TButton* BtForum = nullptr;
    tk::TButton* BtCarteWeb = nullptr;
    tk::TEdit* BarreAdresse = nullptr;
    tk::TWebBrowser* WebBrowser1 = nullptr;
    tk::TProgressBar* ProgressBar1 = nullptr;
    tk::TMemo* MemoHtml = nullptr;
    // Page "Dossier des cartes".
    tk::TPanel* PanelChangeDossier = nullptr;
    tk::TStaticText* DirCartes = nullptr;
    tk::TButton* BtChange = nullptr;
    tk::TPanel* PanelSelectDossier = nullptr;
    tk::TShellComboBox* ShellComboBox1 = nullptr;
    tk::TShellTreeView* ShellTreeView1 = nullptr;
    tk::TStaticText* LabelDir = nullptr;
    tk::TButton* BtExit = nullptr;
    tk::TButton* BtOKChange = nullptr;
    // Hidden page: bounds and band thresholds.
    tk::TEdit* EditLatMaxi = nullptr;
    tk::TEdit* EditLatMini = nullptr;
    tk::TEdit* EditLongMaxi = nullptr;
    tk::TEdit* EditLongMini = nullptr;
    tk::TEdit* Panels[33] = {};  // Panel1 to Panel33
    // Skin.
    tk::TSkinData* SkinData1 = nullptr;
    tk::TSkinStore* SkinStore1 = nullptr;

    // Handlers.
    void FormCreate(tk::TComponent* sender);
    // Sheet locator: the bounds and the place converted from their texts, the
    // estimate for a place, and the button that runs both.
    void ReadGridBounds();
    void LocateSheet(long double latitude, long double longitude);
    void BtSelectCarteClick(tk::TComponent* sender);
    void EditLatChange(tk::TComponent* sender);
    void EditLongChange(tk::TComponent* sender);
    void BtCloseClick(tk::TComponent* sender);
    // Pages of the browser: the page buffer written to the page file and
    // shown, the help page, the tile page, the links and the progress.
    void ShowPageFile();
    void ShowInstallHelp();
    void BtInstallCarteClick(tk::TComponent* sender);
    void BtSiteClick(tk::TComponent* sender);
    void BtForumClick(tk::TComponent* sender);
    void WebBrowser1ProgressChange(tk::TComponent* sender, std::int32_t progress, std::int32_t progressMax);
    void BtAfficheClick(tk::TComponent* sender);
    // Sheet grid and selection: presses the button of CurrentSheet and gives
    // it the selected caption.
    void HighlightSheetButton();
    void s1Click(tk::TComponent* sender);
    void ComboBoxQuendralChange(tk::TComponent* sender);
    // Map folder page: the chooser shown and closed, the folder last clicked
    // in the tree, and the selected folder kept as the map folder.
    void BtChangeClick(tk::TComponent* sender);
    void BtExitClick(tk::TComponent* sender);
    void ShellTreeView1Click(tk::TComponent* sender);
    void BtOKChangeClick(tk::TComponent* sender);

private:
    template <class T>
    T* Find(const String& name) const;
};

}  // namespace quendral
