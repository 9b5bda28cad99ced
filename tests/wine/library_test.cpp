// The library as the host sees it: exports, title, return code, version
// record, and the life of its window.
#include "driver.h"
#include "host_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

// Ordinals 4 and 5 are second entries for the functions of 1 and 2, and 6 leads nowhere, which
// pins the end of the export table.
TEST(Exports, OrdinalsAndNamesLeadToTheThreeFunctions) {
    wt::Plugin plugin;
    HMODULE m = plugin.Module();
    // MAKEINTRESOURCEA passes the number in place of a name pointer, which is how GetProcAddress
    // recognises an ordinal. The casts to void* let functions of different types be compared.
    auto byOrdinal = [m](int n) { return reinterpret_cast<void*>(GetProcAddress(m, MAKEINTRESOURCEA(n))); };
    auto byName = [m](const char* n) { return reinterpret_cast<void*>(GetProcAddress(m, n)); };
    // Without this, a library that exports nothing would compare null with null and pass the
    // equalities below.
    ASSERT_NE(byOrdinal(1), nullptr);
    EXPECT_EQ(byOrdinal(1), byName("InitTitreDll"));
    EXPECT_EQ(byOrdinal(2), byName("InitStartDll"));
    EXPECT_EQ(byOrdinal(3), byName("RetourDll"));
    EXPECT_EQ(byOrdinal(4), byOrdinal(1));
    EXPECT_EQ(byOrdinal(5), byOrdinal(2));
    EXPECT_EQ(byOrdinal(6), nullptr);
    EXPECT_NE(byOrdinal(1), byOrdinal(2));
    EXPECT_NE(byOrdinal(2), byOrdinal(3));
}

TEST(Title, SamePointerToTheSameConstantText) {
    wt::Plugin plugin;
    const char* first = plugin.InitTitreDll();
    const char* second = plugin.InitTitreDll();
    // The pointers are compared, not the texts: both calls must hand out the same storage, not a
    // new copy each time.
    EXPECT_EQ(first, second);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::strlen(first), 13u);
    EXPECT_STREQ(first, "Quendralscope");
    MEMORY_BASIC_INFORMATION info{};
    ASSERT_NE(VirtualQuery(first, &info, sizeof info), 0u);
    // The mask drops modifier bits such as PAGE_GUARD, which lie above the low byte, and keeps the
    // basic protection.
    EXPECT_EQ(info.Protect & 0xFF, static_cast<DWORD>(PAGE_READONLY)) << "the title lies in read-only data";
}

TEST(ReturnCode, MinusOneBeforeAndAfterAWindow) {
    wt::Plugin plugin;
    EXPECT_EQ(plugin.RetourDll(), -1);
    wt::RunWindow(plugin, [](wt::Driver&) {});
    EXPECT_EQ(plugin.RetourDll(), -1);
}

TEST(ReturnCode, ErrorInTheCreationHandlerIsReportedAndTheWindowOpens) {
    wt::CleanHostKeys keys;
    // A number where the host keeps its skin path makes the creation handler fail.
    wt::SetRaw(wt::kSettingsKey, wt::kSkinName, REG_DWORD, std::string("\x01\0\0\0", 4));
    wt::Plugin plugin;
    ASSERT_NE(plugin.Module(), nullptr);
    std::string box;
    // Taken before the second thread starts, because inside it the same call would give that
    // thread's own id and not that of the thread running the window.
    const DWORD self = GetCurrentThreadId();
    // A message box holds up the thread that shows it until it is answered, so the answer has to
    // come from another thread while Run is still at work.
    std::thread answer([&] { box = wt::Driver(self).AnswerBox(20000); });
    const wt::Plugin::Report report = plugin.Run([](wt::Driver& d) { EXPECT_NE(d.Control("Classeur"), nullptr); });
    // The other thread writes the box's text, so it must have finished before the text is read.
    answer.join();
    // The literal is split after \xE9 because a hexadecimal escape takes in all the hex digits
    // that follow, and the next letter, e, is one.
    EXPECT_EQ(box, "Type de donn\xE9""es incorrect pour 'SkinName'");
    EXPECT_TRUE(report.windowShown) << "the window opens all the same";
    EXPECT_EQ(plugin.RetourDll(), -1);
}

std::wstring VersionString(const std::vector<char>& block, const wchar_t* name) {
    wchar_t* value = nullptr;
    UINT length = 0;
    std::wstring path = std::wstring(L"\\StringFileInfo\\040C04E4\\") + name;
    if (!VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) return L"<none>";
    return std::wstring(value, length && value[length - 1] == 0 ? length - 1 : length);
}

TEST(VersionRecord, ReadBackFromTheLibraryFile) {
    wchar_t path[MAX_PATH];
    wt::Plugin plugin;
    GetModuleFileNameW(plugin.Module(), path, MAX_PATH);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &handle);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // The high word is the major and the low word the minor number, so 0x00040000 is 4.0, and the
    // zero in the lower half completes 4.0.0.0.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00040000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    // The numeric product version is 4.0 while the ProductVersion string below is 1.0.0.0. The two
    // are separate fields, and each is held to its own value.
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00040000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

    struct Translation {
        WORD language, codePage;
    }* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    EXPECT_EQ(translation->language, 0x040C);
    EXPECT_EQ(translation->codePage, 1252);

    const struct {
        const wchar_t* name;
        const wchar_t* value;
    } fields[] = {
        {L"FileDescription", L"Plugin pour ARBRELIS"}, {L"FileVersion", L"4.0.0.0"},
        {L"InternalName", L"DLL_Quendralscope"},       {L"OriginalFilename", L"DLLQuendralscope.dll"},
        {L"ProductVersion", L"1.0.0.0"},               {L"LegalTrademarks", L""},
        {L"ProductName", L""},                         {L"Comments", L""},
    };
    for (const auto& f : fields) EXPECT_EQ(VersionString(block, f.name), f.value) << f.name;
}

TEST(Window, TwoRunsInOneLoadEachOpenAndClose) {
    wt::Plugin plugin;
    for (const char* closer : {"close box", "Fermer"}) {
        // Shows that the lambda ran at all: if the window did not open, the expectations inside it
        // would be skipped without a failure.
        bool seen = false;
        wt::RunWindow(plugin, [&](wt::Driver& d) {
            seen = true;
            EXPECT_NE(d.Control("Classeur"), nullptr);
            if (std::string(closer) == "Fermer")
                d.Click("BtClose");
            else
                d.CloseWindow();
            EXPECT_FALSE(IsWindowVisible(d.Window())) << "closed by the " << closer;
        });
        EXPECT_TRUE(seen);
        EXPECT_EQ(FindWindowW(nullptr, wt::kCaption), nullptr) << "no window outlives its run";
    }
}

TEST(Window, ModalOverTheHostsWindows) {
    wt::Plugin plugin;
    // Created on the test's own thread before the run, so that it is there to be disabled when the
    // window opens. The second check, after the run, makes sure that it is usable again.
    HWND host = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    wt::RunWindow(plugin, [&](wt::Driver&) { EXPECT_FALSE(IsWindowEnabled(host)) << "the host is disabled meanwhile"; });
    EXPECT_TRUE(IsWindowEnabled(host));
    DestroyWindow(host);
}

TEST(Window, SizeAndStyle) {
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        RECT client;
        GetClientRect(d.Window(), &client);
        EXPECT_EQ(client.right, 742);
        EXPECT_EQ(client.bottom, 551);
        const LONG style = GetWindowLongW(d.Window(), GWL_STYLE);
        EXPECT_FALSE(style & WS_THICKFRAME) << "fixed single border";
        EXPECT_TRUE(style & WS_SYSMENU);
        EXPECT_TRUE(style & WS_MINIMIZEBOX);
        EXPECT_TRUE(style & WS_MAXIMIZEBOX);
        RECT outer, work;
        GetWindowRect(d.Window(), &outer);
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        // One pixel of tolerance covers the halving of odd sums. The work area is the screen
        // without the taskbar.
        EXPECT_NEAR((outer.left + outer.right) / 2, (work.left + work.right) / 2, 1) << "centred";
        EXPECT_NEAR((outer.top + outer.bottom) / 2, (work.top + work.bottom) / 2, 1);
    });
}

TEST(Window, ComponentNamesGoWithTheirWindows) {
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        EXPECT_EQ(wt::ComponentName(d.Control("BtClose")), "BtClose");
        EXPECT_NE(GlobalFindAtomW(L"Classeur"), 0);
    });
    // Global atoms are counted, and one is gone only when each addition has been matched by a
    // deletion. A single deletion left out would keep the name findable here.
    EXPECT_EQ(GlobalFindAtomW(L"Classeur"), 0) << "the name atoms are deleted with the windows";
}

}  // namespace
