// The sheet locator through the window: places typed into the edits and
// "Sélectionner cette carte" pressed, with the texts, the sheet grid, the
// list and the bounds that result.
#include "core/catalogue.h"
#include "core/convert.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using quendral::Unit1;

// Caption of the button of the selected sheet; the other buttons have an empty one.
const std::string kSelected(28, ' ');

// The layout's box, as the window reads it.
core::GridBounds LayoutBox() {
    core::GridBounds box;
    // The place is given as "0" because ReadGridBounds converts all six texts and throws on an
    // empty one.
    core::ReadGridBounds(box, {"42,4833333", "50,8", "-4,483333", "8,1759302", "0", "0"}, ',');
    return box;
}

// A value written with enough digits to convert back to itself, with a comma.
std::string Exact(long double value) {
    // With 25 decimals an edge converts back to the very same long double, which the cases lying
    // exactly on an edge depend on. snprintf writes the point of the C locale, and the replacement
    // below needs to find it.
    char text[64];
    std::snprintf(text, sizeof text, "%.25Lf", value);
    std::string s = text;
    s[s.find('.')] = ',';
    return s;
}

// The constructor opens the window, so each test starts with a new one. The create handler is not
// called here.
class LocatorWindow : public ::testing::Test, protected ut::TestWindow {
protected:
    LocatorWindow() { Open(); }

    void Type(const std::string& latitude, const std::string& longitude) {
        form->EditLat->UserEdit(latitude);
        form->EditLong->UserEdit(longitude);
    }
    // The qualified name is needed because this overload hides the inherited Press that takes a
    // control.
    void Press() { TestWindow::Press(form->BtSelectCarte); }
    tk::TSpeedButton* Button(const std::string& sheet) const { return ut::SheetButton(*form, "s" + sheet); }
    std::vector<tk::TSpeedButton*> Buttons() const {
        std::vector<tk::TSpeedButton*> all;
        for (tk::TControl* c : form->AllControls())
            if (auto* b = dynamic_cast<tk::TSpeedButton*>(c)) all.push_back(b);
        return all;
    }
    // Every text on screen and every button's state.
    std::vector<std::string> Screen() const {
        std::vector<std::string> shown;
        for (tk::TControl* c : form->AllControls()) {
            shown.push_back(c->Name() + "=" + c->Text());
            if (auto* b = dynamic_cast<tk::TSpeedButton*>(c)) shown.back() += b->Down() ? " down" : "";
        }
        return shown;
    }
};

// One window serves all the cases, so each press must also undo the selection left by the one
// before. The last case shows that blanks, a sign and an exponent are accepted: +4885e-2 is 48.85.
TEST_F(LocatorWindow, PlacesGiveTheirSheet) {
    const core::GridBounds box = LayoutBox();
    const struct {
        std::string latitude, longitude;
        int row, column;
        const char* sheet;
    } cases[] = {
        {"48,85", "2,35", 6, 8, "1"},
        {"45,75", "4,85", 13, 10, "87"},
        {"43,3", "5,4", 19, 11, "124"},
        {"47,22", "-1,55", 10, 4, "131"},
        {"48,39", "-4,49", 7, 1, "175"},    // west of the box
        {"42,4", "1,5", 21, 7, "176"},      // south of it
        {"51", "2,35", 1, 8, "6"},          // north of it
        {"42,4833333", "2,35", 20, 8, "20"},  // on the southern edge
        {"50,8", "2,35", 1, 8, "6"},        // on the northern edge
        {"49,2", "8,1759302", 5, 14, "173"},  // on the eastern edge
        {"49,2", "8,17", 5, 13, "161"},
        {Exact(core::LatEdge(box, 14)), "2,35", 6, 8, "1"},     // an inner edge belongs to the band north of it
        {"48,85", Exact(core::LongEdge(box, 3)), 6, 5, "95"},  // and east of it
        {" +4885e-2 ", "2,35", 6, 8, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.latitude + " / " + c.longitude);
        Type(c.latitude, c.longitude);
        Press();
        // Stops at the first unexpected box, since the sheet and captions checked below would then
        // say little about the cause.
        ASSERT_TRUE(Boxes().empty()) << Boxes().front();
        const int sheet = core::StrToInt(c.sheet);
        EXPECT_EQ(Unit1.CurrentSheet, c.sheet);
        // Looks the sheet up in the opposite direction: its cell must be the row and column that
        // the place falls into.
        EXPECT_EQ(core::SheetCell(sheet).row, c.row);
        EXPECT_EQ(core::SheetCell(sheet).column, c.column);
        EXPECT_EQ(form->PanelNo->Caption(), std::string(" Carte estimée : n° ") + c.sheet);
        EXPECT_EQ(form->TextTitre->Caption(), std::string("Carte de Quendral n° ") + c.sheet);
        // The list counts from 0 and the sheets from 1, so sheet 87 is item 86.
        EXPECT_EQ(form->ComboBoxQuendral->ItemIndex(), sheet - 1);
        EXPECT_EQ(form->ComboBoxQuendral->Text(), core::SheetListItems()[sheet - 1]);
        // Every button is examined, because the previous sheet's button has to come up and lose
        // its caption when the new one goes down.
        for (tk::TSpeedButton* b : Buttons()) {
            const bool mine = b->Name() == std::string("s") + c.sheet;
            EXPECT_EQ(b->Down(), mine) << b->Name();
            EXPECT_EQ(b->Caption(), mine ? kSelected : "") << b->Name();
        }
    }
}

// Panels[i] is Panel i + 1. Index 19 is the last latitude edge and index 32 the last longitude
// edge, so after formatting both must read exactly like the maxima in the edits.
TEST_F(LocatorWindow, ThresholdBoxesShowTheEdges) {
    Type("48,85", "2,35");
    Press();
    const auto edges = core::ThresholdTexts(LayoutBox(), ',');
    for (int i = 0; i < 33; ++i) {
        EXPECT_EQ(form->Panels[i]->Name(), "Panel" + std::to_string(i + 1));
        EXPECT_EQ(form->Panels[i]->Text(), edges[static_cast<std::size_t>(i)]) << "Panel" << i + 1;
    }
    EXPECT_EQ(form->Panels[19]->Text(), form->EditLatMaxi->Text());
    EXPECT_EQ(form->Panels[32]->Text(), form->EditLongMaxi->Text());
}

// The place falls into row 10, column 3, whose sheet 160 has no button. Lyon is selected first so
// that there is something to leave behind: its caption is cleared, but with no other button to
// press, its button stays down.
TEST_F(LocatorWindow, MissingSheetIsShownWithoutAFailure) {
    Type("45,75", "4,85");
    Press();
    Type("47", "-3");
    Press();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Unit1.CurrentSheet, "160");
    EXPECT_EQ(form->PanelNo->Caption(), " Carte estimée : n° 160");
    EXPECT_EQ(form->TextTitre->Caption(), "Carte de Quendral n° 160");
    EXPECT_EQ(form->ComboBoxQuendral->Text(), "Carte 160 inexistante");
    for (tk::TSpeedButton* b : Buttons()) EXPECT_EQ(b->Caption(), "") << b->Name();
    EXPECT_TRUE(Button("87")->Down()) << "the button pressed before stays pressed";
}

// Row 3, column 2 holds no sheet, so the sheet's text is empty and its conversion to a number
// fails. What precedes the conversion has already happened by then: the current sheet, the
// captions and the thresholds are written. The list and the pressed button still show the former
// sheet.
TEST_F(LocatorWindow, EmptyCellShowsTheConversionErrorOnce) {
    Type("45,75", "4,85");
    Press();
    Type("50", "-4");
    Press();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "'' n'est pas une valeur entière correcte.");
    EXPECT_EQ(Unit1.CurrentSheet, "");
    EXPECT_EQ(form->PanelNo->Caption(), " Carte estimée : n° ");
    EXPECT_EQ(form->TextTitre->Caption(), "Carte de Quendral n° ");
    EXPECT_EQ(form->ComboBoxQuendral->Text(), "Carte 87 : Lyon") << "the list keeps its item";
    for (tk::TSpeedButton* b : Buttons()) EXPECT_EQ(b->Caption(), "") << b->Name();
    EXPECT_TRUE(Button("87")->Down());
    EXPECT_EQ(form->Panels[0]->Text(), "42,4833333") << "the thresholds are written before the failure";
}

// Unlike an empty cell, a text that is no number ends the press without a box and with the screen
// unchanged. The stored bounds may still have moved, because values are stored one at a time until
// the failing one: an empty longitude leaves the new latitude 48.85 beside the old longitude 4.85.
TEST_F(LocatorWindow, TextsThatDoNotConvertChangeNothingSilently) {
    const core::GridBounds box = LayoutBox();
    const struct {
        const char* what;
        char separator;
        const char* latitude;
        const char* longitude;
        long double currentLat;  // after the press; the place before was 45.75 / 4.85
        bool boxStored;          // LatMini to LongStep converted again
    } cases[] = {
        {"latitude with a point", ',', "48.85", "2,35", 45.75L, true},
        {"empty longitude", ',', "48,85", "", 48.85L, true},
        {"empty latitude", ',', "", "2,35", 45.75L, true},
        {"thousands separator", ',', "48,85", "1 002,35", 48.85L, true},
        {"the user's separator is a point", '.', "48.85", "2.35", 45.75L, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case changes the separator, and the press on Lyon needs the comma to give each
        // case the same starting state.
        platform.Regional.Separator = ',';
        Type("45,75", "4,85");
        Press();
        Type(c.latitude, c.longitude);
        // Set after the typing and just before the press. With a point the bounds in the edits,
        // written with commas, fail at the very first one, so neither the box nor the place is
        // stored.
        platform.Regional.Separator = c.separator;
        // Bounds left wrong, to see which ones are stored again.
        Unit1.GridBounds.LatMini = Unit1.GridBounds.LongStep = -1;
        // Recorded after Lyon was selected and the new texts typed, so that any difference can
        // come only from the press.
        const std::vector<std::string> before = Screen();
        Press();
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(Screen(), before);
        EXPECT_EQ(Unit1.CurrentSheet, "87");
        EXPECT_EQ(Unit1.GridBounds.LatMini, c.boxStored ? box.LatMini : -1);
        EXPECT_EQ(Unit1.GridBounds.LongStep, c.boxStored ? box.LongStep : -1);
        EXPECT_EQ(Unit1.GridBounds.CurrentLat, c.currentLat);
        // Longitude is converted last, so in none of these cases is it replaced.
        EXPECT_EQ(Unit1.GridBounds.CurrentLong, 4.85L);
    }
}

}  // namespace
