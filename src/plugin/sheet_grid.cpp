/*
 * Turns each row of the sheet button table into a speed button on the panel, then presses the
 * first row's.
 */
#include "sheet_grid.h"

#include "core/sheet_buttons.h"
#include "toolkit/platform.h"

namespace quendral {

void BuildSheetButtons(tk::TForm& form, tk::TPanel& panel35) {
    tk::IResources& resources = *tk::CurrentPlatform().Resources;
    tk::TSpeedButton* first = nullptr;
    for (const core::SheetButtonEntry& entry : core::SheetButtons()) {
        // Selection relies on this name: a click on "s12" cuts out "12" as the current sheet.
        auto* button = new tk::TSpeedButton(&form, entry.name);
        button->SetParent(&panel35);
        button->SetDesignBounds({entry.rect.left, entry.rect.top, entry.rect.width, entry.rect.height});
        // The glyph resources are named as their buttons.
        button->Glyph = resources.Bitmap(entry.name);
        button->NumGlyphs = entry.imageCount;
        button->Hint = entry.hint;
        button->ShowHint = true;
        button->Flat = true;
        button->Transparent = false;
        // One shared group: pressing a button releases the one before.
        button->GroupIndex = 1;
        button->AllowAllUp = false;
        if (!first) first = button;
    }
    // Needs a table with at least one row.
    first->SetDown(true);
}

}  // namespace quendral
