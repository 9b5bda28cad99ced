// Map folders that refuse the page file, on the real file system: each
// gives its message, the window goes on and writes the page once the
// folder is mended, and nothing is written outside the map folder.
#include "host_settings.h"
#include "sample_maps.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// The files and folders around a map folder: the tree of the folder that
// holds it, less the map folder's own, and the top of the drive.
std::map<std::string, ULONGLONG> Around(const std::string& holder, const std::string& maps) {
    std::map<std::string, ULONGLONG> around;
    for (const auto& [path, size] : wt::Tree(holder))
        if (path != maps && path.rfind(maps + "\\", 0) != 0) around[path] = size;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(wt::Widen(maps.substr(0, 3) + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do around[maps.substr(0, 3) + wt::Narrow(found.cFileName)] = found.nFileSizeLow;
        while (FindNextFileW(search, &found));
        FindClose(search);
    }
    return around;
}

bool IsHelpPage(const std::string& bytes) { return bytes.rfind("<html>\r\n", 0) == 0; }
bool IsTilePage(const std::string& bytes) { return bytes.rfind("<BODY><NOBR><IMG \r\nsrc=", 0) == 0; }

class Faults : public ::testing::Test {
protected:
    wt::CleanHostKeys keys;
    const std::string holder = wt::TempFolder() + "\\quendral-faults-" + std::to_string(GetCurrentProcessId());
    wt::Plugin plugin;
};

TEST_F(Faults, UnusableMapFolderIsReportedAndTheWindowGoesOnOnceItIsMended) {
    const std::string longName(120, 'x');
    const struct {
        const char* what;
        const char* relative;  // the map folder below the test's folder
        // Spoils the map folder once sheet 1 is downloaded, and mends it.
        std::function<void(const std::string& maps)> spoil, mend;
        const char* button;
    } cases[] = {
        {"missing", "\\absent", [](const std::string& maps) { wt::RemoveTree(maps); },
         [](const std::string& maps) { CreateDirectoryW(wt::Widen(maps).c_str(), nullptr); }, "BtInstallCarte"},
        // Root ignores read-only folders under Wine; a map folder that is a
        // file cannot hold one either.
        {"a file, which cannot hold the page file", "\\plain",
         [](const std::string& maps) {
             wt::RemoveTree(maps);
             wt::WriteBytes(maps, "not a folder");
         },
         [](const std::string& maps) {
             DeleteFileW(wt::Widen(maps).c_str());
             CreateDirectoryW(wt::Widen(maps).c_str(), nullptr);
         },
         "BtInstallCarte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wt::SampleMaps maps(holder + c.relative);
        c.spoil(maps.Path());
        const auto before = Around(holder, maps.Path());
        wt::RunWindow(plugin, [&](wt::Driver& d) {
            d.Post(d.Control(c.button), BM_CLICK);
            EXPECT_EQ(d.AnswerBox(), "Impossible de créer le fichier " + maps.PageFile() + ".");
            c.mend(maps.Path());
            d.Click(c.button);
            EXPECT_TRUE(IsHelpPage(wt::ReadBytes(maps.PageFile())));
        });
        EXPECT_EQ(Around(holder, maps.Path()), before);
    }
    wt::RemoveTree(holder);
}

TEST_F(Faults, PageFileHeldWithoutSharingIsReportedAndKeepsItsContent) {
    {
        wt::SampleMaps maps(holder + "\\Cartes");
        maps.DownloadSheetOne(2, 2);
        wt::WriteBytes(maps.PageFile(), "an older page");
        const auto before = Around(holder, maps.Path());
        HANDLE held = CreateFileW(wt::Widen(maps.PageFile()).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                  nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        wt::RunWindow(plugin, [&](wt::Driver& d) {
            d.Click("s1");
            for (const char* button : {"BtAffiche", "BtInstallCarte"}) {
                SCOPED_TRACE(button);
                d.Post(d.Control(button), BM_CLICK);
                EXPECT_EQ(d.AnswerBox(), "Impossible de créer le fichier " + maps.PageFile() + ".");
            }
            CloseHandle(held);
            EXPECT_EQ(wt::ReadBytes(maps.PageFile()), "an older page");
            d.Click("BtAffiche");
            EXPECT_TRUE(IsTilePage(wt::ReadBytes(maps.PageFile())));
        });
        EXPECT_EQ(Around(holder, maps.Path()), before);
    }
    wt::RemoveTree(holder);
}

// A setting written by another program with characters that Windows-1252
// lacks, beside a look-alike folder holding sheet 1: the characters become
// "?", which no path holds, so no page goes anywhere, the look-alike least.
TEST_F(Faults, MapFolderSettingOutsideWindows1252WritesIntoNoOtherFolder) {
    const struct {
        const wchar_t* setting;  // below the test's folder
        const char* shown;
    } cases[] = {
        {L"\\\u0141\u00F3d\u017A", "\\?\xF3" "d?"},
        // Fullwidth backslashes, which a best fit would take for separators.
        {L"\\x\uFF3C..\uFF3CL\u00F3dz", "\\x?..?L\xF3" "dz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        wt::SampleMaps lookAlike(holder + "\\L\xF3" "dz");
        lookAlike.DownloadSheetOne(2, 2);
        CreateDirectoryW(wt::Widen(holder + "\\x").c_str(), nullptr);
        wt::SetRaw(wt::kMapKey, wt::kMapFolder, REG_SZ, wt::TextBytes(wt::Widen(holder) + c.setting));
        const auto before = wt::Tree(holder);
        const std::string shown = holder + c.shown;
        wt::RunWindow(plugin, [&](wt::Driver& d) {
            EXPECT_EQ(d.Text("DirCartes"), shown);
            d.Click("s1");
            for (const char* button : {"BtAffiche", "BtInstallCarte"}) {
                SCOPED_TRACE(button);
                d.Post(d.Control(button), BM_CLICK);
                EXPECT_EQ(d.AnswerBox(), "Impossible de créer le fichier " + shown + "\\Document.htm.");
            }
        });
        EXPECT_EQ(wt::Tree(holder), before);
    }
    wt::RemoveTree(holder);
}

// Wine reaches paths past MAX_PATH without the "\\?\" prefix, as Windows 10
// does with long paths enabled: the pages are written there like anywhere.
TEST_F(Faults, MapFolderPathLongerThanMaxPath) {
    std::string path = holder;
    while (path.size() <= MAX_PATH) path += "\\" + std::string(60, 'c');
    {
        wt::SampleMaps maps(path);
        ASSERT_GT(maps.PageFile().size(), static_cast<std::size_t>(MAX_PATH));
        maps.DownloadSheetOne(2, 2);
        const auto before = Around(holder, maps.Path());
        wt::RunWindow(plugin, [&](wt::Driver& d) {
            EXPECT_EQ(d.Text("DirCartes"), maps.Path());
            d.Click("s1");
            d.Click("BtAffiche");
            const std::string page = wt::ReadBytes(maps.PageFile());
            EXPECT_TRUE(IsTilePage(page)) << page.substr(0, 100);
            EXPECT_NE(page.find(maps.SheetOneFolder() + "\\1-1-1.jpg\""), std::string::npos);
            d.Click("BtInstallCarte");
            EXPECT_TRUE(IsHelpPage(wt::ReadBytes(maps.PageFile())));
        });
        EXPECT_EQ(Around(holder, maps.Path()), before);
    }
    wt::RemoveTree(holder);
}

TEST_F(Faults, MapFolderSettingChangedBetweenTwoWindowsOfOneLoad) {
    const std::string first = holder + "\\Premier", second = holder + "\\Second";
    const struct {
        const char* what;
        std::function<void()> change;
        std::string dirCartes;  // the second window's
        std::string pages;      // where its help page goes, "" for nowhere looked at
    } cases[] = {
        {"another folder", [&] { wt::SetMapFolderSetting(second); }, second, second},
        // The key gone: the first window's folder stays, DirCartes shows its
        // own start text.
        {"the key removed", [] { wt::DeleteKey(wt::kMapKey); }, "C:", first},
        // No page is asked for: with no folder it would go to the drive's root.
        {"the value removed",
         [] { RegDeleteKeyValueW(HKEY_CURRENT_USER, wt::kMapKey.c_str(), wt::kMapFolder.c_str()); }, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CreateDirectoryW(wt::Widen(holder).c_str(), nullptr);
        for (const std::string& folder : {first, second}) CreateDirectoryW(wt::Widen(folder).c_str(), nullptr);
        wt::SetMapFolderSetting(first);
        wt::RunWindow(plugin, [&](wt::Driver& d) {
            EXPECT_EQ(d.Text("DirCartes"), first);
            d.Click("BtInstallCarte");
        });
        EXPECT_TRUE(IsHelpPage(wt::ReadBytes(first + "\\Document.htm")));
        DeleteFileW(wt::Widen(first + "\\Document.htm").c_str());
        c.change();
        wt::RunWindow(plugin, [&](wt::Driver& d) {
            EXPECT_EQ(d.Text("DirCartes"), c.dirCartes);
            if (!c.pages.empty()) d.Click("BtInstallCarte");
        });
        for (const std::string& folder : {first, second})
            EXPECT_EQ(IsHelpPage(wt::ReadBytes(folder + "\\Document.htm")), folder == c.pages) << folder;
        wt::RemoveTree(holder);
    }
}

// ---- A full volume: a small tmpfs mounted and given a drive letter of the
// prefix. Mounting needs root; the test says so and skips otherwise.

// Runs a shell command of the Unix side and waits for it to leave its mark.
bool RunUnix(const std::string& command, const std::string& mark) {
    std::wstring line = L"Z:\\bin\\sh -c \"" + wt::Widen(command + " && touch " + mark) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const std::wstring markPath = L"Z:" + wt::Widen(mark);
    for (int i = 0; i < 250; ++i, Sleep(20))
        if (GetFileAttributesW(markPath.c_str()) != INVALID_FILE_ATTRIBUTES) return DeleteFileW(markPath.c_str());
    return false;
}

class FullVolume {
public:
    FullVolume() {
        using UnixName = char* (*)(const wchar_t*);
        auto unixName = reinterpret_cast<UnixName>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
        if (!unixName) return;
        const DWORD drives = GetLogicalDrives();
        for (char letter = 'Y'; letter > 'D' && !letter_; --letter)
            if (!(drives & (1u << (letter - 'A')))) letter_ = letter;
        if (!letter_) return;
        // The prefix's drives are links in the folder that holds "c:".
        std::string drive = unixName(L"C:\\");
        drive = drive.substr(0, drive.find_last_of('/', drive.size() - 2) + 1);
        link_ = drive + static_cast<char>(letter_ - 'A' + 'a') + ":";
        mount_ = "/tmp/quendral-full-" + std::to_string(GetCurrentProcessId());
        mounted_ = RunUnix("test $(id -u) = 0 && mkdir -p " + mount_ + " && mount -t tmpfs -o size=64k tmpfs " +
                               mount_ + " && ln -s " + mount_ + " '" + link_ + "'",
                           "/tmp/quendral-full-mark");
    }
    ~FullVolume() {
        if (!link_.empty())
            RunUnix("rm -f '" + link_ + "'; umount " + mount_ + "; rmdir " + mount_ + "; true",
                    "/tmp/quendral-full-mark");
    }
    bool Mounted() const { return mounted_; }
    std::string Root() const { return std::string(1, letter_) + ":"; }

private:
    char letter_ = 0;
    std::string link_, mount_;
    bool mounted_ = false;
};

TEST_F(Faults, FullVolumeStopsThePageShortAndTheWindowGoesOnOnceThereIsRoom) {
    FullVolume volume;
    if (!volume.Mounted())
        GTEST_SKIP() << "a full volume needs a small tmpfs, which only root can mount (mount -t tmpfs)";
    wt::SampleMaps maps(volume.Root() + "\\Cartes");
    maps.DownloadSheetOne(2, 2);
    // Whatever room is left goes to a filler, a block at a time.
    const std::string filler = volume.Root() + "\\filler";
    HANDLE f = CreateFileW(wt::Widen(filler).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    const std::string block(512, 'f');
    DWORD written = 0;
    while (WriteFile(f, block.data(), static_cast<DWORD>(block.size()), &written, nullptr) && written) {
    }
    CloseHandle(f);
    const auto before = Around(volume.Root(), maps.Path());
    ASSERT_EQ(before.count(filler), 1u);

    wt::RunWindow(plugin, [&](wt::Driver& d) {
        d.Click("s1");
        for (const char* button : {"BtAffiche", "BtInstallCarte"}) {
            SCOPED_TRACE(button);
            d.Post(d.Control(button), BM_CLICK);
            EXPECT_EQ(d.AnswerBox(), "Erreur d'écriture dans le flux.");
        }
        DeleteFileW(wt::Widen(filler).c_str());
        d.Click("BtAffiche");
        EXPECT_TRUE(IsTilePage(wt::ReadBytes(maps.PageFile())));
    });
    auto around = before;
    around.erase(filler);
    EXPECT_EQ(Around(volume.Root(), maps.Path()), around) << "only the filler went";
}

}  // namespace
