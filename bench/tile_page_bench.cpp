// The tile page of a 24 x 24 sheet against the bare work it cannot avoid:
// the same 53 file tests through the same callback, and the same lines put
// into the page buffer and joined as the buffer saves them. The ratio of the
// two is printed after the runs.
#include "core/pages.h"
#include "toolkit/controls.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kSheetFolder = "C:\\Cartes\\Lots-BNF\\Lot1504\\F001";
constexpr int kSide = 24;

std::string TilePath(int level, int column, int row) {
    return kSheetFolder + "\\" + std::to_string(level) + "-" + std::to_string(column) + "-" + std::to_string(row) +
           ".jpg";
}

// A sheet folder holding every tile of level 1, as the callback sees it.
struct SheetFolder {
    SheetFolder() {
        for (int c = 0; c < kSide; ++c) {
            for (int r = 0; r < kSide; ++r) files.insert(TilePath(1, c, r));
        }
    }
    std::set<std::string> files;
    const core::FileTest test = [this](const std::string& path) { return files.count(path) != 0; };
};

// The lines put into the page buffer, as the window hands them over, and
// joined as the buffer saves them.
std::string Saved(std::vector<std::string> lines) {
    tk::TStrings buffer;
    for (std::string& line : lines) buffer.Add(std::move(line));
    return buffer.JoinedText();
}

void BM_TilePage(benchmark::State& state) {
    const SheetFolder folder;
    for (auto _ : state) benchmark::DoNotOptimize(Saved(core::BuildTilePage(kSheetFolder, folder.test).Lines));
}
BENCHMARK(BM_TilePage);

void BM_BareWork(benchmark::State& state) {
    const SheetFolder folder;
    // The probes in their order: the five levels, then along row 0 and column 0.
    std::vector<std::string> probes;
    for (int level = 5; level >= 1; --level) probes.push_back(TilePath(level, 0, 0));
    for (int i = 0; i < kSide; ++i) probes.push_back(TilePath(1, i, 0));
    for (int j = 0; j < kSide; ++j) probes.push_back(TilePath(1, 0, j));
    const std::vector<std::string> lines = core::BuildTilePage(kSheetFolder, folder.test).Lines;
    for (auto _ : state) {
        for (const std::string& path : probes) benchmark::DoNotOptimize(folder.test(path));
        benchmark::DoNotOptimize(Saved(lines));
    }
}
BENCHMARK(BM_BareWork);

// The console's report, then the tile page's mean time over the bare work's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            Mean& mean = means_[run.run_name.function_name];
            mean.sum += run.GetAdjustedRealTime();
            ++mean.count;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const Mean& page = means_["BM_TilePage"];
        const Mean& bare = means_["BM_BareWork"];
        if (page.count > 0 && bare.count > 0) {
            std::printf("tile page / bare work: %.2f\n", (page.sum / page.count) / (bare.sum / bare.count));
        }
    }

private:
    struct Mean {
        double sum = 0;
        int count = 0;
    };
    std::map<std::string, Mean> means_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
