// The window's layout as data: one row per component, built in order.
#pragma once

#include "toolkit/controls.h"

#include <vector>

namespace quendral {

enum class Kind {
    PageControl,
    TabSheet,
    Panel,
    Button,
};

// Look and placement flags of a row.
enum Look : unsigned {
    kHand = 1u << 0,        // hand-point cursor over the control
    kHidden = 1u << 1,      // not visible at start
    kTabHidden = 1u << 2,   // a page without a tab
    kNoBevel = 1u << 3,     // panel without a bevel
    kKeepCentred = 1u << 4, // keeps its centre when the parent grows
};

struct LayoutRow {
    Kind kind;
    const char* name;
    const char* parent;  // nullptr: the form
    tk::TRect place;
    tk::TAlign align;
    const char* text;
    tk::TColor color;
    unsigned look;
};

const std::vector<LayoutRow>& LayoutRows();

// Builds the components of the rows, owned by and placed on the form.
void BuildLayout(tk::TForm& form);

}  // namespace quendral
