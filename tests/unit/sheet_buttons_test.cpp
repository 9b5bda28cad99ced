/*
 * Checks the table of sheet buttons against fixed samples, against the exceptions read from a
 * table file, and, for the sheets that are not exceptions, against the cell formula and the common
 * size. Samples and exceptions both become Expected rows and go through ExpectButton, which finds
 * the entry by its sheet number. The exceptions are loaded once and shared, so the same list
 * decides which entries are compared with the file and which must fill their cell. Further tests
 * look at the table as a whole: its order, its hints, and where the buttons lie and overlap.
 */
#include "core/sheet_buttons.h"

#include "table_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using core::SheetButtonEntry;

constexpr unsigned W = core::kCellWest;
constexpr unsigned E = core::kCellEast;
constexpr unsigned T = core::kCellTop;
constexpr unsigned B = core::kCellBottom;
constexpr unsigned kWholeCell = W | E | T | B;

// The rows below fill these fields by position, so their order matters: {1, 6, 8, 261, 129, ...}
// is sheet 1 in row 6, column 8, at 261, 129.
struct Expected {
    int sheet;
    int row;
    int column;
    int left;
    int top;
    int width;
    int height;
    int glyphWidth;
    int glyphHeight;
    int imageCount;
    unsigned sides;
};

void ExpectButton(const Expected& e) {
    SCOPED_TRACE("sheet " + std::to_string(e.sheet));
    const auto& buttons = core::SheetButtons();
    const auto it = std::find_if(buttons.begin(), buttons.end(),
                                 [&e](const SheetButtonEntry& b) { return b.sheet == e.sheet; });
    ASSERT_NE(it, buttons.end());
    const SheetButtonEntry& b = *it;
    EXPECT_EQ(b.cell.row, e.row);
    EXPECT_EQ(b.cell.column, e.column);
    EXPECT_EQ(b.rect.left, e.left);
    EXPECT_EQ(b.rect.top, e.top);
    EXPECT_EQ(b.rect.width, e.width);
    EXPECT_EQ(b.rect.height, e.height);
    EXPECT_EQ(b.glyphWidth, e.glyphWidth);
    EXPECT_EQ(b.glyphHeight, e.glyphHeight);
    EXPECT_EQ(b.imageCount, e.imageCount);
    EXPECT_EQ(b.sides, e.sides);
}

// The edges that a place in the cell names. A button as tall as its cell
// reaches both of its edges, moved a pixel lower or not.
unsigned SidesNamed(const std::string& place) {
    // Each phrase is looked for anywhere in the text, so phrases add up: a place with "west edge"
    // and "full height" gives W | T | B.
    const auto names = [&place](const char* words) { return place.find(words) != std::string::npos; };
    unsigned sides = 0;
    if (names("west edge")) sides |= W;
    if (names("east edge")) sides |= E;
    if (names("top edge")) sides |= T;
    if (names("bottom edge")) sides |= B;
    if (names("full width")) sides |= W | E;
    if (names("full height") || names("one pixel lower")) sides |= T | B;
    return sides;
}

// The buttons narrower or shorter than their cell, or moved within it, as
// the table file gives them.
const std::vector<Expected>& Exceptions() {
    // The static runs the loader on the first call only. If loading throws, it stays unset and the
    // next call tries again.
    static const std::vector<Expected> exceptions = [] {
        const table_files::Table table = table_files::Read("sheet_button_exceptions.tsv");
        const table_files::Row columns = {"Sheet", "Row",   "Column", "Left",           "Top",
                                          "Width", "Height", "Glyph", "Place in the cell"};
        // The cells are read by column number, so a moved or renamed column must stop the load.
        if (table.header != columns) throw std::runtime_error("sheet_button_exceptions.tsv: unknown columns");
        std::vector<Expected> list;
        for (const table_files::Row& r : table.rows) {
            Expected e{std::stoi(r[0]), std::stoi(r[1]), std::stoi(r[2]), std::stoi(r[3]), std::stoi(r[4]),
                       std::stoi(r[5]), std::stoi(r[6]), 0, 0, 1, SidesNamed(r[8])};
            // "32 x 8", or "32 x 8, four images of 8 x 8" for images side by side.
            std::sscanf(r[7].c_str(), "%d x %d", &e.glyphWidth, &e.glyphHeight);
            // For "32 x 8, four images of 8 x 8" the glyph width is 32 and the image width 8,
            // which gives 32 / 8 = 4 images. The word "four" is not read, and without this phrase
            // the count stays 1.
            const std::size_t images = r[7].find("images of ");
            int imageWidth = 0;
            if (images != std::string::npos && std::sscanf(r[7].c_str() + images, "images of %d", &imageWidth) == 1)
                e.imageCount = e.glyphWidth / imageWidth;
            list.push_back(e);
        }
        return list;
    }();
    return exceptions;
}

TEST(SheetButtons, OnePerSheetButTheMissingOneInSheetOrder) {
    const auto& buttons = core::SheetButtons();
    ASSERT_EQ(buttons.size(), 181u);
    int expected = 1;
    for (const SheetButtonEntry& b : buttons) {
        // Sheet 160 has no entry, so the entry after sheet 159 must be 161. This leaves 181
        // entries for sheets 1 to 182.
        if (expected == 160) ++expected;
        EXPECT_EQ(b.sheet, expected);
        EXPECT_EQ(b.name, "s" + std::to_string(expected));
        ++expected;
    }
}

TEST(SheetButtons, FullCellsFollowTheCellFormula) {
    // Left is 37 * column - 35 and top is 25 * row - 21, so sheet 1 in row 6, column 8 stands at
    // 261, 129. Buttons 36 wide leave a one-pixel gap between columns, while those 25 high touch
    // the row below.
    const Expected cases[] = {
        {1, 6, 8, 261, 129, 36, 25, 32, 20, 1, kWholeCell},
        {170, 6, 2, 39, 129, 36, 25, 32, 20, 1, kWholeCell},
        {125, 4, 4, 113, 79, 36, 25, 32, 20, 1, kWholeCell},
        {161, 5, 13, 446, 104, 36, 25, 32, 20, 1, kWholeCell},
        {5, 2, 8, 261, 29, 36, 25, 32, 20, 1, kWholeCell},
        {40, 20, 7, 224, 479, 36, 25, 32, 20, 1, kWholeCell},
        {92, 18, 10, 335, 429, 36, 25, 32, 21, 1, kWholeCell},  // the taller glyph
    };
    for (const Expected& e : cases) ExpectButton(e);
}

TEST(SheetButtons, ExceptionsStandAgainstTheirEdges) {
    for (const Expected& e : Exceptions()) ExpectButton(e);
}

TEST(SheetButtons, AllOthersFillTheirCellWithTheCommonGlyph) {
    std::set<int> exceptions;
    for (const Expected& e : Exceptions()) exceptions.insert(e.sheet);
    for (const SheetButtonEntry& b : core::SheetButtons()) {
        if (exceptions.count(b.sheet) != 0) continue;
        SCOPED_TRACE(b.name);
        const core::PixelRect cell = core::CellRect(b.cell);
        EXPECT_EQ(b.rect.left, cell.left);
        EXPECT_EQ(b.rect.top, cell.top);
        EXPECT_EQ(b.rect.width, 36);
        EXPECT_EQ(b.rect.height, 25);
        EXPECT_EQ(b.glyphWidth, 32);
        EXPECT_EQ(b.glyphHeight, b.sheet == 92 ? 21 : 20);
        EXPECT_EQ(b.imageCount, 1);
        EXPECT_EQ(b.sides, kWholeCell);
    }
}

TEST(SheetButtons, OnlySixCarryTheirNumberAsHint) {
    const std::set<int> hinted = {5, 6, 21, 22, 23, 41};
    for (const SheetButtonEntry& b : core::SheetButtons()) {
        EXPECT_EQ(b.hint, hinted.count(b.sheet) != 0 ? std::to_string(b.sheet) : "") << b.name;
    }
}

TEST(SheetButtons, LieInsidePanel35AndOverlapOnlyBelowRowOne) {
    constexpr int kPanelWidth = 734;
    constexpr int kPanelHeight = 523;
    const auto& buttons = core::SheetButtons();
    for (const SheetButtonEntry& b : buttons) {
        EXPECT_GE(b.rect.left, 0) << b.name;
        EXPECT_GE(b.rect.top, 0) << b.name;
        EXPECT_LE(b.rect.left + b.rect.width, kPanelWidth) << b.name;
        EXPECT_LE(b.rect.top + b.rect.height, kPanelHeight) << b.name;
    }

    // The two row-1 buttons reach one pixel row into the buttons below them.
    std::set<std::pair<int, int>> overlaps;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Starting at i + 1 takes each pair once, and as the table is in sheet order the lower
        // number comes first, as in the expected pairs.
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const core::PixelRect& a = buttons[i].rect;
            const core::PixelRect& b = buttons[j].rect;
            // The nearer right edge less the farther left edge is the shared width; zero or less
            // means the buttons touch or lie apart. A row-5 button at 104 ends at 129, where row 6
            // starts, so down is 0.
            const int across = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
            const int down = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
            if (across > 0 && down > 0) {
                EXPECT_EQ(down, 1) << buttons[i].name << " and " << buttons[j].name;
                overlaps.insert({buttons[i].sheet, buttons[j].sheet});
            }
        }
    }
    const std::set<std::pair<int, int>> expected = {{5, 6}, {21, 22}};
    EXPECT_EQ(overlaps, expected);
}

}  // namespace
