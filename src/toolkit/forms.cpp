#include "forms.h"

#include "platform.h"

#include <functional>

namespace tk {

namespace {

// Made when the library loads, so that reporting them needs no memory.
const String kUnknownError = "Exception inconnue.";
const String kOutOfMemory = "Mémoire insuffisante.";

}  // namespace

TForm::TForm(TComponent* owner, String name) : TWinControl(owner, std::move(name)) {}

TForm::~TForm() {
    // Windows go first, so no window outlives its control: the form's takes
    // its children's with it at once, far quicker than one by one.
    DetachPeer();
    for (TControl* c : AllControls()) c->DetachPeer();
    // The components go while the form is still whole.
    DestroyComponents();
}

void TForm::SetClientSize(int width, int height) {
    if (DesignBounds().Width == 0) SetDesignBounds({0, 0, width, height});
    SetBounds({Left(), Top(), width, height});
}

void TForm::RunCreateHandler() {
    Application().Guarded([this] {
        if (OnCreate) OnCreate(this);
    });
}

void TForm::HandleNeeded() {
    if (!Peer()) CurrentPlatform().Windowing->CreateWindows(*this);
}

int TForm::ShowModal() {
    modalResult_ = mrNone;
    HandleNeeded();
    CurrentPlatform().Windowing->RunModalLoop(*this);
    return modalResult_;
}

std::vector<TControl*> TForm::AllControls() const {
    std::vector<TControl*> out;
    std::function<void(const TWinControl&)> walk = [&](const TWinControl& w) {
        for (TControl* c : w.Controls()) {
            out.push_back(c);
            if (auto* child = dynamic_cast<TWinControl*>(c)) walk(*child);
        }
    };
    walk(*this);
    return out;
}

TApplication& Application() {
    static TApplication app;
    return app;
}

String ErrorBoxText(const String& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

void TApplication::ShowCurrentException() const noexcept {
    IWindowing& windowing = *CurrentPlatform().Windowing;
    try {
        try {
            throw;
        } catch (const std::exception& e) {
            windowing.ShowErrorBox(ErrorBoxText(e.what()), Title);
        } catch (...) {
            windowing.ShowErrorBox(kUnknownError, Title);
        }
    } catch (...) {
        try {
            windowing.ShowErrorBox(kOutOfMemory, Title);
        } catch (...) {
            // Not even the fixed text could be shown: the error goes unreported.
        }
    }
}

void TScreen::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    CurrentPlatform().Windowing->SetScreenCursor(cursor);
}

TScreen& Screen() {
    static TScreen screen;
    return screen;
}

Platform& CurrentPlatform() {
    static Platform platform;
    return platform;
}

}  // namespace tk
