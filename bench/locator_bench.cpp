// The sheet locator: the band search over places spread across the box and
// one band beyond each of its edges, and the 33 threshold texts that every
// estimate writes.
#include "core/locator.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

// The bounds of the window's hidden page, read as the window reads them.
core::GridBounds LayoutBounds() {
    core::GridBounds bounds;
    core::ReadGridBounds(bounds, {"42,4833333", "50,8", "-4,483333", "8,1759302", "48,85", "2,35"}, ',');
    return bounds;
}

std::vector<std::pair<long double, long double>> Places(const core::GridBounds& bounds) {
    constexpr int kSide = 100;
    const long double south = bounds.LatMini - bounds.LatStep;
    const long double west = bounds.LongMini - bounds.LongStep;
    const long double height = bounds.LatMaxi + bounds.LatStep - south;
    const long double width = bounds.LongMaxi + bounds.LongStep - west;
    std::vector<std::pair<long double, long double>> places;
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) places.emplace_back(south + height * i / kSide, west + width * j / kSide);
    }
    return places;
}

void BM_LocateBand(benchmark::State& state) {
    const core::GridBounds bounds = LayoutBounds();
    const auto places = Places(bounds);
    for (auto _ : state) {
        for (const auto& [latitude, longitude] : places) {
            benchmark::DoNotOptimize(core::LocateBand(bounds, latitude, longitude));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(places.size()));
}
BENCHMARK(BM_LocateBand);

void BM_ThresholdTexts(benchmark::State& state) {
    const core::GridBounds bounds = LayoutBounds();
    for (auto _ : state) benchmark::DoNotOptimize(core::ThresholdTexts(bounds, ','));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThresholdTexts);

}  // namespace
