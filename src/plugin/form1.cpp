#include "unit1.h"

#include "layout.h"
#include "sheet_grid.h"

#include <stdexcept>

namespace quendral {

ModuleState Unit1;

template <class T>
T* TForm1::Find(const String& name) const {
    T* c = dynamic_cast<T*>(FindComponent(name));
    if (!c) throw std::logic_error("layout has no " + name);
    return c;
}

TForm1::TForm1(tk::TComponent* owner) : tk::TForm(owner, "Form1") {
    SetText("Cartes de Quendral BNF/Gallica");
    SetClientSize(742, 551);
    BuildLayout(*this);
    BuildSheetButtons(*this, *Find<tk::TPanel>("Panel35"));

    Classeur = Find<tk::TPageControl>("Classeur");
    TabSheet1 = Classeur->Pages(0);
    TabSheet2 = Classeur->Pages(1);
    TabSheet3 = Classeur->Pages(2);
    TabSheet4 = Classeur->Pages(3);
    BtClose = Find<tk::TButton>("BtClose");

    OnCreate = [this](tk::TComponent* s) { FormCreate(s); };
    BtClose->OnClick = [this](tk::TComponent* s) { BtCloseClick(s); };
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* sheet = dynamic_cast<tk::TSpeedButton*>(Components(i)))
            sheet->OnClick = [this](tk::TComponent* s) { s1Click(s); };
}

void TForm1::EditLatChange(tk::TComponent*) {
    PanelVille->SetCaption("");
    PanelNo->SetCaption("");
}

void TForm1::EditLongChange(tk::TComponent*) {
    PanelVille->SetCaption("");
    PanelNo->SetCaption("");
}

void TForm1::BtCloseClick(tk::TComponent*) { Close(); }

}  // namespace quendral
