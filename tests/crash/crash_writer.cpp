// A crash writer on the record routines that ssp-tool's write commands use: the entry save
// (free record or append, and the edit in place after "Ya") and the deletion. With --open it
// only opens the file for writing, which rolls back a leftover journal, and ends. With
// --restore it deletes entries and brings each back at once with "Pulihkan"'s routine.
//
// Its clock moves on one day at every write, so that each write first makes the day's backup
// copy (and removes the oldest): kills land inside the copies too.
#include "WriterLoop.h"

#include "data/Backup.h"
#include "data/DeletedEntries.h"
#include "data/EntrySave.h"
#include "data/SSPFile.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace {
// The save sequence as ssp-tool add runs it: a valid NPWP, and `replace` as the answer to
// "Data SSP akan diedit?".
SaveResult save(SSPFile& file, const EntryForm& form, bool replace) {
    SaveCallbacks answer;
    answer.confirmReplace = [replace] { return replace; };
    return saveEntry(file, "012345678901234", form, answer);
}

// Day `seed` * 1000 + k after 1 January 2000 at the k-th call: no two runs share a day.
void useMovingClock(long seed) {
    backup::setClock([seed, k = 0L]() mutable {
        std::time_t t = 946684800 + (seed * 1000 + k++) * 86400L;
        std::tm tm{};
        gmtime_r(&t, &tm);
        return backup::Moment{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, 12, 0, 0};
    });
}

// Deletes an entry and restores it, over and over; new entries while there are few.
[[noreturn]] void restoreLoop(SSPFile& file, const std::string& path, unsigned seed) {
    std::map<int, int> entries = entriesIn(path);
    std::mt19937 rng(seed);
    for (;;) {
        if (entries.size() < 6) {
            const int n = entries.empty() ? 1 : entries.rbegin()->first + 1;
            announce("W", n, 0);
            if (save(file, crashForm(n, 0), false) != SaveResult::Saved)
                std::abort();
            announce("S", n, 0);
            entries[n] = 0;
            continue;
        }
        auto it = std::next(entries.begin(), static_cast<long>(rng() % entries.size()));
        const int n = it->first, v = it->second;
        announce("X", n);
        if (!file.deleteEntry(static_cast<std::uint16_t>(n)))
            std::abort();
        announce("D", n);
        const std::string key = entryKey(file.RecSSP);
        announce("W", n, v);
        bool restored = false;
        for (const DeletedEntry& d : deletedEntries(file))
            if (entryKey(d.record) == key) {
                restored = restoreEntry(file, d) == RestoreResult::Restored;
                break;
            }
        if (!restored)
            std::abort();
        announce("S", n, v);
    }
}
} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--open") {
        SSPFile file;
        file.open(argv[2]);
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "--restore") {
        useMovingClock(std::atol(argv[3]));
        SSPFile file;
        file.open(argv[2]);
        restoreLoop(file, argv[2], static_cast<unsigned>(std::atoi(argv[3])));
    }
    if (argc < 3)
        return 2;
    useMovingClock(std::atol(argv[2]));
    SSPFile file;
    file.open(argv[1]);
    WriterOps ops;
    ops.add = [&](int n, int v) {
        if (save(file, crashForm(n, v), false) != SaveResult::Saved)
            std::abort();
    };
    ops.edit = [&](int n, int v) {
        if (save(file, crashForm(n, v), true) != SaveResult::Replaced)
            std::abort();
    };
    ops.remove = [&](int n) {
        if (!file.deleteEntry(static_cast<std::uint16_t>(n)))
            std::abort();
    };
    runWriterLoop(argv[1], static_cast<unsigned>(std::atoi(argv[2])), ops,
                  argc > 3 ? std::atol(argv[3]) : -1);
}
