// The data file at its largest: 65,534 entries (48.7 MB). Measures the table listing, the
// next number, the free-slot search, saving entry 65,535 (search, write, sync) and an edit in
// place (search, journaled overwrite).
#include "RecordBytes.h"
#include "data/SSPFile.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

using namespace testutil;

namespace {
constexpr int Entries = 65534;

// Built once for all benchmarks: entries 1..65534 in a shuffled order, no free slot.
const std::string& bigFile() {
    static TempDir dir;
    static const std::string name = [] {
        std::string n = dir.file("besar.dssp");
        Bytes all;
        all.reserve(static_cast<std::size_t>(Entries) * ssp::Size);
        for (int i = 0; i < Entries; ++i) {
            auto no = static_cast<std::uint16_t>(1 + (static_cast<long>(i) * 7919) % Entries);
            Record r = ssp::entry(no);
            r.str(ssp::Uraian1, 50, "Pembayaran PPh pasal 4 ayat 2 atas sewa").f64(ssp::Nilai, no);
            all.insert(all.end(), r.b.begin(), r.b.end());
        }
        writeFile(n, all);
        return n;
    }();
    return name;
}

void BM_listEntries(benchmark::State& state) {
    SSPFile f;
    f.open(bigFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(f.listEntries());
}
BENCHMARK(BM_listEntries)->Unit(benchmark::kMillisecond);

void BM_NoBaru(benchmark::State& state) {
    SSPFile f;
    f.open(bigFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(f.NoBaru());
}
BENCHMARK(BM_NoBaru)->Unit(benchmark::kMillisecond);

void BM_positionForNewEntry(benchmark::State& state) {
    SSPFile f;
    f.open(bigFile());
    for (auto _ : state) {
        f.positionForNewEntry();
        benchmark::DoNotOptimize(f.PosRec);
    }
}
BENCHMARK(BM_positionForNewEntry)->Unit(benchmark::kMillisecond);

// Saving entry 65,535: the number check, the free-slot search and the durable append.
void BM_saveEntry65535(benchmark::State& state) {
    SSPFile f;
    f.open(bigFile());
    for (auto _ : state) {
        int no = f.checkedNoBaru();
        f.positionForNewEntry();
        f.RecSSP.Jenis = kind::Entry;
        f.RecSSP.NoSSP = static_cast<std::uint16_t>(no);
        f.write();
        state.PauseTiming();
        if (::truncate(bigFile().c_str(), static_cast<off_t>(Entries) * ssp::Size) != 0)
            state.SkipWithError("truncate failed");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_saveEntry65535)->Unit(benchmark::kMillisecond);
// Editing an entry in place: the number lookup and the overwrite through the rollback journal
// (journal written and synced, record written and synced, journal removed).
void BM_editInPlace(benchmark::State& state) {
    SSPFile f;
    f.open(bigFile());
    int round = 0;
    for (auto _ : state) {
        if (!f.findEntry(30000)) {
            state.SkipWithError("entry 30000 missing");
            break;
        }
        f.RecSSP.Uraian1.assign("Diubah " + std::to_string(++round));
        f.write();
    }
}
BENCHMARK(BM_editInPlace)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
