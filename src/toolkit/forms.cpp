#include "forms.h"

#include "platform.h"

#include <functional>

namespace tk {

TForm::TForm(TComponent* owner, String name) : TWinControl(owner, std::move(name)) {}

TForm::~TForm() {
    // Windows go first, children before parents, so no window outlives its control.
    std::vector<TControl*> all = AllControls();
    for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)->DetachPeer();
    DetachPeer();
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

int TForm::ShowModal() {
    modalResult_ = mrNone;
    IWindowing& w = *CurrentPlatform().Windowing;
    if (!Peer()) w.CreateWindows(*this);
    w.RunModalLoop(*this);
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

void TApplication::ShowException(const std::exception& e) const {
    CurrentPlatform().Windowing->ShowErrorBox(ErrorBoxText(e.what()), Title);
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
