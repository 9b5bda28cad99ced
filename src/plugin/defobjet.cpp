#include "defobjet.h"

#include "fpu_scope.h"
#include "unit1.h"

namespace {

const char kTitle[] = "Quendralscope";

// One life of the window: created with its layout and creation handler,
// shown modally, destroyed. An error that ends the run is reported here,
// since nothing may cross the library's boundary.
void RunWindow() {
    auto* form = new quendral::TForm1(&tk::Application());
    form->RunCreateHandler();
    // An error of the modal display leaves the hidden window to the
    // application object, which frees it when the library unloads.
    form->ShowModal();
    delete form;
}

}  // namespace

extern "C" const char* InitTitreDll() { return kTitle; }

extern "C" void InitStartDll() {
    quendral::FpuScope fpu;
    tk::Application().Guarded(RunWindow);
}

extern "C" int RetourDll() { return -1; }
