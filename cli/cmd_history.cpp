// ssp-tool history: the recently used data files of "sejarah.dsj", newest first. Only reads.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/HistoryFile.h"

int runHistory(const Arguments&) {
    std::string out;
    try {
        for (const HistoryEntry& e : readHistory(HistoryFileName))
            out += lines({text(e.NamaFile)});
    } catch (const FileError& e) {
        return readFailed(e);
    }
    output(out);
    return 0;
}
