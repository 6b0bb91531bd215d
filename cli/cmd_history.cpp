// ssp-tool history: the recently used data files of "sejarah.dsj", newest first. Only reads.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/HistoryFile.h"

namespace {
int history(const CommandArgs& args) {
    if (!args.empty())
        return gagal("Pemakaian: ssp-tool history (tanpa argumen).");
    std::string out;
    try {
        for (const HistoryEntry& e : readHistory(NamaFileSejarah))
            out += baris({teks(e.NamaFile)});
    } catch (const FileError& e) {
        return gagalBaca(e);
    }
    return tulis(out);
}

RegisterCommand reg("history", "history   (file yang terakhir dipakai, terbaru lebih dulu)",
                    history);
} // namespace
