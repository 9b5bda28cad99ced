// Skins: the skin file format, the choice between a file and the stored
// skin, and what an active skin changes on the window.
#include "toolkit/skin.h"

#include "core/errors.h"
#include "test_files.h"
#include "toolkit/forms.h"
#include "toolkit/memory/memory_platform.h"
#include "toolkit/shell_controls.h"
#include "toolkit/web_browser.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using tk::RGBColor;
using ut::StoredSkin;

// The nine colour bytes all differ, so a parser that swaps two channels or two keys fails the
// comparisons below.
const char kBlue[] = "QuendralSkin 1\nface=#102030\nfield=#405060\ntext=#A0B0C0\nfont=Verdana,12\n";

// Both texts must give the same skin. The second also has hex letters in lower case and the keys
// in reverse order.
TEST(SkinFile, AcceptedTexts) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"plain", kBlue},
        {"CR LF, comments, blank lines, any order, no last line end",
         "QuendralSkin 1\r\n; bleu\r\n\r\nfont=Verdana,12\r\ntext=#a0b0c0\r\nfield=#405060\r\nface=#102030"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto skin = tk::ParseSkin(c.text);
        // Stops here on a refused text, since the lines below dereference the result.
        ASSERT_TRUE(skin);
        EXPECT_EQ(skin->Face, RGBColor(0x10, 0x20, 0x30));
        EXPECT_EQ(skin->Field, RGBColor(0x40, 0x50, 0x60));
        EXPECT_EQ(skin->Text, RGBColor(0xA0, 0xB0, 0xC0));
        EXPECT_EQ(skin->Font.Name, "Verdana");
        EXPECT_EQ(skin->Font.Height, 12);
    }
    // StoredFace() and the fallback tests need this parse to succeed; a broken resource file shows
    // here first.
    EXPECT_TRUE(tk::ParseSkin(StoredSkin())) << "the stored skin is one of ours";
}

TEST(SkinFile, RefusedTexts) {
    // The three colour lines are right, so each case that uses them fails for what it adds or
    // leaves out around them. The colour cases spell out the whole text instead. "1020300" has
    // seven characters, as "#102030" has, so its length alone cannot give it away.
    const std::string body = "face=#102030\nfield=#405060\ntext=#A0B0C0\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"other signature", "QuendralSkin 2\n" + body + "font=Verdana,12\n"},
        {"signature not first", "\nQuendralSkin 1\n" + body + "font=Verdana,12\n"},
        {"a key missing", "QuendralSkin 1\n" + body},
        {"a key twice", "QuendralSkin 1\n" + body + "font=Verdana,12\nface=#000000\n"},
        {"an unknown key", "QuendralSkin 1\n" + body + "font=Verdana,12\ntabs=#000000\n"},
        {"a line without a value", "QuendralSkin 1\n" + body + "font=Verdana,12\nface\n"},
        {"short colour", "QuendralSkin 1\nface=#10203\nfield=#405060\ntext=#A0B0C0\nfont=Verdana,12\n"},
        {"colour not hex", "QuendralSkin 1\nface=#1020G0\nfield=#405060\ntext=#A0B0C0\nfont=Verdana,12\n"},
        {"colour without #", "QuendralSkin 1\nface=1020300\nfield=#405060\ntext=#A0B0C0\nfont=Verdana,12\n"},
        {"font without height", "QuendralSkin 1\n" + body + "font=Verdana\n"},
        {"font without name", "QuendralSkin 1\n" + body + "font=,12\n"},
        {"font too small", "QuendralSkin 1\n" + body + "font=Verdana,5\n"},
        {"font too large", "QuendralSkin 1\n" + body + "font=Verdana,73\n"},
        {"font height signed", "QuendralSkin 1\n" + body + "font=Verdana,+9\n"},
        {"font name too long", "QuendralSkin 1\n" + body + "font=" + std::string(32, 'A') + ",12\n"},
        {"a JPEG", "\xFF\xD8\xFF\xE0" + std::string(16, '\0')},
    };
    for (const auto& c : cases) EXPECT_FALSE(tk::ParseSkin(c.text)) << c.what;
}

// A window with one control of each mixed kind: the edit box has system colours and a font of its
// own, the panel has colours of its own and the default font name with bold set. A skin must
// therefore decide on background, text colour and font separately.
class SkinnedForm : public ::testing::Test {
protected:
    SkinnedForm() {
        // The store's item list holds resource names, so index 0 leads to this entry. Tests that
        // erase or replace the resource change what index 0 loads, while index 1 has no item at
        // all.
        platform.Resources.RawData["SkinItem0"] = StoredSkin();
        store->Items = {"SkinItem0"};
        skin->SkinStore = store;
        edit->SetParent(&form);
        gold->SetParent(&form);
        edit->Color = tk::clWindow;
        edit->Font.Name = "Arial";
        edit->Font.Height = 14;
        edit->Font.Color = tk::clBtnText;
        gold->Color = RGBColor(0xE6, 0xCB, 0x7D);
        gold->Font.Bold = true;
        gold->Font.Color = tk::clDesktop;
    }

    // Takes the expected colour from the resource itself, so a new stored skin needs no change in
    // the tests.
    tk::TColor StoredFace() const { return tk::ParseSkin(StoredSkin())->Face; }

    // The order of these members matters: the component initialisers take the form's address, and
    // the platform is built before the form and destroyed after it.
    tk::MemoryPlatform platform;
    tk::TForm form{nullptr, "Form1"};
    tk::TSkinStore* store = new tk::TSkinStore(&form, "SkinStore1");
    tk::TSkinData* skin = new tk::TSkinData(&form, "SkinData1");
    tk::TEdit* edit = new tk::TEdit(&form, "EditLat");
    tk::TPanel* gold = new tk::TPanel(&form, "Panel36");
};

TEST_F(SkinnedForm, ActiveSkinReplacesSystemColoursAndTheDefaultFontOnly) {
    platform.Files.Files["C:\\Skins\\bleu.skin"] = kBlue;
    skin->SetSkinFile("C:\\Skins\\bleu.skin");
    EXPECT_EQ(form.Color, tk::clBtnFace) << "nothing changes before activation";
    skin->SetActive(true);
    EXPECT_TRUE(skin->Active());
    EXPECT_EQ(form.Color, RGBColor(0x10, 0x20, 0x30));
    EXPECT_EQ(form.Font.Name, "Verdana");
    EXPECT_EQ(form.Font.Height, 12);
    EXPECT_EQ(form.Font.Color, RGBColor(0xA0, 0xB0, 0xC0));
    EXPECT_EQ(edit->Color, RGBColor(0x40, 0x50, 0x60));
    EXPECT_EQ(edit->Font.Name, "Arial") << "a font the window chose stays";
    EXPECT_EQ(edit->Font.Height, 14);
    // The text colour was clBtnText and gives way to the skin's, although the name and height of
    // the same font stay.
    EXPECT_EQ(edit->Font.Color, RGBColor(0xA0, 0xB0, 0xC0));
    EXPECT_EQ(gold->Color, RGBColor(0xE6, 0xCB, 0x7D)) << "a colour the window chose stays";
    // clDesktop stays where clBtnText was replaced, so a system colour is not replaced merely for
    // being one.
    EXPECT_EQ(gold->Font.Color, tk::clDesktop);
    // Bold alone does not make the font a chosen one: the name is replaced and the bold style
    // kept.
    EXPECT_EQ(gold->Font.Name, "Verdana");
    EXPECT_TRUE(gold->Font.Bold);
}

// Runs each kind of control with two tags and two system colours. Tag 99 keeps a control unpainted
// even when its kind is skinned, and the form around it is painted either way.
TEST_F(SkinnedForm, PaintsOnlyTheKindsOfControlItSkins) {
    const struct {
        const char* kind;
        std::function<tk::TControl*(tk::TForm&)> make;
        bool skinned;
    } cases[] = {
        {"page control", [](tk::TForm& f) { return new tk::TPageControl(&f, "Classeur"); }, true},
        {"tab sheet", [](tk::TForm& f) { return new tk::TTabSheet(&f, "TabSheet1"); }, true},
        {"panel", [](tk::TForm& f) { return new tk::TPanel(&f, "Panel34"); }, true},
        {"edit box", [](tk::TForm& f) { return new tk::TEdit(&f, "BarreAdresse"); }, true},
        {"memo, a multi-line edit box", [](tk::TForm& f) { return new tk::TMemo(&f, "MemoInfo"); }, true},
        {"combo box", [](tk::TForm& f) { return new tk::TComboBox(&f, "ComboBoxQuendral"); }, true},
        {"shell folder combo box", [](tk::TForm& f) { return new tk::TShellComboBox(&f, "ShellComboBox1"); }, true},
        {"button", [](tk::TForm& f) { return new tk::TButton(&f, "BtChange"); }, true},
        {"speed button", [](tk::TForm& f) { return new tk::TSpeedButton(&f, "s1"); }, true},
        {"group box", [](tk::TForm& f) { return new tk::TGroupBox(&f, "GroupBox4"); }, true},
        {"progress bar", [](tk::TForm& f) { return new tk::TProgressBar(&f, "ProgressBar1"); }, true},
        {"static text", [](tk::TForm& f) { return new tk::TStaticText(&f, "DirCartes"); }, false},
        {"shape", [](tk::TForm& f) { return new tk::TShape(&f, "Shape1"); }, false},
        {"image", [](tk::TForm& f) { return new tk::TImage(&f, "Banniere"); }, false},
        {"shell folder tree", [](tk::TForm& f) { return new tk::TShellTreeView(&f, "ShellTreeView1"); }, false},
        {"web browser", [](tk::TForm& f) { return new tk::TWebBrowser(&f, "WebBrowser1"); }, false},
    };
    platform.Files.Files["C:\\Skins\\bleu.skin"] = kBlue;
    for (const auto& c : cases)
        for (int tag : {0, 99}) {
            SCOPED_TRACE(std::string(c.kind) + ", tag " + std::to_string(tag));
            tk::TForm window{nullptr, "Form1"};
            auto* data = new tk::TSkinData(&window, "SkinData1");
            // The store belongs to the fixture's form, which outlives this local window.
            data->SkinStore = store;
            data->SetSkinFile("C:\\Skins\\bleu.skin");
            tk::TControl* control = c.make(window);
            control->SetParent(&window);
            control->Tag = tag;
            for (tk::TColor system : {tk::clBtnFace, tk::clWindow}) {
                // Undoes what the previous activation painted. The second round calls
                // SetActive(true) on a skin that is already active, so that call has to paint
                // again and not return early.
                control->Color = system;
                control->Font = tk::TFont();
                data->SetActive(true);
                const bool painted = c.skinned && tag != 99;
                // Asks only whether the colour changed, because kinds differ in the one they take:
                // the form gets the face colour, an edit box the field colour.
                EXPECT_EQ(control->Color != system, painted);
                // The values for an unpainted control are those of a default tk::TFont.
                EXPECT_EQ(control->Font.Name, painted ? "Verdana" : "MS Sans Serif");
                EXPECT_EQ(control->Font.Height, painted ? 12 : 11);
                EXPECT_EQ(control->Font.Color, painted ? RGBColor(0xA0, 0xB0, 0xC0) : tk::clWindowText);
            }
            EXPECT_EQ(window.Color, RGBColor(0x10, 0x20, 0x30)) << "the main form is painted";
        }
}

// Covers a file with other content, a folder and a path that does not exist. None of them raises
// an error; the stored skin is used instead.
TEST_F(SkinnedForm, FileThatIsNoSkinOfOursGivesTheStoredSkin) {
    platform.Files.Files["C:\\Skins\\vieux.skn"] = "SKIN\x01\x02";
    platform.Files.Folders.insert("C:\\Skins");
    for (const char* path : {"C:\\Skins\\vieux.skn", "C:\\Skins", "C:\\Skins\\absent.skin"}) {
        SCOPED_TRACE(path);
        // Without this reset, the stored face painted in the round before would satisfy the check
        // at the end.
        form.Color = tk::clBtnFace;
        skin->SetSkinFile(path);
        // The path is kept as given even when nothing usable is found there.
        EXPECT_EQ(skin->SkinFile(), path);
        skin->SetActive(true);
        EXPECT_EQ(form.Color, StoredFace());
    }
}

TEST_F(SkinnedForm, SkinFileOfUpTo64KiBIsReadAndALongerOneIsOfAnotherFormat) {
    // The text ends with a line feed, so the semicolon starts a comment line and the filler after
    // it cannot make the skin invalid. Only the size is left to decide.
    const std::string padded = std::string(kBlue) + ";";
    const struct {
        std::size_t size;
        bool read;
    } cases[] = {{65536, true}, {65537, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // Fills up to exactly the wanted size, 65536 being 64 times 1024. Both rounds use one
        // path, so a result remembered by path would show in the second.
        platform.Files.Files["C:\\Skins\\long.skin"] = padded + std::string(c.size - padded.size(), 'x');
        form.Color = tk::clBtnFace;
        skin->SetSkinFile("C:\\Skins\\long.skin");
        skin->SetActive(true);
        EXPECT_EQ(form.Color, c.read ? RGBColor(0x10, 0x20, 0x30) : StoredFace());
    }
}

TEST_F(SkinnedForm, StoredSkinIndexWithoutASkinRaises) {
    try {
        // The store has a single item, which makes 1 the first index out of range.
        skin->LoadSkinFromStore(1);
        ADD_FAILURE() << "no error";
    } catch (const core::Exception& e) {
        EXPECT_EQ(e.Message(), "Index de liste hors limites (1)");
    }
}

TEST_F(SkinnedForm, StoredSkinThatCannotBeReadLeavesTheWindowUnskinned) {
    platform.Files.Files["C:\\Skins\\bleu.skin"] = kBlue;
    // The cast gives both list elements one type; a bare nullptr beside a string literal would not
    // compile here. The second value is a signature with no keys after it.
    for (const char* resource : {static_cast<const char*>(nullptr), "QuendralSkin 1\n"}) {
        SCOPED_TRACE(resource ? "not a skin" : "missing");
        platform.Resources.RawData.erase("SkinItem0");
        if (resource) platform.Resources.RawData["SkinItem0"] = resource;
        skin->SetSkinFile("C:\\Skins\\bleu.skin");
        // Unlike a wrong index, an unreadable resource raises nothing. It drops the skin just read
        // from the file, so the activation that follows has nothing to paint with.
        skin->LoadSkinFromStore(0);
        skin->SetActive(true);
        EXPECT_EQ(form.Color, tk::clBtnFace) << "the skin loaded before is gone too";
    }
}

}  // namespace
