// The tile page builder on random folder contents. An input's first part,
// up to a NUL, is the sheet folder, any other bytes (line feeds, "#", "%",
// markup); each further part is the name of a file present in it. What
// must hold, whatever the folder holds:
// - at most 53 file tests, each of a path inside the sheet folder;
// - the level, last column and last row that the present tiles give;
// - the opening line, then one line per tile, 1 + (cols + 1) * (rows + 1) in
//   all, row after row, each src="<address>" with its ending;
// - every src value free of raw '"', '<' and '>', and, once its entities
//   are read, the tile's path byte for byte; where the folder holds "#" or
//   "%", a URL instead: a file URL for a drive's or a server's path, free
//   of raw "#", whose escapes and "/" read back give the same path, "/"
//   taken as "\".
#include "core/pages.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

constexpr int kMaxFileTests = 53;

void Require(bool holds, const char* property, const std::string& detail) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s [", property);
    std::fwrite(detail.data(), 1, detail.size(), stderr);
    std::fprintf(stderr, "]\n");
    std::abort();
}

std::string TileName(int level, int column, int row) {
    return std::to_string(level) + "-" + std::to_string(column) + "-" + std::to_string(row) + ".jpg";
}

// The attribute value with its four entities read back; nothing else may
// follow an ampersand.
bool ReadEntities(const std::string& value, std::string& text) {
    static const struct {
        const char* entity;
        char character;
    } kEntities[] = {{"&amp;", '&'}, {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}};
    text.clear();
    for (std::size_t i = 0; i < value.size();) {
        if (value[i] != '&') {
            text += value[i++];
            continue;
        }
        bool known = false;
        for (const auto& e : kEntities) {
            const std::string entity = e.entity;
            if (value.compare(i, entity.size(), entity) == 0) {
                text += e.character;
                i += entity.size();
                known = true;
                break;
            }
        }
        if (!known) return false;
    }
    return true;
}

// The head of a tile address written as a URL: a drive's path is a file
// URL from the root, a server's one from the server, any other none.
std::string UrlHead(const std::string& path) {
    if (path.size() > 1 && path[1] == ':') return "file:///";
    if (path.rfind("\\\\", 0) == 0) return "file:";
    return "";
}

// The path that the rest of a URL stands for: "%23" and "%25" read back,
// "/" as "\". False for a raw "#" or any other escape.
bool ReadUrl(const std::string& url, std::string& path) {
    path.clear();
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '#') return false;
        if (url[i] == '%') {
            const std::string escape = url.substr(i, 3);
            if (escape != "%23" && escape != "%25") return false;
            path += escape == "%23" ? '#' : '%';
            i += 2;
            continue;
        }
        path += url[i] == '/' ? '\\' : url[i];
    }
    return true;
}

std::string WithBackslashes(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t firstBreak = input.find('\0');
    const std::string folder = input.substr(0, firstBreak);
    const std::string prefix = folder + "\\";
    const bool asUrl = folder.find_first_of("#%") != std::string::npos;
    std::set<std::string> present;
    for (std::size_t start = firstBreak; start != std::string::npos && start < input.size();) {
        const std::size_t end = input.find('\0', start + 1);
        present.insert(prefix + input.substr(start + 1, end == std::string::npos ? end : end - start - 1));
        start = end;
    }
    auto has = [&present, &prefix](const std::string& name) { return present.count(prefix + name) != 0; };

    int fileTests = 0;
    const core::TilePage page = core::BuildTilePage(folder, [&](const std::string& path) {
        ++fileTests;
        Require(path.compare(0, prefix.size(), prefix) == 0, "a file test inside the sheet folder", path);
        return present.count(path) != 0;
    });
    Require(fileTests <= kMaxFileTests, "at most 53 file tests", std::to_string(fileTests));

    int level = 0;
    for (int l = 5; l >= 1; --l) {
        if (has(TileName(l, 0, 0))) level = l;
    }
    int lastColumn = 0;
    int lastRow = 0;
    for (int i = 0; i <= 23; ++i) {
        if (has(TileName(level, i, 0))) lastColumn = i;
        if (has(TileName(level, 0, i))) lastRow = i;
    }
    Require(page.TileLevel == level, "the smallest level with its first tile", std::to_string(page.TileLevel));
    Require(page.LastTileColumn == lastColumn, "the last column of row 0", std::to_string(page.LastTileColumn));
    Require(page.LastTileRow == lastRow, "the last row of column 0", std::to_string(page.LastTileRow));

    const std::size_t lines = 1 + static_cast<std::size_t>(lastColumn + 1) * (lastRow + 1);
    Require(page.Lines.size() == lines, "one line per tile after the opening", std::to_string(page.Lines.size()));
    Require(page.Lines[0] == "<BODY><NOBR><IMG ", "the opening line", page.Lines[0]);
    std::size_t n = 1;
    for (int r = 0; r <= lastRow; ++r) {
        for (int c = 0; c <= lastColumn; ++c, ++n) {
            const std::string& line = page.Lines[n];
            const std::string ending = c < lastColumn ? "\"><IMG "
                                       : r < lastRow  ? "\"></NOBR><BR><NOBR><IMG "
                                                      : "\"></NOBR><BR><NOBR>";
            const std::string head = "src=\"";
            Require(line.size() >= head.size() + ending.size() && line.compare(0, head.size(), head) == 0 &&
                        line.compare(line.size() - ending.size(), ending.size(), ending) == 0,
                    "a tile line's start and ending", line);
            const std::string value = line.substr(head.size(), line.size() - head.size() - ending.size());
            Require(value.find_first_of("\"<>") == std::string::npos, "no raw quote or bracket in src", line);
            const std::string tile = prefix + TileName(level, c, r);
            std::string address, path;
            Require(ReadEntities(value, address), "only the four entities in src", line);
            if (asUrl) {
                const std::string head = UrlHead(tile);
                Require(address.compare(0, head.size(), head) == 0 && ReadUrl(address.substr(head.size()), path) &&
                            path == WithBackslashes(tile),
                        "the tile's path as a URL in src", line);
            } else {
                Require(address == tile, "the tile's path byte for byte in src", line);
            }
        }
    }
    return 0;
}
