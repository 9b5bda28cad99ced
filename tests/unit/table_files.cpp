/*
 * Turns tab-separated text files into tables of strings and converts single fields for comparison.
 * Read() splits the header and each row with the same helper, then holds each row to the header's
 * width.
 */
#include "table_files.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace table_files {

namespace {

// "a", tab, tab, "b" gives three fields, the middle one empty. An empty line gives none, so Read()
// refuses a blank line among the rows.
Row Fields(const std::string& line) {
    Row fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    // getline drops a last empty field after a final tab.
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    return fields;
}

}  // namespace

Table Read(const std::string& name) {
    const std::string path = std::string(TEST_DATA_DIR) + "/catalogue/" + name;
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) throw std::runtime_error("cannot read " + path);
    Table table{Fields(line), {}};
    for (int number = 2; std::getline(in, line); ++number) {
        table.rows.push_back(Fields(line));
        if (table.rows.back().size() != table.header.size()) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " +
                                     std::to_string(table.rows.back().size()) + " fields, the header has " +
                                     std::to_string(table.header.size()));
        }
    }
    return table;
}

std::string Windows1252(const std::string& utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            bytes += static_cast<char>(lead);
            continue;
        }
        // Two-byte sequences C2 A0 to C3 BF hold U+00A0 to U+00FF.
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0u;
        // Lead C2 with a next byte below A0 would be U+0080 to U+009F, where Windows-1252 has
        // other characters.
        if ((lead != 0xC2 && lead != 0xC3) || (next & 0xC0) != 0x80 || (lead == 0xC2 && next < 0xA0)) {
            throw std::runtime_error("no Windows-1252 byte of its own at byte " + std::to_string(i) + " of " + utf8);
        }
        // For "é", C3 A9, this is C0 | 29 = E9.
        bytes += static_cast<char>(((lead & 0x1F) << 6) | (next & 0x3F));
        // Steps over the second byte of the pair.
        ++i;
    }
    return bytes;
}

int LeadingNumber(const std::string& field) {
    std::size_t digits = 0;
    while (digits < field.size() && std::isdigit(static_cast<unsigned char>(field[digits]))) ++digits;
    if (digits == 0) throw std::runtime_error("no number at the start of \"" + field + "\"");
    return std::stoi(field.substr(0, digits));
}

}  // namespace table_files
