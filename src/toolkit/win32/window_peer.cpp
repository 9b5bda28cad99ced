#include "window_peer.h"

#include "core/errors.h"
#include "toolkit/forms.h"

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace tk::win32 {

namespace {

// The "ComponentName" property, named by a global atom held while the
// library is loaded: a property named by a text holds a reference to it
// that only the property's removal drops, and windows go without removing
// theirs, one call to the system fewer each.
const wchar_t* NameProperty() {
    static const struct Atom {
        ATOM atom = GlobalAddAtomW(L"ComponentName");
        ~Atom() { GlobalDeleteAtom(atom); }
    } property;
    return MAKEINTATOM(property.atom);
}

// The form's tab order: every window before its children, the children
// only of control parents, in their z-order; a window is a stop when it
// takes Tab and the user can reach it (shown and enabled, its parents too).
class TabOrder {
public:
    explicit TabOrder(HWND form) { Collect(form, true); }

    bool IsStop(HWND window) const {
        for (const Entry& e : windows_)
            if (e.window == window) return e.stop;
        return false;
    }

    // The stop after (or before) the control the window belongs to, going
    // round; nullptr when there is none.
    HWND Next(HWND from, bool previous) const {
        const std::size_t n = windows_.size();
        const HWND control = ControlOf(from);
        std::size_t start = previous ? 0 : n - 1;  // not in the order: from either end
        for (std::size_t i = 0; i < n; ++i)
            if (windows_[i].window == control) start = i;
        for (std::size_t step = 1; step <= n; ++step) {
            const Entry& e = windows_[(start + (previous ? n - step : step)) % n];
            if (e.stop) return e.window;
        }
        return nullptr;
    }

private:
    struct Entry {
        HWND window;
        bool stop;
    };

    void Collect(HWND parent, bool reachable) {
        for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
            const LONG style = GetWindowLongW(w, GWL_STYLE);
            const bool shown = reachable && (style & WS_VISIBLE) && !(style & WS_DISABLED);
            windows_.push_back({w, shown && (style & WS_TABSTOP)});
            if (GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) Collect(w, shown);
        }
    }

    // The inner windows of a control (a list's text field) stand for the control.
    static HWND ControlOf(HWND window) {
        for (HWND parent; window && (parent = GetParent(window)) &&
                          !(GetWindowLongW(parent, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);)
            window = parent;
        return window;
    }

    std::vector<Entry> windows_;
};

// As the dialog manager gives the focus: an edit box's text all selected.
void GiveFocus(HWND control) {
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(control, EM_SETSEL, 0, -1);
    SetFocus(control);
}

// The fonts and window classes that the windows share: made as the first
// window needs them and released when the library unloads, after the
// application object has freed its last window.
class SharedObjects {
public:
    SharedObjects() = default;
    ~SharedObjects() {
        for (const auto& font : fonts) DeleteObject(font.second);
        for (const std::wstring& name : classes) UnregisterClassW(name.c_str(), ModuleInstance());
    }
    SharedObjects(const SharedObjects&) = delete;
    SharedObjects& operator=(const SharedObjects&) = delete;

    std::map<std::tuple<String, int, bool, bool>, HFONT> fonts;
    std::vector<std::wstring> classes;
};

SharedObjects shared;

// The control's window, or the system's refusal as an error.
HWND Created(HWND window, const TControl& control) {
    if (!window) throw core::Exception("Impossible de créer la fenêtre " + control.Name());
    return window;
}


// The peers of the windows that stand, by window. A peer is looked for at
// every message, and asking the system for it (a window property, a
// subclass's data) can cost a trip to another process: under Wine, to its
// server.
std::unordered_map<HWND, WindowPeer*>& Peers() {
    static std::unordered_map<HWND, WindowPeer*> peers;
    return peers;
}

}  // namespace

WindowPeer::WindowPeer(TControl& control, HWND window)
    : control_(control),
      window_(Created(window, control)),
      nameAtom_(GlobalAddAtomW(Widen(control.Name()).c_str())) {
    SetPropW(window_, NameProperty(), reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(nameAtom_)));
    Peers()[window_] = this;
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowPeer::WindowProc)));
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(control.Font)), FALSE);
}

WindowPeer::~WindowPeer() {
    if (window_) DestroyWindow(window_);
    if (brush_) DeleteObject(brush_);
}

WindowPeer* WindowPeer::FromWindow(HWND window) {
    const auto found = Peers().find(window);
    return found != Peers().end() ? found->second : nullptr;
}

HWND WindowPeer::ParentWindow(const TControl& control) {
    if (!control.Parent()) return nullptr;
    auto* peer = dynamic_cast<WindowPeer*>(control.Parent()->Peer());
    return peer ? peer->Window() : nullptr;
}

void WindowPeer::Changed(Change what) {
    const TControl& c = control_;
    switch (what) {
    case Change::Text: SetWindowTextW(window_, Widen(c.Text()).c_str()); break;
    case Change::Bounds: MoveWindow(window_, c.Left(), c.Top(), c.Width(), c.Height(), TRUE); break;
    case Change::Visible: {
        ShowWindow(window_, c.Visible() ? SW_SHOWNA : SW_HIDE);
        // The focus does not stay out of sight: it goes on as Tab would take it.
        const HWND focus = GetFocus();
        if (!c.Visible() && (focus == window_ || IsChild(window_, focus)))
            if (HWND next = TabOrder(GetAncestor(window_, GA_ROOT)).Next(window_, false)) GiveFocus(next);
        break;
    }
    case Change::Look:
        SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(c.Font)), FALSE);
        InvalidateRect(window_, nullptr, TRUE);
        break;
    default: InvalidateRect(window_, nullptr, TRUE); break;
    }
}

HBRUSH WindowPeer::BackgroundBrush() {
    if (!brush_ || brushColor_ != control_.Color) {
        if (brush_) DeleteObject(brush_);
        brush_ = CreateSolidBrush(ToColorRef(control_.Color));
        brushColor_ = control_.Color;
    }
    return brush_;
}

HBRUSH WindowPeer::OnCtlColor(HDC dc) {
    SetTextColor(dc, ToColorRef(control_.Font.Color));
    SetBkColor(dc, ToColorRef(control_.Color));
    return BackgroundBrush();
}

bool WindowPeer::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

// The peer is known before this procedure takes the window's messages and
// is forgotten with the last of them.
LRESULT CALLBACK WindowPeer::WindowProc(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
    WindowPeer* peer = FromWindow(window);
    if (msg == WM_NCDESTROY) {
        GlobalDeleteAtom(peer->nameAtom_);
        Peers().erase(window);
        peer->window_ = nullptr;
        return CallWindowProcW(peer->previous_, window, msg, wp, lp);
    }
    return peer->Handle(msg, wp, lp);
}

LRESULT WindowPeer::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    bool handled = false;
    // No error of the window's handlers may leave a window procedure.
    Application().Guarded([&] {
        switch (msg) {
        case WM_NEXTDLGCTL: {
            // For the form as a whole, as a dialog moves its focus; a control
            // named by the dialog manager (the arrow keys' next in a group)
            // gets it only when Tab could take it there.
            const TabOrder order(GetAncestor(window_, GA_ROOT));
            const HWND next = LOWORD(lp) ? reinterpret_cast<HWND>(wp) : order.Next(GetFocus(), wp != 0);
            if (next && order.IsStop(next)) GiveFocus(next);
            handled = true;
            break;
        }
        case WM_CLOSE:
            // Only the form closes; a control's request to its parent (a
            // multi-line edit's Escape) takes nothing away.
            handled = (GetWindowLongW(window_, GWL_STYLE) & WS_CHILD) != 0;
            break;
        case WM_COMMAND:
            if (lp)
                if (WindowPeer* child = FromWindow(reinterpret_cast<HWND>(lp))) handled = child->OnCommand(HIWORD(wp));
            break;
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lp);
            if (WindowPeer* child = FromWindow(header->hwndFrom)) handled = child->OnNotify(*header, result);
            break;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
            if (WindowPeer* child = FromWindow(reinterpret_cast<HWND>(lp))) {
                result = reinterpret_cast<LRESULT>(child->OnCtlColor(reinterpret_cast<HDC>(wp)));
                handled = true;
            }
            break;
        case WM_SETCURSOR:
            if (reinterpret_cast<HWND>(wp) == window_ && LOWORD(lp) == HTCLIENT) {
                const TCursor cursor = Screen().Cursor() != crDefault ? Screen().Cursor() : control_.Cursor;
                if (cursor == crHandPoint) {
                    SetCursor(LoadCursorW(nullptr, IDC_HAND));
                    result = TRUE;
                    handled = true;
                }
            }
            break;
        default: break;
        }
        if (!handled) handled = OnMessage(msg, wp, lp, result);
    });
    return handled ? result : CallWindowProcW(previous_, window_, msg, wp, lp);
}

COLORREF ToColorRef(TColor color) {
    if (color & clSystemFlag) return GetSysColor(static_cast<int>(color & ~clSystemFlag));
    return static_cast<COLORREF>(color);
}

HFONT FontHandle(const TFont& font) {
    auto [it, added] = shared.fonts.emplace(std::make_tuple(font.Name, font.Height, font.CellHeight, font.Bold), nullptr);
    if (!added) return it->second;
    // A positive height asks for the cell, a negative one for the characters.
    const int height = font.CellHeight ? font.Height : -font.Height;
    it->second = CreateFontW(height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             Widen(font.Name).c_str());
    return it->second;
}

void DrawBitmap(HDC dc, const TBitmap& bitmap, int left, int width, int x, int y) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitmap.Width;
    info.bmiHeader.biHeight = -bitmap.Height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    StretchDIBits(dc, x, y, width, bitmap.Height, left, 0, width, bitmap.Height, bitmap.Bgra.data(), &info,
                  DIB_RGB_COLORS, SRCCOPY);
}

HINSTANCE ModuleInstance() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ModuleInstance), &module);
    return module;
}

const wchar_t* OwnClass(const wchar_t* name, UINT style) {
    WNDCLASSEXW wc{};
    if (!GetClassInfoExW(ModuleInstance(), name, &wc)) {
        wc.cbSize = sizeof wc;
        wc.style = style;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = ModuleInstance();
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = name;
        // Kept before it is registered, so that no class escapes the unload.
        shared.classes.emplace_back(name);
        RegisterClassExW(&wc);
    }
    return name;
}

HWND CreateChild(const TControl& c, const wchar_t* className, DWORD style, DWORD exStyle) {
    style |= WS_CHILD | WS_CLIPSIBLINGS | (c.Visible() ? WS_VISIBLE : 0) | (c.TabStop ? WS_TABSTOP : 0);
    return CreateWindowExW(exStyle, className, Widen(c.Text()).c_str(), style, c.Left(), c.Top(), c.Width(),
                           c.Height(), WindowPeer::ParentWindow(c), nullptr, ModuleInstance(), nullptr);
}

std::wstring Widen(const String& text) {
    if (text.empty()) return {};
    int n = MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

String Narrow(const std::wstring& text, bool* exact) {
    if (exact) *exact = true;
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int n = WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, text.data(), size, nullptr, 0, "?", nullptr);
    String out(static_cast<std::size_t>(n), '\0');
    BOOL replaced = FALSE;
    WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, text.data(), size, out.data(), n, "?", &replaced);
    if (exact) *exact = !replaced;
    return out;
}

}  // namespace tk::win32
