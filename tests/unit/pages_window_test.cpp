// The browser page's handlers in the window: what lands in the page file,
// where the browser is sent, the address bar, the page shown, the cursor,
// the progress bar and the error box.
#include "core/pages.h"
#include "page_lines.h"
#include "test_window.h"
#include "toolkit/web_browser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quendral::Unit1;
using tests::Joined;
using Navigation = tk::MemoryBrowser::Navigation;

using ut::kMaps;
using ut::kSheetOneFolder;

// The page file lies directly in the map folder, so this path holds for tests that set MapFolder
// to kMaps.
const std::string kPage = "C:\\Cartes\\Document.htm";
const std::string kTitle1 = "Carte de Quendral n° 1";
// Comparing the whole cursor record with this shows that the hand came first, that the default
// came back, also after an error, and that no other cursor was set in between.
const std::vector<tk::TCursor> kHandThenDefault = {tk::crHandPoint, tk::crDefault};

// Built from HelpPageLines itself, so a match shows that the window wrote those lines unchanged,
// not that their wording is right; pages_test.cpp compares the wording.
const std::string kHelpPage = Joined(core::HelpPageLines(QUENDRAL_SITE "/download/Quendralscope.zip"));

// A new window, its buttons pressed by name.
struct Window : ut::TestWindow {
    Window() { Open(); }

    // Gives null when no component has this name or when it is not a button, so a misspelt name
    // fails at the click.
    tk::TButton* Button(const char* name) { return dynamic_cast<tk::TButton*>(form->FindComponent(name)); }
    // This overload hides the base class's Press, which is why the call names the class.
    void Press(const char* name) { TestWindow::Press(Button(name)); }
    void SheetOneSelected() {
        // The number decides which folder is looked up, while the caption is the text that the
        // tile page copies to the address bar. Setting one without the other would leave a sheet
        // whose title does not match.
        Unit1.CurrentSheet = "1";
        form->TextTitre->SetCaption(kTitle1);
    }
    // Sheet 1 as two by two tiles of level 3 and one of level 4.
    void SheetOneDownloaded() { DownloadSheetOne({"3-0-0.jpg", "3-1-0.jpg", "3-0-1.jpg", "3-1-1.jpg", "4-0-0.jpg"}); }
    // Looking up a missing path with [] adds an empty file, so a test that cares whether the file
    // exists must ask HasFile, which adds nothing.
    std::string& File(const std::string& path) { return platform.Files.Files[path]; }
    bool HasFile(const std::string& path) const { return platform.Files.Files.count(path) != 0; }
    const std::vector<Navigation>& Navigations() const { return platform.Browser.Navigations; }
    const std::vector<tk::TCursor>& Cursors() const { return platform.Windowing.Cursors; }
};

// A list of one entry, so comparing with it also shows that the browser was sent exactly once.
std::vector<Navigation> To(const std::wstring& address) { return {{"WebBrowser1", address}}; }

// The page for SheetOneDownloaded. The folder also holds a level 4 tile, which must not appear
// because level 3 is smaller.
const std::string kTwoByTwoPage = Joined({
    "<BODY><NOBR><IMG ",
    "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\3-0-0.jpg\"><IMG ",
    "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\3-1-0.jpg\"></NOBR><BR><NOBR><IMG ",
    "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\3-0-1.jpg\"><IMG ",
    "src=\"C:\\Cartes\\Lots-BNF\\Lot1504\\F001\\3-1-1.jpg\"></NOBR><BR><NOBR>",
});

TEST(PagesWindow, ProgressReportsDriveTheBar) {
    struct Report {
        std::int32_t progress, progressMax;
    };
    // Two rules are at work: a report whose progress is zero or less leaves the maximum alone, and
    // a positive one sets the maximum and then the position. For {40, 200} then {0, 300} the bar
    // goes to 200 and 40, then keeps 200 while the position returns to 0.
    const struct {
        const char* what;
        std::vector<Report> reports;
        int max, position;
    } cases[] = {
        {"no progress leaves the maximum", {{0, 200}}, 100, 0},
        {"a negative progress leaves the maximum", {{-1, 200}}, 100, 0},
        {"a positive progress sets both", {{40, 200}}, 200, 40},
        // Set in the other order, the position would stop at the old maximum.
        {"the maximum goes first", {{150, 200}}, 200, 150},
        {"a maximum of zero", {{1, 0}}, 0, 1},
        {"no progress after progress keeps the last maximum", {{40, 200}, {0, 300}}, 200, 0},
        {"a negative maximum is refused by the bar", {{40, 200}, {5, -1}}, 200, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh window for each case, so the bar starts at its maximum of 100, the value the
        // first two cases expect to find again.
        Window w;
        // The reports of one case go to the same window in order, so a later one meets the state
        // left by an earlier one.
        for (const Report& r : c.reports) w.form->WebBrowser1->BrowserProgressChange(r.progress, r.progressMax);
        EXPECT_EQ(w.form->ProgressBar1->Max(), c.max);
        EXPECT_EQ(w.form->ProgressBar1->Position(), c.position);
        EXPECT_EQ(w.form->ProgressBar1->Min(), 0);
    }
}

TEST(PagesWindow, InstallHelpIsWrittenToTheMapFolderAndShown) {
    // The file name is the map folder plus a backslash plus Document.htm, with no tidying: an
    // empty folder gives a path from the root of the drive, and a trailing backslash is doubled.
    // The accented row shows the byte E9 kept in the file name but turned into a wide character
    // for the browser.
    const struct {
        std::string mapFolder, pageFile;
        std::wstring address;
    } cases[] = {
        {kMaps, kPage, L"C:\\Cartes\\Document.htm"},
        {"", "\\Document.htm", L"\\Document.htm"},
        {"D:\\Tuiles\\", "D:\\Tuiles\\\\Document.htm", L"D:\\Tuiles\\\\Document.htm"},
        {"E:\\Donn\xE9" "es", "E:\\Donn\xE9" "es\\Document.htm", L"E:\\Donn\u00E9es\\Document.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageFile);
        Window w;
        Unit1.MapFolder = c.mapFolder;
        // A marker text: finding it again at the end shows that the help page does not touch the
        // address bar.
        w.form->BarreAdresse->SetText("earlier text");
        w.form->BtInstallCarte->UserClick();
        EXPECT_EQ(w.form->Classeur->ActivePageIndex(), 1);
        // Must come before File, which would create the missing entry.
        ASSERT_TRUE(w.HasFile(c.pageFile));
        EXPECT_EQ(w.File(c.pageFile), kHelpPage);
        EXPECT_EQ(w.Navigations(), To(c.address));
        EXPECT_EQ(w.Cursors(), kHandThenDefault);
        EXPECT_EQ(w.form->BarreAdresse->Text(), "earlier text");
        EXPECT_TRUE(w.Boxes().empty());
    }
}

// Checks the line ends from the bytes alone, without the Joined helper that the other tests use
// for their expected text.
TEST(PagesWindow, HelpPageBytes) {
    Window w;
    Unit1.MapFolder = kMaps;
    w.form->BtInstallCarte->UserClick();
    const std::string& page = w.File(kPage);
    std::size_t lines = 0;
    for (std::size_t i = 0; i < page.size(); ++i)
        if (page[i] == '\n') {
            ++lines;
            // The position test comes first, so a line feed at the very start is reported without
            // reading before the string.
            EXPECT_TRUE(i > 0 && page[i - 1] == '\r') << "bare line feed at " << i;
        }
    EXPECT_EQ(lines, 54u);
    // Searching backwards from position 0 can match only at the start, which makes this a test of
    // the prefix.
    EXPECT_EQ(page.rfind("<html>\r\n<head>\r\n", 0), 0u);
    // Seven characters for the closing tag and two for the line end.
    EXPECT_EQ(page.substr(page.size() - 9), "</html>\r\n");
    // The search text begins and ends with a line end, so it matches the whole line, indentation
    // included.
    EXPECT_NE(page.find("\r\n        <p><a href=\"" QUENDRAL_SITE
                        "/download/Quendralscope.zip\">T&eacute;l&eacute;charger\r\n"),
              std::string::npos);
}

TEST(PagesWindow, HelpShownTwiceWritesTheSameBytesAndNavigatesAgain) {
    Window w;
    Unit1.MapFolder = kMaps;
    w.form->BtInstallCarte->UserClick();
    w.form->BtInstallCarte->UserClick();
    EXPECT_EQ(w.File(kPage), kHelpPage);
    EXPECT_EQ(w.Navigations().size(), 2u);
    // The second click must empty the buffer before filling it again; otherwise it would hold 108
    // lines.
    EXPECT_EQ(w.form->MemoHtml->Lines().Count(), 54);
}

// Both buttons must give the same result from the same state, so each gets a new window and the
// same checks.
TEST(PagesWindow, TilePageFromEitherButton) {
    for (const char* button : {"BtAffiche", "BtCarteWeb"}) {
        SCOPED_TRACE(button);
        Window w;
        Unit1.MapFolder = kMaps;
        w.SheetOneSelected();
        w.SheetOneDownloaded();
        // Makes the handler find a page file, which it must replace and not extend.
        w.File(kPage) = "an older page";

        w.Button(button)->UserClick();

        EXPECT_EQ(w.form->Classeur->ActivePageIndex(), 1);
        EXPECT_EQ(w.Cursors(), kHandThenDefault);
        EXPECT_EQ(Unit1.SheetDocumentId, "1504");
        EXPECT_EQ(Unit1.SheetFolder, kSheetOneFolder);
        EXPECT_EQ(w.form->BarreAdresse->Text(), kTitle1);
        EXPECT_EQ(w.File(kPage), kTwoByTwoPage);
        // The opening line and four tiles.
        EXPECT_EQ(w.form->MemoHtml->Lines().Count(), 5);
        EXPECT_EQ(w.Navigations(), To(L"C:\\Cartes\\Document.htm"));
        // The old page is tested for first, then the tiles by name alone.
        const auto& tests = w.platform.Files.FileTests;
        ASSERT_FALSE(tests.empty());
        EXPECT_EQ(tests.front(), kPage);
        // One test for the old page file, then the builder's 5 + 24 + 24 probes.
        EXPECT_EQ(tests.size(), 1u + 53u);
        EXPECT_TRUE(w.Boxes().empty());
    }
}

TEST(PagesWindow, OldPageFileIsDeletedBeforeTheNewOneIsWritten) {
    Window w;
    Unit1.MapFolder = kMaps;
    w.SheetOneSelected();
    w.SheetOneDownloaded();
    w.File(kPage) = "an older page";
    // Creating the file now fails, so the only way for the old page to disappear is a deletion
    // made earlier.
    w.platform.Files.Uncreatable.insert(kPage);
    w.Press("BtAffiche");
    EXPECT_FALSE(w.HasFile(kPage));
    EXPECT_EQ(w.Boxes(), std::vector<std::string>{"Impossible de créer le fichier C:\\Cartes\\Document.htm."});
}

// The tiles are not added here, so the sheet has a document number but no folder on disk, and the
// handler falls back to the help page.
TEST(PagesWindow, MissingSheetFolderShowsTheHelpPage) {
    const struct {
        std::string mapFolder, sheetFolder, pageFile;
    } cases[] = {
        {kMaps, kSheetOneFolder, kPage},
        {"", "\\Lots-BNF\\Lot1504\\F001", "\\Document.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheetFolder);
        Window w;
        Unit1.MapFolder = c.mapFolder;
        w.SheetOneSelected();
        w.form->BarreAdresse->SetText("earlier text");
        w.form->BtAffiche->UserClick();
        EXPECT_EQ(Unit1.SheetFolder, c.sheetFolder) << "set although the folder is missing";
        EXPECT_EQ(w.File(c.pageFile), kHelpPage);
        // The address is the page file's own path, converted as the window converts it.
        EXPECT_EQ(w.Navigations(), To(tk::WideString(c.pageFile)));
        EXPECT_EQ(w.form->BarreAdresse->Text(), "earlier text");
        EXPECT_EQ(w.form->Classeur->ActivePageIndex(), 1);
        ASSERT_FALSE(w.Cursors().empty());
        // Checks just the first and the last cursor, so changes between them are allowed on this
        // path.
        EXPECT_EQ(w.Cursors().front(), tk::crHandPoint);
        EXPECT_EQ(w.Cursors().back(), tk::crDefault);
        EXPECT_TRUE(w.platform.Files.FileTests.empty()) << "no tile is probed";
    }
}

// One window serves the whole test, because the risk lies in what the first sheet leaves behind:
// its document number still leads to a folder full of tiles.
TEST(PagesWindow, SheetWithoutDocumentNumberNeverShowsTheLastSheetsTiles) {
    Window w;
    Unit1.MapFolder = kMaps;
    w.SheetOneSelected();
    w.SheetOneDownloaded();
    w.form->BtAffiche->UserClick();
    // Without a tile page first there would be nothing left over, and the loop below would prove
    // nothing.
    ASSERT_EQ(w.File(kPage), kTwoByTwoPage);
    for (const char* sheet : {"160", "0"}) {
        SCOPED_TRACE(sheet);
        Unit1.CurrentSheet = sheet;
        w.form->TextTitre->SetCaption(std::string("Carte de Quendral n° ") + sheet);
        w.form->BtAffiche->UserClick();
        EXPECT_EQ(w.File(kPage), kHelpPage);
        // The old number stays in place, so the help page must come from the failed lookup and not
        // from a cleared field.
        EXPECT_EQ(Unit1.SheetDocumentId, "1504") << "left as it was";
        EXPECT_EQ(w.form->BarreAdresse->Text(), kTitle1) << "the help page leaves the address bar";
        EXPECT_EQ(w.Cursors().back(), tk::crDefault);
    }
}

// The number is converted before the folder, the page file, the buffer or the address bar change.
// Each of them gets a marker first, so a conversion moved further down would show up in one of the
// checks.
TEST(PagesWindow, SheetNumberThatIsNoIntegerChangesNothing) {
    for (const char* sheet : {"", "12a"}) {
        SCOPED_TRACE(sheet);
        Window w;
        Unit1.MapFolder = kMaps;
        Unit1.CurrentSheet = sheet;
        Unit1.SheetFolder = "earlier folder";
        w.SheetOneDownloaded();
        w.File(kPage) = "an older page";
        w.form->BarreAdresse->SetText("earlier text");
        w.form->MemoHtml->Add("earlier line");
        w.Press("BtAffiche");
        EXPECT_EQ(w.Boxes(),
                  std::vector<std::string>{"'" + std::string(sheet) + "' n'est pas une valeur entière correcte."});
        EXPECT_EQ(w.form->Classeur->ActivePageIndex(), 1) << "the browser page is shown first";
        EXPECT_EQ(w.File(kPage), "an older page");
        EXPECT_EQ(Unit1.SheetFolder, "earlier folder");
        EXPECT_EQ(w.form->BarreAdresse->Text(), "earlier text");
        EXPECT_EQ(w.form->MemoHtml->Lines().Lines(), std::vector<std::string>{"earlier line"});
        EXPECT_TRUE(w.Navigations().empty());
        // The cursor goes back to the default although the handler ended in an error.
        EXPECT_EQ(w.Cursors(), kHandThenDefault);
    }
}

TEST(PagesWindow, PageFileErrorsAreReportedAndTheBrowserIsNotSent) {
    enum class Fault { ReadOnlyFolder, DiskFull };
    // What the address bar holds after BtSite, hence the expected text when the help page leaves
    // it alone.
    const std::string home = QUENDRAL_SITE "/";
    const struct {
        const char* what;
        const char* button;
        Fault fault;
        std::string message;
        std::string addressBar;  // the help page leaves it, the tile page names its sheet first
    } cases[] = {
        {"help page, read-only folder", "BtInstallCarte", Fault::ReadOnlyFolder,
         "Impossible de créer le fichier C:\\Cartes\\Document.htm.", home},
        {"help page, disk full", "BtInstallCarte", Fault::DiskFull, "Erreur d'écriture dans le flux.", home},
        {"tile page, read-only folder", "BtAffiche", Fault::ReadOnlyFolder,
         "Impossible de créer le fichier C:\\Cartes\\Document.htm.", kTitle1},
        {"tile page, disk full", "BtAffiche", Fault::DiskFull, "Erreur d'écriture dans le flux.", kTitle1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        Unit1.MapFolder = kMaps;
        w.SheetOneSelected();
        w.SheetOneDownloaded();
        // The browser page shows the home page; the user is back on the first page.
        w.Press("BtSite");
        // Forgets the visit to the home page, so that an empty list later speaks for the tested
        // button alone.
        w.platform.Browser.Navigations.clear();
        // Starts from another page, so that index 1 afterwards must come from the handler.
        w.form->Classeur->SetActivePageIndex(0);
        if (c.fault == Fault::ReadOnlyFolder) w.platform.Files.Uncreatable.insert(kPage);
        // Both pages are longer than ten bytes, so the write breaks off after the file was
        // created.
        if (c.fault == Fault::DiskFull) w.platform.Files.FreeSpace = 10;

        w.Press(c.button);

        EXPECT_EQ(w.Boxes(), std::vector<std::string>{c.message});
        EXPECT_TRUE(w.Navigations().empty()) << "the browser keeps the page it showed";
        EXPECT_EQ(w.form->Classeur->ActivePageIndex(), 1) << "the browser page stays selected";
        EXPECT_EQ(w.form->BarreAdresse->Text(), c.addressBar);
        EXPECT_EQ(w.Cursors(), kHandThenDefault);
        // The buffer is filled before the file is written: 54 lines for the help page, 5 for the
        // tile page.
        EXPECT_GT(w.form->MemoHtml->Lines().Count(), 1) << "the buffer keeps the new lines";
        if (c.fault == Fault::DiskFull) {
            EXPECT_EQ(w.File(kPage).size(), 10u) << "what was written stays";
        }
    }
}

// The help page opens its file without deleting it first, so an older page survives the error.
// With the tile page the same error leaves no file.
TEST(PagesWindow, UnopenablePageFileKeepsItsContent) {
    Window w;
    Unit1.MapFolder = kMaps;
    w.File(kPage) = "an older page";
    w.platform.Files.Uncreatable.insert(kPage);
    w.Press("BtInstallCarte");
    EXPECT_EQ(w.File(kPage), "an older page");
    EXPECT_EQ(w.Boxes().size(), 1u);
}

TEST(PagesWindow, RefusedNavigationIsReportedWithTheCursorBack) {
    Window w;
    Unit1.MapFolder = kMaps;
    w.platform.Browser.Refusal = "Navigation refusée";
    w.Press("BtInstallCarte");
    // The full stop is added on the way to the box; the refusal text has none.
    EXPECT_EQ(w.Boxes(), std::vector<std::string>{"Navigation refusée."});
    EXPECT_EQ(w.Cursors(), kHandThenDefault);
    EXPECT_EQ(w.File(kPage), kHelpPage) << "written before the request";
}

TEST(PagesWindow, LinkButtonsSetTheAddressBarAndNavigate) {
    const struct {
        const char* button;
        std::string address;
    } cases[] = {
        {"BtSite", QUENDRAL_SITE "/"},
        {"BtForum", QUENDRAL_SITE "/phpBB/index.php"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Window w;
        Unit1.MapFolder = kMaps;
        // Writes a page file first, so that the last check of the loop has something to compare.
        w.form->BtInstallCarte->UserClick();
        // Neither the first page nor the browser page, so a change to either would be noticed.
        w.form->Classeur->SetActivePageIndex(2);
        // The click on the help button has filled both records; they are emptied so that they show
        // the link button alone.
        w.platform.Windowing.Cursors.clear();
        w.platform.Browser.Navigations.clear();

        w.Button(c.button)->UserClick();

        EXPECT_EQ(w.form->BarreAdresse->Text(), c.address);
        EXPECT_EQ(w.Navigations(), To(tk::WideString(c.address)));
        EXPECT_EQ(w.form->Classeur->ActivePageIndex(), 2) << "no page is selected";
        EXPECT_TRUE(w.Cursors().empty());
        EXPECT_EQ(w.File(kPage), kHelpPage) << "the page file stays";
    }
}

// From A0 upwards a byte and its character have the same value, so a plain widening would pass the
// second case; the third, with bytes from 80 to 9F, needs a real table.
TEST(WideString, Windows1252BytesBecomeTheirCharacters) {
    const struct {
        std::string bytes;
        std::wstring wide;
    } cases[] = {
        {"C:\\Cartes", L"C:\\Cartes"},
        {"\xE9\xFF\xA0", L"\u00E9\u00FF\u00A0"},
        {"\x80\x8C\x9F", L"\u20AC\u0152\u0178"},
        // Unassigned in the code page: kept as their own values.
        {"\x81\x8D\x8F\x90\x9D", L"\u0081\u008D\u008F\u0090\u009D"},
        {"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(tk::WideString(c.bytes), c.wide) << c.bytes;
}

}  // namespace
