// The browser page's handlers: the page file with the help page and the
// tile page, the links to the maker's site, and the loading progress.
#include "unit1.h"

#include "core/catalogue.h"
#include "core/convert.h"
#include "core/pages.h"
#include "toolkit/platform.h"

namespace quendral {

namespace {

// The maker's site is a build setting; the paths are fixed.
const String HomePageAddress = QUENDRAL_SITE "/";
const String ForumPageAddress = QUENDRAL_SITE "/phpBB/index.php";
const String EvaluationArchiveAddress = QUENDRAL_SITE "/download/Quendralscope.zip";

constexpr int kBrowserPage = 1;

// Formed afresh each time from the map folder of the moment.
String PageFilePath() { return Unit1.MapFolder + "\\Document.htm"; }

// Puts the default cursor back however the step ends.
class DefaultCursorAtEnd {
public:
    DefaultCursorAtEnd() = default;
    DefaultCursorAtEnd(const DefaultCursorAtEnd&) = delete;
    DefaultCursorAtEnd& operator=(const DefaultCursorAtEnd&) = delete;
    ~DefaultCursorAtEnd() {
        if (tk::Screen().Cursor() != tk::crDefault) tk::Screen().SetCursor(tk::crDefault);
    }
};

}  // namespace

void TForm1::ShowPageFile() {
    DefaultCursorAtEnd atEnd;
    const String path = PageFilePath();
    MemoHtml->SaveToFile(path);
    WebBrowser1->Navigate(tk::WideString(path));
}

void TForm1::ShowInstallHelp() {
    DefaultCursorAtEnd atEnd;
    tk::Screen().SetCursor(tk::crHandPoint);
    MemoHtml->Clear();
    for (const String& line : core::HelpPageLines(EvaluationArchiveAddress)) MemoHtml->Add(line);
    ShowPageFile();
}

void TForm1::BtInstallCarteClick(tk::TComponent*) {
    Classeur->SetActivePageIndex(kBrowserPage);
    ShowInstallHelp();
}

void TForm1::BtSiteClick(tk::TComponent*) {
    BarreAdresse->SetText(HomePageAddress);
    WebBrowser1->Navigate(tk::WideString(HomePageAddress));
}

void TForm1::BtForumClick(tk::TComponent*) {
    BarreAdresse->SetText(ForumPageAddress);
    WebBrowser1->Navigate(tk::WideString(ForumPageAddress));
}

void TForm1::WebBrowser1ProgressChange(tk::TComponent*, std::int32_t progress, std::int32_t progressMax) {
    if (progress > 0) {
        // A negative maximum is refused by the bar, which keeps its own.
        ProgressBar1->SetMax(progressMax);
        ProgressBar1->SetPosition(progress);
    } else {
        ProgressBar1->SetPosition(0);
    }
}

void TForm1::BtAfficheClick(tk::TComponent*) {
    Classeur->SetActivePageIndex(kBrowserPage);
    DefaultCursorAtEnd atEnd;
    tk::Screen().SetCursor(tk::crHandPoint);
    tk::IFileSystem& files = *tk::CurrentPlatform().Files;

    const int sheet = core::StrToInt(Unit1.CurrentSheet);
    // A sheet without a document number (160, 0) leaves the last sheet's
    // number in place; its tiles must not appear under this sheet's title.
    String ownDocument;
    core::LookupSheetDocument(sheet, ownDocument);
    if (!ownDocument.empty()) Unit1.SheetDocumentId = ownDocument;
    Unit1.SheetFolder = Unit1.MapFolder + "\\Lots-BNF\\Lot" + Unit1.SheetDocumentId + "\\F001";
    if (ownDocument.empty() || !files.DirectoryExists(Unit1.SheetFolder)) {
        ShowInstallHelp();
        return;
    }

    BarreAdresse->SetText(TextTitre->Caption());
    const String pageFile = PageFilePath();
    if (files.FileExists(pageFile)) files.RemoveFile(pageFile);
    MemoHtml->Clear();
    core::TilePage page =
        core::BuildTilePage(Unit1.SheetFolder, [&files](const String& path) { return files.FileExists(path); });
    for (String& line : page.Lines) MemoHtml->Add(std::move(line));
    ShowPageFile();
}

}  // namespace quendral
