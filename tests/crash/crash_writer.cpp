// A crash writer on the record routines that ssp-tool's write commands use: the entry save
// (free record or append, and the edit in place after "Ya") and the deletion. With --open it
// only opens the file for writing, which rolls back a leftover journal, and ends.
#include "WriterLoop.h"

#include "data/EntrySave.h"
#include "data/SSPFile.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--open") {
        SSPFile file;
        file.open(argv[2]);
        return 0;
    }
    if (argc < 3)
        return 2;
    SSPFile file;
    file.open(argv[1]);
    WriterOps ops;
    ops.add = [&](int n, int v) {
        if (saveEntry(file, crashForm(n, v), false) != SaveResult::Saved)
            std::abort();
    };
    ops.edit = [&](int n, int v) {
        if (saveEntry(file, crashForm(n, v), true) != SaveResult::Replaced)
            std::abort();
    };
    ops.remove = [&](int n) {
        if (!file.deleteEntry(static_cast<std::uint16_t>(n)))
            std::abort();
    };
    runWriterLoop(argv[1], static_cast<unsigned>(std::atoi(argv[2])), ops,
                  argc > 3 ? std::atol(argv[3]) : -1);
}
