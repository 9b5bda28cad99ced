// Arithmetic of the sheet locator: the box of latitudes and longitudes cut
// into 19 by 12 bands, one more band beyond each edge. Every value stays in
// 80-bit extended precision.
#pragma once

#include <array>
#include <string>

namespace core {

constexpr int kLatBands = 19;
constexpr int kLongBands = 12;

// Decimal degrees, north and east positive.
struct GridBounds {
    long double LatMini = 0;
    long double LatMaxi = 0;
    long double LatStep = 0;
    long double CurrentLat = 0;
    long double CurrentLong = 0;
    long double LongMini = 0;
    long double LongMaxi = 0;
    long double LongStep = 0;
};

// The six texts that give the bounds and the place, in the order they are read.
struct GridTexts {
    std::string LatMini;
    std::string LatMaxi;
    std::string LongMini;
    std::string LongMaxi;
    std::string CurrentLat;
    std::string CurrentLong;
};

// Converts the texts in order and stores each value, the steps included,
// as soon as it is known. A text that does not convert throws the
// conversion's EConvertError and leaves that value and the later ones as
// they were.
void ReadGridBounds(GridBounds& bounds, const GridTexts& texts, char decimalSeparator);

// Latitude edge k (0 to 19) and longitude edge m (0 to 12). Always the same
// formula, so that one band's upper edge is the next one's lower edge.
long double LatEdge(const GridBounds& bounds, int k);
long double LongEdge(const GridBounds& bounds, int m);

// Row 1 (north of the box) to 21 (south of it) and column 1 (west of the
// box) to 14 (east of it); 0 where no band holds the value. A value on an
// edge belongs to the band north or east of it.
struct Band {
    int row;
    int column;
};
Band LocateBand(const GridBounds& bounds, long double latitude, long double longitude);

// The 20 latitude edges then the 13 longitude edges, in the general format.
std::array<std::string, 33> ThresholdTexts(const GridBounds& bounds, char decimalSeparator);

}  // namespace core
