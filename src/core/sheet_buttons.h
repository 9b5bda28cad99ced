// The 181 sheet buttons of the sheet grid: name, place in Panel35, glyph
// and hint of each.
#pragma once

#include <string>
#include <vector>

#include "catalogue.h"

namespace core {

// Sides of a cell, combined as bit flags.
enum CellSide : unsigned {
    kCellWest = 1u << 0,
    kCellEast = 1u << 1,
    kCellTop = 1u << 2,
    kCellBottom = 1u << 3,
};

// Pixels, relative to the client area of Panel35.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;
};

// A sheet button's entry in the button table.
struct SheetButtonEntry {
    int sheet;
    std::string name;  // "s" followed by the sheet number
    GridCell cell;
    PixelRect rect;
    int glyphWidth;
    int glyphHeight;
    int imageCount;    // images side by side in the glyph
    std::string hint;  // empty for none
    // The CellSide flags of the cell edges the button reaches; a button as
    // wide (tall) as its cell reaches both edges of that axis.
    unsigned sides;
};

// The rectangle of a grid cell.
PixelRect CellRect(GridCell cell);

// Every sheet but the missing one, in sheet order.
const std::vector<SheetButtonEntry>& SheetButtons();

}  // namespace core
