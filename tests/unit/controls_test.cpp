// The control semantics the window relies on: when change handlers run,
// the list's completion, the speed-button group, the page cycling, memo
// lines and pictures.
#include "toolkit/controls.h"

#include "test_files.h"
#include "toolkit/jpeg_decode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The steps share one edit box, and each expected list is the whole record so far. Typing "4" runs
// the handler; writing or typing "4" again adds nothing. The handler reads the box itself, so the
// new text must be stored before it runs.
TEST(Edit, ChangeHandlerRunsOnlyForADifferentText) {
    tk::TEdit edit(nullptr, "EditLat");
    std::vector<std::string> seen;  // the text as each run of the handler sees it
    edit.OnChange = [&](tk::TComponent*) { seen.push_back(edit.Text()); };
    const struct {
        bool user;  // typed by the user, or written by the program
        const char* text;
        std::vector<std::string> seen;
    } steps[] = {
        {false, "", {}},
        {true, "4", {"4"}},
        {false, "4", {"4"}},
        {true, "4", {"4"}},
        {false, "48,85", {"4", "48,85"}},
        {true, "48,8", {"4", "48,85", "48,8"}},
        {false, "", {"4", "48,85", "48,8", ""}},
        {false, "", {"4", "48,85", "48,8", ""}},
    };
    for (const auto& s : steps) {
        if (s.user)
            edit.UserEdit(s.text);
        else
            edit.SetText(s.text);
        EXPECT_EQ(seen, s.seen) << (s.user ? "typed " : "written ") << '"' << s.text << '"';
    }
}

// A list of five items, made anew for each test, with a record of what the change handler saw.
// Three items begin with "Carte 1" and a fourth does so in lower case, so completion has several
// candidates to choose from.
class List : public ::testing::Test {
protected:
    List() {
        list.SetItems({"Carte 1 : Paris", "Carte 10 : Lille", "Carte 12 : \xC9vaux", "carte 11 : Sens", "Autre"});
        // Set after the items, so that filling the list cannot enter the record.
        list.OnChange = [this](tk::TComponent*) { runs.push_back({list.ItemIndex(), list.Text()}); };
    }
    struct Run {
        int index;
        std::string text;
        bool operator==(const Run& o) const { return index == o.index && text == o.text; }
    };
    tk::TComboBox list{nullptr, "ComboBoxQuendral"};
    std::vector<Run> runs;
};

// Index 5 is one past the last item and, like -1, clears both the selection and the text. The
// record is checked once at the end, as no step may add to it.
TEST_F(List, ItemIndexFromCodeRunsNoHandler) {
    const struct {
        int index;
        int selected;
        const char* text;
    } cases[] = {{2, 2, "Carte 12 : \xC9vaux"}, {0, 0, "Carte 1 : Paris"}, {0, 0, "Carte 1 : Paris"},
                 {5, -1, ""},                   {-1, -1, ""},              {4, 4, "Autre"}};
    for (const auto& c : cases) {
        list.SetItemIndex(c.index);
        EXPECT_EQ(list.ItemIndex(), c.selected) << c.index;
        EXPECT_EQ(list.Text(), c.text) << c.index;
    }
    EXPECT_TRUE(runs.empty());
}

// Unlike the edit box, the list runs its handler even when the same item is chosen twice. Typed
// text is completed to the first item that begins with it, case aside, and takes the item's own
// spelling: "CARTE 10" becomes "Carte 10 : Lille". Text that no item begins with stays as typed,
// with index -1.
TEST_F(List, UserChoiceOrEditRunsTheHandlerOnceWithTheNewState) {
    enum Action { Choose, Type, Erase };
    const struct {
        Action action;
        int index;  // chosen item
        const char* typed;
        int selected;
        const char* text;
    } cases[] = {
        {Choose, 1, "", 1, "Carte 10 : Lille"},
        {Choose, 1, "", 1, "Carte 10 : Lille"},
        {Type, 0, "carte 1", 0, "Carte 1 : Paris"},  // the first item that begins so, not item 1
        {Type, 0, "CARTE 10", 1, "Carte 10 : Lille"},
        {Type, 0, "Carte 11", 3, "carte 11 : Sens"},
        {Type, 0, "carte 12 : \xE9v", 2, "Carte 12 : \xC9vaux"},  // accented capitals fold too
        {Type, 0, "Carte 1 : Paris", 0, "Carte 1 : Paris"},
        {Type, 0, "Carte 9", -1, "Carte 9"},
        {Type, 0, "", -1, ""},
        {Erase, 0, "Carte 1", -1, "Carte 1"},  // a deletion completes nothing
        {Erase, 0, "", -1, ""},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the comparison below demands exactly one run.
        runs.clear();
        if (c.action == Choose) list.UserSelect(c.index);
        if (c.action == Type) {
            // The edit returns the text after completion, not what was typed.
            EXPECT_EQ(list.UserEdit(c.typed), c.text) << c.typed;
        }
        if (c.action == Erase) list.UserErase(c.typed);
        EXPECT_EQ(runs, std::vector<Run>({{c.selected, c.text}})) << c.typed << " / item " << c.index;
    }
}

// Each step starts from the buttons as the step before left them, so the order of the table
// matters.
TEST(SpeedButtonGroup, PressingReleasesTheOtherAndThePressedOneStays) {
    tk::TPanel panel(nullptr, "Panel35");
    tk::TSpeedButton a(nullptr, "s1"), b(nullptr, "s2"), alone(nullptr, "s3"), other(nullptr, "s4");
    for (tk::TSpeedButton* s : {&a, &b, &alone, &other}) {
        s->SetParent(&panel);
        s->GroupIndex = 1;
    }
    alone.GroupIndex = 0;  // in no group
    other.GroupIndex = 2;
    std::vector<std::string> clicks;  // sender and the pressed buttons when the handler ran
    for (tk::TSpeedButton* s : {&a, &b, &alone, &other})
        s->OnClick = [&](tk::TComponent* sender) {
            std::string state = sender->Name() + ":";
            // Read while the handler runs: "s2: s2 s4" means that s1 was already released when the
            // click on s2 was reported.
            for (tk::TSpeedButton* t : {&a, &b, &alone, &other})
                if (t->Down()) state += " " + t->Name();
            clicks.push_back(state);
        };
    // The starting state is s1 and s4 pressed. The record is emptied before every step, so this
    // setup does not count in it.
    a.SetDown(true);
    other.SetDown(true);

    enum Action { Click, Press, Release };
    const struct {
        Action action;
        tk::TSpeedButton* button;
        std::vector<std::string> clicks;
        std::vector<std::string> down;
    } steps[] = {
        // The handler runs once and sees the states already changed.
        {Click, &b, {"s2: s2 s4"}, {"s2", "s4"}},
        // A click on the pressed one keeps it pressed.
        {Click, &b, {"s2: s2 s4"}, {"s2", "s4"}},
        // Nothing releases the group's pressed button.
        {Release, &b, {}, {"s2", "s4"}},
        // Pressing from code releases the other and runs no handler.
        {Press, &a, {}, {"s1", "s4"}},
        // Outside any group a click presses nothing.
        {Click, &alone, {"s3: s1 s4"}, {"s1", "s4"}},
        // Another group keeps its own pressed button.
        {Click, &other, {"s4: s1 s4"}, {"s1", "s4"}},
    };
    int i = 0;
    for (const auto& s : steps) {
        clicks.clear();
        if (s.action == Click) s.button->UserClick();
        if (s.action == Press) s.button->SetDown(true);
        if (s.action == Release) s.button->SetDown(false);
        // Read again after the step, since pressing or releasing from code runs no handler that
        // would record the states.
        std::vector<std::string> down;
        for (tk::TSpeedButton* t : {&a, &b, &alone, &other})
            if (t->Down()) down.push_back(t->Name());
        EXPECT_EQ(clicks, s.clicks) << "step " << i;
        EXPECT_EQ(down, s.down) << "step " << i;
        ++i;
    }
}

// With the fourth page's tab hidden, going forward runs 0, 1, 2, 0 and going back from 0 lands on
// 2.
TEST(PageControl, CyclingAndTabsSkipThePageWithoutATab) {
    tk::TPageControl pages(nullptr, "Classeur");
    tk::TTabSheet p0(nullptr, "TabSheet1"), p1(nullptr, "TabSheet2"), p2(nullptr, "TabSheet3"),
        p3(nullptr, "TabSheet4");
    for (tk::TTabSheet* p : {&p0, &p1, &p2, &p3}) p->SetParent(&pages);
    p3.TabVisible = false;

    const struct {
        bool forward;
        int page;
    } steps[] = {{true, 1}, {true, 2}, {true, 0}, {false, 2}, {false, 1}, {false, 0}, {false, 2}};
    for (const auto& s : steps) {
        pages.SelectNextPage(s.forward);
        EXPECT_EQ(pages.ActivePageIndex(), s.page) << (s.forward ? "forward" : "back");
        // Exactly one page is visible after each move, and the hidden page's turn never comes.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pages.Pages(i)->Visible(), i == s.page) << "page " << i;
    }
    // Tabs are numbered among the visible ones only. The hidden page comes last here, so tabs 0 to
    // 2 match pages 0 to 2, and -1 answers for a tab or page without a counterpart.
    EXPECT_EQ(pages.PageOfTab(2), 2);
    EXPECT_EQ(pages.PageOfTab(3), -1) << "three tabs only";
    EXPECT_EQ(pages.TabOfPage(3), -1);
    // Hiding a tab takes the page out of the cycle only; setting the index directly still shows
    // it.
    pages.SetActivePageIndex(3);
    EXPECT_TRUE(p3.Visible()) << "the program still reaches the page";
}

// Two breaks make three lines, so "\r\nun\r\n" gives an empty line, "un" and another empty line.
// An empty text is the exception: it gives no line, not one empty line.
TEST(Memo, UserTextIsSplitAtEachLineBreak) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"un", {"un"}},
        {"\r\nun\r\n", {"", "un", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\nb\rc", {"a\nb\rc"}},  // only CR LF ends a line
    };
    tk::TMemo memo(nullptr, "MemoInfo");
    for (const auto& c : cases) {
        // Leaves a line in the memo first, so each case also shows that the user's text replaces
        // the old content.
        memo.Add("before");
        memo.UserEdit(c.text);
        EXPECT_EQ(memo.Lines().Lines(), c.lines) << c.text;
    }
}

// A failed load throws and leaves the picture as it was, so a caller that catches the error still
// has a whole image to draw.
TEST(Image, JpegPictureIsDecodedAndADamagedOneKeepsTheOld) {
    tk::TImage image(nullptr, "Banniere");
    const std::string banner = ut::ResourceFile("banner/banner.jpg");
    ASSERT_FALSE(banner.empty());
    image.LoadJpeg(banner);
    EXPECT_EQ(image.Picture.Width, 468);
    EXPECT_EQ(image.Picture.Height, 60);
    // Four bytes a pixel with no padding between rows: 468 x 60 x 4 = 112320.
    EXPECT_EQ(image.Picture.Bgra.size(), 468u * 60u * 4u);
    const std::vector<std::uint8_t> before = image.Picture.Bgra;
    // Cut in half, the data still begins as a JPEG, so the error has to come from what is missing
    // further on.
    EXPECT_THROW(image.LoadJpeg(banner.substr(0, banner.size() / 2)), tk::JpegError);
    EXPECT_THROW(image.LoadJpeg("not a picture"), tk::JpegError);
    EXPECT_EQ(image.Picture.Width, 468);
    EXPECT_EQ(image.Picture.Bgra, before);
}

}  // namespace
