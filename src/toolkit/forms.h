// Forms, the library's application object, the screen cursor and the
// error report.
#pragma once

#include "controls.h"

namespace tk {

constexpr int mrNone = 0;
constexpr int mrCancel = 2;

class TForm : public TWinControl {
public:
    TForm(TComponent* owner, String name);
    ~TForm() override;

    TNotifyEvent OnCreate;
    bool Maximised = false;
    // Sets the client size and places every control.
    void SetClientSize(int width, int height);
    // Creation handler, run once the layout is built; its error is reported
    // and creation goes on.
    void RunCreateHandler();
    // Creates the windows of the form and of its controls, once.
    void HandleNeeded();
    // Shows the window modally until it is closed; other windows of the
    // thread are disabled meanwhile, and enabled again however it ends.
    int ShowModal();
    // Asks the window to close, which ends its modal loop.
    void Close() { modalResult_ = mrCancel; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    // The user's resize (maximise, restore), as the back end reports it.
    void UserResize(int clientWidth, int clientHeight) { SetClientSize(clientWidth, clientHeight); }
    // Every control of the window, depth first, in creation order.
    std::vector<TControl*> AllControls() const;

private:
    int modalResult_ = mrNone;
};

// The library's own application object: it owns the forms it creates and
// frees any still left when the library unloads.
class TApplication : public TComponent {
public:
    TApplication() : TComponent(nullptr, "Application") {}
    String Title = "DLLQuendralscope";
    // Shows the error being handled in the platform's message box; when
    // there is no memory left to word it, a fixed text.
    void ShowCurrentException() const noexcept;
    // Runs an action of the window, reporting any error it raises.
    template <class F>
    void Guarded(F&& action) const noexcept {
        try {
            action();
        } catch (...) {
            ShowCurrentException();
        }
    }
};
TApplication& Application();

// Text of the error box: a full stop is added when the last character sorts
// after the full stop.
String ErrorBoxText(const String& message);

class TScreen {
public:
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

private:
    TCursor cursor_ = crDefault;
};
TScreen& Screen();

}  // namespace tk
