// The fixed knowledge of the map series: each sheet's list item, document
// number and cell on the sheet grid. Every text is 8-bit Windows-1252.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace core {

constexpr int kSheetCount = 182;
// The gap in the series: it has a list item and a cell, but no document
// number and no button.
constexpr int kMissingSheet = 160;

// Rows run from north (1) to south, columns from west (1) to east.
constexpr int kGridRows = 21;
constexpr int kGridColumns = 14;

struct GridCell {
    int row;
    int column;
};

// The sheet list's items; the item with index i names sheet i + 1.
const std::array<const char*, kSheetCount>& SheetListItems();

// The cell of a sheet from 1 to kSheetCount; {0, 0} for any other number.
GridCell SheetCell(int sheet);

// The sheet number in that cell as decimal text, or "" for an empty cell or
// a cell outside the grid.
std::string SheetAtCell(int row, int column);

// Sets sheetDocumentId to the sheet's four-digit document number; a number
// without one (0, the missing sheet, above 182 or negative) leaves it as it is.
void LookupSheetDocument(std::int32_t sheet, std::string& sheetDocumentId);

}  // namespace core
