// The sheet grid on the real window: clicks posted to the buttons' windows,
// items chosen in the real list, and what the buttons show.
#include "core/sheet_buttons.h"
#include "driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The caption expected on the button of the selected sheet: 28 blanks, so that it reads as
// non-empty while showing nothing.
const std::string kSelected(28, ' ');

// A missing window is recorded as a failure but does not stop the test: the caller gets the null
// handle and goes on with it.
HWND Need(wt::Driver& d, const std::string& name) {
    HWND w = d.Control(name);
    EXPECT_NE(w, nullptr) << "no window for component " << name;
    return w;
}

bool Pressed(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The user's choice in the dropped list: the list selects the item, then
// tells its parent.
void ChooseItem(wt::Driver& d, int index) {
    // CB_SETCURSEL changes the selection without sending CBN_SELCHANGE, so the notification has to
    // be posted to the parent by hand, with the identifier and handle the list itself would give.
    // The index counts from 0: 99 chooses "Carte 100 : Luçon".
    HWND list = Need(d, "ComboBoxQuendral");
    SendMessageW(list, CB_SETCURSEL, index, 0);
    d.Post(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
           reinterpret_cast<LPARAM>(list));
    d.Sync();
}

// lp carries the address of the map to fill. Windows without a component name are left out, and
// returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectNamed(HWND w, LPARAM lp) {
    const std::string name = wt::ComponentName(w);
    if (!name.empty()) (*reinterpret_cast<std::map<std::string, HWND>*>(lp))[name] = w;
    return TRUE;
}

// The sheet buttons' windows by name, looked up once: a look-up by name
// walks every window of the form.
std::map<std::string, HWND> SheetButtonWindows(wt::Driver& d) {
    std::map<std::string, HWND> all, buttons;
    EnumChildWindows(d.Window(), CollectNamed, reinterpret_cast<LPARAM>(&all));
    // The table decides which names are kept, so other named windows of the form drop out here. A
    // name without a window fails the test and still gets an entry, a null handle, because
    // operator[] inserts one; the count must therefore be taken before it.
    for (const core::SheetButtonEntry& entry : core::SheetButtons()) {
        EXPECT_EQ(all.count(entry.name), 1u) << "no window for " << entry.name;
        buttons[entry.name] = all[entry.name];
    }
    return buttons;
}

std::string WindowText(HWND w) {
    // The zeroed result makes a send that delivers nothing read as an empty caption. Otherwise it
    // is the number of characters copied, at most 255 without the NUL, and sets the string's
    // length, so trailing blanks are kept.
    wchar_t text[256] = {};
    DWORD_PTR got = 0;
    SendMessageTimeoutW(w, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &got);
    return wt::Narrow(std::wstring(text, got));
}

TEST(SheetGlyphs, ResourcesNamedAfterTheButtonsHaveTheTablesSizes) {
    wt::Plugin plugin;
    ASSERT_NE(plugin.Module(), nullptr);
    for (const core::SheetButtonEntry& entry : core::SheetButtons()) {
        SCOPED_TRACE(entry.name);
        HRSRC found = FindResourceW(plugin.Module(), wt::Widen(entry.name).c_str(), RT_BITMAP);
        ASSERT_NE(found, nullptr);
        // A bitmap resource holds no file header: its data begins at the BITMAPINFOHEADER, so the
        // locked pointer can be read as one directly.
        const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(plugin.Module(), found)));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->biWidth, entry.glyphWidth);
        // A top-down bitmap stores its height as a negative number, hence the absolute value.
        EXPECT_EQ(std::abs(header->biHeight), entry.glyphHeight);
        EXPECT_TRUE(header->biBitCount == 24 || header->biBitCount == 32);
        EXPECT_EQ(header->biCompression, static_cast<DWORD>(BI_RGB));
    }
    // Sheet 160 has no button, and so no glyph; the grid test below relies on the same gap with
    // list index 159.
    EXPECT_EQ(FindResourceW(plugin.Module(), L"s160", RT_BITMAP), nullptr);
}

TEST(SheetGrid, ClicksAndListChoicesShowTheSheetEverywhere) {
    // A step does one thing: click wins if set, then typed, and listIndex counts when both are
    // null. The last four fields are what the window must show afterwards.
    struct Step {
        const char* what;
        const char* click;  // a button's name, or nullptr to choose listIndex
        const char* typed;  // or a text typed into the list
        int listIndex;
        const char* title;
        const char* listText;
        const char* pressed;
        const char* captioned;  // "" for none
    };
    // The steps share one window, so their order matters: each starts from what the one before
    // left. Sheet 160 follows s47, which is why s47 is expected to stay pressed there while its
    // caption goes; the next choice, index 99, then moves both to s100.
    const Step steps[] = {
        {"a click", "s47", nullptr, 0, "Carte de Quendral n° 47", "Carte 47 : Auxerre", "s47", "s47"},
        {"a click on the pressed button", "s47", nullptr, 0, "Carte de Quendral n° 47", "Carte 47 : Auxerre", "s47",
         "s47"},
        {"a typed text that leaves no item selected", nullptr, "z", 0, "Carte de Quendral n° 47", "z", "s47", "s47"},
        {"the item of the sheet without a button", nullptr, nullptr, 159, "Carte de Quendral n° 160",
         "Carte 160 inexistante", "s47", ""},
        {"a list choice", nullptr, nullptr, 99, "Carte de Quendral n° 100", "Carte 100 : Luçon", "s100", "s100"},
        {"the last sheet", "s182", nullptr, 0, "Carte de Quendral n° 182", "Carte 182 : Cap Camarat", "s182", "s182"},
        {"sheet 1 chosen", nullptr, nullptr, 0, "Carte de Quendral n° 1", "Carte 1 : Paris", "s1", "s1"},
    };
    wt::Plugin plugin;
    wt::RunWindow(plugin, [&](wt::Driver& d) {
        const std::map<std::string, HWND> buttons = SheetButtonWindows(d);
        EXPECT_TRUE(Pressed(buttons.at("s1"))) << "s1 is pressed at creation";
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            if (s.click)
                d.Click(s.click);
            else if (s.typed) {
                // Typed over the whole text, as after a triple click.
                SendMessageW(Need(d, "ComboBoxQuendral"), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
                d.Type("ComboBoxQuendral", s.typed);
            }
            else
                ChooseItem(d, s.listIndex);
            EXPECT_EQ(d.Text("TextTitre"), s.title);
            EXPECT_EQ(d.Text("ComboBoxQuendral"), s.listText);
            // Gathered over all the sheet buttons, so that a button left pressed or captioned from
            // an earlier step fails as surely as a missing one.
            std::vector<std::string> pressed, captioned;
            for (const auto& [name, window] : buttons) {
                if (Pressed(window)) pressed.push_back(name);
                const std::string text = WindowText(window);
                if (!text.empty()) captioned.push_back(name);
                EXPECT_TRUE(text.empty() || text == kSelected) << name;
            }
            EXPECT_EQ(pressed, std::vector<std::string>{s.pressed});
            // An empty name stands for an empty list, not for a list holding one empty name.
            EXPECT_EQ(captioned, *s.captioned ? std::vector<std::string>{s.captioned} : std::vector<std::string>{});
        }
    });
}

TEST(SheetGrid, OnlyAPressAndAReleaseInsideTheButtonClickIt) {
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        HWND button = Need(d, "s47");
        RECT r;
        GetClientRect(button, &r);
        const LPARAM inside = MAKELPARAM(r.right / 2, r.bottom / 2);
        // Three incomplete clicks come first: a press released 5 pixels right of the button, the
        // ClickAt call, and a release alone. Sheet 1, selected at creation, must survive them all
        // before a full click is tried.
        d.Post(button, WM_LBUTTONDOWN, MK_LBUTTON, inside);
        d.Post(button, WM_LBUTTONUP, 0, MAKELPARAM(r.right + 5, r.bottom / 2));
        d.Sync();
        d.ClickAt(button, r.right / 2, r.bottom / 2, true);
        d.Post(button, WM_LBUTTONUP, 0, inside);  // a release without a press
        d.Sync();
        EXPECT_EQ(d.Text("TextTitre"), "Carte de Quendral n° 1");
        EXPECT_FALSE(Pressed(button));

        d.Click("s47");
        EXPECT_EQ(d.Text("TextTitre"), "Carte de Quendral n° 47");
        EXPECT_TRUE(Pressed(button));
        GUITHREADINFO info{};
        // GetGUIThreadInfo refuses a structure whose size is not filled in. It is asked about the
        // thread that owns the window, since focus is kept per thread.
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(d.Window(), nullptr), &info);
        EXPECT_NE(info.hwndFocus, button) << "a speed button takes no keyboard focus";
    });
}

// Pixels of a button as painted on screen, against one image of its glyph.
struct Picture {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
    // The members are initialised in the order declared, and old needs both the context and the
    // bitmap, so the declarations must keep this order. LR_CREATEDIBSECTION keeps the resource's
    // own colours instead of converting them to the display's.
    Picture(HMODULE module, const std::string& name)
        : dc(CreateCompatibleDC(nullptr)),
          bitmap(static_cast<HBITMAP>(
              LoadImageW(module, wt::Widen(name).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))),
          old(SelectObject(dc, bitmap)) {}
    ~Picture() {
        // A bitmap cannot be deleted while selected into a context, so the former one goes back
        // first.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

// How many pixels of the image (width x height at imageLeft in the glyph)
// differ from the button's pixels at (x, y).
int Mismatches(HWND button, const Picture& glyph, int imageLeft, int width, int height, int x, int y) {
    // Any pending paint is carried out now, so that the pixels read below are those of the
    // button's current state.
    UpdateWindow(button);
    HDC screen = GetDC(button);
    int wrong = 0;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            if (GetPixel(screen, x + i, y + j) != GetPixel(glyph.dc, imageLeft + i, j)) ++wrong;
    ReleaseDC(button, screen);
    return wrong;
}

// The distinct colours inside the button's one-pixel frame.
int InnerColours(HWND button) {
    UpdateWindow(button);
    RECT r;
    GetClientRect(button, &r);
    HDC screen = GetDC(button);
    std::vector<COLORREF> seen;
    for (int y = 1; y < r.bottom - 1; ++y)
        for (int x = 1; x < r.right - 1; ++x) {
            // The bounds skip the outermost pixel on all sides: a 13 x 12 face is read from 1 to
            // 11 across and 1 to 10 down. A result of 1 means a plain face.
            const COLORREF c = GetPixel(screen, x, y);
            if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
        }
    ReleaseDC(button, screen);
    return static_cast<int>(seen.size());
}

TEST(SheetGrid, GlyphsStandCentredAndTheSelectedOneIsPushedAside) {
    wt::Plugin plugin;
    wt::RunWindow(plugin, [&](wt::Driver& d) {
        const Picture s47(plugin.Module(), "s47"), s176(plugin.Module(), "s176");
        HWND b47 = Need(d, "s47"), b176 = Need(d, "s176");
        // 36 x 25 faces with 32 x 20 glyphs, 13 x 12 with 8 x 8 images.
        EXPECT_EQ(Mismatches(b47, s47, 0, 32, 20, 2, 2), 0) << "s47 up, its glyph centred";
        // Both glyphs start at (2, 2): (36 - 32) / 2 and (25 - 20) / 2 rounded down for s47, (13 -
        // 8) / 2 rounded down and (12 - 8) / 2 for s176.
        EXPECT_EQ(Mismatches(b176, s176, 0, 8, 8, 2, 2), 0) << "s176 up: its first image";

        d.Click("s47");
        EXPECT_EQ(InnerColours(b47), 1) << "the selected face shows no glyph";

        d.Click("s176");
        EXPECT_EQ(InnerColours(b176), 1);
        ChooseItem(d, 159);  // no button: s176 stays pressed, its caption empty
        // The images lie side by side, 8 pixels wide, so the fourth begins at 3 x 8 = 24. It can
        // be seen only after the choice of sheet 160, since the caption hides the glyph while s176
        // is selected.
        EXPECT_EQ(Mismatches(b176, s176, 24, 8, 8, 2, 2), 0) << "s176 held pressed: its fourth image";
        EXPECT_EQ(Mismatches(b47, s47, 0, 32, 20, 2, 2), 0) << "s47 released, its glyph back";
    });
}

TEST(SheetGrid, SixButtonsShowTheirNumberAsTooltip) {
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        std::vector<std::pair<HWND, std::string>> expected;
        for (const core::SheetButtonEntry& entry : core::SheetButtons())
            if (!entry.hint.empty()) expected.emplace_back(Need(d, entry.name), entry.hint);
        std::vector<std::pair<HWND, std::string>> sheetTools;
        // rfind with position 0 tests the start of the name alone, which leaves out tooltips of
        // components not beginning with "s".
        for (const auto& [window, text] : wt::Tooltips(d.Window()))
            if (wt::ComponentName(window).rfind("s", 0) == 0) sheetTools.emplace_back(window, wt::Narrow(text));
        // The two lists come in unrelated orders, so both are sorted by handle before comparing.
        // Equality also catches a tooltip on a sheet button whose table entry has no hint.
        std::sort(sheetTools.begin(), sheetTools.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sheetTools, expected);
    });
}

}  // namespace
