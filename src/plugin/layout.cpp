/*
 * Describes the window as a table of rows and builds its components from it. The table is made
 * once; BuildLayout walks it in order and, for each control, creates it, attaches it to its
 * parent, applies its look, fills in text and content and sets the bounds last. Parents and the
 * skin store are looked up by name among the components already created, so a row has to follow
 * the row it refers to. A broken reference or an unhandled kind throws std::logic_error while the
 * window is being built.
 */
#include "layout.h"

#include "core/catalogue.h"
#include "toolkit/forms.h"
#include "toolkit/platform.h"
#include "toolkit/shell_controls.h"
#include "toolkit/skin.h"
#include "toolkit/web_browser.h"

#include <stdexcept>

namespace quendral {

namespace {

using tk::clBtnFace;
using tk::clWindow;
using tk::clWhite;

constexpr tk::TColor kBeige = tk::RGBColor(0xF3, 0xE8, 0xD3);
constexpr tk::TColor kGold = tk::RGBColor(0xE6, 0xCB, 0x7D);
constexpr tk::TColor kCream = tk::RGBColor(0xF3, 0xE8, 0xC5);
constexpr tk::TColor kLightRed = tk::RGBColor(0xFF, 0x80, 0x80);
constexpr tk::TColor kLightGreen = tk::RGBColor(0x80, 0xFF, 0x80);

// A bold title: along the top edge of its parent, across its whole width.
LayoutRow Title(const char* name, const char* parent, int parentWidth, const char* text) {
    // A row cannot see its parent's measures, so the caller repeats the width: Panel34 is 204 wide
    // and its title gets {0, 0, 204, 17}. Change both together.
    return {Kind::StaticText, name, parent, {0, 0, parentWidth, 17}, text, kGold,
            kAlignTop | kSunkenBorder | kCentred | kBold | kDesktopFont};
}

// Tops of the band-threshold edit boxes: Panel1 (bottom) to Panel20 (top)
// in GroupBox2, Panel21 (top) to Panel33 (bottom) in GroupBox1.
constexpr int kLatitudeTops[] = {437, 415, 393, 371, 350, 328, 306, 285, 263, 241,
                                 220, 198, 176, 155, 133, 111, 90,  68,  46,  25};
// The two lists hold 20 and 13 tops, one for each band edge of core/locator.h (19 + 1 and 12 + 1).
// TForm1 binds Panel1 to Panel33 by name, so with a top removed from either list Panel33 would be
// missing and its constructor would throw.
constexpr int kLongitudeTops[] = {25, 46, 68, 89, 111, 132, 154, 176, 197, 219, 240, 262, 284};

// Copies the catalogue's items into the toolkit's string type, so the row owns its own list.
std::vector<tk::String> SheetList() {
    const auto& items = core::SheetListItems();
    return {items.begin(), items.end()};
}

// The order of the rows is the order of creation. A null parent stands for the form itself, and
// places are relative to the parent. After the look flags come the optional columns: lines or
// items, drop-down count, picture and skin store. The names are also keys for TForm1, which looks
// many of them up, so renaming a row means changing its binding too.
std::vector<LayoutRow> MakeRows() {
    std::vector<LayoutRow> rows = {
        {Kind::PageControl, "Classeur", nullptr, {0, 0, 742, 551}, "", clBtnFace, kAlignClient},
        {Kind::TabSheet, "TabSheet1", "Classeur", {4, 24, 734, 523}, "Sélection", clBtnFace, kAlignClient},
        {Kind::TabSheet, "TabSheet2", "Classeur", {4, 24, 734, 523}, "Navigateur", clBtnFace, kAlignClient},
        {Kind::TabSheet, "TabSheet3", "Classeur", {4, 24, 734, 523}, "Dossier des cartes", clBtnFace, kAlignClient},
        {Kind::TabSheet, "TabSheet4", "Classeur", {4, 24, 734, 523}, "Estimation des limites des cartes", clBtnFace,
         kAlignClient | kTabHidden},

        // Page "Sélection".
        {Kind::Shape, "Shape2", "TabSheet1", {0, 0, 734, 523}, "", kBeige, kAlignClient},
        {Kind::Panel, "Panel35", "TabSheet1", {0, 0, 734, 523}, "", clBtnFace, kNoBevel | kKeepCentred},
        {Kind::Shape, "Shape1", "Panel35", {0, 0, 734, 523}, "", kBeige, kAlignClient},
        {Kind::StaticText, "TextTitre", "Panel35", {4, 3, 207, 16}, "Carte de Quendral n° 1", kGold,
         kBoxed | kBold | kDesktopFont},
        {Kind::ComboBox, "ComboBoxQuendral", "Panel35", {335, 2, 394, 21}, "", clWindow, kHand, SheetList(), 38},
        {Kind::Panel, "Panel34", "Panel35", {520, 72, 204, 193}, "", clBtnFace, 0},
        Title("StaticText1", "Panel34", 204, "Recherche Arbrelis"),
        {Kind::StaticText, "PanelVille", "Panel34", {9, 29, 185, 17}, "", kCream, kBoxed | kBold | kDesktopFont},
        {Kind::StaticText, "TextLat", "Panel34", {9, 60, 57, 17}, "Latitude", kCream, kBoxed | kDesktopFont},
        {Kind::Edit, "EditLat", "Panel34", {73, 58, 121, 22}, "", clWindow, kArialFont},
        {Kind::StaticText, "TextLong", "Panel34", {9, 84, 57, 17}, "Longitude", kCream, kBoxed | kDesktopFont},
        {Kind::Edit, "EditLong", "Panel34", {73, 82, 121, 22}, "", clWindow, kArialFont},
        {Kind::StaticText, "PanelNo", "Panel34", {9, 120, 185, 17}, "", clWhite, kBoxed},
        {Kind::Button, "BtSelectCarte", "Panel34", {27, 152, 151, 25}, "Sélectionner cette carte", clBtnFace, kHand},
        {Kind::Panel, "Panel36", "Panel35", {520, 304, 204, 169}, "", clBtnFace, 0},
        {Kind::Button, "BtAffiche", "Panel36", {27, 24, 151, 25}, "Afficher la carte de Quendral", clBtnFace, kHand},
        {Kind::Button, "BtInstallCarte", "Panel36", {27, 64, 151, 25}, "Installation des cartes", clBtnFace, kHand},
        {Kind::Button, "BtClose", "Panel36", {27, 128, 151, 25}, "Fermer", clBtnFace, kHand},

        // Page "Navigateur".
        {Kind::Panel, "spSkinPanel1", "TabSheet2", {0, 0, 734, 46}, "", clBtnFace, kAlignTop},
        {Kind::Button, "BtSite", "spSkinPanel1", {20, 8, 121, 25}, "Accueil Quendralscope", clBtnFace, kHand},
        {Kind::Button, "BtForum", "spSkinPanel1", {148, 8, 60, 25}, "Forum", clBtnFace, kHand},
        {Kind::Button, "BtCarteWeb", "spSkinPanel1", {215, 8, 60, 25}, "Carte", clBtnFace, kHand},
        {Kind::Edit, "BarreAdresse", "spSkinPanel1", {308, 13, 407, 21}, "", clWindow, kAnchorRight},
        {Kind::WebBrowser, "WebBrowser1", "TabSheet2", {0, 46, 734, 460}, "", clWindow, kAlignClient},
        {Kind::ProgressBar, "ProgressBar1", "TabSheet2", {0, 506, 734, 17}, "", clBtnFace, kAlignBottom},
        {Kind::Memo, "MemoHtml", "TabSheet2", {16, 416, 185, 89}, "", clWindow, kHidden | kBothScrollBars},

        // Page "Dossier des cartes".
        {Kind::Shape, "Shape3", "TabSheet3", {0, 0, 734, 523}, "", kBeige, kAlignClient},
        {Kind::Image, "Banniere", "TabSheet3", {133, 29, 468, 60}, "", clBtnFace, kKeepCentred, {}, 0, "BANNER"},
        {Kind::Panel, "PanelChangeDossier", "TabSheet3", {143, 103, 449, 298}, "", clBtnFace, kKeepCentred},
        Title("StaticText2", "PanelChangeDossier", 449, "Sélection du dossier contenant les cartes de Quendral"),
        {Kind::Memo, "MemoInfo", "PanelChangeDossier", {10, 27, 428, 187}, "", clWindow, kCentred,
         {"",
          "Ce plugin est destiné à afficher les cartes de Quendral en couleur numérisées par ",
          "la bibliothèque Nationale de France et accessibles gratuitement. ( Cartes BNF/Gallica )",
          "Téléchargez les cartes avec Quendralscope, version complète ou d'évaluation.",
          "",
          "Le dossier des cartes de Quendral est détecté automatiquement au démarrage du",
          "plugin lorsque Quendralscope est installé mais il peut être changé ci-dessous.",
          "",
          "Utilisez Quendralscope pour des options plus performantes d'affichage et d'impression,",
          "et pour accéder à une bibliothèque de plus de 2000 autres documents.",
          ""}},
        {Kind::StaticText, "DirCartes", "PanelChangeDossier", {17, 224, 415, 17}, "C:", clWhite, kBoxed},
        {Kind::Button, "BtChange", "PanelChangeDossier", {335, 258, 75, 25}, "Changer", clBtnFace, kHand},
        {Kind::Panel, "PanelSelectDossier", "TabSheet3", {143, 103, 449, 362}, "", clBtnFace, kHidden | kKeepCentred},
        Title("StaticText3", "PanelSelectDossier", 449, "Sélectionnez le dossier contenant les cartes de Quendral"),
        {Kind::ShellComboBox, "ShellComboBox1", "PanelSelectDossier", {10, 24, 429, 22}, "", clWindow, 0},
        {Kind::ShellTreeView, "ShellTreeView1", "PanelSelectDossier", {10, 48, 429, 233}, "", clWindow, 0},
        {Kind::StaticText, "LabelDir", "PanelSelectDossier", {10, 283, 429, 17}, "", clWhite, kBoxed},
        {Kind::Button, "BtExit", "PanelSelectDossier", {244, 319, 75, 25}, "Fermer", clBtnFace, 0},
        {Kind::Button, "BtOKChange", "PanelSelectDossier", {335, 319, 75, 25}, "OK", clBtnFace, 0},

        // Page without a tab: the grid's bounds, and the band thresholds below.
        {Kind::GroupBox, "GroupBox4", "TabSheet4", {55, 16, 204, 163}, "Limites utilisées", clBtnFace, 0},
        {Kind::GroupBox, "GroupBox1", "TabSheet4", {336, 16, 169, 321}, "Longitudes calculées", clBtnFace, 0},
        {Kind::GroupBox, "GroupBox2", "TabSheet4", {514, 16, 169, 473}, "Latitudes calculées", clBtnFace, 0},
        {Kind::StaticText, "StaticText7", "GroupBox4", {15, 32, 58, 17}, "Lat Maxi", kLightRed, kBoxed},
        {Kind::Edit, "EditLatMaxi", "GroupBox4", {79, 30, 110, 21}, "50,8", clWindow, 0},
        {Kind::StaticText, "StaticText8", "GroupBox4", {15, 64, 58, 17}, "Lat Mini", kLightRed, kBoxed},
        {Kind::Edit, "EditLatMini", "GroupBox4", {79, 62, 110, 21}, "42,4833333", clWindow, 0},
        {Kind::StaticText, "StaticText6", "GroupBox4", {15, 96, 58, 17}, "Long Maxi", kLightGreen, kBoxed},
        {Kind::Edit, "EditLongMaxi", "GroupBox4", {79, 94, 110, 21}, "8,1759302", clWindow, 0},
        {Kind::StaticText, "StaticText5", "GroupBox4", {16, 128, 58, 17}, "Long Mini", kLightGreen, kBoxed},
        {Kind::Edit, "EditLongMini", "GroupBox4", {79, 126, 110, 21}, "-4,483333", clWindow, 0},
    };
    // Runs on through both loops, so the first latitude box is Panel1 (top 437), the last Panel20
    // (top 25), and the longitude boxes continue with Panel21. Panel34 to Panel36 are already
    // taken by rows above, so a further top would produce a duplicate name.
    int n = 0;
    for (int top : kLatitudeTops)
        rows.push_back({Kind::Edit, "Panel" + std::to_string(++n), "GroupBox2", {10, top, 150, 21}, "", clWindow,
                        kNoTabStop});
    for (int top : kLongitudeTops)
        rows.push_back({Kind::Edit, "Panel" + std::to_string(++n), "GroupBox1", {11, top, 150, 21}, "", clWindow,
                        kNoTabStop});

    // The store has to come before the skin data, whose content step looks it up by name.
    rows.push_back({Kind::SkinStore, "SkinStore1", nullptr, {}, "", clBtnFace, 0, {"SkinItem0"}});
    rows.push_back({Kind::SkinData, "SkinData1", nullptr, {}, "", clBtnFace, 0, {}, 0, nullptr, "SkinStore1"});
    return rows;
}

// The component of a row with the settings of its kind; input controls are
// tab stops unless the row says otherwise.
tk::TComponent* Create(const LayoutRow& row, tk::TForm& form) {
    // Input controls leave the switch through break, to have their tab stop set in one place; the
    // other kinds return directly. Every component gets the form as owner, which lets
    // FindComponent reach even those that have no parent, such as the skin store.
    tk::TControl* input = nullptr;
    switch (row.kind) {
    case Kind::SkinData: return new tk::TSkinData(&form, row.name);
    case Kind::SkinStore: return new tk::TSkinStore(&form, row.name);
    case Kind::PageControl: input = new tk::TPageControl(&form, row.name); break;
    case Kind::TabSheet: {
        auto* sheet = new tk::TTabSheet(&form, row.name);
        // A page with kTabHidden still exists with all its controls, so the bounds and threshold
        // boxes on TabSheet4 can be bound and used although no tab leads there.
        sheet->TabVisible = !(row.look & kTabHidden);
        return sheet;
    }
    case Kind::Panel: {
        auto* panel = new tk::TPanel(&form, row.name);
        panel->BevelOuter = row.look & kNoBevel ? tk::TBevel::None : tk::TBevel::Raised;
        return panel;
    }
    case Kind::Shape: return new tk::TShape(&form, row.name);
    case Kind::StaticText: {
        auto* text = new tk::TStaticText(&form, row.name);
        // The sunken border wins where a row sets both border flags.
        text->BorderStyle = row.look & kSunkenBorder   ? tk::TBorder::Sunken
                            : row.look & kSingleBorder ? tk::TBorder::Single
                                                       : tk::TBorder::None;
        text->Centred = row.look & kCentred;
        return text;
    }
    case Kind::Edit: input = new tk::TEdit(&form, row.name); break;
    case Kind::Memo: {
        auto* memo = new tk::TMemo(&form, row.name);
        memo->BothScrollBars = row.look & kBothScrollBars;
        memo->Centred = row.look & kCentred;
        input = memo;
        break;
    }
    case Kind::ComboBox: {
        auto* list = new tk::TComboBox(&form, row.name);
        list->DropDownCount = row.dropDownCount;
        input = list;
        break;
    }
    case Kind::Button: input = new tk::TButton(&form, row.name); break;
    case Kind::GroupBox: return new tk::TGroupBox(&form, row.name);
    case Kind::Image: return new tk::TImage(&form, row.name);
    case Kind::ProgressBar: return new tk::TProgressBar(&form, row.name);
    case Kind::WebBrowser: return new tk::TWebBrowser(&form, row.name);
    case Kind::ShellComboBox: return new tk::TShellComboBox(&form, row.name);
    case Kind::ShellTreeView: return new tk::TShellTreeView(&form, row.name);
    }
    // Input is still null only when no case matched, as with a kind added to the enumeration but
    // not to the switch.
    if (!input) throw std::logic_error("unknown component kind of " + row.name);
    // The threshold boxes are the rows that opt out, which keeps 33 of them out of the Tab order.
    input->TabStop = !(row.look & kNoTabStop);
    return input;
}

// What a component holds besides its text: a memo's lines, a list's items,
// an image's picture, a skin's store and the store's skins.
void LoadContent(tk::TComponent& c, const LayoutRow& row, const tk::TForm& form) {
    // The tests go by the component's type, not by row.kind; a component that matches none of them
    // is left as it is.
    if (auto* store = dynamic_cast<tk::TSkinStore*>(&c)) store->Items = row.lines;
    if (auto* skin = dynamic_cast<tk::TSkinData*>(&c)) {
        // The cast gives null both for an unknown name and for a component that is not a store, so
        // the check below covers either mistake.
        skin->SkinStore = dynamic_cast<tk::TSkinStore*>(form.FindComponent(row.store));
        if (!skin->SkinStore) throw std::logic_error("no skin store for " + row.name);
    }
    if (auto* memo = dynamic_cast<tk::TMemo*>(&c))
        for (const tk::String& line : row.lines) memo->Add(line);
    if (auto* list = dynamic_cast<tk::TComboBox*>(&c)) {
        // The items go in before the index, which refers to them. TForm1 attaches OnChange only
        // after the layout is built, so this first selection does not run ComboBoxQuendralChange.
        list->SetItems(row.lines);
        // A list opens on its first item.
        list->SetItemIndex(0);
    }
    if (auto* image = dynamic_cast<tk::TImage*>(&c)) {
        // The picture is decoration: a library built without it shows none.
        if (auto bytes = tk::CurrentPlatform().Resources->Data(row.picture)) image->LoadJpeg(*bytes);
    }
}

// The first matching flag wins, in the order top, bottom, client. Without one the control keeps
// the place given in its row.
tk::TAlign AlignOf(unsigned look) {
    if (look & kAlignTop) return tk::TAlign::Top;
    if (look & kAlignBottom) return tk::TAlign::Bottom;
    if (look & kAlignClient) return tk::TAlign::Client;
    return tk::TAlign::None;
}

void ApplyLook(tk::TControl& c, const LayoutRow& row) {
    c.Align = AlignOf(row.look);
    c.KeepCentred = row.look & kKeepCentred;
    c.AnchorRight = row.look & kAnchorRight;
    c.Color = row.color;
    // Font and cursor are touched only when a flag asks for it, so other rows keep what the
    // component was created with. The Arial block comes after the desktop colour, so its own
    // colour prevails if a row sets both.
    if (row.look & kBold) c.Font.Bold = true;
    if (row.look & kDesktopFont) c.Font.Color = tk::clDesktop;
    if (row.look & kArialFont) {
        c.Font.Name = "Arial";
        c.Font.Height = 14;
        c.Font.CellHeight = true;
        c.Font.Color = tk::clBtnText;
    }
    if (row.look & kHand) c.Cursor = tk::crHandPoint;
    // Hides PanelSelectDossier, for one, which shares its left, top and width with
    // PanelChangeDossier, so only the latter shows there at the start.
    if (row.look & kHidden) c.SetVisible(false);
}

}  // namespace

// Built on the first call and kept, so the references handed out stay valid for later windows too.
const std::vector<LayoutRow>& LayoutRows() {
    static const std::vector<LayoutRow> rows = MakeRows();
    return rows;
}

void BuildLayout(tk::TForm& form) {
    for (const LayoutRow& row : LayoutRows()) {
        tk::TComponent* component = Create(row, form);
        auto* c = dynamic_cast<tk::TControl*>(component);
        // A component that is not a control, such as a skin store, has no parent, look or bounds;
        // it only receives its content.
        if (!c) {
            LoadContent(*component, row, form);
            continue;
        }
        // Only a row with a null parent, such as Classeur, goes straight onto the form. A name
        // that is not found, or whose component cannot hold children, gives null and ends in the
        // exception below.
        auto* parent = row.parent ? dynamic_cast<tk::TWinControl*>(form.FindComponent(row.parent))
                                  : static_cast<tk::TWinControl*>(&form);
        if (!parent) throw std::logic_error("no parent for " + row.name);
        c->SetParent(parent);
        ApplyLook(*c, row);
        // Text comes before content: a memo's row has an empty text, which could wipe its lines if
        // it were set after them.
        c->SetText(row.text);
        LoadContent(*c, row, form);
        // Comes last, so that whatever the placement derives from parent, alignment, centring or
        // anchoring already sees the row's values.
        c->SetDesignBounds(row.place);
    }
    // Only the active page is shown.
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* pages = dynamic_cast<tk::TPageControl*>(form.Components(i)))
            for (int p = 0; p < pages->PageCount(); ++p) pages->Pages(p)->SetVisible(p == pages->ActivePageIndex());
}

}  // namespace quendral
