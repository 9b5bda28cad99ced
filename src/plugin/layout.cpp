#include "layout.h"

#include "toolkit/forms.h"

#include <stdexcept>

namespace quendral {

using tk::TAlign;
using tk::clBtnFace;

const std::vector<LayoutRow>& LayoutRows() {
    static const std::vector<LayoutRow> rows = {
        {Kind::PageControl, "Classeur", nullptr, {0, 0, 742, 551}, TAlign::Client, "", clBtnFace, 0},
        {Kind::TabSheet, "TabSheet1", "Classeur", {4, 24, 734, 523}, TAlign::Client, "Sélection", clBtnFace, 0},
        {Kind::TabSheet, "TabSheet2", "Classeur", {4, 24, 734, 523}, TAlign::Client, "Navigateur", clBtnFace, 0},
        {Kind::TabSheet, "TabSheet3", "Classeur", {4, 24, 734, 523}, TAlign::Client, "Dossier des cartes", clBtnFace, 0},
        {Kind::TabSheet, "TabSheet4", "Classeur", {4, 24, 734, 523}, TAlign::Client,
         "Estimation des limites des cartes", clBtnFace, kTabHidden},
        {Kind::Panel, "Panel35", "TabSheet1", {0, 0, 734, 523}, TAlign::None, "", clBtnFace, kNoBevel | kKeepCentred},
        {Kind::Panel, "Panel36", "Panel35", {520, 304, 204, 169}, TAlign::None, "", clBtnFace, 0},
        {Kind::Button, "BtClose", "Panel36", {27, 128, 151, 25}, TAlign::None, "Fermer", clBtnFace, kHand},
    };
    return rows;
}

namespace {

tk::TControl* Create(Kind kind, tk::TForm& form, const char* name) {
    switch (kind) {
    case Kind::PageControl: return new tk::TPageControl(&form, name);
    case Kind::TabSheet: return new tk::TTabSheet(&form, name);
    case Kind::Panel: return new tk::TPanel(&form, name);
    case Kind::Button: return new tk::TButton(&form, name);
    }
    throw std::logic_error("unknown component kind");
}

}  // namespace

void BuildLayout(tk::TForm& form) {
    for (const LayoutRow& row : LayoutRows()) {
        tk::TControl* c = Create(row.kind, form, row.name);
        auto* parent = row.parent ? dynamic_cast<tk::TWinControl*>(form.FindComponent(row.parent))
                                  : static_cast<tk::TWinControl*>(&form);
        if (!parent) throw std::logic_error(std::string("no parent for ") + row.name);
        c->SetParent(parent);
        c->Align = row.align;
        c->KeepCentred = row.look & kKeepCentred;
        c->Color = row.color;
        if (row.look & kHand) c->Cursor = tk::crHandPoint;
        if (row.look & kHidden) c->SetVisible(false);
        if (auto* sheet = dynamic_cast<tk::TTabSheet*>(c)) sheet->TabVisible = !(row.look & kTabHidden);
        if (auto* panel = dynamic_cast<tk::TPanel*>(c))
            panel->BevelOuter = row.look & kNoBevel ? tk::TBevel::None : tk::TBevel::Raised;
        c->SetText(row.text);
        c->SetDesignBounds(row.place);
    }
    // Only the active page is shown.
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* pages = dynamic_cast<tk::TPageControl*>(form.Components(i)))
            for (int p = 0; p < pages->PageCount(); ++p) pages->Pages(p)->SetVisible(p == pages->ActivePageIndex());
}

}  // namespace quendral
