// The sheet grid: one picture button per sheet, laid out like the map.
#pragma once

#include "toolkit/forms.h"

namespace quendral {

// Creates the 181 sheet buttons, owned by the form and placed on the panel,
// each with its glyph from the resources; the button of sheet 1 is pressed.
void BuildSheetButtons(tk::TForm& form, tk::TPanel& panel35);

}  // namespace quendral
