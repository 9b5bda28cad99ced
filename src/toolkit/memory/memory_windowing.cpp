/*
 * Runs the test's script in place of a modal loop, and records error boxes once the preset
 * failures are used up.
 */
#include "memory_windowing.h"

#include <new>

namespace tk {

void MemoryWindowing::RunModalLoop(TForm& form) {
    if (User) User(form);
    if (form.ModalResult() == mrNone) form.Close();
}

void MemoryWindowing::ShowErrorBox(const String& text, const String&) {
    if (FailingBoxes > 0) {
        --FailingBoxes;
        throw std::bad_alloc();
    }
    ErrorBoxes.push_back(text);
}

}  // namespace tk
