#include "core/sheet_buttons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace {

using core::SheetButtonSpec;

constexpr unsigned W = core::kCellWest;
constexpr unsigned E = core::kCellEast;
constexpr unsigned T = core::kCellTop;
constexpr unsigned B = core::kCellBottom;
constexpr unsigned kWholeCell = W | E | T | B;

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
                                 [&e](const SheetButtonSpec& b) { return b.sheet == e.sheet; });
    ASSERT_NE(it, buttons.end());
    const SheetButtonSpec& b = *it;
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

// The buttons narrower or shorter than their cell, or moved within it.
const Expected kExceptions[] = {
    // sheet row col left top  w   h  glyph    images sides
    { 21,  1,  7, 242,   5, 18, 25, 14, 20, 1, E | T | B},  // a pixel lower than the cell
    {  6,  1,  8, 261,   5, 36, 25, 32, 20, 1, kWholeCell},
    { 22,  2,  7, 242,  29, 18, 25, 14, 20, 1, E | T | B},
    { 23,  3,  7, 231,  54, 29, 25, 24, 20, 1, E | T | B},
    {180,  3, 11, 372,  54, 20, 25, 16, 20, 1, W | T | B},
    { 93,  4,  5, 150,  79, 22, 25, 16, 20, 1, W | T | B},
    { 60,  4,  6, 195,  79, 28, 25, 23, 20, 1, E | T | B},
    {173,  5, 14, 483, 104, 19, 25, 15, 20, 1, W | T | B},
    {174,  6,  1,  12, 129, 26, 25, 20, 20, 1, E | T | B},
    {175,  7,  1,  16, 154, 22, 25, 16, 20, 1, E | T | B},
    {163,  7, 13, 446, 154, 32, 25, 27, 20, 1, W | T | B},
    {164,  8, 13, 446, 179, 31, 25, 27, 20, 1, W | T | B},
    {165,  9, 13, 446, 204, 30, 25, 26, 20, 1, W | T | B},
    {147, 11, 12, 409, 254, 31, 25, 27, 20, 1, W | T | B},
    {133, 12,  4, 128, 279, 21, 25, 16, 20, 1, E | T | B},
    {148, 12, 12, 409, 279, 20, 25, 16, 20, 1, W | T | B},
    {134, 13,  4, 135, 304, 14, 25,  9, 20, 1, E | T | B},
    {149, 13, 12, 409, 320, 20,  9, 16,  6, 1, W | B},
    {135, 14,  4, 139, 329, 10, 25,  5, 20, 1, E | T | B},
    {136, 15,  4, 135, 354, 14, 25,  9, 20, 1, E | T | B},
    {166, 15, 13, 446, 354, 18, 25, 13, 20, 1, W | T | B},
    {137, 16,  4, 135, 379, 14, 25,  9, 20, 1, E | T | B},
    {167, 16, 13, 446, 379, 14, 25,  9, 20, 1, W | T | B},
    {138, 17,  4, 131, 404, 18, 25, 13, 20, 1, E | T | B},
    {168, 17, 13, 446, 404, 30, 25, 22, 20, 1, W | T | B},
    {169, 18, 13, 446, 429, 27, 25, 23, 20, 1, W | T | B},
    {124, 19, 11, 375, 454, 33, 25, 30, 20, 1, E | T | B},
    {182, 19, 13, 446, 454,  9, 14,  5, 10, 1, W | T},
    {179, 20,  5, 150, 479, 36, 16, 32, 12, 1, W | E | T},
    { 76, 20,  6, 187, 479, 36, 16, 32, 11, 1, W | E | T},
    { 59, 20,  9, 298, 479, 18, 25, 14, 20, 1, W | T | B},
    {176, 21,  7, 247, 504, 13, 12, 32,  8, 4, E | T},
    {177, 21,  8, 261, 504, 36, 14, 32, 10, 1, W | E | T},
    {178, 21,  9, 298, 504, 18, 14, 14, 10, 1, W | T},
};

TEST(SheetButtons, OnePerSheetButTheMissingOneInSheetOrder) {
    const auto& buttons = core::SheetButtons();
    ASSERT_EQ(buttons.size(), 181u);
    int expected = 1;
    for (const SheetButtonSpec& b : buttons) {
        if (expected == 160) ++expected;
        EXPECT_EQ(b.sheet, expected);
        EXPECT_EQ(b.name, "s" + std::to_string(expected));
        ++expected;
    }
}

TEST(SheetButtons, FullCellsFollowTheCellFormula) {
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
    for (const Expected& e : kExceptions) ExpectButton(e);
}

TEST(SheetButtons, AllOthersFillTheirCellWithTheCommonGlyph) {
    std::set<int> exceptions;
    for (const Expected& e : kExceptions) exceptions.insert(e.sheet);
    for (const SheetButtonSpec& b : core::SheetButtons()) {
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
    for (const SheetButtonSpec& b : core::SheetButtons()) {
        EXPECT_EQ(b.hint, hinted.count(b.sheet) != 0 ? std::to_string(b.sheet) : "") << b.name;
    }
}

TEST(SheetButtons, LieInsidePanel35AndOverlapOnlyBelowRowOne) {
    constexpr int kPanelWidth = 734;
    constexpr int kPanelHeight = 523;
    const auto& buttons = core::SheetButtons();
    for (const SheetButtonSpec& b : buttons) {
        EXPECT_GE(b.rect.left, 0) << b.name;
        EXPECT_GE(b.rect.top, 0) << b.name;
        EXPECT_LE(b.rect.left + b.rect.width, kPanelWidth) << b.name;
        EXPECT_LE(b.rect.top + b.rect.height, kPanelHeight) << b.name;
    }

    // The two row-1 buttons reach one pixel row into the buttons below them.
    std::set<std::pair<int, int>> overlaps;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const core::PixelRect& a = buttons[i].rect;
            const core::PixelRect& b = buttons[j].rect;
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
