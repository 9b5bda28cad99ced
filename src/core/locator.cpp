#include "core/locator.h"

#include "core/convert.h"

namespace core {
namespace {

// Edge 0 is the minimum itself; for edge 1 the product step * 1 is exact, so
// it is minimum + step.
long double Edge(long double minimum, long double step, int index) {
    if (index == 0) return minimum;
    return step * static_cast<long double>(index) + minimum;
}

}  // namespace

void ReadGridBounds(GridBounds& bounds, const GridTexts& texts, char decimalSeparator) {
    bounds.LatMini = StrToFloat(texts.LatMini, decimalSeparator);
    bounds.LatMaxi = StrToFloat(texts.LatMaxi, decimalSeparator);
    bounds.LatStep = (bounds.LatMaxi - bounds.LatMini) / static_cast<long double>(kLatBands);
    bounds.LongMini = StrToFloat(texts.LongMini, decimalSeparator);
    bounds.LongMaxi = StrToFloat(texts.LongMaxi, decimalSeparator);
    bounds.LongStep = (bounds.LongMaxi - bounds.LongMini) / static_cast<long double>(kLongBands);
    bounds.CurrentLat = StrToFloat(texts.CurrentLat, decimalSeparator);
    bounds.CurrentLong = StrToFloat(texts.CurrentLong, decimalSeparator);
}

long double LatEdge(const GridBounds& bounds, int k) { return Edge(bounds.LatMini, bounds.LatStep, k); }

long double LongEdge(const GridBounds& bounds, int m) { return Edge(bounds.LongMini, bounds.LongStep, m); }

Band LocateBand(const GridBounds& bounds, long double latitude, long double longitude) {
    // Every test that holds sets the band, in this order; inside the box at
    // most one holds.
    Band band{0, 0};
    if (latitude < bounds.LatMini) band.row = kLatBands + 2;
    for (int k = 0; k < kLatBands - 1; ++k) {
        if (latitude >= LatEdge(bounds, k) && latitude < LatEdge(bounds, k + 1)) band.row = kLatBands + 1 - k;
    }
    // The top band ends at the maximum itself, not at the last computed edge.
    if (latitude >= LatEdge(bounds, kLatBands - 1) && latitude < bounds.LatMaxi) band.row = 2;
    if (latitude >= bounds.LatMaxi) band.row = 1;

    if (longitude < bounds.LongMini) band.column = 1;
    for (int m = 0; m < kLongBands; ++m) {
        if (longitude >= LongEdge(bounds, m) && longitude < LongEdge(bounds, m + 1)) band.column = 2 + m;
    }
    if (longitude >= bounds.LongMaxi) band.column = kLongBands + 2;
    return band;
}

std::array<std::string, 33> ThresholdTexts(const GridBounds& bounds, char decimalSeparator) {
    std::array<std::string, 33> texts;
    for (int k = 0; k <= kLatBands; ++k) texts[k] = FloatToStr(LatEdge(bounds, k), decimalSeparator);
    for (int m = 0; m <= kLongBands; ++m) {
        texts[kLatBands + 1 + m] = FloatToStr(LongEdge(bounds, m), decimalSeparator);
    }
    return texts;
}

}  // namespace core
