// Timings of the real library under Wine, each against the bare Win32 work
// it stands for, measured in the same run and printed as ratios:
// - the window opened until its thread is idle, and closed, against the
//   bare program with as many child windows in one top-level window;
// - the tile page of a 24 x 24 sheet (the "Carte" button until idle)
//   against its bare I/O: the same 53 tile tests, the folder and page file
//   tests, the deletion and one write of the same bytes;
// - the window opened on a host latitude of 200,000 digits against one on
//   a short place, and against the bare work of the system's edit box
//   given the same text; the number conversion of either text.
// Run by scripts/bench.sh: timing_host [ROUNDS]
#include "core/convert.h"
#include "driver.h"
#include "idle_probe.h"
#include "sample_maps.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Round {
    double open = 0, close = 0;
};

// One window of the library: opened until idle, worked, closed.
Round RunWindow(wt::Plugin& plugin, const std::function<void(bench::IdleProbe&, HWND)>& work) {
    Round round;
    double closeStart = 0;
    const DWORD self = GetCurrentThreadId();
    const double start = bench::Milliseconds();
    std::thread watcher([&] {
        bench::IdleProbe probe(self);
        HWND window = probe.WaitForWindow(wt::kCaption);
        probe.WaitUntilIdle();
        round.open = bench::Milliseconds() - start;
        work(probe, window);
        closeStart = bench::Milliseconds();
        PostMessageW(window, WM_CLOSE, 0, 0);
    });
    plugin.InitStartDll();
    round.close = bench::Milliseconds() - closeStart;
    watcher.join();
    return round;
}

struct Search {
    const std::string* name;
    HWND found;
};

BOOL CALLBACK FindName(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    if (wt::ComponentName(w) != *s->name) return TRUE;
    s->found = w;
    return FALSE;
}

HWND Control(HWND window, const std::string& name) {
    Search search{&name, nullptr};
    EnumChildWindows(window, FindName, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

BOOL CALLBACK CountOne(HWND, LPARAM lp) {
    ++*reinterpret_cast<int*>(lp);
    return TRUE;
}

int CountChildren(HWND window) {
    int count = 0;
    EnumChildWindows(window, CountOne, reinterpret_cast<LPARAM>(&count));
    return count;
}

// The bare program's medians, run with as many children.
bool RunBare(int children, int rounds, double& open, double& close) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    CreatePipe(&read, &write, &inherit, 0);
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    std::wstring line = L"bare_window.exe " + std::to_wstring(children) + L" " + std::to_wstring(rounds);
    const bool started =
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    CloseHandle(write);
    std::string output;
    char buffer[256];
    DWORD got = 0;
    while (started && ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got) output.append(buffer, got);
    CloseHandle(read);
    if (!started) return false;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return std::sscanf(output.c_str(), "open %lf close %lf", &open, &close) == 2;
}

// What the tile page asks of the file system, done bare.
double BareTilePageIo(const wt::SampleMaps& maps, const std::string& bytes) {
    const std::wstring folder = wt::Widen(maps.SheetOneFolder()), page = wt::Widen(maps.PageFile());
    std::vector<std::wstring> probes;
    for (int level = 5; level >= 1; --level) probes.push_back(folder + L"\\" + std::to_wstring(level) + L"-0-0.jpg");
    for (int i = 0; i < 24; ++i) probes.push_back(folder + L"\\1-" + std::to_wstring(i) + L"-0.jpg");
    for (int j = 0; j < 24; ++j) probes.push_back(folder + L"\\1-0-" + std::to_wstring(j) + L".jpg");
    const double start = bench::Milliseconds();
    GetFileAttributesW(folder.c_str());
    if (GetFileAttributesW(page.c_str()) != INVALID_FILE_ATTRIBUTES) DeleteFileW(page.c_str());
    for (const std::wstring& probe : probes) GetFileAttributesW(probe.c_str());
    HANDLE f = CreateFileW(page.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(f);
    return bench::Milliseconds() - start;
}

// The system's edit box in a window of its own, given the text and painted.
double BareEdit(const std::wstring& text) {
    HWND top = CreateWindowExW(0, L"STATIC", L"Bare edit", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 742, 551,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 121,
                                21, top, nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(top, SW_SHOW);
    UpdateWindow(top);
    const double start = bench::Milliseconds();
    SetWindowTextW(edit, text.c_str());
    UpdateWindow(top);
    const double took = bench::Milliseconds() - start;
    DestroyWindow(top);
    return took;
}

double ConversionMilliseconds(const std::string& text, int rounds) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const double start = bench::Milliseconds();
        volatile long double value = core::StrToFloat(text, ',');
        (void)value;
        times.push_back(bench::Milliseconds() - start);
    }
    return bench::Median(times);
}

void SetPlace(const std::string& latitude) {
    for (const auto& [name, text] : {std::pair<const wchar_t*, std::string>{L"LATITUDE", latitude},
                                     {L"LONGITUDE", "2,35"}, {L"VILLE", "Paris"}}) {
        const std::wstring value = wt::Widen(text);
        RegSetKeyValueW(HKEY_CURRENT_USER, L"SOFTWARE\\Arbrelis\\Quendral", name, REG_SZ, value.c_str(),
                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
}

void Report(const char* what, double window, double bare) {
    std::printf("%-34s %10.3f ms %10.3f ms   ratio %.1f\n", what, window, bare, bare > 0 ? window / bare : 0);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    wt::Plugin plugin;
    if (!plugin.InitStartDll) {
        std::fprintf(stderr, "DLLQuendralscope.dll did not load\n");
        return 1;
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\Arbrelis");
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    wt::SampleMaps maps(wt::Narrow(temp) + "quendral-timing-" + std::to_string(GetCurrentProcessId()));
    maps.DownloadSheetOne(24, 24);

    // The window, the first round uncounted.
    int children = 0;
    std::vector<double> opens, closes;
    for (int round = 0; round <= rounds; ++round) {
        const Round r = RunWindow(plugin, [&](bench::IdleProbe&, HWND window) { children = CountChildren(window); });
        if (round == 0) continue;
        opens.push_back(r.open);
        closes.push_back(r.close);
    }
    double bareOpen = 0, bareClose = 0;
    if (!RunBare(children, rounds + 1, bareOpen, bareClose)) {
        std::fprintf(stderr, "bare_window.exe did not run\n");
        return 1;
    }

    // The tile page, pressed again and again in one window.
    std::vector<double> pages;
    RunWindow(plugin, [&](bench::IdleProbe& probe, HWND window) {
        HWND sheet = Control(window, "s1");
        RECT r{};
        GetClientRect(sheet, &r);
        PostMessageW(sheet, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right / 2, r.bottom / 2));
        PostMessageW(sheet, WM_LBUTTONUP, 0, MAKELPARAM(r.right / 2, r.bottom / 2));
        PostMessageW(Control(window, "BtAffiche"), BM_CLICK, 0, 0);
        probe.WaitUntilIdle();
        HWND carte = Control(window, "BtCarteWeb");
        for (int i = 0; i < 3 * rounds; ++i) {
            const double start = bench::Milliseconds();
            PostMessageW(carte, BM_CLICK, 0, 0);
            probe.WaitUntilIdle();
            pages.push_back(bench::Milliseconds() - start);
        }
    });
    const std::string page = wt::ReadBytes(maps.PageFile());
    std::size_t lines = 0;
    for (std::size_t at = page.find("\r\n"); at != std::string::npos; at = page.find("\r\n", at + 2)) ++lines;
    if (lines != 577) {
        std::fprintf(stderr, "the tile page has %zu lines, not 577\n", lines);
        return 1;
    }
    std::vector<double> bareIo;
    for (int i = 0; i < 3 * rounds; ++i) bareIo.push_back(BareTilePageIo(maps, page));

    // A host place, short and of 200,000 digits; the long one takes the
    // system's edit box long enough that one round tells.
    const std::string shortLatitude = "48,85", longLatitude = "48," + std::string(200000, '8');
    // The place converts, and so is estimated, only under a decimal comma.
    wchar_t separator[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L",");
    SetPlace(shortLatitude);
    std::vector<double> placeOpens;
    for (int round = 0; round <= rounds; ++round) {
        const Round r = RunWindow(plugin, [](bench::IdleProbe&, HWND) {});
        if (round > 0) placeOpens.push_back(r.open);
    }
    SetPlace(longLatitude);
    const double longOpen = RunWindow(plugin, [](bench::IdleProbe&, HWND) {}).open;
    const double bareShortEdit = BareEdit(wt::Widen(shortLatitude)), bareLongEdit = BareEdit(wt::Widen(longLatitude));
    RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\Arbrelis");
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);

    std::printf("child windows of the plug-in's window: %d; medians of %d rounds\n", children, rounds);
    std::printf("%-34s %13s %13s\n", "", "library", "bare");
    Report("window open to idle", bench::Median(opens), bareOpen);
    Report("window close", bench::Median(closes), bareClose);
    Report("tile page 24 x 24 (577 lines)", bench::Median(pages), bench::Median(bareIo));
    Report("open, place 48,85 (edit box)", bench::Median(placeOpens), bareShortEdit);
    Report("open, 200,000-digit latitude", longOpen, bareLongEdit);
    std::printf("%-34s %10.3f ms %10.3f ms   (48,85 / 200,000 digits)\n", "number conversion",
                ConversionMilliseconds(shortLatitude, 3 * rounds), ConversionMilliseconds(longLatitude, 3 * rounds));
    return 0;
}
