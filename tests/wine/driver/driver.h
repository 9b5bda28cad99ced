// Drives the plug-in the way its host and its user do: loads the library by
// name, runs InitStartDll on the calling thread, and works the real window
// from a second thread through the controls' "ComponentName" property.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace wt {

constexpr const wchar_t* kCaption = L"Cartes de Quendral BNF/Gallica";

class Driver;

class Plugin {
public:
    Plugin();
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    HMODULE Module() const { return module_; }
    const char* (*InitTitreDll)() = nullptr;
    void (*InitStartDll)() = nullptr;
    int (*RetourDll)() = nullptr;

    // How long the window may take to show and take its first message.
    DWORD windowTimeoutMs = 20000;

    struct Report {
        bool windowShown = false;
        // No window came and the call did not return: a quit request ended it.
        bool stuck = false;
        // Boxes still open when the script ended, answered then.
        std::vector<std::string> unexpectedBoxes;
    };
    // Runs InitStartDll here while the script works the window from another
    // thread; the window is closed (WM_CLOSE posted) when the script ends.
    Report Run(const std::function<void(Driver&)>& script);

private:
    HMODULE module_;
};

class Driver {
public:
    explicit Driver(DWORD windowThread);
    ~Driver();

    // The plug-in's window, once it is shown; nullptr after the time-out.
    HWND WaitForWindow(DWORD timeoutMs = 20000);
    HWND Window() const { return window_; }

    // The window of the named component, or nullptr.
    HWND Control(const std::string& name) const;
    // Place and size relative to the parent's client area.
    RECT PlaceInParent(HWND control) const;

    std::string Text(const std::string& name) const;
    // The user's actions, posted to the window's thread, then waited for.
    void Click(const std::string& name);
    void ClickAt(HWND control, int x, int y, bool right = false);
    // The tab of the page control "Classeur" clicked.
    void OpenTab(int tab);
    void Type(const std::string& name, const std::string& text);
    void Post(HWND window, UINT msg, WPARAM wp = 0, LPARAM lp = 0);
    void CloseWindow();
    // Gives the control the keyboard focus, from the window's own thread.
    void Focus(HWND control);
    // The window that holds the keyboard focus on the window's thread.
    HWND Focused() const;
    // Presses the keys together on the keyboard, into the window made the
    // foreground one: down in order, up in the reverse order, so that
    // {VK_SHIFT, VK_TAB} is Shift+Tab. Returns once the window's thread has
    // handled them; false when it did not take them in time.
    bool Press(const std::vector<WORD>& keys);

    // Waits until the window's thread has handled everything posted so far
    // (or sits in a message box's loop), ten seconds at most unless told.
    void Sync(DWORD timeoutMs = 10000);

    // The text of the next error box shown on the window's thread, pressing
    // its OK button; empty after the time-out.
    std::string AnswerBox(DWORD timeoutMs = 10000);
    // An error box open right now, or nullptr.
    HWND OpenBox() const;

private:
    DWORD thread_;
    HWND window_ = nullptr;
    HHOOK hook_ = nullptr;
};

// Runs the action on the thread of the window, between two of its messages.
void OnWindowThread(HWND window, const std::function<void()>& action);

// Runs the window under the test, failing the test when it does not show
// or leaves an error box nobody asked for.
void RunWindow(Plugin& plugin, const std::function<void(Driver&)>& script);

// The component name carried by a window, or "".
std::string ComponentName(HWND window);
// The tools of the tooltip controls of the window's thread: each tool's
// window with its text.
std::vector<std::pair<HWND, std::wstring>> Tooltips(HWND window);
// Wide text of a Windows-1252 string, and back, as the library converts:
// a character that Windows-1252 lacks becomes "?".
std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

}  // namespace wt
