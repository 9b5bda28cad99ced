// Base of the Win32 peers: one window per control, carrying its component
// name in the "ComponentName" property, subclassed so that notifications
// from standard controls reach the peer of the control that sent them.
#pragma once

#include "toolkit/controls.h"

#include <windows.h>

namespace tk::win32 {

class WindowPeer : public IControlPeer {
public:
    // A window the system refused (nullptr) throws.
    WindowPeer(TControl& control, HWND window);
    ~WindowPeer() override;

    HWND Window() const { return window_; }
    TControl& Control() const { return control_; }
    void Changed(Change what) override;

    // Messages a parent passes on to the child that sent them.
    virtual bool OnCommand(WORD /*code*/) { return false; }
    virtual bool OnNotify(NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
    // Background and text colours of a standard child control.
    virtual HBRUSH OnCtlColor(HDC dc);
    // Own messages; return true when handled.
    virtual bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

    static WindowPeer* FromWindow(HWND window);
    // Parent window for a child control's window.
    static HWND ParentWindow(const TControl& control);

protected:
    HBRUSH BackgroundBrush();

private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);

    TControl& control_;
    HWND window_;
    ATOM nameAtom_;
    WNDPROC previous_ = nullptr;  // the class's procedure, which ours goes before
    HBRUSH brush_ = nullptr;
    TColor brushColor_ = 0;
};

// System colour or RGB value of a toolkit colour.
COLORREF ToColorRef(TColor color);
// Shared font object for a toolkit font, deleted when the library unloads.
HFONT FontHandle(const TFont& font);
// Draws the columns [left, left + width) of a toolkit bitmap at (x, y), opaque.
void DrawBitmap(HDC dc, const TBitmap& bitmap, int left, int width, int x, int y);
// The library's module handle.
HINSTANCE ModuleInstance();
// Registers a window class of our own, once, until the library unloads;
// returns its name.
const wchar_t* OwnClass(const wchar_t* name, UINT style = CS_HREDRAW | CS_VREDRAW);
// Creates the window of a control inside its parent's window.
HWND CreateChild(const TControl& control, const wchar_t* className, DWORD style, DWORD exStyle = 0);
// Wide text of an 8-bit Windows-1252 string, and back. A character that
// Windows-1252 lacks becomes "?", never a look-alike, which could name
// another file; `exact`, when asked for, tells whether none did.
std::wstring Widen(const String& text);
String Narrow(const std::wstring& text, bool* exact = nullptr);

}  // namespace tk::win32
