// The year-by-month view at the data file's largest: 65,534 entries of one year, twenty code
// pairs, months marked one to three at a time. Its yardstick, measured in the same run, is
// reading the whole file into one buffer; the ratio of the two is printed at the end.
#include "RecordBytes.h"
#include "data/FileIO.h"
#include "data/Report.h"
#include "data/SSPFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace testutil;

namespace {
constexpr int Entries = 65534;

const std::string& bigFile() {
    static TempDir dir;
    static const std::string name = [] {
        const std::string n = dir.file("besar.dssp");
        Bytes all;
        all.reserve(static_cast<std::size_t>(Entries) * ssp::Size);
        for (int i = 0; i < Entries; ++i) {
            ssp::Fields f;
            f.no = static_cast<std::uint16_t>(i + 1);
            f.year = 2014;
            f.amount = 1000 + i;
            f.account = "4111" + std::to_string(10 + i % 10);
            f.deposit = std::to_string(100 + 100 * (i % 2));
            f.month = ssp::months(1 << (i % 12) | (i % 3 == 0 ? 1 << ((i + 1) % 12) : 0) |
                                  (i % 7 == 0 ? 1 << ((i + 2) % 12) : 0));
            const Record r = ssp::entry(f);
            all.insert(all.end(), r.b.begin(), r.b.end());
        }
        writeFile(n, all);
        return n;
    }();
    return name;
}

// Yardstick: the file's bytes read into one buffer.
void BM_readWholeFile(benchmark::State& state) {
    bigFile(); // made before the clock runs
    for (auto _ : state) {
        fileio::File f(bigFile(), fileio::Mode::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
}
BENCHMARK(BM_readWholeFile)->Unit(benchmark::kMillisecond);

// "Rekap Bulanan" as the window runs it: the file read afresh, then the view computed.
void BM_monthlyMatrix(benchmark::State& state) {
    SSPFile f;
    f.openReadOnly(bigFile());
    for (auto _ : state) {
        const MonthlyMatrix m = monthlyMatrix(f, "2014");
        if (m.total.year.entries != static_cast<std::size_t>(Entries))
            state.SkipWithError("entries missing from the view");
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_monthlyMatrix)->Unit(benchmark::kMillisecond);

// The console output, keeping each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                time[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> time;
};
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto read = reporter.time.find("BM_readWholeFile");
    const auto view = reporter.time.find("BM_monthlyMatrix");
    if (read != reporter.time.end() && view != reporter.time.end() && read->second > 0)
        std::printf("Rekap Bulanan / baca file satu buffer: %.2f ms / %.2f ms = %.2f\n",
                    view->second, read->second, view->second / read->second);
    benchmark::Shutdown();
    return 0;
}
