// Times a window from another thread: when its thread shows it, and when
// that thread has emptied its queue (painting included) after it.
#pragma once

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

inline double Milliseconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

class IdleProbe {
public:
    explicit IdleProbe(DWORD thread)
        : thread_(thread), hook_(SetWindowsHookExW(WH_GETMESSAGE, Hook, nullptr, thread)) {}
    ~IdleProbe() { UnhookWindowsHookEx(hook_); }
    IdleProbe(const IdleProbe&) = delete;
    IdleProbe& operator=(const IdleProbe&) = delete;

    // The thread's visible top-level window with this caption.
    HWND WaitForWindow(const std::wstring& caption) {
        Search search{&caption, nullptr};
        while (!search.found) {
            EnumThreadWindows(thread_, FindCaption, reinterpret_cast<LPARAM>(&search));
            SwitchToThread();
        }
        return search.found;
    }

    // Returns once a ping posted to the thread is taken with nothing else
    // waiting behind it: everything posted before it and every paint done.
    void WaitUntilIdle() {
        for (;;) {
            const LONG id = ++posted();
            PostThreadMessageW(thread_, Ping(), static_cast<WPARAM>(id), 0);
            while (taken().load() < id) SwitchToThread();
            if (!busy().load()) return;
            // Paint comes only once nothing is posted: the next ping waits.
            Sleep(1);
        }
    }

private:
    struct Search {
        const std::wstring* caption;
        HWND found;
    };
    static BOOL CALLBACK FindCaption(HWND w, LPARAM lp) {
        auto* s = reinterpret_cast<Search*>(lp);
        wchar_t text[64] = {};
        GetWindowTextW(w, text, 64);
        if (!IsWindowVisible(w) || *s->caption != text) return TRUE;
        s->found = w;
        return FALSE;
    }
    static UINT Ping() {
        static const UINT msg = RegisterWindowMessageW(L"QuendralBenchPing");
        return msg;
    }
    static std::atomic<LONG>& posted() {
        static std::atomic<LONG> n{0};
        return n;
    }
    static std::atomic<LONG>& taken() {
        static std::atomic<LONG> n{0};
        return n;
    }
    static std::atomic<bool>& busy() {
        static std::atomic<bool> b{false};
        return b;
    }
    static LRESULT CALLBACK Hook(int code, WPARAM wp, LPARAM lp) {
        auto* msg = reinterpret_cast<MSG*>(lp);
        if (code == HC_ACTION && wp == PM_REMOVE && !msg->hwnd && msg->message == Ping()) {
            // A caret's blink timer comes and goes; it is no work left over.
            busy() = (HIWORD(GetQueueStatus(QS_ALLINPUT)) & ~QS_TIMER) != 0;
            taken() = static_cast<LONG>(msg->wParam);
            msg->message = WM_NULL;
        }
        return CallNextHookEx(nullptr, code, wp, lp);
    }

    DWORD thread_;
    HHOOK hook_;
};

}  // namespace bench
