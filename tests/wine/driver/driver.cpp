/*
 * Works a window from another thread of the same process, with posted messages, real key input and
 * a message hook on the window's thread. Plugin::Run calls InitStartDll on the caller's thread
 * while a second thread finds the window through a Driver, runs the script and closes what is left
 * open. Actions such as Click and Type post their messages, then call Sync, which posts a numbered
 * ping and waits for the hook to see it taken. The ping counters and keyWait are shared between
 * the threads and therefore atomic.
 */
#include "driver.h"

#include <commctrl.h>

#include <atomic>
#include <thread>
#include <type_traits>

namespace wt {

namespace {

// A registered message number is unique in the session, so it cannot clash with a message that the
// window or its controls use themselves.
UINT PingMessage() {
    static UINT msg = RegisterWindowMessageW(L"QuendralTestPing");
    return msg;
}

// Pings are numbered, so that several drivers of one window can wait at once.
std::atomic<LONG> pingsPosted{0};
// The highest ping number taken so far, not a count of pings.
std::atomic<LONG> pingsTaken{0};

UINT CallMessage() {
    static const UINT msg = RegisterWindowMessageW(L"QuendralTestCall");
    return msg;
}

// Lives on the stack of the thread that posts it, which stays in OnWindowThread until done is set;
// the hook must not touch it after that.
struct Call {
    const std::function<void()>* action;
    HANDLE done;
};

// The key whose release ends the keys being pressed, and the event set when
// the window's thread takes it.
struct KeyWait {
    WPARAM lastUp;
    HANDLE taken;
};
std::atomic<KeyWait*> keyWait{nullptr};

// The tests' one hook on a window's thread, which sees each message the
// thread takes from its queue: it notes the pings taken, runs the actions
// posted to the thread, and tells when the awaited key is released.
LRESULT CALLBACK TakenMessage(int code, WPARAM wp, LPARAM lp) {
    auto* msg = reinterpret_cast<MSG*>(lp);
    // A message merely peeked at stays in the queue and comes by again. Acting on removal alone
    // keeps an action from running twice.
    if (code != HC_ACTION || wp != PM_REMOVE) return CallNextHookEx(nullptr, code, wp, lp);
    if (msg->message == PingMessage()) {
        const LONG id = static_cast<LONG>(msg->wParam);
        LONG seen = pingsTaken.load();
        // Raises the mark but never lowers it: with 5 already noted, ping 4 changes nothing. If
        // another thread moves the mark meanwhile, the failed exchange reloads seen and the test
        // is made again.
        while (seen < id && !pingsTaken.compare_exchange_weak(seen, id)) {
        }
    } else if (!msg->hwnd && msg->message == CallMessage()) {
        auto* call = reinterpret_cast<Call*>(msg->lParam);
        (*call->action)();
        SetEvent(call->done);
        // Several hooks can sit on one thread, a Driver's and OnWindowThread's. Blanking the
        // message keeps the next one from running the action again, when its Call may be gone.
        msg->message = WM_NULL;
    } else if (KeyWait* wait = keyWait.load();
               wait && (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP) && msg->wParam == wait->lastUp) {
        SetEvent(wait->taken);
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

// Without a module handle the hook procedure must lie in this process, and so must the thread.
HHOOK HookThread(DWORD thread) { return SetWindowsHookExW(WH_GETMESSAGE, TakenMessage, nullptr, thread); }

struct Search {
    const std::string* name;
    HWND found;
};

BOOL CALLBACK FindByName(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    if (ComponentName(w) == *s->name) {
        s->found = w;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK FindBox(HWND w, LPARAM lp) {
    wchar_t cls[16] = {};
    GetClassNameW(w, cls, 16);
    // The class name is that of the system's dialog windows; hidden ones are passed over.
    if (std::wstring(cls) == L"#32770" && IsWindowVisible(w)) {
        *reinterpret_cast<HWND*>(lp) = w;
        return FALSE;
    }
    return TRUE;
}

struct FormSearch {
    DWORD thread;
    HWND found;
};

BOOL CALLBACK FindForm(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<FormSearch*>(lp);
    wchar_t caption[64] = {};
    // Not GetWindowText: it would wait on the window's thread, which may be
    // waiting for this one.
    InternalGetWindowText(w, caption, 64);
    if (IsWindowVisible(w) && std::wstring(caption) == kCaption) {
        s->found = w;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

std::string ComponentName(HWND window) {
    // The property's value is a global atom number rather than a pointer. A window without the
    // property gives 0, and so an empty name.
    auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(window, L"ComponentName")));
    if (!atom) return {};
    wchar_t name[256] = {};
    const UINT n = GlobalGetAtomNameW(atom, name, 256);
    return Narrow(std::wstring(name, n));
}

namespace {

BOOL CALLBACK CollectTooltip(HWND w, LPARAM lp) {
    wchar_t type[64] = {};
    GetClassNameW(w, type, 64);
    if (std::wstring(type) == TOOLTIPS_CLASSW) reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
    return TRUE;
}

}  // namespace

std::vector<std::pair<HWND, std::wstring>> Tooltips(HWND window) {
    std::vector<HWND> tips;
    EnumThreadWindows(GetWindowThreadProcessId(window, nullptr), CollectTooltip, reinterpret_cast<LPARAM>(&tips));
    std::vector<std::pair<HWND, std::wstring>> tools;
    for (HWND tip : tips) {
        const auto count = SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            wchar_t text[80] = {};
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            tool.lpszText = text;
            SendMessageW(tip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool));
            tools.emplace_back(reinterpret_cast<HWND>(tool.uId), text);
        }
    }
    return tools;
}

std::wstring Widen(const std::string& text) {
    // Code page 1252 has one byte to a character, so the result needs no more room than the input;
    // resize then trims it to what was written.
    std::wstring out(text.size(), L'\0');
    const int n = MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), out.data(),
                                      static_cast<int>(out.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string Narrow(const std::wstring& text) {
    std::string out(text.size() * 2, '\0');
    // Without best fit, a character missing from the code page becomes "?" instead of a lookalike
    // letter, so a wrong character shows up in a comparison.
    const int n = WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                                      out.data(), static_cast<int>(out.size()), "?", nullptr);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

void OnWindowThread(HWND window, const std::function<void()>& action) {
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    // On the window's own thread the action runs directly: waiting here would stop the very loop
    // that has to take the message.
    if (thread == GetCurrentThreadId()) {
        action();
        return;
    }
    Call call{&action, CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    // Sets a hook of its own before posting, so this works without a Driver. The window's thread
    // must be taking messages, since the wait below has no time limit.
    HHOOK hook = HookThread(thread);
    PostThreadMessageW(thread, CallMessage(), 0, reinterpret_cast<LPARAM>(&call));
    WaitForSingleObject(call.done, INFINITE);
    UnhookWindowsHookEx(hook);
    CloseHandle(call.done);
}

Plugin::Plugin() : module_(LoadLibraryW(L"DLLQuendralscope.dll")) {
    if (!module_) return;
    auto resolve = [this](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
            reinterpret_cast<void*>(GetProcAddress(module_, name)));
    };
    resolve(InitTitreDll, "InitTitreDll");
    resolve(InitStartDll, "InitStartDll");
    resolve(RetourDll, "RetourDll");
}

Plugin::~Plugin() {
    if (module_) FreeLibrary(module_);
}

Plugin::Report Plugin::Run(const std::function<void(Driver&)>& script) {
    Report report;
    // Without the library or this export there is nothing to run, and the report keeps its initial
    // values.
    if (!InitStartDll) return report;
    const DWORD self = GetCurrentThreadId();
    std::atomic<bool> returned{false};
    std::thread user([&] {
        Driver driver(self);
        HWND window = nullptr;
        // Looks in steps of up to 50 ms, so that a return of InitStartDll without a window is
        // noticed soon. The unsigned difference of tick counts stays right when the counter wraps
        // to 0.
        for (const DWORD start = GetTickCount(); !window && !returned && GetTickCount() - start < windowTimeoutMs;)
            window = driver.WaitForWindow(50);
        if (window) {
            report.windowShown = true;
            script(driver);
            // Whatever the script left open is closed, so the run always ends.
            while (HWND box = driver.OpenBox()) {
                wchar_t text[1024] = {};
                GetDlgItemTextW(box, 0xFFFF, text, 1024);
                report.unexpectedBoxes.push_back(Narrow(text));
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                // Lets the box close before the loop looks again; otherwise the same box could be
                // listed twice.
                driver.Sync();
            }
            if (IsWindow(driver.Window())) driver.CloseWindow();
        } else if (!returned) {
            report.stuck = true;
            // InitStartDll is still running but shows no window, so its thread is asked to leave
            // its message loop and let the call return.
            PostThreadMessageW(self, WM_QUIT, 0, 0);
        }
    });
    InitStartDll();
    // Set before the join, because the other thread may still be waiting for a window that will
    // not come. The report is complete only after the join.
    returned = true;
    user.join();
    // A quit request used to end a stuck window goes no further.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    return report;
}

Driver::Driver(DWORD windowThread) : thread_(windowThread), hook_(HookThread(windowThread)) {}

Driver::~Driver() {
    if (hook_) UnhookWindowsHookEx(hook_);
}

HWND Driver::WaitForWindow(DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < timeoutMs) {
        FormSearch s{thread_, nullptr};
        EnumThreadWindows(thread_, FindForm, reinterpret_cast<LPARAM>(&s));
        if (s.found) {
            // Stored before Sync, which uses it to notice that the window has gone and to stop
            // waiting early.
            window_ = s.found;
            Sync(timeoutMs);
            return window_;
        }
        Sleep(20);
    }
    return nullptr;
}

HWND Driver::Control(const std::string& name) const {
    // The search starts below window_, so WaitForWindow must have found the window first. The
    // first match ends it, and no match gives nullptr.
    Search s{&name, nullptr};
    EnumChildWindows(window_, FindByName, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

RECT Driver::PlaceInParent(HWND control) const {
    RECT r;
    GetWindowRect(control, &r);
    // Counting the rectangle as two points moves both corners: with the parent's client area at
    // (100, 200) on screen, (110, 220)-(160, 240) becomes (10, 20)-(60, 40).
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string Driver::Text(const std::string& name) const {
    HWND w = Control(name);
    if (!w) return {};
    wchar_t text[4096] = {};
    DWORD_PTR got = 0;
    // Gives up after five seconds, so a busy window cannot hold the test for ever.
    SendMessageTimeoutW(w, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &got);
    return Narrow(std::wstring(text, got));
}

void Driver::Post(HWND window, UINT msg, WPARAM wp, LPARAM lp) { PostMessageW(window, msg, wp, lp); }

void Driver::Click(const std::string& name) {
    HWND w = Control(name);
    if (!w) return;
    wchar_t cls[32] = {};
    GetClassNameW(w, cls, 32);
    if (std::wstring(cls) == L"Button") {
        // Posted, not sent: a click that opens a modal box would keep a sent message from
        // returning until the box was answered.
        PostMessageW(w, BM_CLICK, 0, 0);
        Sync();
        return;
    }
    RECT r;
    GetClientRect(w, &r);
    // Other controls are clicked in the middle of their client area: one of 80 by 24 at (40, 12).
    ClickAt(w, r.right / 2, r.bottom / 2);
}

void Driver::ClickAt(HWND control, int x, int y, bool right) {
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageW(control, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON, at);
    PostMessageW(control, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, at);
    Sync();
}

void Driver::OpenTab(int tab) {
    HWND tabs = Control("Classeur");
    RECT r{};
    // The control writes straight into r, which works because it lives in this process. Tabs count
    // from 0.
    SendMessageW(tabs, TCM_GETITEMRECT, tab, reinterpret_cast<LPARAM>(&r));
    ClickAt(tabs, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void Driver::Type(const std::string& name, const std::string& text) {
    HWND w = Control(name);
    if (!w) return;
    for (wchar_t ch : Widen(text)) PostMessageW(w, WM_CHAR, ch, 1);
    Sync();
}

void Driver::CloseWindow() {
    PostMessageW(window_, WM_CLOSE, 0, 0);
    Sync();
}

void Driver::Focus(HWND control) {
    // SetFocus acts only on windows of the calling thread, so it has to run over there.
    OnWindowThread(window_, [control] { SetFocus(control); });
}

HWND Driver::Focused() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // GetFocus would answer for the calling thread; this asks about the window's.
    return GetGUIThreadInfo(thread_, &info) ? info.hwndFocus : nullptr;
}

bool Driver::Press(const std::vector<WORD>& keys) {
    std::vector<INPUT> input;
    auto add = [&input](WORD vk, bool up) {
        INPUT in{};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        input.push_back(in);
    };
    for (WORD vk : keys) add(vk, false);
    // Keys go up in reverse order: Ctrl and S give Ctrl down, S down, S up, Ctrl up. The last
    // release is therefore that of keys.front(), the one waited for, and keys must not be empty.
    for (auto vk = keys.rbegin(); vk != keys.rend(); ++vk) add(*vk, true);

    KeyWait wait{keys.front(), CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    // Published before the input is sent, or the release could pass the hook unnoticed.
    keyWait = &wait;
    // SendInput feeds whichever window has the keyboard, so ours is brought to the front first.
    if (GetForegroundWindow() != window_) SetForegroundWindow(window_);
    SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
    const bool taken = WaitForSingleObject(wait.taken, 5000) == WAIT_OBJECT_0;
    keyWait = nullptr;
    CloseHandle(wait.taken);
    // The last key's own handling is over once a later message is taken.
    Sync();
    return taken;
}

void Driver::Sync(DWORD timeoutMs) {
    // Posted messages come in order: once the ping is taken, all before it were.
    const LONG id = ++pingsPosted;
    // Sent to the thread rather than to the window, the ping is also seen while a modal box runs
    // its own message loop, since the hook works in that loop too.
    PostThreadMessageW(thread_, PingMessage(), static_cast<WPARAM>(id), 0);
    // A window that has gone takes no more messages: its run has ended.
    for (const DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(2)) {
        // A later ping taken will do as well, as it came behind this one. When the time runs out
        // the method returns just the same, so coming back does not prove that the messages were
        // handled.
        if (pingsTaken.load() >= id || (window_ && !IsWindow(window_))) return;
    }
}

HWND Driver::OpenBox() const {
    HWND box = nullptr;
    EnumThreadWindows(thread_, FindBox, reinterpret_cast<LPARAM>(&box));
    return box;
}

std::string Driver::AnswerBox(DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < timeoutMs) {
        if (HWND box = OpenBox()) {
            wchar_t text[1024] = {};
            // Read before the answer is posted, because the box and its text are gone afterwards.
            // An empty result can also mean that no box came in time.
            GetDlgItemTextW(box, 0xFFFF, text, 1024);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            Sync();
            return Narrow(text);
        }
        Sleep(20);
    }
    return {};
}

}  // namespace wt
