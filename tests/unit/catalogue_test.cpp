/*
 * Checks the catalogue of sheets: the document number, grid cell and list item that go with a
 * sheet number. The first tests pin chosen values, edge inputs and properties of the whole series;
 * the CatalogueTables tests then compare the code with .tsv tables read through table_files. Grid
 * lookups are tested from cell to sheet and back. The tests share no state.
 */
#include "core/catalogue.h"

#include "table_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

namespace {

// The numbers follow no fixed offset: sheet 49 has 1560 but sheet 50 has 1559, and 175 has 1851
// but 176 has 1550.
TEST(LookupSheetDocument, GivesTheSheetsDocumentNumber) {
    const struct {
        std::int32_t sheet;
        const char* document;
    } cases[] = {
        {1, "1504"},   {159, "1673"}, {161, "1674"}, {170, "1683"}, {171, "1843"},
        {175, "1851"}, {176, "1550"}, {182, "1684"}, {49, "1560"},  {50, "1559"},
        {74, "1586"},  {76, "1585"},  {136, "1642"},
    };
    for (const auto& c : cases) {
        // Not empty at first, so a lookup that appends or writes nothing fails.
        std::string id = "previous";
        core::LookupSheetDocument(c.sheet, id);
        EXPECT_EQ(id, c.document) << "sheet " << c.sheet;
    }
}

// The lookup writes its output only when the sheet has a document, so a caller that reuses a
// string keeps the former number.
TEST(LookupSheetDocument, NumberWithoutDocumentKeepsTheLastOne) {
    const std::int32_t without[] = {160, 0, 183, 999, -1, std::numeric_limits<std::int32_t>::min()};
    for (const std::int32_t sheet : without) {
        std::string id;
        core::LookupSheetDocument(159, id);
        core::LookupSheetDocument(sheet, id);
        EXPECT_EQ(id, "1673") << "sheet " << sheet;

        // From an empty string the same call leaves it empty: no default number is written.
        std::string untouched;
        core::LookupSheetDocument(sheet, untouched);
        EXPECT_EQ(untouched, "") << "sheet " << sheet;
    }
}

// The expected set has 181 numbers from 1504 to 1684, less 5 gaps, plus 5 from the 1840s and
// 1850s: 181 again, one for each of the 182 sheets but the missing one.
TEST(LookupSheetDocument, NumbersAreDistinctAndCoverTheLots) {
    std::set<std::string> found;
    for (std::int32_t sheet = 1; sheet <= core::kSheetCount; ++sheet) {
        if (sheet == core::kMissingSheet) continue;
        std::string id;
        core::LookupSheetDocument(sheet, id);
        EXPECT_EQ(id.size(), 4u) << "sheet " << sheet;
        EXPECT_TRUE(found.insert(id).second) << "sheet " << sheet << " repeats " << id;
    }

    std::set<std::string> expected;
    for (int n = 1504; n <= 1684; ++n) {
        if (n != 1505 && n != 1508 && n != 1510 && n != 1512 && n != 1514) {
            expected.insert(std::to_string(n));
        }
    }
    for (const char* n : {"1843", "1846", "1847", "1849", "1851"}) expected.insert(n);
    EXPECT_EQ(found, expected);
}

// Rows and columns count from 1. The extreme integers require the range to be tested before any
// index is computed, as subtracting 1 from the smallest int would overflow.
TEST(SheetAtCell, NamesTheSheetOfACell) {
    const struct {
        int row;
        int column;
        const char* sheet;
    } cases[] = {
        {6, 8, "1"},    {1, 7, "21"},  {21, 9, "178"}, {5, 14, "173"}, {6, 1, "174"},
        {10, 3, "160"}, {8, 3, "158"}, {19, 13, "182"},
        // Empty cells and cells outside the grid.
        {1, 1, ""}, {6, 14, ""}, {0, 8, ""}, {22, 8, ""}, {6, 15, ""}, {6, 0, ""}, {-1, -1, ""},
        {std::numeric_limits<int>::min(), 8, ""}, {6, std::numeric_limits<int>::max(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::SheetAtCell(c.row, c.column), c.sheet) << "row " << c.row << " column " << c.column;
    }
}

// Each sheet goes to its cell and back, as 1 to row 6, column 8 to "1", so 182 different cells are
// taken. The count of occupied cells then proves that no sheet has a second one.
TEST(SheetGrid, EverySheetHasOneCellAndItsListItem) {
    const auto& items = core::SheetListItems();
    for (int sheet = 1; sheet <= core::kSheetCount; ++sheet) {
        const std::string number = std::to_string(sheet);
        const core::GridCell cell = core::SheetCell(sheet);
        EXPECT_EQ(core::SheetAtCell(cell.row, cell.column), number);
        // Items are indexed from 0. Finding the prefix at position 0 means the item starts with
        // it, and the blank after the number keeps "Carte 1 " from matching "Carte 10 ".
        EXPECT_EQ(std::string(items[sheet - 1]).rfind("Carte " + number + " ", 0), 0u) << items[sheet - 1];
    }

    int occupied = 0;
    for (int row = 1; row <= core::kGridRows; ++row) {
        for (int column = 1; column <= core::kGridColumns; ++column) {
            occupied += core::SheetAtCell(row, column).empty() ? 0 : 1;
        }
    }
    EXPECT_EQ(occupied, core::kSheetCount);
}

// Row 0, column 0 can stand for "no cell" because real cells count from 1.
TEST(SheetCell, NumberOutsideTheSeriesHasNoCell) {
    for (const int sheet : {0, -1, 183}) {
        const core::GridCell cell = core::SheetCell(sheet);
        EXPECT_EQ(cell.row, 0) << sheet;
        EXPECT_EQ(cell.column, 0) << sheet;
    }
}

// A hex escape takes in every hex digit after it. An accent followed by a letter from a to f needs
// the literal split in two there.
TEST(SheetListItems, ExactBytes) {
    const auto& items = core::SheetListItems();
    EXPECT_STREQ(items[0], "Carte 1 : Paris");
    EXPECT_STREQ(items[159], "Carte 160 inexistante");
    EXPECT_STREQ(items[181], "Carte 182 : Cap Camarat");
    EXPECT_STREQ(items[30], "Carte 31 : Le Blanc ,  Ch\xE2teauroux ,  Montmorillon");
    EXPECT_STREQ(items[38], "Carte 39 : Saint-Lizier ,  Saint-Martory , Pamiers");
    EXPECT_STREQ(items[52], "Carte 53 : Brioude ,  Issoire");
    EXPECT_STREQ(items[6], "Carte 7 : Fontainebleau , \xC9tampes");
    EXPECT_STREQ(items[132], "Carte 133 : \xCEle-de-R\xE9");
}

TEST(SheetListItems, TwoBlankJoinsOnlyWhereTheNamesHaveThem) {
    const auto& items = core::SheetListItems();
    for (int sheet = 1; sheet <= core::kSheetCount; ++sheet) {
        const std::string item = items[sheet - 1];
        int wide = 0;
        for (auto at = item.find(",  "); at != std::string::npos; at = item.find(",  ", at + 1)) ++wide;
        // Sheet 31 joins three names with two wide joins; sheet 39 has one wide join and one of a
        // single blank, which is not counted.
        const int expected = sheet == 31 ? 2 : (sheet == 39 || sheet == 53) ? 1 : 0;
        EXPECT_EQ(wide, expected) << item;
    }
}

TEST(SheetListItems, AccentsAreSingleWindows1252Bytes) {
    // É Î â ç è é ê î ô: the only letters beyond ASCII.
    const std::string accents = "\xC9\xCE\xE2\xE7\xE8\xE9\xEA\xEE\xF4";
    std::set<char> seen;
    for (const char* item : core::SheetListItems()) {
        for (const char* p = item; *p != '\0'; ++p) {
            // Where char is signed, an accented byte is negative; without the cast it would pass
            // for ASCII and be skipped.
            if (static_cast<unsigned char>(*p) < 0x80) continue;
            EXPECT_NE(accents.find(*p), std::string::npos)
                << item << ": byte " << static_cast<int>(static_cast<unsigned char>(*p));
            seen.insert(*p);
        }
    }
    // Equal sizes show that each listed accent occurs in some item, so the list holds no letter
    // too many.
    EXPECT_EQ(seen.size(), accents.size());
}

// The three tables whole, against the copies kept apart from the code.

TEST(CatalogueTables, SheetListItemsAreTheNamesTable) {
    const table_files::Table names = table_files::Read("sheet_names.tsv");
    ASSERT_EQ(names.header, (table_files::Row{"sheet", "item"}));
    // Fatal when it fails, because the loop below indexes the items by table row.
    ASSERT_EQ(names.rows.size(), static_cast<std::size_t>(core::kSheetCount));
    const auto& items = core::SheetListItems();
    for (std::size_t i = 0; i < names.rows.size(); ++i) {
        ASSERT_EQ(table_files::LeadingNumber(names.rows[i][0]), static_cast<int>(i) + 1) << "rows in sheet order";
        const std::string listedItem = table_files::Windows1252(names.rows[i][1]);
        EXPECT_EQ(items[i], listedItem) << "sheet " << i + 1;
    }
}

TEST(CatalogueTables, DocumentNumbersAreTheDocumentTable) {
    // A row holds the tens of the sheet numbers, a column the units.
    const table_files::Table documents = table_files::Read("document_numbers.tsv");
    ASSERT_EQ(documents.header.size(), 11u);
    std::set<int> listed;
    for (const table_files::Row& row : documents.rows) {
        const int tens = table_files::LeadingNumber(row[0]);
        for (std::size_t column = 1; column < row.size(); ++column) {
            // The header cell loses its first character to leave the units: row 150 and units 9
            // make sheet 159.
            const int sheet = tens + table_files::LeadingNumber(documents.header[column].substr(1));
            if (sheet > core::kSheetCount) {
                EXPECT_EQ(row[column], "") << "sheet " << sheet << " lies past the series";
                continue;
            }
            listed.insert(sheet);
            // The marker for no entry is compared as "", which is what a fresh string still holds
            // after a lookup without a document.
            const std::string listedDocument = row[column] == table_files::kNoEntry ? "" : row[column];
            std::string id;
            core::LookupSheetDocument(sheet, id);
            EXPECT_EQ(id, listedDocument) << "sheet " << sheet;
        }
    }
    // Sheet 0 has a place in the table too, hence the extra one. A row repeated in place of
    // another would leave the set short.
    EXPECT_EQ(listed.size(), static_cast<std::size_t>(core::kSheetCount + 1)) << "sheets 0 to 182, once each";
}

TEST(CatalogueTables, SheetGridIsTheGridTable) {
    const table_files::Table grid = table_files::Read("sheet_grid.tsv");
    // One column more than the grid, for the row numbers.
    ASSERT_EQ(grid.header.size(), static_cast<std::size_t>(core::kGridColumns) + 1);
    ASSERT_EQ(grid.rows.size(), static_cast<std::size_t>(core::kGridRows));
    for (const table_files::Row& cells : grid.rows) {
        const int row = table_files::LeadingNumber(cells[0]);
        for (std::size_t i = 1; i < cells.size(); ++i) {
            const int column = table_files::LeadingNumber(grid.header[i]);
            const std::string listedSheet = cells[i] == table_files::kNoEntry ? "" : cells[i];
            EXPECT_EQ(core::SheetAtCell(row, column), listedSheet) << "row " << row << " column " << column;
            if (listedSheet.empty()) continue;
            // The way back is checked as well, so a sheet found at the right cell must also report
            // that cell as its own.
            const core::GridCell cell = core::SheetCell(table_files::LeadingNumber(listedSheet));
            EXPECT_TRUE(cell.row == row && cell.column == column)
                << "sheet " << listedSheet << " is at row " << cell.row << " column " << cell.column << ", not row "
                << row << " column " << column;
        }
    }
}

}  // namespace
