// Opens the plug-in's window the way the genealogy host does: loads the
// library by name, shows its title and runs it. With --screenshots DIR it
// also walks the pages itself and saves a picture of each as a BMP file.
#include "driver.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

bool SaveBitmap(HWND window, const std::wstring& path) {
    RECT r;
    GetWindowRect(window, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    SelectObject(memory, old);

    const DWORD rowBytes = ((static_cast<DWORD>(w) * 3 + 3) & ~3u), imageBytes = rowBytes * static_cast<DWORD>(h);
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + imageBytes),
                          0, 0, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))};
    bool ok = false;
    HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out != INVALID_HANDLE_VALUE) {
        DWORD n;
        ok = WriteFile(out, &file, sizeof file, &n, nullptr) &&
             WriteFile(out, &info.bmiHeader, sizeof info.bmiHeader, &n, nullptr) &&
             WriteFile(out, bits, imageBytes, &n, nullptr);
        CloseHandle(out);
    }
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ok;
}

// Clicks the tab of the page control, as the user does.
void ShowTab(wt::Driver& d, int tab) {
    HWND tabs = d.Control("Classeur");
    RECT r{};
    if (!tabs || !SendMessageW(tabs, 0x130A /* TCM_GETITEMRECT */, tab, reinterpret_cast<LPARAM>(&r))) return;
    d.ClickAt(tabs, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void Shoot(wt::Driver& d, const std::wstring& folder, const wchar_t* name, DWORD settleMs = 500) {
    Sleep(settleMs);  // lets the window finish painting
    d.Sync();
    const std::wstring path = folder + L"\\" + name + L".bmp";
    if (!SaveBitmap(d.Window(), path)) std::fprintf(stderr, "could not save %ls\n", path.c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring screenshots;
    for (int i = 1; i < argc; ++i)
        if (std::wstring(argv[i]) == L"--screenshots" && i + 1 < argc) screenshots = argv[++i];

    wt::Plugin plugin;
    if (!plugin.Module() || !plugin.InitStartDll) {
        std::fprintf(stderr, "DLLQuendralscope.dll could not be loaded (error %lu)\n", GetLastError());
        return 1;
    }
    std::printf("plug-in: %s\n", plugin.InitTitreDll());
    if (screenshots.empty()) {
        plugin.InitStartDll();
    } else {
        const wt::Plugin::Report report = plugin.Run([&](wt::Driver& d) {
            // The first page paints its 181 sheet buttons before it settles.
            Shoot(d, screenshots, L"1-selection", 2000);
            d.Click("BtAffiche");
            Shoot(d, screenshots, L"2-navigateur");
            ShowTab(d, 2);
            Shoot(d, screenshots, L"3-dossier-des-cartes");
            d.Click("BtChange");
            Shoot(d, screenshots, L"4-choix-du-dossier");
        });
        if (!report.windowShown) {
            std::fprintf(stderr, "the plug-in's window did not appear\n");
            return 1;
        }
        for (const std::string& box : report.unexpectedBoxes) std::printf("message box: %s\n", box.c_str());
    }
    std::printf("RetourDll: %d\n", plugin.RetourDll());
    return 0;
}
