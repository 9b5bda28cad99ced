// The sheet locator: which sheet covers a latitude and a longitude.
#include "unit1.h"

#include "core/catalogue.h"
#include "core/convert.h"
#include "toolkit/platform.h"

namespace quendral {

namespace {

char DecimalSeparator() { return tk::CurrentPlatform().Regional->DecimalSeparator(); }

}  // namespace

void TForm1::ReadGridBounds() {
    const core::GridTexts texts{EditLatMini->Text(),  EditLatMaxi->Text(), EditLongMini->Text(),
                                EditLongMaxi->Text(), EditLat->Text(),     EditLong->Text()};
    core::ReadGridBounds(Unit1.GridBounds, texts, DecimalSeparator());
}

void TForm1::LocateSheet(long double latitude, long double longitude) {
    const core::Band band = core::LocateBand(Unit1.GridBounds, latitude, longitude);
    const auto thresholds = core::ThresholdTexts(Unit1.GridBounds, DecimalSeparator());
    for (std::size_t i = 0; i < thresholds.size(); ++i) Panels[i]->SetText(thresholds[i]);
    Unit1.CurrentSheet = core::SheetAtCell(band.row, band.column);
    PanelNo->SetCaption(" Carte estimée : n° " + Unit1.CurrentSheet);
    HighlightSheetButton();
    TextTitre->SetCaption(SheetTitle(Unit1.CurrentSheet));
    // No sheet for the place: the empty text fails here, after the captions.
    ComboBoxQuendral->SetItemIndex(core::StrToInt(Unit1.CurrentSheet) - 1);
}

void TForm1::BtSelectCarteClick(tk::TComponent*) {
    // Texts that are no numbers of the user's form skip the estimate silently.
    try {
        ReadGridBounds();
    } catch (...) {
        return;
    }
    LocateSheet(Unit1.GridBounds.CurrentLat, Unit1.GridBounds.CurrentLong);
}

}  // namespace quendral
