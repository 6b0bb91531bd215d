// Saves entries into a data file in an endless loop, through the same record calls the save
// command uses (next number, free slot or append, durable write), and after each write returns
// prints "S n"; every seventh round it deletes an earlier entry between "d n" and "D n". The crash
// test kills it at random moments.
#include "CrashRecord.h"

#include "data/SSPFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    SSPFile file;
    if (std::filesystem::exists(argv[1]))
        file.open(argv[1]);
    else
        file.create(argv[1]);
    for (long round = 1;; ++round) {
        int n = file.checkedNoBaru();
        file.positionForNewEntry();
        file.RecSSP = crashRecord(n);
        file.write();
        std::printf("S %d\n", n);
        std::fflush(stdout);
        if (round % 7 == 0 && n > 3) {
            // "d" before the delete, "D" after it: a kill in between leaves the entry either way.
            std::printf("d %d\n", n - 3);
            std::fflush(stdout);
            file.deleteEntry(static_cast<std::uint16_t>(n - 3));
            std::printf("D %d\n", n - 3);
            std::fflush(stdout);
        }
    }
}
