// The real window's layout: every component's window where the tables put
// it, the page without a tab out of the user's reach, the coordinate edits
// emptying the town and the estimate, the sheet list completing what is
// typed, and the placement when the window is maximised.
#include "host_settings.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A missing window is recorded as a non-fatal failure and null is still returned, so the rest of
// the test goes on. ExpectPlaces and the table loop of the looks test skip a null; elsewhere it
// goes straight into calls such as GetWindowLongW, which answers 0 for it. A check that a style
// bit is absent then passes by itself, but the test has already failed here.
HWND Need(wt::Driver& d, const std::string& name) {
    HWND w = d.Control(name);
    EXPECT_NE(w, nullptr) << "no window for component " << name;
    return w;
}

// The place is kept as edges, not as a size, so that EqualRect can compare it directly with what
// PlaceInParent returns.
struct Place {
    std::string name;
    std::string parent;
    RECT place;  // left, top, right, bottom in the parent's client area
};

// Takes position and size, as the tables below are written, and stores edges: 73, 58, 121, 22 for
// EditLat becomes left 73, top 58, right 194, bottom 80.
Place At(const char* name, const char* parent, int left, int top, int width, int height) {
    return {name, parent, {left, top, left + width, top + height}};
}

// The layout at the design size. Each position is relative to the direct parent, so moving a panel
// leaves the entries of its children as they are. The sizes hang together: a page of 734 x 523 at
// 4, 24 leaves 4 pixels to the right and below in the 742 x 551 of Classeur.
std::vector<Place> DesignPlaces() {
    std::vector<Place> places = {
        At("Classeur", "Form1", 0, 0, 742, 551),
        At("TabSheet1", "Classeur", 4, 24, 734, 523),
        At("TabSheet2", "Classeur", 4, 24, 734, 523),
        At("TabSheet3", "Classeur", 4, 24, 734, 523),
        At("TabSheet4", "Classeur", 4, 24, 734, 523),
        At("Shape2", "TabSheet1", 0, 0, 734, 523),
        At("Panel35", "TabSheet1", 0, 0, 734, 523),
        At("Shape1", "Panel35", 0, 0, 734, 523),
        At("TextTitre", "Panel35", 4, 3, 207, 16),
        At("ComboBoxQuendral", "Panel35", 335, 2, 394, 21),
        At("Panel34", "Panel35", 520, 72, 204, 193),
        At("StaticText1", "Panel34", 0, 0, 204, 17),
        At("PanelVille", "Panel34", 9, 29, 185, 17),
        At("TextLat", "Panel34", 9, 60, 57, 17),
        At("EditLat", "Panel34", 73, 58, 121, 22),
        At("TextLong", "Panel34", 9, 84, 57, 17),
        At("EditLong", "Panel34", 73, 82, 121, 22),
        At("PanelNo", "Panel34", 9, 120, 185, 17),
        At("BtSelectCarte", "Panel34", 27, 152, 151, 25),
        At("Panel36", "Panel35", 520, 304, 204, 169),
        At("BtAffiche", "Panel36", 27, 24, 151, 25),
        At("BtInstallCarte", "Panel36", 27, 64, 151, 25),
        At("BtClose", "Panel36", 27, 128, 151, 25),
        At("spSkinPanel1", "TabSheet2", 0, 0, 734, 46),
        At("BtSite", "spSkinPanel1", 20, 8, 121, 25),
        At("BtForum", "spSkinPanel1", 148, 8, 60, 25),
        At("BtCarteWeb", "spSkinPanel1", 215, 8, 60, 25),
        At("BarreAdresse", "spSkinPanel1", 308, 13, 407, 21),
        At("WebBrowser1", "TabSheet2", 0, 46, 734, 460),
        At("ProgressBar1", "TabSheet2", 0, 506, 734, 17),
        At("MemoHtml", "TabSheet2", 16, 416, 185, 89),
        At("Shape3", "TabSheet3", 0, 0, 734, 523),
        At("Banniere", "TabSheet3", 133, 29, 468, 60),
        At("PanelChangeDossier", "TabSheet3", 143, 103, 449, 298),
        At("StaticText2", "PanelChangeDossier", 0, 0, 449, 17),
        At("MemoInfo", "PanelChangeDossier", 10, 27, 428, 187),
        At("DirCartes", "PanelChangeDossier", 17, 224, 415, 17),
        At("BtChange", "PanelChangeDossier", 335, 258, 75, 25),
        At("PanelSelectDossier", "TabSheet3", 143, 103, 449, 362),
        At("StaticText3", "PanelSelectDossier", 0, 0, 449, 17),
        At("ShellComboBox1", "PanelSelectDossier", 10, 24, 429, 22),
        At("ShellTreeView1", "PanelSelectDossier", 10, 48, 429, 233),
        At("LabelDir", "PanelSelectDossier", 10, 283, 429, 17),
        At("BtExit", "PanelSelectDossier", 244, 319, 75, 25),
        At("BtOKChange", "PanelSelectDossier", 335, 319, 75, 25),
        At("GroupBox4", "TabSheet4", 55, 16, 204, 163),
        At("GroupBox1", "TabSheet4", 336, 16, 169, 321),
        At("GroupBox2", "TabSheet4", 514, 16, 169, 473),
        At("StaticText7", "GroupBox4", 15, 32, 58, 17),
        At("EditLatMaxi", "GroupBox4", 79, 30, 110, 21),
        At("StaticText8", "GroupBox4", 15, 64, 58, 17),
        At("EditLatMini", "GroupBox4", 79, 62, 110, 21),
        At("StaticText6", "GroupBox4", 15, 96, 58, 17),
        At("EditLongMaxi", "GroupBox4", 79, 94, 110, 21),
        At("StaticText5", "GroupBox4", 16, 128, 58, 17),
        At("EditLongMini", "GroupBox4", 79, 126, 110, 21),
    };
    // Panel1 to Panel20, from the bottom up: Panel1 is at 437 and Panel20 at 25. The steps are 21
    // or 22 pixels, which no single step would reproduce, so the tops are written out. With boxes
    // 21 high, none overlaps the next.
    const int latitudeTops[] = {437, 415, 393, 371, 350, 328, 306, 285, 263, 241,
                                220, 198, 176, 155, 133, 111, 90,  68,  46,  25};
    // Panel21 to Panel33, this time from the top down, again in uneven steps of 21 or 22 pixels.
    const int longitudeTops[] = {25, 46, 68, 89, 111, 132, 154, 176, 197, 219, 240, 262, 284};
    // The counter runs on through both loops, so the order of the two loops and of the tops
    // decides which panel is expected where. Adding a latitude would shift the number of each
    // longitude box.
    int n = 0;
    for (int top : latitudeTops) {
        const std::string name = "Panel" + std::to_string(++n);
        places.push_back(At(name.c_str(), "GroupBox2", 10, top, 150, 21));
    }
    for (int top : longitudeTops) {
        const std::string name = "Panel" + std::to_string(++n);
        places.push_back(At(name.c_str(), "GroupBox1", 11, top, 150, 21));
    }
    return places;
}

// Left, top, width and height in the order of At's arguments, so that a failure message can be
// held against the table entry.
std::string Describe(const RECT& r) {
    return std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right - r.left) + " x " +
           std::to_string(r.bottom - r.top);
}

// Checks parent and place of each entry with non-fatal expectations, so one run reports all the
// misplaced components. The parent is compared by component name because the coordinates mean
// something only relative to the right parent. It takes the full table or a part of it, as the
// maximised test does.
void ExpectPlaces(wt::Driver& d, const std::vector<Place>& places) {
    for (const Place& p : places) {
        HWND w = Need(d, p.name);
        if (!w) continue;
        EXPECT_EQ(wt::ComponentName(GetParent(w)), p.parent) << p.name;
        const RECT r = d.PlaceInParent(w);
        EXPECT_TRUE(EqualRect(&r, &p.place)) << p.name << " at " << Describe(r) << ", not " << Describe(p.place);
    }
}

TEST(Layout, EveryComponentWhereTheTablesPutIt) {
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        ExpectPlaces(d, DesignPlaces());
        // Shown at start: the first page, and of the folder panels the information one.
        for (const char* name : {"TabSheet1", "Panel35", "PanelChangeDossier"})
            EXPECT_TRUE(GetWindowLongW(Need(d, name), GWL_STYLE) & WS_VISIBLE) << name;
        // The style bit is read rather than asking IsWindowVisible, which also needs all the
        // ancestors to be visible. PanelChangeDossier has its own bit set although its page,
        // TabSheet3, is hidden, and IsWindowVisible would report it as hidden.
        for (const char* name : {"TabSheet2", "TabSheet3", "TabSheet4", "MemoHtml", "PanelSelectDossier"})
            EXPECT_FALSE(GetWindowLongW(Need(d, name), GWL_STYLE) & WS_VISIBLE) << name;
        // The backgrounds lie under everything else on their parent.
        for (const char* name : {"Shape1", "Shape2", "Shape3"})
            EXPECT_EQ(GetWindow(Need(d, name), GW_HWNDNEXT), nullptr) << name << " is not at the bottom";
    });
}

// What a control's parent gives it to draw with, as the system asks for it.
struct Colours {
    COLORREF background, text;
};
// Plays the system's part: sends the parent the WM_CTLCOLOR message with a memory DC. The answer
// comes back in two ways, the brush as the result and the text colour as a side effect on the DC.
// The timeout keeps a window that does not respond from blocking the test for good.
Colours ControlColours(HWND control, UINT message) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    DWORD_PTR brush = 0;
    SendMessageTimeoutW(GetParent(control), message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control),
                        SMTO_NORMAL, 5000, &brush);
    LOGBRUSH fill{};
    // Without a brush, after a timeout for instance, GetObjectW fails and the zeroed structure
    // gives black, which is none of the backgrounds expected below.
    GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof fill, &fill);
    // The text colour has to be read before the DC is deleted. The brush is the parent's and is
    // not deleted here.
    const Colours colours{fill.lbColor, GetTextColor(dc)};
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return colours;
}

// Null means that the control draws with the system font, or that it did not answer in time. The
// handle still belongs to the control's side, so callers must not delete it.
HFONT ControlFont(HWND control) {
    DWORD_PTR font = 0;
    SendMessageTimeoutW(control, WM_GETFONT, 0, 0, SMTO_NORMAL, 5000, &font);
    return reinterpret_cast<HFONT>(font);
}

// Describes the font as it was asked for, not the one GDI finally draws with; DrawnWith tells the
// latter. For a null font the structure stays zeroed, with an empty face name.
LOGFONTW Font(HFONT font) {
    LOGFONTW f{};
    GetObjectW(font, sizeof f, &f);
    return f;
}

LOGFONTW Font(HWND control) { return Font(ControlFont(control)); }

// What a DC selecting the font draws: its face (another, wider one when the
// system lacks the face asked for) and the width of a text.
struct Drawn {
    std::wstring face;
    int width;
};

// Selecting the font makes GDI choose a real face, which GetTextFaceW then names. Nothing is
// drawn, so the memory DC needs no bitmap of its own. The old font is put back first, so that
// callers can delete theirs after the call.
Drawn DrawnWith(HFONT font, const std::wstring& text) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = L"";
    GetTextFaceW(dc, LF_FACESIZE, face);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return {face, size.cx};
}

TEST(Layout, LooksOfTheSystemsControls) {
    const COLORREF gold = RGB(0xE6, 0xCB, 0x7D), cream = RGB(0xF3, 0xE8, 0xC5), white = RGB(255, 255, 255);
    // System colours are read at run time because they depend on the user's scheme, while the gold
    // and the creams are fixed values.
    const COLORREF desktop = GetSysColor(COLOR_DESKTOP), text = GetSysColor(COLOR_WINDOWTEXT);
    // Two kinds of frame that exclude each other: a thin border for boxes and a sunken edge for
    // panel titles. The table therefore demands the bits of one and the absence of the other.
    const DWORD boxed = WS_BORDER | SS_CENTER, title = SS_SUNKEN | SS_CENTER;
    const struct {
        const char* name;
        DWORD style;   // all of these bits set
        DWORD absent;  // none of these
        COLORREF background;
        COLORREF text;
        bool bold;
    } statics[] = {
        {"TextTitre", boxed, SS_SUNKEN, gold, desktop, true},
        {"StaticText1", title, WS_BORDER, gold, desktop, true},
        {"StaticText3", title, WS_BORDER, gold, desktop, true},
        {"PanelVille", boxed, SS_SUNKEN, cream, desktop, true},
        {"TextLat", boxed, SS_SUNKEN, cream, desktop, false},
        {"PanelNo", boxed, SS_SUNKEN, white, text, false},
        {"DirCartes", boxed, SS_SUNKEN, white, text, false},
        {"LabelDir", boxed, SS_SUNKEN, white, text, false},
        {"StaticText8", boxed, SS_SUNKEN, RGB(0xFF, 0x80, 0x80), text, false},
        {"StaticText5", boxed, SS_SUNKEN, RGB(0x80, 0xFF, 0x80), text, false},
    };
    wt::Plugin plugin;
    wt::RunWindow(plugin, [&](wt::Driver& d) {
        for (const auto& c : statics) {
            HWND w = Need(d, c.name);
            if (!w) continue;
            const DWORD style = static_cast<DWORD>(GetWindowLongW(w, GWL_STYLE));
            EXPECT_EQ(style & c.style, c.style) << c.name;
            EXPECT_EQ(style & c.absent, 0u) << c.name;
            const Colours colours = ControlColours(w, WM_CTLCOLORSTATIC);
            EXPECT_EQ(colours.background, c.background) << c.name;
            EXPECT_EQ(colours.text, c.text) << c.name;
            // The skin leaves static texts alone: they keep the window's font.
            const LOGFONTW f = Font(w);
            EXPECT_EQ(std::wstring(f.lfFaceName), L"MS Sans Serif") << c.name;
            // A negative height asks for the height of the characters without internal leading: 8
            // points at 96 DPI are 8 * 96 / 72 = 10.67, rounded to 11. The positive 14 of the
            // coordinate edits further down counts the whole cell instead.
            EXPECT_EQ(f.lfHeight, -11) << c.name;
            EXPECT_EQ(f.lfWeight >= FW_BOLD, c.bold) << c.name;
        }
        // This cream ends in 0xD3 and differs from the 0xC5 of the static texts above, so the two
        // constants cannot be merged.
        for (const char* name : {"Shape1", "Shape2", "Shape3"})
            EXPECT_EQ(wt::Background(Need(d, name)), RGB(0xF3, 0xE8, 0xD3)) << name;

        for (const char* name : {"BtAffiche", "BtSite", "TextTitre", "PanelNo"}) {
            HWND w = Need(d, name);
            // Both faces are checked because the font's description keeps the name asked for even
            // when the system lacks it. GDI then substitutes another face without an error, and a
            // wider one could cut off the captions.
            const Drawn drawn = DrawnWith(ControlFont(w), wt::Widen(d.Text(name)));
            EXPECT_EQ(std::wstring(Font(w).lfFaceName), L"MS Sans Serif") << name;
            EXPECT_EQ(drawn.face, L"MS Sans Serif") << name;
            RECT client{};
            GetClientRect(w, &client);
            // Leaves 4 pixels of the client width for the border, two on each side of a centred
            // caption.
            EXPECT_LT(drawn.width, client.right - 4) << name << ": the caption fits inside the border";
        }
        NONCLIENTMETRICSW metrics{};
        // The call fails unless the structure states its size first.
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        HFONT caption = CreateFontIndirectW(&metrics.lfCaptionFont);
        EXPECT_EQ(DrawnWith(caption, L"").face, metrics.lfCaptionFont.lfFaceName) << "the title bar's caption";
        DeleteObject(caption);
        // Marlett is a symbol font, and asking for it with another character set could make the
        // font mapper pick a different face. The empty text passed below is enough, as only the
        // face counts.
        HFONT marlett = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SYMBOL_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Marlett");
        EXPECT_EQ(DrawnWith(marlett, L"").face, L"Marlett") << "the title bar's buttons are its glyphs";
        DeleteObject(marlett);

        for (const char* name : {"EditLat", "EditLong"}) {
            const LOGFONTW f = Font(Need(d, name));
            EXPECT_EQ(std::wstring(f.lfFaceName), L"Arial") << name;
            EXPECT_EQ(f.lfHeight, 14) << name << ": a 14-pixel cell height";
        }
        EXPECT_FALSE(GetWindowLongW(Need(d, "Panel1"), GWL_STYLE) & WS_TABSTOP) << "threshold boxes are skipped";
        EXPECT_TRUE(GetWindowLongW(Need(d, "EditLatMaxi"), GWL_STYLE) & WS_TABSTOP);

        HWND info = Need(d, "MemoInfo");
        const LONG infoStyle = GetWindowLongW(info, GWL_STYLE);
        EXPECT_TRUE(infoStyle & ES_CENTER);
        // A multi-line edit wraps its words at the right edge only when it lacks ES_AUTOHSCROLL,
        // so that bit matters as much as the scroll bars.
        EXPECT_FALSE(infoStyle & (WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL)) << "wrapped, without scroll bars";
        const std::string text = wt::FullText(info);
        EXPECT_EQ(text.substr(0, 2), "\r\n") << "an empty first line";
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << "an empty last line";
        // Counting starts at one because n breaks separate n + 1 lines: ten breaks give the eleven
        // expected, of which the first and the last are the empty ones checked above.
        int lines = 1;
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
        EXPECT_EQ(lines, 11);

        HWND html = Need(d, "MemoHtml");
        EXPECT_EQ(GetWindowLongW(html, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), WS_HSCROLL | WS_VSCROLL);
        DWORD_PTR limit = 0;
        SendMessageTimeoutW(html, EM_GETLIMITTEXT, 0, 0, SMTO_NORMAL, 5000, &limit);
        // The comparison is "at least" because an edit control without a limit may report
        // 0x7FFFFFFE or 0xFFFFFFFF. A timeout leaves 0 and fails.
        EXPECT_GE(limit, 0x7FFFFFFEu) << "no length limit";
    });
}

#pragma pack(push, 2)
// The packing of 2 makes this match the resource's 14 bytes. With default alignment the entry
// would be padded to 16, and the entries of IconDir would start at offset 8 instead of 6. It ends
// in the id of the icon resource, unlike an entry of an .ico file, which ends in a file offset.
struct IconDirEntry {  // an entry of an icon group resource
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
// The array stands for as many entries as count says. The test reads the first one, after
// asserting that there is exactly one.
struct IconDir {
    WORD reserved, type, count;
    IconDirEntry entries[1];
};
#pragma pack(pop)

TEST(Layout, WindowIconAndBannerFromTheLibrarysResources) {
    wt::Plugin plugin;
    ASSERT_NE(plugin.Module(), nullptr);
    HRSRC group = FindResourceW(plugin.Module(), L"MAINICON", RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    // LockResource returns a pointer into the loaded module: there is nothing to free, but it is
    // valid only while the module stays loaded.
    const auto* dir = static_cast<const IconDir*>(LockResource(LoadResource(plugin.Module(), group)));
    ASSERT_EQ(dir->count, 1) << "one image";
    EXPECT_EQ(dir->entries[0].width, 48);
    EXPECT_EQ(dir->entries[0].height, 48);
    EXPECT_EQ(dir->entries[0].bitCount, 32) << "32-bit colour with alpha";

    HRSRC banner = FindResourceW(plugin.Module(), L"BANNER", RT_RCDATA);
    ASSERT_NE(banner, nullptr);
    const auto* jpeg = static_cast<const BYTE*>(LockResource(LoadResource(plugin.Module(), banner)));
    // The size is checked before the first two bytes are read. FF D8 is the marker that opens a
    // JPEG stream.
    ASSERT_GT(SizeofResource(plugin.Module(), banner), 2u);
    EXPECT_TRUE(jpeg[0] == 0xFF && jpeg[1] == 0xD8) << "kept as JPEG data";

    wt::RunWindow(plugin, [](wt::Driver& d) {
        // By default WM_GETICON reports an icon set on the window itself and gives 0 when there is
        // none, so both sizes have to have been set.
        for (WPARAM size : {ICON_BIG, ICON_SMALL}) {
            DWORD_PTR icon = 0;
            SendMessageTimeoutW(d.Window(), WM_GETICON, size, 0, SMTO_NORMAL, 5000, &icon);
            EXPECT_NE(icon, 0u) << (size == ICON_BIG ? "big icon" : "small icon");
        }
    });
}

TEST(Layout, PageWithoutATabIsReachedNeitherByClickNorByCtrlTab) {
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        HWND tabs = Need(d, "Classeur");
        // An ASSERT that fails in here leaves the lambda, not the whole test. The three items
        // stand against four pages, TabSheet4 being the one without a tab.
        ASSERT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), 3);
        RECT last{};
        SendMessageW(tabs, TCM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&last));
        // The order matters: the first click brings up the last page, number 2 counted from 0, and
        // the two clicks to the right of the last tab must then leave it shown.
        const struct {
            int x, y;
            int page;
        } clicks[] = {
            {(last.left + last.right) / 2, (last.top + last.bottom) / 2, 2},
            {last.right + 40, (last.top + last.bottom) / 2, 2},  // where a fourth tab would be
            {last.right + 200, (last.top + last.bottom) / 2, 2},
        };
        for (const auto& c : clicks) {
            d.ClickAt(tabs, c.x, c.y);
            EXPECT_EQ(wt::ShownPage(d), c.page) << "click at " << c.x;
        }
        // Ends on page 2, which is where the key sequence below starts.
        for (int tab = 0; tab < 3; ++tab) {
            RECT r{};
            SendMessageW(tabs, TCM_GETITEMRECT, tab, reinterpret_cast<LPARAM>(&r));
            d.ClickAt(tabs, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
            EXPECT_EQ(wt::ShownPage(d), tab) << "tab " << tab;
        }

        // Each entry gives the page shown after the key, starting from page 2. Forwards the first
        // key wraps round to 0, backwards page 0 is followed by 2, and page 3 never comes up in
        // either direction.
        const struct {
            bool backwards;
            int page;
        } keys[] = {{false, 0}, {false, 1}, {false, 2}, {false, 0}, {true, 2}, {true, 1}, {true, 0}, {true, 2}};
        for (const auto& k : keys) {
            const char* what = k.backwards ? "Ctrl+Shift+Tab" : "Ctrl+Tab";
            // Each expectation builds on the page before it, so a key that could not be pressed
            // ends the sequence instead of making all later steps fail.
            ASSERT_TRUE(d.Press(k.backwards ? std::vector<WORD>{VK_CONTROL, VK_SHIFT, VK_TAB}
                                            : std::vector<WORD>{VK_CONTROL, VK_TAB}))
                << what;
            EXPECT_EQ(wt::ShownPage(d), k.page) << what;
        }
        EXPECT_FALSE(IsWindowVisible(Need(d, "TabSheet4")));
        // Its controls are there all the same.
        EXPECT_EQ(d.Text("EditLatMaxi"), "50,8");
    });
}

TEST(Layout, TypingInACoordinateEmptiesTheTownAndTheEstimate) {
    // The keys, the separator and the place are set before the window opens, because start-up
    // takes the town and the coordinates from them. Being declared before the plugin, these
    // objects are also destroyed after it.
    wt::CleanHostKeys keys;
    wt::DecimalSeparator separator(L",");
    wt::SetHostPlace("48,85", "2,35", "Paris");
    const std::string estimate = " Carte estimée : n° 1";
    wt::Plugin plugin;
    wt::RunWindow(plugin, [&](wt::Driver& d) {
        ASSERT_EQ(d.Text("PanelVille"), "Paris") << "start-up shows the host's town";
        ASSERT_EQ(d.Text("PanelNo"), estimate) << "start-up shows the estimate";
        // The program's write of the text each box already holds.
        for (const char* name : {"EditLat", "EditLong"}) {
            const std::wstring same = wt::Widen(d.Text(name));
            // Sent rather than posted: SendMessageW returns after the text has been handled, so
            // the pointer into the local string stays valid. Writing back the same text must not
            // count as typing, and town and estimate have to survive it.
            SendMessageW(Need(d, name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(same.c_str()));
            d.Sync();
            EXPECT_EQ(d.Text("PanelVille"), "Paris") << name;
            EXPECT_EQ(d.Text("PanelNo"), estimate) << name;
        }
        // Puts the caret behind the five characters of "48,85" with nothing selected, so the typed
        // 1 is appended and gives "48,851" instead of replacing the text.
        d.Post(Need(d, "EditLat"), EM_SETSEL, 5, 5);
        d.Type("EditLat", "1");
        EXPECT_EQ(d.Text("EditLat"), "48,851");
        EXPECT_EQ(d.Text("PanelVille"), "");
        EXPECT_EQ(d.Text("PanelNo"), "");
    });
}

TEST(Layout, TheSheetListCompletesTypedTextAndLeavesADeletionAlone) {
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        HWND list = Need(d, "ComboBoxQuendral");
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetComboBoxInfo(list, &info));
        // The combo box's inner edit field. The typing and the selection are its business, while
        // the list selection is asked of the combo box itself.
        HWND field = info.hwndItem;
        auto selection = [field] {
            DWORD start = 0, end = 0;
            SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            return std::make_pair(static_cast<int>(start), static_cast<int>(end));
        };
        // The size is used below as a count of characters, which holds as long as each character,
        // the accented one included, takes one byte in this string.
        const std::string twelve = "Carte 12 : Évaux-Les-Bains";
        // Selects the whole text, so that the first typed character replaces it.
        d.Post(field, EM_SETSEL, 0, -1);
        // The characters go in one by one, as from a keyboard, and in lower case: the result below
        // carries the spelling of the list entry.
        for (wchar_t ch : wt::Widen("carte 12 : év")) d.Post(field, WM_CHAR, ch, 1);
        d.Sync();
        EXPECT_EQ(d.Text("ComboBoxQuendral"), twelve);
        // The 13 typed characters stay in front of the selection, so the next key replaces just
        // the completed rest.
        EXPECT_EQ(selection(), std::make_pair(13, static_cast<int>(twelve.size()))) << "the completion is selected";
        // The list counts from 0, so sheet 12 has index 11.
        EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 11);
        EXPECT_EQ(d.Text("TextTitre"), "Carte de Quendral n° 12");

        // VK_BACK has the same value, 8, as the backspace character, so it can be posted as
        // WM_CHAR. It deletes the selected completion and leaves the 13 characters in the entry's
        // spelling.
        d.Post(field, WM_CHAR, VK_BACK, 1);
        d.Sync();
        EXPECT_EQ(d.Text("ComboBoxQuendral"), "Carte 12 : Év") << "the deleted completion does not come back";
        EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), CB_ERR);

        // A drop shows the list's 38 rows.
        d.Post(list, CB_SHOWDROPDOWN, TRUE);
        d.Sync();
        RECT dropped{};
        SendMessageW(info.hwndList, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        RECT client{};
        GetClientRect(info.hwndList, &client);
        // The whole-number division drops a remainder smaller than one row, so this counts the
        // complete rows that fit.
        EXPECT_EQ(client.bottom / (dropped.bottom - dropped.top), 38);
        d.Post(list, CB_SHOWDROPDOWN, FALSE);
        d.Sync();
    });
}

TEST(Layout, MaximisedThePanelsStayCentredAndTheBackgroundsFill) {
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        d.Post(d.Window(), WM_SYSCOMMAND, SC_MAXIMIZE);
        d.Sync();
        ASSERT_TRUE(IsZoomed(d.Window()));
        RECT page{};
        GetClientRect(Need(d, "TabSheet1"), &page);
        const int w = page.right, h = page.bottom;
        // Both sizes must have grown beyond the design page, or the margins computed below would
        // be zero or negative.
        ASSERT_GT(w, 734);
        ASSERT_GT(h, 523);
        // Half of the extra space goes before the panel, and an odd pixel is dropped: a page 1015
        // wide has 281 to spare and gives gx = 140.
        const int gx = (w - 734) / 2, gy = (h - 523) / 2;
        // Centred panels move by gx and gy and keep their size, and their children keep their
        // coordinates, as Panel34 shows. Stretched parts keep their margins instead: BarreAdresse
        // stays 19 pixels from the right edge, as in the design, where 734 - 308 - 407 = 19. The
        // hidden pages are laid out too.
        ExpectPlaces(d, {
                            At("Shape2", "TabSheet1", 0, 0, w, h),
                            At("Panel35", "TabSheet1", gx, gy, 734, 523),
                            At("Shape1", "Panel35", 0, 0, 734, 523),
                            At("Panel34", "Panel35", 520, 72, 204, 193),
                            At("spSkinPanel1", "TabSheet2", 0, 0, w, 46),
                            At("BarreAdresse", "spSkinPanel1", 308, 13, w - 19 - 308, 21),
                            At("WebBrowser1", "TabSheet2", 0, 46, w, h - 46 - 17),
                            At("ProgressBar1", "TabSheet2", 0, h - 17, w, 17),
                            At("Shape3", "TabSheet3", 0, 0, w, h),
                            At("Banniere", "TabSheet3", 133 + gx, 29 + gy, 468, 60),
                            At("PanelChangeDossier", "TabSheet3", 143 + gx, 103 + gy, 449, 298),
                            At("PanelSelectDossier", "TabSheet3", 143 + gx, 103 + gy, 449, 362),
                        });
        d.Post(d.Window(), WM_SYSCOMMAND, SC_RESTORE);
        d.Sync();
        EXPECT_FALSE(IsZoomed(d.Window()));
        // The full table must hold again after restoring, so the rounding of the centring may not
        // leave anything a pixel off.
        ExpectPlaces(d, DesignPlaces());
    });
}

}  // namespace
