// The window as its layout builds it: components, places, start state,
// the looks that carry meaning, the placement when it grows, and the
// handlers of the coordinate edits.
#include "plugin/layout.h"
#include "test_files.h"
#include "test_window.h"
#include "toolkit/skin.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Opens the window anew for each test, since gtest builds one fixture object per test. Changes
// such as a resize or an edit therefore do not reach the next test.
class MainWindow : public ::testing::Test, protected ut::TestWindow {
protected:
    MainWindow() {
        // The banner has to be in the resources before Open, because building the window loads the
        // picture that StartState measures.
        platform.Resources.RawData["BANNER"] = ut::ResourceFile("banner/banner.jpg");
        Open();
    }
    tk::TControl& Control(const std::string& name) const {
        auto* c = dynamic_cast<tk::TControl*>(form->FindComponent(name));
        // Throwing lets the tests use the result without a null check, and a wrong name shows up
        // in the failure text. The name of a non-visual component ends here as well.
        if (!c) throw std::logic_error("no control " + name);
        return *c;
    }
    // The controls of the layout for which the test holds, in layout order.
    std::vector<std::string> ControlsWhere(const std::function<bool(const tk::TControl&)>& test) const {
        std::vector<std::string> names;
        // Walking the rows gives the comparisons a fixed order. Rows for non-visual components are
        // passed over, and the sheet buttons, which have no rows, are not looked at.
        for (const quendral::LayoutRow& row : quendral::LayoutRows())
            if (auto* c = dynamic_cast<tk::TControl*>(form->FindComponent(row.name)))
                if (test(*c)) names.push_back(row.name);
        return names;
    }
};

TEST_F(MainWindow, EveryComponentOnceAfterItsParent) {
    std::set<std::string> seen;
    // The insertion reports false for a name already seen. The set holds just the rows read so
    // far, so a parent listed further down is caught; building in row order needs the parent to be
    // there first.
    for (const quendral::LayoutRow& row : quendral::LayoutRows()) {
        EXPECT_TRUE(seen.insert(row.name).second) << row.name << " twice";
        if (row.parent) {
            EXPECT_TRUE(seen.count(row.parent)) << row.name << " before its parent " << row.parent;
        }
    }
    // 89 controls and the two skin components; the sheet grid adds its 181 buttons.
    int controls = 0, nonVisual = 0, speedButtons = 0;
    for (const quendral::LayoutRow& row : quendral::LayoutRows())
        if (dynamic_cast<tk::TControl*>(form->FindComponent(row.name)))
            ++controls;
        else
            ++nonVisual;
    EXPECT_EQ(controls, 89);
    EXPECT_EQ(nonVisual, 2);
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (dynamic_cast<tk::TSpeedButton*>(form->Components(i))) ++speedButtons;
    EXPECT_EQ(speedButtons, 181);
    // 89 + 2 + 181 = 272, so the form owns nothing beyond the rows and the sheet buttons.
    EXPECT_EQ(form->ComponentCount(), 272);
    for (const quendral::LayoutRow& row : quendral::LayoutRows())
        if (auto* c = dynamic_cast<tk::TControl*>(form->FindComponent(row.name))) {
            const tk::TComponent* parent = c->Parent();
            // A row without a parent stands directly on the form, which is named Form1.
            EXPECT_EQ(parent ? parent->Name() : "", row.parent ? row.parent : "Form1") << row.name;
        }
}

// Places are left, top, width and height, measured inside the parent. A page is 8 narrower and 28
// lower than Classeur: 742 - 8 = 734 and 551 - 28 = 523. The heights of spSkinPanel1, WebBrowser1
// and ProgressBar1, 46 + 460 + 17, add up to those 523.
TEST_F(MainWindow, PlacesInTheParentsClientArea) {
    const struct {
        const char* name;
        tk::TRect place;
    } cases[] = {
        {"Classeur", {0, 0, 742, 551}},       {"TabSheet1", {4, 24, 734, 523}},
        {"TabSheet4", {4, 24, 734, 523}},     {"Shape2", {0, 0, 734, 523}},
        {"Panel35", {0, 0, 734, 523}},        {"Shape1", {0, 0, 734, 523}},
        {"StaticText1", {0, 0, 204, 17}},     {"StaticText2", {0, 0, 449, 17}},
        {"StaticText3", {0, 0, 449, 17}},     {"ComboBoxQuendral", {335, 2, 394, 21}},
        {"EditLong", {73, 82, 121, 22}},      {"spSkinPanel1", {0, 0, 734, 46}},
        {"BarreAdresse", {308, 13, 407, 21}}, {"WebBrowser1", {0, 46, 734, 460}},
        {"ProgressBar1", {0, 506, 734, 17}},  {"MemoHtml", {16, 416, 185, 89}},
        {"Shape3", {0, 0, 734, 523}},         {"Banniere", {133, 29, 468, 60}},
        {"PanelSelectDossier", {143, 103, 449, 362}},
        {"StaticText5", {16, 128, 58, 17}},   {"EditLongMini", {79, 126, 110, 21}},
        {"Panel1", {10, 437, 150, 21}},       {"Panel20", {10, 25, 150, 21}},
        {"Panel21", {11, 25, 150, 21}},       {"Panel33", {11, 284, 150, 21}},
    };
    for (const auto& c : cases) {
        const tk::TRect& r = Control(c.name).BoundsRect();
        EXPECT_TRUE(r == c.place) << c.name << " at " << r.Left << ", " << r.Top << ", " << r.Width << " x "
                                  << r.Height;
    }
    // The places of the rows agree with how their controls are aligned:
    // growing and restoring the window brings every control back to its row.
    form->UserResize(1000, 700);
    form->UserResize(742, 551);
    for (tk::TControl* c : form->AllControls())
        EXPECT_TRUE(c->BoundsRect() == c->DesignBounds()) << c->Name();
}

TEST_F(MainWindow, StartState) {
    EXPECT_EQ(form->Classeur->ActivePageIndex(), 0);
    // Pages other than the active one count as not visible, though their tabs may still show;
    // TabSheet4 has no tab either.
    EXPECT_EQ(ControlsWhere([](const tk::TControl& c) { return !c.Visible(); }),
              (std::vector<std::string>{"TabSheet2", "TabSheet3", "TabSheet4", "MemoHtml", "PanelSelectDossier"}));
    EXPECT_TRUE(form->TabSheet1->TabVisible && form->TabSheet2->TabVisible && form->TabSheet3->TabVisible);
    EXPECT_FALSE(form->TabSheet4->TabVisible);

    EXPECT_EQ(form->TextTitre->Caption(), "Carte de Quendral n\xB0 1");
    EXPECT_EQ(form->ComboBoxQuendral->Items.Count(), 182);
    // The list counts from 0, so item 159 is sheet 160, which keeps an entry although it does not
    // exist.
    EXPECT_EQ(form->ComboBoxQuendral->Items[159], "Carte 160 inexistante");
    EXPECT_EQ(form->ComboBoxQuendral->ItemIndex(), 0);
    EXPECT_EQ(form->ComboBoxQuendral->Text(), "Carte 1 : Paris");
    EXPECT_EQ(form->ComboBoxQuendral->DropDownCount, 38);
    EXPECT_EQ(form->DirCartes->Caption(), "C:");
    // The list type is spelled out because the pointers have different classes, from which no
    // common type would be deduced.
    for (tk::TControl* empty : std::initializer_list<tk::TControl*>{form->PanelVille, form->PanelNo, form->EditLat,
                                                                    form->EditLong, form->BarreAdresse, form->LabelDir})
        EXPECT_EQ(empty->Text(), "") << empty->Name();
    EXPECT_EQ(form->EditLatMaxi->Text(), "50,8");
    EXPECT_EQ(form->EditLatMini->Text(), "42,4833333");
    EXPECT_EQ(form->EditLongMaxi->Text(), "8,1759302");
    EXPECT_EQ(form->EditLongMini->Text(), "-4,483333");
    // Panels is indexed from 0 while the names start at Panel1, so entry 32 is Panel33.
    for (int i = 0; i < 33; ++i) {
        ASSERT_NE(form->Panels[i], nullptr);
        EXPECT_EQ(form->Panels[i]->Name(), "Panel" + std::to_string(i + 1));
        EXPECT_EQ(form->Panels[i]->Text(), "");
    }
    EXPECT_EQ(form->ProgressBar1->Min(), 0);
    EXPECT_EQ(form->ProgressBar1->Max(), 100);
    EXPECT_EQ(form->ProgressBar1->Position(), 0);

    EXPECT_EQ(form->MemoHtml->Lines().Count(), 0);
    EXPECT_TRUE(form->MemoHtml->BothScrollBars);
    auto* info = dynamic_cast<tk::TMemo*>(&Control("MemoInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->BothScrollBars) << "lines wrapped at the width";
    EXPECT_TRUE(info->Centred);
    const std::vector<std::string> lines = info->Lines().Lines();
    ASSERT_EQ(lines.size(), 11u);
    for (int empty : {0, 4, 7, 10}) EXPECT_EQ(lines[empty], "") << "line " << empty + 1;
    // The literal is split after \xE9 because the following e is a hexadecimal digit and would be
    // read into the escape.
    EXPECT_EQ(lines[1], "Ce plugin est destin\xE9 \xE0 afficher les cartes de Quendral en couleur num\xE9ris\xE9"
                        "es par ");
    EXPECT_EQ(lines[9], "et pour acc\xE9""der \xE0 une biblioth\xE8que de plus de 2000 autres documents.");

    // The cast to a reference throws if the component is not an image, so no null check is needed.
    auto& banner = dynamic_cast<tk::TImage&>(Control("Banniere"));
    EXPECT_EQ(banner.Picture.Width, 468);
    EXPECT_EQ(banner.Picture.Height, 60);

    ASSERT_NE(form->SkinData1, nullptr);
    EXPECT_EQ(form->SkinData1->SkinStore, form->SkinStore1);
    EXPECT_EQ(form->SkinStore1->Items, std::vector<std::string>{"SkinItem0"});
    EXPECT_FALSE(form->SkinData1->Active());
}

// A look is checked in both directions: a control that loses it fails the comparison, and so does
// one that gains it, because the test runs over the whole layout. The expected names stand in
// layout order.
TEST_F(MainWindow, LooksThatCarryMeaning) {
    using tk::TControl;
    const tk::TColor gold = tk::RGBColor(0xE6, 0xCB, 0x7D), cream = tk::RGBColor(0xF3, 0xE8, 0xC5);
    // These build the predicates for the table. The inner lambdas copy their argument, as they are
    // called after the outer call has ended.
    auto colour = [](tk::TColor colour) { return [colour](const TControl& c) { return c.Color == colour; }; };
    auto boxed = [](tk::TBorder border) {
        return [border](const TControl& c) {
            auto* text = dynamic_cast<const tk::TStaticText*>(&c);
            return text && text->BorderStyle == border && text->Centred;
        };
    };
    const struct {
        const char* look;
        std::function<bool(const TControl&)> test;
        std::vector<std::string> controls;
    } cases[] = {
        {"hand cursor", [](const TControl& c) { return c.Cursor == tk::crHandPoint; },
         {"ComboBoxQuendral", "BtSelectCarte", "BtAffiche", "BtInstallCarte", "BtClose", "BtSite", "BtForum",
          "BtCarteWeb", "BtChange"}},
        {"beige", colour(tk::RGBColor(0xF3, 0xE8, 0xD3)), {"Shape2", "Shape1", "Shape3"}},
        {"gold", colour(gold), {"TextTitre", "StaticText1", "StaticText2", "StaticText3"}},
        {"cream", colour(cream), {"PanelVille", "TextLat", "TextLong"}},
        {"white", colour(tk::clWhite), {"PanelNo", "DirCartes", "LabelDir"}},
        {"light red", colour(tk::RGBColor(0xFF, 0x80, 0x80)), {"StaticText7", "StaticText8"}},
        {"light green", colour(tk::RGBColor(0x80, 0xFF, 0x80)), {"StaticText6", "StaticText5"}},
        {"bold", [](const TControl& c) { return c.Font.Bold; },
         {"TextTitre", "StaticText1", "PanelVille", "StaticText2", "StaticText3"}},
        {"desktop-colour font", [](const TControl& c) { return c.Font.Color == tk::clDesktop; },
         {"TextTitre", "StaticText1", "PanelVille", "TextLat", "TextLong", "StaticText2", "StaticText3"}},
        {"Arial with a 14-pixel cell in the button-text colour",
         [](const TControl& c) {
             return c.Font.Name == "Arial" && c.Font.Height == 14 && c.Font.CellHeight && c.Font.Color == tk::clBtnText;
         },
         {"EditLat", "EditLong"}},
        {"sunken title along the top edge",
         [boxed](const TControl& c) { return boxed(tk::TBorder::Sunken)(c) && c.Align == tk::TAlign::Top; },
         {"StaticText1", "StaticText2", "StaticText3"}},
        {"boxed text", boxed(tk::TBorder::Single),
         {"TextTitre", "PanelVille", "TextLat", "TextLong", "PanelNo", "DirCartes", "LabelDir", "StaticText7",
          "StaticText8", "StaticText6", "StaticText5"}},
        {"panel without a bevel",
         [](const TControl& c) {
             auto* panel = dynamic_cast<const tk::TPanel*>(&c);
             return panel && panel->BevelOuter == tk::TBevel::None;
         },
         {"Panel35"}},
        {"stays centred", [](const TControl& c) { return c.KeepCentred; },
         {"Panel35", "Banniere", "PanelChangeDossier", "PanelSelectDossier"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ControlsWhere(c.test), c.controls) << c.look;

    std::vector<std::string> skipped;
    for (const std::string& name :
         ControlsWhere([](const TControl& c) { return dynamic_cast<const tk::TEdit*>(&c) && !c.TabStop; }))
        skipped.push_back(name);
    // The size is asserted before the loop, which would otherwise index past the end of a shorter
    // list.
    ASSERT_EQ(skipped.size(), 33u) << "only the threshold boxes are no tab stops";
    for (int i = 0; i < 33; ++i) EXPECT_EQ(skipped[static_cast<std::size_t>(i)].substr(0, 5), "Panel");
}

TEST_F(MainWindow, MaximisedThePanelsStayCentredAndTheBackgroundsFill) {
    const int width = 1024, height = 740;
    form->UserResize(width, height);
    // The margins of 8 and 28 are those between Classeur and its pages at the design size. Here
    // the page is 1016 by 712 and the growth 282 by 189. Centred panels move by half of it,
    // rounded down, so Panel35 goes to 141, 94. BarreAdresse takes the whole growth in width, 407
    // + 282 = 689, and WebBrowser1 gets 712 - 46 - 17 = 649 in height.
    const int pageWidth = width - 8, pageHeight = height - 28;
    const int growX = pageWidth - 734, growY = pageHeight - 523;
    const struct {
        const char* name;
        tk::TRect place;
    } cases[] = {
        {"Classeur", {0, 0, width, height}},
        {"TabSheet1", {4, 24, pageWidth, pageHeight}},
        {"Shape2", {0, 0, pageWidth, pageHeight}},
        {"Panel35", {growX / 2, growY / 2, 734, 523}},
        {"Shape1", {0, 0, 734, 523}},
        {"Panel34", {520, 72, 204, 193}},
        {"spSkinPanel1", {0, 0, pageWidth, 46}},
        {"BarreAdresse", {308, 13, 407 + growX, 21}},
        {"WebBrowser1", {0, 46, pageWidth, pageHeight - 46 - 17}},
        {"ProgressBar1", {0, pageHeight - 17, pageWidth, 17}},
        {"MemoHtml", {16, 416, 185, 89}},
        {"Shape3", {0, 0, pageWidth, pageHeight}},
        {"Banniere", {133 + growX / 2, 29 + growY / 2, 468, 60}},
        {"PanelChangeDossier", {143 + growX / 2, 103 + growY / 2, 449, 298}},
        {"PanelSelectDossier", {143 + growX / 2, 103 + growY / 2, 449, 362}},
        {"StaticText2", {0, 0, 449, 17}},
    };
    for (const auto& c : cases) {
        const tk::TRect& r = Control(c.name).BoundsRect();
        EXPECT_TRUE(r == c.place) << c.name << " at " << r.Left << ", " << r.Top << ", " << r.Width << " x "
                                  << r.Height;
    }
    const tk::TControl& bar = Control("BarreAdresse");
    // Both sides come to 19: 1016 - (308 + 689) and 734 - 715.
    EXPECT_EQ(pageWidth - (bar.Left() + bar.Width()), 734 - (308 + 407)) << "distance to the right edge";
}

// The town has to empty before the estimate, once per change of text. It makes no difference
// whether the user or the program sets the text; what counts is that it differs from the old one.
TEST_F(MainWindow, EditingACoordinateEmptiesTheTownThenTheEstimate) {
    std::vector<std::string> emptied;
    // The handlers note the order in which the two captions change.
    form->PanelVille->OnChange = [&](tk::TComponent* s) { emptied.push_back(s->Name()); };
    form->PanelNo->OnChange = [&](tk::TComponent* s) { emptied.push_back(s->Name()); };
    form->EditLat->SetText("48,85");
    form->EditLong->SetText("2,35");
    // The rows build on one another, each starting from the text left by the rows before: the
    // first typed 48,851 is a change from 48,85, the second is not. Reordering them could change
    // the expected results.
    const struct {
        tk::TEdit* edit;
        bool user;
        const char* text;
        bool empties;
    } cases[] = {
        {form->EditLat, true, "48,851", true},  {form->EditLat, true, "48,851", false},
        {form->EditLat, false, "48,851", false}, {form->EditLong, false, "2,35", false},
        {form->EditLong, true, "2,3", true},    {form->EditLong, false, "", true},
        {form->EditLat, false, "", true},
    };
    for (const auto& c : cases) {
        form->PanelVille->SetCaption("Paris");
        form->PanelNo->SetCaption(" Carte estim\xE9""e : n\xB0 1");
        // Filling the captions may itself call the handlers, so the record is cleared after that
        // and before the edit.
        emptied.clear();
        if (c.user)
            c.edit->UserEdit(c.text);
        else
            c.edit->SetText(c.text);
        const std::string what = c.edit->Name() + (c.user ? " typed " : " written ") + c.text;
        EXPECT_EQ(form->PanelVille->Caption(), c.empties ? "" : "Paris") << what;
        EXPECT_EQ(form->PanelNo->Caption(), c.empties ? "" : " Carte estim\xE9""e : n\xB0 1") << what;
        if (c.empties) {
            // Comparing the whole list also catches a repeated change or the opposite order.
            EXPECT_EQ(emptied, (std::vector<std::string>{"PanelVille", "PanelNo"})) << what;
        }
    }
}

}  // namespace
