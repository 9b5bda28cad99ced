// The number conversions on the texts and values the window meets (bounds,
// coordinates, band edges, sheet numbers), on the extremes of the extended
// format and on texts of 200,000 digits.
#include "core/convert.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <string>

namespace {

void BM_StrToFloat(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(core::StrToFloat(text, ','));
}
BENCHMARK_CAPTURE(BM_StrToFloat, coordinate, std::string("48,85"));
BENCHMARK_CAPTURE(BM_StrToFloat, bound, std::string("-4,483333"));
BENCHMARK_CAPTURE(BM_StrToFloat, digits40, std::string("3,141592653589793238462643383279502884197"));
BENCHMARK_CAPTURE(BM_StrToFloat, largest, std::string("1,18973149535723E4932"));
BENCHMARK_CAPTURE(BM_StrToFloat, denormal, std::string("3,6E-4951"));
// A coordinate of 200,000 digits, as a host may leave it, and one as deep
// among the denormals: the work beyond the digits kept stays bounded.
BENCHMARK_CAPTURE(BM_StrToFloat, coordinate200000, "48," + std::string(200000, '8'));
BENCHMARK_CAPTURE(BM_StrToFloat, denormal200000, "0," + std::string(4950, '0') + std::string(200000, '7'));

void BM_StrToInt(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(core::StrToInt(text));
}
BENCHMARK_CAPTURE(BM_StrToInt, sheet, std::string("182"));
BENCHMARK_CAPTURE(BM_StrToInt, sheet200000, std::string(200000, '0') + "182");

void BM_FloatToStr(benchmark::State& state, long double value) {
    for (auto _ : state) benchmark::DoNotOptimize(core::FloatToStr(value, ','));
}
// LatEdge(1) of the window's box: a full 64-bit significand.
BENCHMARK_CAPTURE(BM_FloatToStr, edge, 42.4833333L + (50.8L - 42.4833333L) / 19);
BENCHMARK_CAPTURE(BM_FloatToStr, whole, 8.0L);
BENCHMARK_CAPTURE(BM_FloatToStr, largest, std::numeric_limits<long double>::max());
BENCHMARK_CAPTURE(BM_FloatToStr, denormal, std::numeric_limits<long double>::denorm_min());

}  // namespace
