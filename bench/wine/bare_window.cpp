// The bare program the window is timed against: one top-level window with
// as many plain child windows as the plug-in's window has, opened until its
// thread is idle, then closed, round after round.
//   bare_window CHILDREN ROUNDS  -> prints "open MS close MS" (medians)
#include "idle_probe.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

const wchar_t kCaption[] = L"Bare window";

LRESULT CALLBACK Procedure(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, msg, wp, lp);
}

void Open(int children) {
    HWND top = CreateWindowExW(0, L"BareWindow", kCaption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 742,
                               551, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    for (int i = 0; i < children; ++i)
        CreateWindowExW(0, L"STATIC", L"s", WS_CHILD | WS_VISIBLE, (i % 24) * 30, (i / 24) * 20, 28, 18, top,
                        nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(top, SW_SHOW);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const int children = std::atoi(argv[1]), rounds = std::atoi(argv[2]);
    WNDCLASSW type{};
    type.lpfnWndProc = Procedure;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    type.lpszClassName = L"BareWindow";
    RegisterClassW(&type);

    std::vector<double> opens, closes;
    const DWORD self = GetCurrentThreadId();
    for (int round = 0; round < rounds; ++round) {
        double open = 0, closeStart = 0;
        const double start = bench::Milliseconds();
        std::thread watcher([&] {
            bench::IdleProbe probe(self);
            HWND window = probe.WaitForWindow(kCaption);
            probe.WaitUntilIdle();
            open = bench::Milliseconds() - start;
            closeStart = bench::Milliseconds();
            PostMessageW(window, WM_CLOSE, 0, 0);
        });
        Open(children);
        const double end = bench::Milliseconds();
        watcher.join();
        opens.push_back(open);
        closes.push_back(end - closeStart);
    }
    std::printf("open %.3f close %.3f\n", bench::Median(opens), bench::Median(closes));
    return 0;
}
