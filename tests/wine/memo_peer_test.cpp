// The memo's window on its own, in a form of the test's on the Win32 back
// end: a shown memo follows its lines as they are added; a hidden one (the
// page buffer) takes them all once it is shown.
#include "host_settings.h"
#include "toolkit/controls.h"
#include "toolkit/forms.h"
#include "toolkit/platform.h"
#include "toolkit/win32/win32_platform.h"
#include "toolkit/win32/window_peer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MemoForm {
public:
    explicit MemoForm(bool visible) : memo_(new tk::TMemo(&form_, "MemoHtml")) {
        form_.SetClientSize(300, 200);
        memo_->SetParent(&form_);
        memo_->BothScrollBars = true;
        memo_->SetDesignBounds({16, 16, 185, 89});
        memo_->SetVisible(visible);
        tk::CurrentPlatform().Windowing->CreateWindows(form_);
    }
    tk::TMemo& Memo() { return *memo_; }
    std::string Shown() const {
        return wt::FullText(static_cast<tk::win32::WindowPeer*>(memo_->Peer())->Window());
    }

private:
    tk::win32::Win32Platform platform_;
    tk::TForm form_{nullptr, "Form1"};
    tk::TMemo* memo_;
};

TEST(MemoPeer, ShownLinesFollowTheMemoAndAHiddenMemoCatchesUpWhenShown) {
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "shown" : "hidden");
        MemoForm form(visible);
        form.Memo().Add("old");
        form.Memo().Clear();
        for (const char* line : {"<BODY><NOBR><IMG ", "src=\"a\"><IMG ", "src=\"b\"></NOBR><BR><NOBR>"})
            form.Memo().Add(line);
        const std::string lines = "<BODY><NOBR><IMG \r\nsrc=\"a\"><IMG \r\nsrc=\"b\"></NOBR><BR><NOBR>";
        if (!visible) {
            // The system's control takes lines one by one slowly: none while hidden.
            EXPECT_EQ(form.Shown(), "");
            form.Memo().Show();
        }
        EXPECT_EQ(form.Shown(), lines);
        form.Memo().Add("end");
        EXPECT_EQ(form.Shown(), lines + "\r\nend");
        EXPECT_EQ(form.Memo().Lines().Count(), 4) << "the window's own change notice leaves the lines alone";
    }
}

}  // namespace
