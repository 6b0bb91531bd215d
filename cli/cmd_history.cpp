// ssp-tool history: the recently used data files of "sejarah.dsj", newest first. Only reads.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/HistoryFile.h"

namespace {
int history(const CommandArgs& args) {
    if (!args.empty())
        return fail("Pemakaian: ssp-tool history (tanpa argumen).");
    std::string out;
    try {
        for (const HistoryEntry& e : readHistory(HistoryFileName))
            out += lines({text(e.NamaFile)});
    } catch (const FileError& e) {
        return readFailed(e);
    }
    return write(out);
}

RegisterCommand reg("history", "history   (file yang terakhir dipakai, terbaru lebih dulu)",
                    history);
} // namespace
