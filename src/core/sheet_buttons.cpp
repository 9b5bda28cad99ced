/*
 * Builds the table of sheet buttons on first use and then hands out that same table. A sheet's
 * grid cell gives the default rectangle; a row of the override table, where there is one, replaces
 * both rectangle and glyph measures. The side flags are derived last, from the final rectangle
 * against the cell. Overrides hold absolute places, so changing the origin or pitch constants
 * moves the ordinary buttons but not the overridden ones.
 */
#include "sheet_buttons.h"

#include <algorithm>
#include <iterator>

namespace core {

namespace {

// Columns leave a one-pixel gap between cells; rows touch.
constexpr int kCellWidth = 36;
constexpr int kCellHeight = 25;
constexpr int kColumnPitch = 37;
constexpr int kRowPitch = 25;
// The cell of row 1, column 1.
constexpr int kFirstLeft = 2;
constexpr int kFirstTop = 4;

// Buttons that do not fill their cell, or are moved within it.
struct ButtonOverride {
    int sheet;
    PixelRect rect;
    int glyphWidth;
    int glyphHeight;
    int imageCount;
};

// One row per sheet: the search stops at the first match, so a second row for the same sheet would
// have no effect.
constexpr ButtonOverride kButtonOverrides[] = {
    // sheet  left  top  w   h   glyph w, h  images
    { 21, {242,   5, 18, 25}, 14, 20, 1},
    {  6, {261,   5, 36, 25}, 32, 20, 1},
    { 22, {242,  29, 18, 25}, 14, 20, 1},
    { 23, {231,  54, 29, 25}, 24, 20, 1},
    {180, {372,  54, 20, 25}, 16, 20, 1},
    { 93, {150,  79, 22, 25}, 16, 20, 1},
    { 60, {195,  79, 28, 25}, 23, 20, 1},
    {173, {483, 104, 19, 25}, 15, 20, 1},
    {174, { 12, 129, 26, 25}, 20, 20, 1},
    {175, { 16, 154, 22, 25}, 16, 20, 1},
    {163, {446, 154, 32, 25}, 27, 20, 1},
    {164, {446, 179, 31, 25}, 27, 20, 1},
    {165, {446, 204, 30, 25}, 26, 20, 1},
    {147, {409, 254, 31, 25}, 27, 20, 1},
    {133, {128, 279, 21, 25}, 16, 20, 1},
    {148, {409, 279, 20, 25}, 16, 20, 1},
    {134, {135, 304, 14, 25},  9, 20, 1},
    {149, {409, 320, 20,  9}, 16,  6, 1},
    {135, {139, 329, 10, 25},  5, 20, 1},
    {136, {135, 354, 14, 25},  9, 20, 1},
    {166, {446, 354, 18, 25}, 13, 20, 1},
    {137, {135, 379, 14, 25},  9, 20, 1},
    {167, {446, 379, 14, 25},  9, 20, 1},
    {138, {131, 404, 18, 25}, 13, 20, 1},
    {168, {446, 404, 30, 25}, 22, 20, 1},
    {169, {446, 429, 27, 25}, 23, 20, 1},
    {124, {375, 454, 33, 25}, 30, 20, 1},
    {182, {446, 454,  9, 14},  5, 10, 1},
    {179, {150, 479, 36, 16}, 32, 12, 1},
    { 76, {187, 479, 36, 16}, 32, 11, 1},
    { 59, {298, 479, 18, 25}, 14, 20, 1},
    // Its glyph holds the up, disabled, pressing and pressed images of 8 x 8.
    {176, {247, 504, 13, 12}, 32,  8, 4},
    {177, {261, 504, 36, 14}, 32, 10, 1},
    {178, {298, 504, 18, 14}, 14, 10, 1},
};

constexpr int kGlyphWidth = 32;
constexpr int kGlyphHeight = 20;
// The one full-cell button whose glyph is a pixel taller.
constexpr int kTallGlyphSheet = 92;

constexpr int kHintedSheets[] = {5, 6, 21, 22, 23, 41};

// A button at left 231, 29 wide, in a cell at left 224, 36 wide, ends at 260 like the cell and
// gets kCellEast without kCellWest. The comparisons are exact, so an edge one pixel off does not
// count.
unsigned SidesInCell(const PixelRect& button, const PixelRect& cell) {
    const bool spansWidth = button.width >= cell.width;
    const bool spansHeight = button.height >= cell.height;
    unsigned sides = 0;
    if (spansWidth || button.left == cell.left) sides |= kCellWest;
    if (spansWidth || button.left + button.width == cell.left + cell.width) sides |= kCellEast;
    if (spansHeight || button.top == cell.top) sides |= kCellTop;
    if (spansHeight || button.top + button.height == cell.top + cell.height) sides |= kCellBottom;
    return sides;
}

SheetButtonEntry MakeButton(int sheet) {
    const std::string number = std::to_string(sheet);
    SheetButtonEntry entry{};
    entry.sheet = sheet;
    entry.name = "s" + number;
    entry.cell = SheetCell(sheet);
    const PixelRect cell = CellRect(entry.cell);

    const auto* row = std::find_if(std::begin(kButtonOverrides), std::end(kButtonOverrides),
                                   [sheet](const ButtonOverride& o) { return o.sheet == sheet; });
    if (row != std::end(kButtonOverrides)) {
        entry.rect = row->rect;
        entry.glyphWidth = row->glyphWidth;
        entry.glyphHeight = row->glyphHeight;
        entry.imageCount = row->imageCount;
    } else {
        entry.rect = cell;
        entry.glyphWidth = kGlyphWidth;
        // Applies only to a sheet without an override row; sheet 92 gets a glyph of 32 by 21.
        entry.glyphHeight = sheet == kTallGlyphSheet ? kGlyphHeight + 1 : kGlyphHeight;
        entry.imageCount = 1;
    }

    if (std::find(std::begin(kHintedSheets), std::end(kHintedSheets), sheet) != std::end(kHintedSheets)) {
        entry.hint = number;
    }
    // Has to follow the choice of rectangle above, since an override changes which edges are
    // reached.
    entry.sides = SidesInCell(entry.rect, cell);
    return entry;
}

}  // namespace

// Rows and columns count from 1. Row 3, column 7 gives left 2 + 37 * 6 = 224 and top 4 + 25 * 2 =
// 54.
PixelRect CellRect(GridCell cell) {
    return {kFirstLeft + kColumnPitch * (cell.column - 1), kFirstTop + kRowPitch * (cell.row - 1),
            kCellWidth, kCellHeight};
}

// The static is initialised once, even with several threads, and the reference stays valid until
// static objects are destroyed. Because one sheet is skipped, the entries after the gap are not at
// index sheet - 1; find a button by its sheet field.
const std::vector<SheetButtonEntry>& SheetButtons() {
    static const std::vector<SheetButtonEntry> buttons = [] {
        std::vector<SheetButtonEntry> list;
        for (int sheet = 1; sheet <= kSheetCount; ++sheet) {
            if (sheet != kMissingSheet) {
                list.push_back(MakeButton(sheet));
            }
        }
        return list;
    }();
    return buttons;
}

}  // namespace core
