// The kill test. Writers save, edit in place and delete entries and are killed with SIGKILL at
// random moments, their record writes slowed and split into pieces so that kills land inside
// them. After each kill an independent reader looks at the file three ways: ssp-tool list
// before anything else (a read command must show the records as the rollback will leave
// them), then a writer opens the file (rolling back a leftover journal), then the reader
// checks every record's bytes at the layout's offsets against the versions that may be there:
// the last one reported saved, or the one being written when the kill came.
#include "CrashRecord.h"
#include "RecordBytes.h"
#include "Spawn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

using Version = int;         // an entry version, or:
constexpr Version None = -1; // no entry with that number

struct Figures {
    long kills = 0, records = 0, torn = 0, lost = 0, unexpected = 0, readerDiffers = 0;
    long journalsLeft = 0, inFlight = 0;
    long copies = 0, copiesTorn = 0, copiesOverKept = 0, copiesInterrupted = 0;
};

class KillTest : public ::testing::Test {
protected:
    testutil::TempDir dir;
    std::string path = newDataFile(dir.path());
    std::map<int, int> saved;                 // the file's entries as last confirmed
    std::map<int, std::set<Version>> pending; // the entry being written when the kill came
    Figures figures;

    Version current(int n) const {
        auto it = saved.find(n);
        return it == saved.end() ? None : it->second;
    }

    // Follows a writer's "W n v" / "S n v" / "X n" / "D n" lines.
    void follow(const std::string& out) {
        std::istringstream lines(out);
        std::string op;
        int n, v;
        while (lines >> op >> n >> v) {
            if (op == "W")
                pending[n] = {current(n), v};
            else if (op == "X")
                pending[n] = {current(n), None};
            else if (op == "S") {
                saved[n] = v;
                pending.erase(n);
            } else if (op == "D") {
                saved.erase(n);
                pending.erase(n);
            }
        }
    }

    // (number, assessment text, amount) of every entry ssp-tool list shows.
    std::set<std::string> listed() {
        ChildResult r = runChild({SSP_TOOL, "list", path});
        EXPECT_EQ(r.status, 0) << r.err;
        std::set<std::string> rows;
        std::istringstream lines(r.out);
        std::string line;
        while (std::getline(lines, line)) {
            std::vector<std::string> cols;
            std::istringstream cells(line);
            std::string cell;
            while (std::getline(cells, cell, '\t'))
                cols.push_back(cell);
            if (cols.size() >= 21)
                rows.insert(cols[0] + "|" + cols[7] + "|" + cols[20]);
        }
        return rows;
    }

    void checkAfterKill() {
        ++figures.kills;
        figures.inFlight += static_cast<long>(pending.size());
        const std::set<std::string> before = listed();
        ChildResult open = runChild({CRASH_WRITER, "--open", path});
        ASSERT_EQ(open.status, 0) << open.err;
        if (fs::exists(path + ".journal"))
            ++figures.journalsLeft;

        const std::string bytes = fileContents(path);
        if (bytes.size() % RecordSize != 0)
            ++figures.torn; // a partial record
        std::map<int, int> actual;
        std::set<std::string> after;
        for (std::size_t i = 0; i + RecordSize <= bytes.size(); i += RecordSize) {
            ++figures.records;
            auto* r = reinterpret_cast<const unsigned char*>(bytes.data() + i);
            const int kind = kindAt(r);
            if (kind == 0)
                continue;
            if (kind == 1) {
                if (bytes.compare(i, RecordSize, taxpayerRecord()) != 0)
                    ++figures.torn;
                continue;
            }
            const int n = numberAt(r);
            const std::optional<int> v = kind == 3 ? claimedVersion(r) : std::nullopt;
            if (!v || !matchesVersion(r, n, *v) || actual.count(n)) {
                ++figures.torn; // mixed versions, a kind never written, or a number twice
                continue;
            }
            actual[n] = *v;
            after.insert(std::to_string(n) + "|v" + std::to_string(*v) + "|" +
                         std::to_string(1000L * n + *v));
        }
        std::set<int> numbers;
        for (const auto& m : {saved, actual})
            for (const auto& e : m)
                numbers.insert(e.first);
        for (const auto& e : pending)
            numbers.insert(e.first);
        for (int n : numbers) {
            const Version got = actual.count(n) ? actual[n] : None;
            const std::set<Version> allowed =
                pending.count(n) ? pending[n] : std::set<Version>{current(n)};
            if (allowed.count(got))
                continue;
            if (current(n) != None && !pending.count(n))
                ++figures.lost; // reported saved, and not there as saved
            else
                ++figures.unexpected;
        }
        if (before != after)
            ++figures.readerDiffers;
        saved = actual;
        pending.clear();
        checkCopies();
    }

    // Every backup copy under its own name is whole: whole records, each one a version that
    // was saved; a kill inside a copy leaves at most a temporary file (".NAME.tmp-...").
    void checkCopies() {
        const fs::path folder = dir.path() / "cadangan";
        std::error_code ec;
        long kept = 0;
        for (const auto& e : fs::directory_iterator(folder, ec)) {
            const std::string name = e.path().filename().string();
            if (name.starts_with(".")) {
                ++figures.copiesInterrupted; // a kill inside a copy: its temporary file
                continue;
            }
            ++kept;
            ++figures.copies;
            const std::string bytes = fileContents(e.path().string());
            bool whole = bytes.size() % RecordSize == 0;
            for (std::size_t i = 0; whole && i + RecordSize <= bytes.size(); i += RecordSize) {
                auto* r = reinterpret_cast<const unsigned char*>(bytes.data() + i);
                const int kind = kindAt(r);
                if (kind == 1)
                    whole = bytes.compare(i, RecordSize, taxpayerRecord()) == 0;
                else if (kind == 3) {
                    const std::optional<int> v = claimedVersion(r);
                    whole = v && matchesVersion(r, numberAt(r), *v);
                } else
                    whole = kind == 0;
            }
            if (!whole)
                ++figures.copiesTorn;
        }
        // Ten are kept; a writer killed between its copy and its pruning may leave one more,
        // which the next copy prunes.
        if (kept > 11)
            ++figures.copiesOverKept;
    }

    void report(const char* what) {
        std::printf("%s: kills %ld, records checked %ld, torn %ld, lost %ld, unexpected %ld, "
                    "reader differs %ld, journals left %ld, writes in flight at the kill %ld, "
                    "backup copies checked %ld, torn %ld, more than ten kept %ld, killed inside a "
                    "copy %ld\n",
                    what, figures.kills, figures.records, figures.torn, figures.lost,
                    figures.unexpected, figures.readerDiffers, figures.journalsLeft,
                    figures.inFlight, figures.copies, figures.copiesTorn, figures.copiesOverKept,
                    figures.copiesInterrupted);
        std::fflush(stdout);
        EXPECT_EQ(figures.torn, 0);
        EXPECT_EQ(figures.lost, 0);
        EXPECT_EQ(figures.unexpected, 0);
        EXPECT_EQ(figures.readerDiffers, 0);
        EXPECT_EQ(figures.journalsLeft, 0);
        EXPECT_EQ(figures.copiesTorn, 0);
        EXPECT_EQ(figures.copiesOverKept, 0);
        EXPECT_GT(figures.inFlight, 0) << "no kill landed inside a write";
    }

    // A writer loop killed `kills` times, each after a random delay in [lo, hi] ms.
    void killLoopWriter(const std::vector<std::string>& argv, int kills, int lo, int hi,
                        const std::string& cwd = {}) {
        std::mt19937 rng(4242);
        std::uniform_int_distribution<int> delay(lo * 1000, hi * 1000);
        for (int k = 0; k < kills; ++k) {
            std::vector<std::string> args = argv;
            args.push_back(std::to_string(k + 1)); // the writer's seed
            SpawnOptions options;
            options.cwd = cwd;
            options.slowWrites = true;
            options.killAfterMicros = delay(rng);
            ChildResult r = runChild(args, options);
            ASSERT_FALSE(r.exited) << "the writer stopped by itself: " << r.err;
            follow(r.out);
            checkAfterKill();
            if (HasFatalFailure())
                return;
        }
    }
};

// ssp-tool's options for entry n in version v.
std::vector<std::string> addArgs(const std::string& path, int n, int v, bool edit) {
    const EntryForm f = crashForm(n, v);
    std::string month;
    for (int m = 0; m < 12; ++m)
        if (f.month[static_cast<std::size_t>(m)])
            month += (month.empty() ? "" : ",") + std::to_string(m + 1);
    std::vector<std::string> a = {
        SSP_TOOL,       "add",         path,           "--akun",       f.accountCode,
        "--setor",      f.depositCode, "--uraian1",    f.description1, "--uraian2",
        f.description2, "--uraian3",   f.description3, "--bulan",      month,
        "--tahun",      f.year,        "--ketetapan",  f.assessmentNo, "--nilai",
        f.amount,       "--tanggal",   f.date,         "--ttd",        f.signerName};
    if (edit) {
        a.insert(a.end(), {"--no", f.no, "--ganti"});
    }
    return a;
}

} // namespace

TEST_F(KillTest, RecordRoutinesKilledAtRandom) {
    killLoopWriter({CRASH_WRITER, path}, envInt("SSP_KILLS_CORE", 30), 5, 300);
    report("record routines");
    EXPECT_GT(figures.copies, 0); // each write made a backup copy first
}

TEST_F(KillTest, RestoreKilledAtRandom) {
    // Entries deleted and restored ("Pulihkan"), each write after a backup copy.
    killLoopWriter({CRASH_WRITER, "--restore", path}, envInt("SSP_KILLS_CORE", 30) / 2, 5, 300);
    report("delete and restore");
    EXPECT_GT(figures.copies, 0);
}

TEST_F(KillTest, SspToolKilledAtRandom) {
    // A few entries to edit, delete and reuse from the start.
    ChildResult start = runChild({CRASH_WRITER, path, "99", "15"});
    ASSERT_EQ(start.status, 0) << start.err;
    follow(start.out);
    std::mt19937 rng(777);
    const int kills = envInt("SSP_KILLS_TOOL", 30);
    for (int k = 0; k < kills;) {
        const int choice = static_cast<int>(rng() % 100);
        std::vector<std::string> args;
        if (saved.empty() || (choice < 40 && saved.size() < 40)) {
            const int n = saved.empty() ? 1 : saved.rbegin()->first + 1;
            pending[n] = {None, 0};
            args = addArgs(path, n, 0, false);
        } else {
            auto it = std::next(saved.begin(), static_cast<long>(rng() % saved.size()));
            const int n = it->first;
            if (choice < 75) {
                pending[n] = {it->second, it->second + 1};
                args = addArgs(path, n, it->second + 1, true);
            } else {
                pending[n] = {it->second, None};
                args = {SSP_TOOL, "delete", path, std::to_string(n)};
            }
        }
        SpawnOptions options;
        options.slowWrites = true;
        options.slowPauseMicros = 10000; // a write takes long against the command's start
        options.killAfterMicros = static_cast<int>(rng() % 250000);
        ChildResult r = runChild(args, options);
        if (r.exited) {
            ASSERT_EQ(r.status, 0) << r.err;
            // Finished before the kill: its result is now the saved state.
            const int n = pending.begin()->first;
            const std::set<Version> both = pending.begin()->second;
            pending.clear();
            const Version last = args[1] == "delete" ? None : *std::prev(both.end());
            if (last != None)
                saved[n] = last;
            else
                saved.erase(n);
            continue;
        }
        ++k;
        checkAfterKill();
        ASSERT_FALSE(HasFatalFailure());
    }
    report("ssp-tool add/delete");
}

TEST_F(KillTest, MainWindowKilledAtRandom) {
    killLoopWriter({CRASH_WINDOW_WRITER, dir.path().string()}, envInt("SSP_KILLS_WINDOW", 6), 300,
                   1500, dir.path().string());
    report("main window");
}

namespace {
// The CSV of an import of entries first..last in version 0, with crashForm's fields.
std::string importCsv(int first, int last) {
    std::string csv = "akun;setor;uraian1;uraian2;uraian3;bulan;tahun;ketetapan;nilai;tanggal;"
                      "ttd\n";
    for (int n = first; n <= last; ++n) {
        const EntryForm f = crashForm(n, 0);
        std::string month;
        for (int m = 0; m < 12; ++m)
            if (f.month[static_cast<std::size_t>(m)])
                month += (month.empty() ? "" : ",") + std::to_string(m + 1);
        csv += f.accountCode + ";" + f.depositCode + ";" + f.description1 + ";" + f.description2 +
               ";" + f.description3 + ";\"" + month + "\";" + f.year + ";" + f.assessmentNo + ";" +
               f.amount + ";" + f.date + ";" + f.signerName + "\n";
    }
    return csv;
}
} // namespace

// ssp-tool import killed at random: after the next writer's rollback either every row of the
// import is in the file or none, the entries before it stay as they were, and a read command
// run before that writer already shows the same.
TEST_F(KillTest, ImportKilledAtRandomLeavesAllRowsOrNone) {
    std::mt19937 rng(2024);
    const int kills = envInt("SSP_KILLS_IMPORT", 30);
    long all = 0, none = 0, partial = 0, finished = 0;
    int count = 0; // entries 1..count are in the file, each in version 0
    const std::string csvName = (dir.path() / "in.csv").string();
    for (int k = 0; k < kills;) {
        if (count > 3000) { // a fresh file now and then keeps each check quick
            path = newDataFile(dir.path());
            count = 0;
        }
        const int rows = 1 + static_cast<int>(rng() % 60);
        {
            std::ofstream out(csvName, std::ios::binary | std::ios::trunc);
            out << importCsv(count + 1, count + rows);
        }
        SpawnOptions options;
        options.slowWrites = true;
        options.slowPauseMicros = 300;
        options.killAfterMicros = static_cast<int>(rng() % 700000);
        const ChildResult r = runChild({SSP_TOOL, "import", path, csvName}, options);
        if (r.exited) {
            ASSERT_EQ(r.status, 0) << r.err;
            ++finished;
        } else
            ++k;
        const std::set<std::string> shown = listed();
        ChildResult open = runChild({CRASH_WRITER, "--open", path});
        ASSERT_EQ(open.status, 0) << open.err;
        ++figures.kills;
        if (fs::exists(path + ".journal"))
            ++figures.journalsLeft;
        int present = 0;
        std::set<std::string> after;
        std::set<int> seen;
        const std::string bytes = fileContents(path);
        if (bytes.size() % RecordSize != 0)
            ++figures.torn;
        forEachEntry(path, [&](const unsigned char* rec) {
            ++figures.records;
            const int n = numberAt(rec);
            if (!matchesVersion(rec, n, 0) || !seen.insert(n).second || n > count + rows) {
                ++figures.torn;
                return;
            }
            present += n > count;
            after.insert(std::to_string(n) + "|v0|" + std::to_string(1000L * n));
        });
        if (static_cast<int>(seen.size()) - present != count)
            ++figures.lost; // an entry from before the import went missing
        if (shown != after)
            ++figures.readerDiffers;
        if (present == rows)
            ++all;
        else if (present == 0)
            ++none;
        else
            ++partial;
        if (r.exited) {
            EXPECT_EQ(present, rows) << "an import reported done is not all there";
        }
        count += present;
        ASSERT_FALSE(HasFatalFailure());
        if (r.exited == false && k % 100 == 0) {
            std::printf("import: %d kills so far, all rows %ld, no row %ld, some rows %ld, torn "
                        "%ld, lost %ld, reader differs %ld\n",
                        k, all, none, partial, figures.torn, figures.lost, figures.readerDiffers);
            std::fflush(stdout);
        }
    }
    std::printf("import: kills %ld, finished before the kill %ld, all rows %ld, no row %ld, "
                "some rows %ld, records checked %ld, torn %ld, lost %ld, reader differs %ld, "
                "journals left %ld\n",
                figures.kills - finished, finished, all, none, partial, figures.records,
                figures.torn, figures.lost, figures.readerDiffers, figures.journalsLeft);
    std::fflush(stdout);
    EXPECT_EQ(partial, 0);
    EXPECT_EQ(figures.torn, 0);
    EXPECT_EQ(figures.lost, 0);
    EXPECT_EQ(figures.readerDiffers, 0);
    EXPECT_EQ(figures.journalsLeft, 0);
    EXPECT_GT(none, 0) << "no kill landed before the rows were in";
}
