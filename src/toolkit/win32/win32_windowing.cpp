#include "win32_windowing.h"

#include "button.h"
#include "combo_box.h"
#include "containers.h"
#include "shell_combo_box.h"
#include "shell_tree_view.h"
#include "edit.h"
#include "group_box.h"
#include "image.h"
#include "memo.h"
#include "progress_bar.h"
#include "shape.h"
#include "static_text.h"
#include "web_browser_host.h"
#include "speed_button.h"

#include <commctrl.h>

#include <vector>

namespace tk::win32 {

namespace {

// Common controls version 6 through the library's own manifest, without
// touching the host's activation context.
class ActivationScope {
public:
    explicit ActivationScope(HANDLE context) { ActivateActCtx(context, &cookie_); }
    ~ActivationScope() { DeactivateActCtx(0, cookie_); }
    ActivationScope(const ActivationScope&) = delete;
    ActivationScope& operator=(const ActivationScope&) = delete;

private:
    ULONG_PTR cookie_ = 0;
};

std::unique_ptr<IControlPeer> CreatePeer(TControl& c) {
    if (auto* pages = dynamic_cast<TPageControl*>(&c)) return std::make_unique<PageControlPeer>(*pages);
    if (auto* sheet = dynamic_cast<TTabSheet*>(&c)) return std::make_unique<ContainerPeer>(*sheet, L"TTabSheet");
    if (auto* panel = dynamic_cast<TPanel*>(&c)) return std::make_unique<ContainerPeer>(*panel, L"TPanel");
    if (auto* button = dynamic_cast<TButton*>(&c)) return std::make_unique<ButtonPeer>(*button);
    if (auto* shape = dynamic_cast<TShape*>(&c)) return std::make_unique<ShapePeer>(*shape);
    if (auto* text = dynamic_cast<TStaticText*>(&c)) return std::make_unique<StaticTextPeer>(*text);
    if (auto* edit = dynamic_cast<TEdit*>(&c)) return std::make_unique<EditPeer>(*edit);
    if (auto* memo = dynamic_cast<TMemo*>(&c)) return std::make_unique<MemoPeer>(*memo);
    if (auto* list = dynamic_cast<TComboBox*>(&c)) return std::make_unique<ComboBoxPeer>(*list);
    if (auto* box = dynamic_cast<TGroupBox*>(&c)) return std::make_unique<GroupBoxPeer>(*box);
    if (auto* image = dynamic_cast<TImage*>(&c)) return std::make_unique<ImagePeer>(*image);
    if (auto* bar = dynamic_cast<TProgressBar*>(&c)) return std::make_unique<ProgressBarPeer>(*bar);
    if (auto* browser = dynamic_cast<TWebBrowser*>(&c)) return std::make_unique<WebBrowserPeer>(*browser);
    if (auto* speed = dynamic_cast<TSpeedButton*>(&c)) return std::make_unique<SpeedButtonPeer>(*speed);
    if (auto* tree = dynamic_cast<TShellTreeView*>(&c)) return std::make_unique<ShellTreeViewPeer>(*tree);
    if (auto* combo = dynamic_cast<TShellComboBox*>(&c)) return std::make_unique<ShellComboBoxPeer>(*combo);
    return nullptr;
}

// The other windows of the thread disabled while the form runs modally.
// However the run ends, an error included, they are enabled again and the
// form is hidden.
class ModalFrame {
public:
    explicit ModalFrame(HWND form) : form_(form) {
        EnumThreadWindows(GetCurrentThreadId(), DisableOther, reinterpret_cast<LPARAM>(this));
    }
    ~ModalFrame() {
        // Enabled first, so that activation goes back to the host's window.
        for (HWND w : disabled_) EnableWindow(w, TRUE);
        ShowWindow(form_, SW_HIDE);
    }
    ModalFrame(const ModalFrame&) = delete;
    ModalFrame& operator=(const ModalFrame&) = delete;

private:
    static BOOL CALLBACK DisableOther(HWND w, LPARAM lp) {
        auto* frame = reinterpret_cast<ModalFrame*>(lp);
        if (w == frame->form_ || !IsWindowVisible(w) || !IsWindowEnabled(w)) return TRUE;
        // No error may cross the system's enumeration: a window that cannot
        // be kept for enabling again is left enabled.
        try {
            frame->disabled_.push_back(w);
        } catch (...) {
            return FALSE;
        }
        EnableWindow(w, FALSE);
        return TRUE;
    }

    HWND form_;
    std::vector<HWND> disabled_;
};

}  // namespace

Win32Windowing::~Win32Windowing() {
    if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
}

HANDLE Win32Windowing::ManifestContext() {
    if (context_ == INVALID_HANDLE_VALUE) {
        ACTCTXW act{};
        act.cbSize = sizeof act;
        act.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
        act.hModule = ModuleInstance();
        act.lpResourceName = MAKEINTRESOURCEW(2);
        context_ = CreateActCtxW(&act);
    }
    return context_;
}

void Win32Windowing::CreateWindows(TForm& form) {
    ActivationScope scope(ManifestContext());
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES |
                                         ICC_TREEVIEW_CLASSES | ICC_USEREX_CLASSES};
    InitCommonControlsEx(&icc);
    form.AttachPeer(std::make_unique<FormPeer>(form));
    for (TControl* c : form.AllControls()) c->AttachPeer(CreatePeer(*c));
    for (TControl* c : form.AllControls())
        if (auto* shape = dynamic_cast<ShapePeer*>(c->Peer())) shape->SendToBack();
}

void Win32Windowing::RunModalLoop(TForm& form) {
    ActivationScope scope(ManifestContext());
    auto& peer = static_cast<FormPeer&>(*form.Peer());
    HWND window = peer.Window();

    ModalFrame frame(window);
    peer.CentreOnDesktop();
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);

    MSG msg;
    while (form.ModalResult() == mrNone) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // A quit request belongs to the host's loop: hand it back.
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
            form.SetModalResult(mrCancel);
            break;
        }
        if (peer.TabKey(msg)) continue;
        if (IsDialogMessageW(window, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void Win32Windowing::ShowErrorBox(const String& text, const String& title) {
    MessageBoxW(GetActiveWindow(), Widen(text).c_str(), Widen(title).c_str(), MB_OK | MB_ICONERROR);
}

void Win32Windowing::SetScreenCursor(TCursor cursor) {
    SetCursor(LoadCursorW(nullptr, cursor == crHandPoint ? IDC_HAND : IDC_ARROW));
}

}  // namespace tk::win32
