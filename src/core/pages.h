// Builders of the two pages the window writes into Document.htm: the
// installation help page and the page that lays out a sheet's tiles.
// Both return the page as lines; writing and showing them is the caller's.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace core {

// The installation help page, 54 lines, with its download link pointing at
// the given address.
std::vector<std::string> HelpPageLines(const std::string& evaluationArchiveAddress);

// True only when the path names an existing file (a folder does not count).
using FileTest = std::function<bool(const std::string& path)>;

// What the tile probes found in a sheet folder, and the page for it.
struct TilePage {
    int TileLevel = 0;       // 1 to 5, or 0 when no level has its first tile
    int LastTileColumn = 0;  // highest column 0..23 with a tile in row 0
    int LastTileRow = 0;     // highest row 0..23 with a tile in column 0
    std::vector<std::string> Lines;
};

// Probes the sheet folder by tile names only (at most 53 file tests, no
// listing) and lays the tiles out row by row. The src values are the tile
// paths, as file URLs where the folder holds "#" or "%".
TilePage BuildTilePage(const std::string& sheetFolder, const FileTest& fileExists);

}  // namespace core
