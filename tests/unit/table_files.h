// The map series' tables copied out apart from the code, in
// tests/data/catalogue: one file per table, UTF-8, fields split by tabs, a
// header line first, laid out as the tables are published so a reader can
// hold them side by side; "·" marks a cell without entry.
#pragma once

#include <string>
#include <vector>

namespace table_files {

using Row = std::vector<std::string>;

struct Table {
    Row header;
    std::vector<Row> rows;  // each as wide as the header
};

constexpr const char* kNoEntry = "\xC2\xB7";  // "·" in UTF-8

// Throws std::runtime_error for a file that cannot be read or a row whose
// width differs from the header's.
Table Read(const std::string& name);

// The Windows-1252 bytes of a UTF-8 text; throws std::runtime_error for a
// character outside ASCII and Latin-1's U+00A0 to U+00FF, the one range the
// two share.
std::string Windows1252(const std::string& utf8);

// The leading decimal digits of a field as a number ("10–19" gives 10);
// throws std::runtime_error when it starts with none.
int LeadingNumber(const std::string& field);

}  // namespace table_files
