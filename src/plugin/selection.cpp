// Selection of a sheet on the sheet grid or in the sheet list.
#include "unit1.h"

#include "core/convert.h"

namespace quendral {

namespace {
// Far wider than a button's face: it pushes the glyph of the selected sheet aside.
const String kSelectedCaption(28, ' ');
}  // namespace

String SheetTitle(const String& sheet) { return "Carte de Quendral n° " + sheet; }

void TForm1::HighlightSheetButton() {
    const String name = "s" + Unit1.CurrentSheet;
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* button = dynamic_cast<tk::TSpeedButton*>(Components(i));
        if (!button) continue;
        button->SetCaption("");
        // Nothing releases a button: with no match the pressed one stays so.
        if (button->Name() == name) {
            button->SetCaption(kSelectedCaption);
            button->SetDown(true);
        }
    }
}

void TForm1::s1Click(tk::TComponent* sender) {
    Unit1.CurrentSheet = sender->Name().substr(1, 3);
    TextTitre->SetCaption(SheetTitle(Unit1.CurrentSheet));
    ComboBoxQuendral->SetItemIndex(core::StrToInt(Unit1.CurrentSheet) - 1);
    HighlightSheetButton();
}

void TForm1::ComboBoxQuendralChange(tk::TComponent*) {
    // An edit of the text that matches no item keeps the current sheet.
    if (ComboBoxQuendral->ItemIndex() < 0) return;
    Unit1.CurrentSheet = core::IntToStr(ComboBoxQuendral->ItemIndex() + 1);
    HighlightSheetButton();
    TextTitre->SetCaption(SheetTitle(Unit1.CurrentSheet));
    ComboBoxQuendral->SetItemIndex(core::StrToInt(Unit1.CurrentSheet) - 1);
}

}  // namespace quendral
