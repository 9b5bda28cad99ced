// The window under the keyboard: the keys a careless user may press, typed
// through the system's input into each kind of control that takes the focus
// on each page, pass the window's dialog manager; none closes the window or
// takes a part of it away, Escape changes nothing, Tab and Shift+Tab go
// round the form's tab order and Ctrl+Tab to the next page with a tab.
#include "host_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* kind;
    int page;
    bool chooser;  // the folder page shows the folder chooser, not the information panel
    const char* control;
    const char* next;      // where Tab moves the focus
    const char* previous;  // where Shift+Tab moves it
    bool enterTypes;       // Enter is typed: a line break in a memo
};

const Case kCases[] = {
    {"the window itself, the focus as it opens", 0, false, "Form1", "Classeur", "BtClose", false},
    {"page tabs", 0, false, "Classeur", "ComboBoxQuendral", "BtClose", false},
    {"list", 0, false, "ComboBoxQuendral", "EditLat", "Classeur", false},
    {"edit", 0, false, "EditLat", "EditLong", "ComboBoxQuendral", false},
    {"button", 0, false, "BtSelectCarte", "BtAffiche", "EditLong", false},
    {"speed button", 0, false, "s1", "Classeur", "BtClose", false},
    {"page tabs", 1, false, "Classeur", "BtSite", "BarreAdresse", false},
    {"button", 1, false, "BtSite", "BtForum", "Classeur", false},
    {"address bar", 1, false, "BarreAdresse", "Classeur", "BtCarteWeb", false},
    {"page tabs", 2, false, "Classeur", "MemoInfo", "BtChange", false},
    {"memo", 2, false, "MemoInfo", "BtChange", "Classeur", true},
    {"button", 2, false, "BtChange", "Classeur", "MemoInfo", false},
    {"page tabs", 2, true, "Classeur", "ShellComboBox1", "BtOKChange", false},
    {"folder combo box", 2, true, "ShellComboBox1", "ShellTreeView1", "Classeur", false},
    {"folder tree", 2, true, "ShellTreeView1", "BtExit", "ShellComboBox1", false},
    {"button", 2, true, "BtExit", "BtOKChange", "ShellTreeView1", false},
};

// What a key is expected to do, beyond leaving the window whole and open.
enum class Effect {
    Own,       // whatever the control does with it (typing, a click, moving in a list)
    Nothing,   // no text, visibility or focus changes
    Enter,     // Nothing, unless Enter is typed
    Next,      // the focus on the case's next control
    Previous,  // the focus on the case's previous control
    NextPage,  // the next page with a tab shown
};

const struct {
    const char* name;
    std::vector<WORD> keys;
    Effect effect;
} kKeys[] = {
    {"Escape", {VK_ESCAPE}, Effect::Nothing},
    {"Enter", {VK_RETURN}, Effect::Enter},
    {"Tab", {VK_TAB}, Effect::Next},
    {"Shift+Tab", {VK_SHIFT, VK_TAB}, Effect::Previous},
    {"Space", {VK_SPACE}, Effect::Own},
    {"Left", {VK_LEFT}, Effect::Own},
    {"Right", {VK_RIGHT}, Effect::Own},
    {"Up", {VK_UP}, Effect::Own},
    {"Down", {VK_DOWN}, Effect::Own},
    {"Ctrl+Tab", {VK_CONTROL, VK_TAB}, Effect::NextPage},
};

// The named control a window belongs to (a list's text field, a combo box's inner box).
HWND Control(HWND window) {
    while (window && wt::ComponentName(window).empty()) window = GetParent(window);
    return window;
}

std::string Owner(HWND window) { return wt::ComponentName(Control(window)); }

bool IsTabStop(HWND control) {
    return (GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP) && IsWindowVisible(control) && IsWindowEnabled(control);
}

BOOL CALLBACK AddNamed(HWND window, LPARAM named) {
    const std::string name = wt::ComponentName(window);
    if (!name.empty()) (*reinterpret_cast<std::map<std::string, HWND>*>(named))[name] = window;
    return TRUE;
}

std::map<std::string, HWND> NamedWindows(const wt::Driver& d) {
    std::map<std::string, HWND> named;
    EnumChildWindows(d.Window(), AddNamed, reinterpret_cast<LPARAM>(&named));
    return named;
}

// What the user sees of the window: each control's text and whether it is
// shown, and where the focus is.
std::string Look(const wt::Driver& d, const std::map<std::string, HWND>& named) {
    std::string look = "focus " + Owner(d.Focused()) + "\n";
    for (const auto& [name, window] : named)
        look += name + (IsWindowVisible(window) ? " shown " : " hidden ") + wt::FullText(window) + "\n";
    return look;
}

// The case's page shown, by Ctrl+Tab: under Wine a click on a tab that the
// arrow keys have left does not select it again.
void Reach(wt::Driver& d, const Case& c) {
    for (int i = 0; i < 3 && wt::ShownPage(d) != c.page; ++i) d.Press({VK_CONTROL, VK_TAB});
    if (c.page == 2 && static_cast<bool>(IsWindowVisible(d.Control("PanelSelectDossier"))) != c.chooser)
        d.Click(c.chooser ? "BtChange" : "BtExit");
    d.Focus(wt::ComponentName(d.Window()) == c.control ? d.Window() : d.Control(c.control));
}

TEST(Keyboard, EachKeyInEachKindOfControlLeavesTheWindowWholeAndTabGoesRound) {
    wt::CleanHostKeys keys;
    wt::Plugin plugin;
    wt::RunWindow(plugin, [](wt::Driver& d) {
        ASSERT_EQ(Owner(d.Focused()), kCases[0].control);
        const std::map<std::string, HWND> named = NamedWindows(d);
        ASSERT_GT(named.size(), 250u);
        for (const Case& c : kCases)
            for (const auto& k : kKeys) {
                SCOPED_TRACE(std::string(k.name) + " in " + c.kind + " " + c.control + " on page " +
                             std::to_string(c.page) + (c.chooser ? " (folder chooser)" : ""));
                Reach(d, c);
                ASSERT_EQ(wt::ShownPage(d), c.page);
                ASSERT_EQ(Owner(d.Focused()), c.control) << "the focus is not there to begin with";
                const std::string before = Look(d, named);
                ASSERT_TRUE(d.Press(k.keys)) << "the window did not take the keys";

                ASSERT_TRUE(IsWindowVisible(d.Window())) << "the window closed";
                for (const auto& [name, window] : named) ASSERT_TRUE(IsWindow(window)) << name << " is gone";
                if (d.OpenBox()) ADD_FAILURE() << "a box: " << d.AnswerBox();
                const HWND focus = d.Focused();
                EXPECT_TRUE(Owner(focus) == c.control || IsTabStop(Control(focus)))
                    << "the focus went to " << Owner(focus) << ", no tab stop";
                switch (k.effect) {
                case Effect::Own: break;
                case Effect::Enter:
                    if (c.enterTypes) break;
                    [[fallthrough]];
                case Effect::Nothing: EXPECT_EQ(Look(d, named), before); break;
                case Effect::Next: EXPECT_EQ(Owner(focus), c.next); break;
                case Effect::Previous: EXPECT_EQ(Owner(focus), c.previous); break;
                case Effect::NextPage: EXPECT_EQ(wt::ShownPage(d), (c.page + 1) % 3); break;
                }
            }
    });
}

}  // namespace
