// Timings of the real library under Wine, each against a bare Win32
// program of the same job (bare_window.exe, which rebuilds the window as
// it is recorded here), their rounds interleaved so that a loaded machine
// weighs on both alike; medians of one run, and the median of the ratios
// of the rounds taken in pairs:
// - the window opened until its thread is idle, and closed;
// - the tile page of a 24 x 24 sheet, the "Carte" button until idle.
// Then, for comparison across changes, the first bare references: one
// top-level window with as many plain child windows, and the tile page's
// file work alone in this process. Last, the window opened on a host
// latitude of 200,000 digits against one on a short place, each against
// the system's edit box given the same text, and the number conversion of
// either text.
// Run by scripts/bench.sh: timing_host [ROUNDS]
#include "core/convert.h"
#include "driver.h"
#include "idle_probe.h"
#include "sample_maps.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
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

void Click(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right / 2, r.bottom / 2));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(r.right / 2, r.bottom / 2));
}

// A text field of a recorded line: UTF-8, with tabs, line ends and
// backslashes escaped.
std::string Field(const std::wstring& text) {
    std::string escaped;
    for (wchar_t c : text) {
        if (c == L'\\' || c == L'\t' || c == L'\r' || c == L'\n') {
            escaped += '\\';
            escaped += c == L'\t' ? 't' : c == L'\r' ? 'r' : c == L'\n' ? 'n' : '\\';
            continue;
        }
        char bytes[4];
        const int n = WideCharToMultiByte(CP_UTF8, 0, &c, 1, bytes, sizeof bytes, nullptr, nullptr);
        escaped.append(bytes, static_cast<std::size_t>(n));
    }
    return escaped;
}

std::string Line(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& f : fields) line += (line.empty() ? "" : "\t") + f;
    return line + "\n";
}

std::string Hex(unsigned long value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%lx", value);
    return text;
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK CountOne(HWND, LPARAM lp) {
    ++*reinterpret_cast<int*>(lp);
    return TRUE;
}

BOOL CALLBACK CollectNamed(HWND w, LPARAM lp) {
    if (!wt::ComponentName(w).empty()) reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
    return TRUE;
}

// The plug-in's window as the bare program rebuilds it (its format is
// bare_window.cpp's): every window that carries a component name, parents
// before children in the system's order, with its class, styles, place,
// font and text; the list's items, the tabs and the tooltips' texts.
std::string RecordLayout(HWND form, HMODULE library) {
    std::vector<HWND> windows{form};
    EnumChildWindows(form, CollectNamed, reinterpret_cast<LPARAM>(&windows));
    auto indexOf = [&](HWND w) {
        const auto at = std::find(windows.begin(), windows.end(), w);
        return at == windows.end() ? -1 : static_cast<int>(at - windows.begin());
    };
    std::map<std::string, int> fonts;
    std::string layout, extras;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        HWND w = windows[i];
        wchar_t type[64] = {};
        GetClassNameW(w, type, 64);
        std::wstring className = type;
        // A versioned class of the common controls keeps its plain name.
        className = className.substr(className.find(L'!') + 1);
        RECT r;
        GetWindowRect(w, &r);
        if (i > 0) MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
        if (className == WC_COMBOBOXW) {
            // The window's height at creation includes its dropped list.
            RECT dropped;
            SendMessageW(w, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
            r.bottom = r.top + (dropped.bottom - dropped.top) + (r.bottom - r.top);
        }
        int font = -1;
        if (auto handle = reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0))) {
            LOGFONTW f{};
            GetObjectW(handle, sizeof f, &f);
            const std::string line = Line({"font", std::to_string(f.lfHeight), std::to_string(f.lfWeight),
                                           std::to_string(f.lfItalic), std::to_string(f.lfCharSet),
                                           Field(f.lfFaceName)});
            font = fonts.emplace(line, static_cast<int>(fonts.size())).first->second;
        }
        const bool own = GetClassLongPtrW(w, GCLP_HMODULE) == reinterpret_cast<ULONG_PTR>(library);
        const std::string index = std::to_string(i);
        layout += Line({"window", std::to_string(i > 0 ? indexOf(GetParent(w)) : -1), Field(className),
                        own ? "1" : "0", Hex(GetClassLongW(w, GCL_STYLE)), Hex(GetWindowLongW(w, GWL_STYLE)),
                        Hex(GetWindowLongW(w, GWL_EXSTYLE)), std::to_string(i > 0 ? r.left : 0),
                        std::to_string(i > 0 ? r.top : 0), std::to_string(r.right - r.left),
                        std::to_string(r.bottom - r.top), std::to_string(font), Field(wt::Widen(wt::ComponentName(w))),
                        Field(TextOf(w))});
        if (className == WC_COMBOBOXW) {
            const auto count = SendMessageW(w, CB_GETCOUNT, 0, 0);
            for (LRESULT item = 0; item < count; ++item) {
                std::wstring text(static_cast<std::size_t>(SendMessageW(w, CB_GETLBTEXTLEN, item, 0)) + 1, L'\0');
                text.resize(static_cast<std::size_t>(
                    SendMessageW(w, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text.data()))));
                extras += Line({"item", index, Field(text)});
            }
            extras += Line({"select", index, std::to_string(SendMessageW(w, CB_GETCURSEL, 0, 0))});
        }
        if (className == WC_TABCONTROLW) {
            const auto count = SendMessageW(w, TCM_GETITEMCOUNT, 0, 0);
            for (LRESULT tab = 0; tab < count; ++tab) {
                wchar_t text[128] = {};
                TCITEMW item{};
                item.mask = TCIF_TEXT;
                item.pszText = text;
                item.cchTextMax = 128;
                SendMessageW(w, TCM_GETITEMW, tab, reinterpret_cast<LPARAM>(&item));
                extras += Line({"tab", index, Field(text)});
            }
            extras += Line({"select", index, std::to_string(SendMessageW(w, TCM_GETCURSEL, 0, 0))});
        }
    }
    for (const auto& [window, text] : wt::Tooltips(form)) {
        const int at = indexOf(window);
        if (at >= 0) extras += Line({"tip", std::to_string(at), Field(text)});
    }
    std::vector<std::string> fontLines(fonts.size());
    for (const auto& f : fonts) fontLines[static_cast<std::size_t>(f.second)] = f.first;
    for (const std::string& f : fontLines) layout += f;
    return layout + extras + "end\n";
}

// The bare program, started once and asked for one round at a time.
class BareProgram {
public:
    explicit BareProgram(const std::wstring& arguments) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE childIn = nullptr, childOut = nullptr;
        CreatePipe(&childIn, &in_, &inherit, 0);
        CreatePipe(&out_, &childOut, &inherit, 0);
        SetHandleInformation(in_, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(out_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childIn;
        startup.hStdOutput = childOut;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        std::wstring line = L"bare_window.exe " + arguments;
        started_ = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                  &process_);
        CloseHandle(childIn);
        CloseHandle(childOut);
    }
    ~BareProgram() {
        // Its input closed, the program ends; one stuck in a round is ended.
        CloseHandle(in_);
        if (started_) {
            if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
        CloseHandle(out_);
    }
    BareProgram(const BareProgram&) = delete;
    BareProgram& operator=(const BareProgram&) = delete;

    void Send(const std::string& text) {
        DWORD written = 0;
        WriteFile(in_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
    // The answer's line; empty when the program has gone.
    std::string Receive() {
        std::string line;
        char c;
        DWORD got = 0;
        while (started_ && ReadFile(out_, &c, 1, &got, nullptr) && got == 1 && c != '\n')
            if (c != '\r') line += c;
        return line;
    }
    bool Ask(const std::string& command, Round& round) {
        Send(command + "\n");
        return std::sscanf(Receive().c_str(), "open %lf close %lf", &round.open, &round.close) == 2;
    }
    bool AskPage(double& page) {
        Send("page\n");
        return std::sscanf(Receive().c_str(), "page %lf", &page) == 1;
    }

private:
    HANDLE in_ = nullptr, out_ = nullptr;
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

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

std::size_t LineCount(const std::string& page) {
    std::size_t lines = 0;
    for (std::size_t at = page.find("\r\n"); at != std::string::npos; at = page.find("\r\n", at + 2)) ++lines;
    return lines;
}

// The medians of both, and the median of the rounds' own ratios: each
// library round against the bare one run next to it, so that a round that
// the machine slowed down weighs on one ratio only.
void Report(const char* what, const std::vector<double>& library, const std::vector<double>& bare) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < library.size() && i < bare.size(); ++i)
        if (bare[i] > 0) ratios.push_back(library[i] / bare[i]);
    std::printf("%-34s %10.3f ms %10.3f ms   ratio %.2f\n", what, bench::Median(library), bench::Median(bare),
                bench::Median(ratios));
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
    for (const auto& [name, text] : {std::pair<std::wstring, std::string>{wt::kLatitude, latitude},
                                     {wt::kLongitude, "2,35"}, {wt::kTown, "Paris"}}) {
        const std::wstring value = wt::Widen(text);
        RegSetKeyValueW(HKEY_CURRENT_USER, wt::kPlaceKey.c_str(), name.c_str(), REG_SZ, value.c_str(),
                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    wt::Plugin plugin;
    if (!plugin.InitStartDll) {
        std::fprintf(stderr, "DLLQuendralscope.dll did not load\n");
        return 1;
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, wt::kArbrelisKey.c_str());
    wt::SampleMaps maps(wt::TempFolder() + "\\quendral-timing-" + std::to_string(GetCurrentProcessId()));
    maps.DownloadSheetOne(24, 24);

    // A first window, uncounted: its layout is recorded and its tile page
    // written, for the bare program to do the same.
    std::string layout;
    int children = 0;
    RunWindow(plugin, [&](bench::IdleProbe& probe, HWND window) {
        layout = RecordLayout(window, plugin.Module());
        EnumChildWindows(window, CountOne, reinterpret_cast<LPARAM>(&children));
        Click(Control(window, "s1"));
        PostMessageW(Control(window, "BtAffiche"), BM_CLICK, 0, 0);
        probe.WaitUntilIdle();
    });
    const std::string page = wt::ReadBytes(maps.PageFile());
    if (LineCount(page) != 577) {
        std::fprintf(stderr, "the tile page has %zu lines, not 577\n", LineCount(page));
        return 1;
    }
    wchar_t library[MAX_PATH];
    GetModuleFileNameW(plugin.Module(), library, MAX_PATH);
    BareProgram bare(L"\"" + std::wstring(library) + L"\" \"" + wt::Widen(maps.SheetOneFolder()) + L"\" \"" +
                     wt::Widen(maps.PageFile()) + L"\"");
    bare.Send(layout);
    const std::string plain = "plain " + std::to_string(children);

    // The windows, round after round, the first of each uncounted.
    std::vector<double> opens, closes, bareOpens, bareCloses, plainOpens, plainCloses;
    for (int round = 0; round <= rounds; ++round) {
        const Round r = RunWindow(plugin, [](bench::IdleProbe&, HWND) {});
        Round b, p;
        if (!bare.Ask("window", b) || !bare.Ask(plain, p)) {
            std::fprintf(stderr, "bare_window.exe did not answer\n");
            return 1;
        }
        if (round == 0) continue;
        opens.push_back(r.open);
        closes.push_back(r.close);
        bareOpens.push_back(b.open);
        bareCloses.push_back(b.close);
        plainOpens.push_back(p.open);
        plainCloses.push_back(p.close);
    }

    // The tile page, pressed again and again in one window of each, in turn.
    std::vector<double> pages, barePages, bareIo;
    bool answered = true;
    RunWindow(plugin, [&](bench::IdleProbe& probe, HWND window) {
        bare.Send("pages\n");
        answered = bare.Receive() == "ready";
        Click(Control(window, "s1"));
        PostMessageW(Control(window, "BtAffiche"), BM_CLICK, 0, 0);
        probe.WaitUntilIdle();
        HWND carte = Control(window, "BtCarteWeb");
        for (int i = 0; answered && i < 3 * rounds; ++i) {
            const double start = bench::Milliseconds();
            PostMessageW(carte, BM_CLICK, 0, 0);
            probe.WaitUntilIdle();
            pages.push_back(bench::Milliseconds() - start);
            double b = 0;
            answered = bare.AskPage(b);
            barePages.push_back(b);
            bareIo.push_back(BareTilePageIo(maps, page));
        }
        Round closed;
        answered = bare.Ask("end", closed) && answered;
    });
    if (!answered) {
        std::fprintf(stderr, "bare_window.exe did not answer\n");
        return 1;
    }

    std::printf("child windows of the plug-in's window: %d; medians of %d rounds\n", children, rounds);
    std::printf("%-34s %13s %13s\n", "", "library", "bare");
    Report("window open to idle", opens, bareOpens);
    Report("window close", closes, bareCloses);
    Report("tile page 24 x 24 (577 lines)", pages, barePages);
    std::printf("against the first references: plain child windows, the tile page's file work alone\n");
    Report("plain windows: open to idle", opens, plainOpens);
    Report("plain windows: close", closes, plainCloses);
    Report("file work of the tile page", pages, bareIo);

    // A host place, short and of 200,000 digits; the long one takes the
    // system's edit box long enough that one round tells.
    const std::string shortLatitude = "48,85", longLatitude = "48," + std::string(200000, '8');
    // The place converts, and so is estimated, only under a decimal comma.
    wchar_t separator[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L",");
    SetPlace(shortLatitude);
    std::vector<double> placeOpens, bareShortEdits;
    for (int round = 0; round <= rounds; ++round) {
        const Round r = RunWindow(plugin, [](bench::IdleProbe&, HWND) {});
        const double edit = BareEdit(wt::Widen(shortLatitude));
        if (round == 0) continue;
        placeOpens.push_back(r.open);
        bareShortEdits.push_back(edit);
    }
    SetPlace(longLatitude);
    const double longOpen = RunWindow(plugin, [](bench::IdleProbe&, HWND) {}).open;
    const double bareLongEdit = BareEdit(wt::Widen(longLatitude));
    RegDeleteTreeW(HKEY_CURRENT_USER, wt::kArbrelisKey.c_str());
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
    std::printf("a host place of 48,85 and one of 200,000 digits:\n");
    std::printf("%-34s %10.3f ms %10.3f ms\n", "window open to idle", bench::Median(placeOpens), longOpen);
    std::printf("%-34s %10.3f ms %10.3f ms\n", "the system's edit box alone", bench::Median(bareShortEdits),
                bareLongEdit);
    std::printf("%-34s %10.3f ms %10.3f ms\n", "number conversion", ConversionMilliseconds(shortLatitude, 3 * rounds),
                ConversionMilliseconds(longLatitude, 3 * rounds));
    return 0;
}
