/*
 * Constructs the main window and connects it to its handlers. The constructor creates the
 * components from the layout table, adds the sheet buttons, points each field at the component of
 * its name and only then attaches the events. Lookups need the components to exist, and attaching
 * last keeps the texts and selections set during building from reaching the handlers.
 */
#include "unit1.h"

#include "layout.h"
#include "sheet_grid.h"
#include "toolkit/shell_controls.h"
#include "toolkit/skin.h"
#include "toolkit/web_browser.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace quendral {

// Has static storage, so its contents outlast each window and are still there for the next run
// unless code resets them.
ModuleState Unit1;

template <class T>
T* TForm1::Find(const String& name) const {
    // A missing name and a component of another type both end as a null pointer here, so one check
    // covers both.
    T* c = dynamic_cast<T*>(FindComponent(name));
    if (!c) throw std::logic_error("layout has no " + name);
    return c;
}

TForm1::TForm1(tk::TComponent* owner) : tk::TForm(owner, "Form1") {
    SetText("Cartes de Quendral BNF/Gallica");
    // The same size as the Classeur row of the layout table, which fills the client area; change
    // the two together.
    SetClientSize(742, 551);
    BuildLayout(*this);
    // Needs Panel35, a row of the layout table, so it cannot run before BuildLayout.
    BuildSheetButtons(*this, *Find<tk::TPanel>("Panel35"));

    // Each field holds the component of its own name.
    auto bind = [this](auto*& field, const String& name) {
        // The type to look for comes from the field's declaration, so a field declared with a type
        // its component does not have makes the constructor throw.
        field = Find<std::remove_pointer_t<std::remove_reference_t<decltype(field)>>>(name);
    };
    bind(Classeur, "Classeur");
    bind(TabSheet1, "TabSheet1");
    bind(TabSheet2, "TabSheet2");
    bind(TabSheet3, "TabSheet3");
    bind(TabSheet4, "TabSheet4");
    bind(TextTitre, "TextTitre");
    bind(ComboBoxQuendral, "ComboBoxQuendral");
    bind(PanelVille, "PanelVille");
    bind(EditLat, "EditLat");
    bind(EditLong, "EditLong");
    bind(PanelNo, "PanelNo");
    bind(BtSelectCarte, "BtSelectCarte");
    bind(BtAffiche, "BtAffiche");
    bind(BtInstallCarte, "BtInstallCarte");
    bind(BtClose, "BtClose");
    bind(BtSite, "BtSite");
    bind(BtForum, "BtForum");
    bind(BtCarteWeb, "BtCarteWeb");
    bind(BarreAdresse, "BarreAdresse");
    bind(WebBrowser1, "WebBrowser1");
    bind(ProgressBar1, "ProgressBar1");
    bind(MemoHtml, "MemoHtml");
    bind(PanelChangeDossier, "PanelChangeDossier");
    bind(DirCartes, "DirCartes");
    bind(BtChange, "BtChange");
    bind(PanelSelectDossier, "PanelSelectDossier");
    bind(ShellComboBox1, "ShellComboBox1");
    bind(ShellTreeView1, "ShellTreeView1");
    bind(LabelDir, "LabelDir");
    bind(BtExit, "BtExit");
    bind(BtOKChange, "BtOKChange");
    bind(EditLatMaxi, "EditLatMaxi");
    bind(EditLatMini, "EditLatMini");
    bind(EditLongMaxi, "EditLongMaxi");
    bind(EditLongMini, "EditLongMini");
    // Panels[0] is Panel1. Indexes 0 to 19 are the latitude boxes and 20 to 32 the longitude
    // boxes, the same order as core::ThresholdTexts.
    for (int i = 0; i < 33; ++i) bind(Panels[i], "Panel" + std::to_string(i + 1));
    bind(SkinData1, "SkinData1");
    bind(SkinStore1, "SkinStore1");

    OnCreate = [this](tk::TComponent* s) { FormCreate(s); };
    EditLat->OnChange = [this](tk::TComponent* s) { EditLatChange(s); };
    EditLong->OnChange = [this](tk::TComponent* s) { EditLongChange(s); };
    BtClose->OnClick = [this](tk::TComponent* s) { BtCloseClick(s); };
    BtSelectCarte->OnClick = [this](tk::TComponent* s) { BtSelectCarteClick(s); };
    BtAffiche->OnClick = [this](tk::TComponent* s) { BtAfficheClick(s); };
    BtCarteWeb->OnClick = [this](tk::TComponent* s) { BtAfficheClick(s); };
    BtInstallCarte->OnClick = [this](tk::TComponent* s) { BtInstallCarteClick(s); };
    BtSite->OnClick = [this](tk::TComponent* s) { BtSiteClick(s); };
    BtForum->OnClick = [this](tk::TComponent* s) { BtForumClick(s); };
    WebBrowser1->OnProgressChange = [this](tk::TComponent* s, std::int32_t progress, std::int32_t progressMax) {
        WebBrowser1ProgressChange(s, progress, progressMax);
    };
    // Picks the buttons by type, not by name: a TSpeedButton added for another purpose would get
    // s1Click too. The sender tells the handler which button was pressed.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* sheet = dynamic_cast<tk::TSpeedButton*>(Components(i)))
            sheet->OnClick = [this](tk::TComponent* s) { s1Click(s); };
    BtChange->OnClick = [this](tk::TComponent* s) { BtChangeClick(s); };
    BtExit->OnClick = [this](tk::TComponent* s) { BtExitClick(s); };
    ShellTreeView1->SetShellComboBox(ShellComboBox1);
    ShellTreeView1->OnClick = [this](tk::TComponent* s) { ShellTreeView1Click(s); };
    BtOKChange->OnClick = [this](tk::TComponent* s) { BtOKChangeClick(s); };
    ComboBoxQuendral->OnChange = [this](tk::TComponent* s) { ComboBoxQuendralChange(s); };
}

// Where setting an edit's text raises OnChange, code that fills coordinates and captions together
// has to set the captions last, or they are emptied again.
void TForm1::EditLatChange(tk::TComponent*) {
    PanelVille->SetCaption("");
    PanelNo->SetCaption("");
}

void TForm1::EditLongChange(tk::TComponent*) {
    PanelVille->SetCaption("");
    PanelNo->SetCaption("");
}

// Does not delete the form; RunWindow does that once ShowModal returns.
void TForm1::BtCloseClick(tk::TComponent*) { Close(); }

}  // namespace quendral
