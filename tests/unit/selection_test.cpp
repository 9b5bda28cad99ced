// End states of the selection: the current sheet, the title, the list and
// the sheet buttons after the user's clicks and choices.
#include "core/sheet_buttons.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using quendral::TForm1;
using quendral::Unit1;

// The selected caption is 28 blanks, so a test compares the whole string or asks whether it is
// empty.
const std::string kSelected(28, ' ');

// A sheet without a button raises an exception here, so that no step goes on through a null
// pointer. Sheet 160 is therefore reached through the list with Choose(159), not with Click.
tk::TSpeedButton& Button(TForm1& form, int sheet) {
    tk::TSpeedButton* b = ut::SheetButton(form, "s" + std::to_string(sheet));
    if (!b) throw std::logic_error("no button for sheet " + std::to_string(sheet));
    return *b;
}

// The button over the middle of a grid cell, found by its place alone.
tk::TSpeedButton* ButtonInCell(TForm1& form, int row, int column) {
    // For row 8, column 3 the cell starts at 76, 179 and measures 36 by 25, so the point tested is
    // 94, 191.
    const core::PixelRect cell = core::CellRect({row, column});
    const int x = cell.left + cell.width / 2, y = cell.top + cell.height / 2;
    auto* panel = dynamic_cast<tk::TWinControl*>(form.FindComponent("Panel35"));
    // The left and top bounds count as inside and the right and bottom ones do not, so a point on
    // the border of two touching buttons belongs to one of them.
    for (tk::TControl* c : panel->Controls())
        if (auto* b = dynamic_cast<tk::TSpeedButton*>(c))
            if (x >= b->Left() && x < b->Left() + b->Width() && y >= b->Top() && y < b->Top() + b->Height()) return b;
    return nullptr;
}

using Step = std::function<void(TForm1&)>;
Step Click(int sheet) {
    return [sheet](TForm1& f) { Button(f, sheet).UserClick(); };
}
// List indexes start at 0 and sheets at 1, so Choose(99) picks sheet 100.
Step Choose(int index) {
    return [index](TForm1& f) { f.ComboBoxQuendral->UserSelect(index); };
}
Step Type(std::string text) {
    return [text](TForm1& f) { f.ComboBoxQuendral->UserEdit(text); };
}
// The sheet locator's way in: CurrentSheet set, then the button pressed.
Step Highlight(std::string sheet) {
    return [sheet](TForm1& f) {
        // HighlightSheetButton takes no argument and works from this global, so the assignment has
        // to come first. Only the buttons follow; the title and the list stay as they were.
        Unit1.CurrentSheet = sheet;
        f.HighlightSheetButton();
    };
}

// Pressed and captioned buttons are kept apart because they can differ: choosing sheet 160 after
// 47 leaves s47 pressed but takes its caption away.
struct EndState {
    std::string current;
    std::string title;
    int listIndex;
    std::string listText;
    std::vector<std::string> pressed;
    std::vector<std::string> captioned;  // the buttons with the selected caption
};

// The names are gathered from all of the form's speed buttons, in component order, so a button
// wrongly left pressed fails the comparison just as a missing one does.
void ExpectState(TForm1& form, const EndState& want) {
    std::vector<std::string> pressed, captioned;
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* b = dynamic_cast<tk::TSpeedButton*>(form.Components(i))) {
            if (b->Down()) pressed.push_back(b->Name());
            if (!b->Caption().empty()) captioned.push_back(b->Name());
            EXPECT_TRUE(b->Caption().empty() || b->Caption() == kSelected) << b->Name() << " caption";
        }
    EXPECT_EQ(Unit1.CurrentSheet, want.current);
    EXPECT_EQ(form.TextTitre->Caption(), want.title);
    EXPECT_EQ(form.ComboBoxQuendral->ItemIndex(), want.listIndex);
    EXPECT_EQ(form.ComboBoxQuendral->Text(), want.listText);
    EXPECT_EQ(pressed, want.pressed);
    EXPECT_EQ(captioned, want.captioned);
}

// Each test starts with no sheet current, as a freshly loaded library.
class Selection : public testing::Test, protected ut::TestWindow {};

// The press of s1 and the title come from the window's creation, not from a selection, hence the
// empty caption list although s1 is down.
TEST_F(Selection, CreatedWithSheetOnePressedAndNoSheetCurrent) {
    TForm1& form = Open();
    ExpectState(form, {"", "Carte de Quendral n° 1", 0, "Carte 1 : Paris", {"s1"}, {}});
}

// Each case runs its steps in order, and only the state after the last one is checked. Typing
// "carte 15" ends on index 14, sheet 15, and not on sheets 150 to 159, which begin the same way
// but come later in the list.
TEST_F(Selection, EndStatesOfClicksListChoicesAndEdits) {
    const struct {
        const char* what;
        std::vector<Step> steps;
        EndState want;
    } cases[] = {
        {"a click on a button", {Click(47)},
         {"47", "Carte de Quendral n° 47", 46, "Carte 47 : Auxerre", {"s47"}, {"s47"}}},
        {"a click on the button pressed at creation", {Click(1)},
         {"1", "Carte de Quendral n° 1", 0, "Carte 1 : Paris", {"s1"}, {"s1"}}},
        {"a second click on the pressed button", {Click(47), Click(47)},
         {"47", "Carte de Quendral n° 47", 46, "Carte 47 : Auxerre", {"s47"}, {"s47"}}},
        {"the last sheet", {Click(182)},
         {"182", "Carte de Quendral n° 182", 181, "Carte 182 : Cap Camarat", {"s182"}, {"s182"}}},
        {"a list choice after a click", {Click(47), Choose(99)},
         {"100", "Carte de Quendral n° 100", 99, "Carte 100 : Luçon", {"s100"}, {"s100"}}},
        {"a click after a list choice", {Choose(99), Click(12)},
         {"12", "Carte de Quendral n° 12", 11, "Carte 12 : Évaux-Les-Bains", {"s12"}, {"s12"}}},
        {"sheet 1: s1 alone matches, not s10 to s19 nor s100 to s182", {Click(150), Choose(0)},
         {"1", "Carte de Quendral n° 1", 0, "Carte 1 : Paris", {"s1"}, {"s1"}}},
        {"the sheet without a button", {Click(47), Choose(159)},
         {"160", "Carte de Quendral n° 160", 159, "Carte 160 inexistante", {"s47"}, {}}},
        {"no current sheet", {Click(47), Highlight("")},
         {"", "Carte de Quendral n° 47", 46, "Carte 47 : Auxerre", {"s47"}, {}}},
        {"a sheet text with a leading zero names no button", {Click(47), Highlight("05")},
         {"05", "Carte de Quendral n° 47", 46, "Carte 47 : Auxerre", {"s47"}, {}}},
        {"typing completes to the first item so begun, whatever its case", {Click(47), Type("carte 15")},
         {"15", "Carte de Quendral n° 15", 14, "Carte 15 : Aurillac", {"s15"}, {"s15"}}},
        {"an edit that leaves no item selected keeps the sheet", {Click(47), Type("Carte 47 :x")},
         {"47", "Carte de Quendral n° 47", -1, "Carte 47 :x", {"s47"}, {"s47"}}},
        {"an emptied text keeps the sheet", {Click(47), Type("")},
         {"47", "Carte de Quendral n° 47", -1, "", {"s47"}, {"s47"}}},
        {"an edit without selection, then a choice", {Click(47), Type("zz"), Choose(5)},
         {"6", "Carte de Quendral n° 6", 5, "Carte 6 : Dunkerque", {"s6"}, {"s6"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Unit1 is shared by the cases and keeps the sheet of the last one. It is cleared before
        // Open so that the window is opened with no sheet current.
        Unit1.CurrentSheet.clear();
        TForm1& form = Open();
        for (const Step& step : c.steps) step(form);
        ExpectState(form, c.want);
    }
}

TEST_F(Selection, TheButtonInRowEightColumnThreeIsSheet158s) {
    TForm1& form = Open();
    tk::TSpeedButton* inCell = ButtonInCell(form, 8, 3);
    ASSERT_NE(inCell, nullptr);
    inCell->UserClick();
    ExpectState(form, {"158", "Carte de Quendral n° 158", 157, "Carte 158 : Vannes", {"s158"}, {"s158"}});

    const struct {
        const char* what;
        Step select158;
    } ways[] = {{"list item", Choose(157)}, {"estimate", Highlight("158")}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        // Sheet 20 takes the press away first; otherwise s158 would still be down from the step
        // before, and the checks would pass without the way under test doing anything.
        Click(20)(form);
        way.select158(form);
        EXPECT_TRUE(inCell->Down());
        EXPECT_EQ(inCell->Caption(), kSelected);
        EXPECT_FALSE(Button(form, 20).Down());
    }
}

}  // namespace
