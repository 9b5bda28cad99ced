#include "memory_windowing.h"

namespace tk {

void MemoryWindowing::RunModalLoop(TForm& form) {
    if (User) User(form);
    if (form.ModalResult() == mrNone) form.Close();
}

void MemoryWindowing::ShowErrorBox(const String& text, const String&) { ErrorBoxes.push_back(text); }

}  // namespace tk
