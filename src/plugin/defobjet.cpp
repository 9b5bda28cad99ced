#include "defobjet.h"

#include "fpu_scope.h"
#include "unit1.h"

#include <atomic>
#include <memory>

namespace {

const char kTitle[] = "Quendralscope";

// Set while a window runs. The module state, the application's forms and
// the shared fonts belong to that run's thread and are not guarded.
std::atomic<bool> running{false};

// One life of the window: created with its layout and creation handler,
// shown modally, destroyed. An error that ends the run is reported here,
// since nothing may cross the library's boundary.
void RunWindow() {
    // An error while the window is built ends the run with no window left.
    auto form = std::make_unique<quendral::TForm1>(&tk::Application());
    form->RunCreateHandler();
    form->HandleNeeded();
    // An error of the modal display leaves the hidden window to the
    // application object, which frees it when the library unloads.
    quendral::TForm1* shown = form.release();
    shown->ShowModal();
    delete shown;
}

}  // namespace

extern "C" const char* InitTitreDll() { return kTitle; }

// A call while a window is open, from another thread or from a message of
// the window's own loop, returns at once.
extern "C" void InitStartDll() {
    if (running.exchange(true)) return;
    {
        quendral::FpuScope fpu;
        tk::Application().Guarded(RunWindow);
    }
    running = false;
}

extern "C" int RetourDll() { return -1; }
