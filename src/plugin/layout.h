// The window's layout as data: one row per component, built in order.
#pragma once

#include "toolkit/controls.h"

#include <vector>

namespace quendral {

enum class Kind {
    PageControl,
    TabSheet,
    Panel,
    Shape,
    StaticText,
    Edit,
    Memo,
    ComboBox,
    Button,
    GroupBox,
    Image,
    ProgressBar,
    WebBrowser,
    ShellComboBox,
    ShellTreeView,
    SkinData,   // no place on screen
    SkinStore,  // no place on screen
};

// Look and placement flags of a row.
enum Look : unsigned {
    kHand = 1u << 0,            // hand-point cursor over the control
    kHidden = 1u << 1,          // not visible at start
    kTabHidden = 1u << 2,       // a page without a tab
    kNoBevel = 1u << 3,         // panel without a bevel
    kKeepCentred = 1u << 4,     // keeps its centre when the parent grows
    kAlignTop = 1u << 5,        // fills the parent's width at its top edge
    kAlignBottom = 1u << 6,     // fills the parent's width at its bottom edge
    kAlignClient = 1u << 7,     // fills what the edge-aligned controls leave
    kAnchorRight = 1u << 8,     // keeps its distance to the parent's right edge
    kSingleBorder = 1u << 9,    // static text in a single-line box
    kSunkenBorder = 1u << 10,   // static text in a sunken box
    kCentred = 1u << 11,        // text centred (static text, memo lines)
    kBold = 1u << 12,           // bold font
    kDesktopFont = 1u << 13,    // font in the desktop colour
    kArialFont = 1u << 14,      // "Arial" 14 pixels in the button-text colour
    kBothScrollBars = 1u << 15, // memo whose lines are never wrapped
    kNoTabStop = 1u << 16,      // an input control the Tab key skips
    // Text centred in a fixed-size box with a single-line border.
    kBoxed = kSingleBorder | kCentred,
};

struct LayoutRow {
    Kind kind;
    tk::String name;
    const char* parent;  // nullptr: the form
    tk::TRect place;     // relative to the parent's client area
    const char* text;    // caption or text at start
    tk::TColor color;
    unsigned look;
    std::vector<tk::String> lines = {};  // a memo's lines, a list's items, a skin store's skins
    int dropDownCount = 0;               // rows of a dropped list
    const char* picture = nullptr;       // raw data resource of an image's JPEG picture
    const char* store = nullptr;         // the skin store a skin takes its stored skins from
};

const std::vector<LayoutRow>& LayoutRows();

// Builds the components of the rows, owned by and placed on the form.
void BuildLayout(tk::TForm& form);

}  // namespace quendral
