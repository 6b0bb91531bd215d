// ssp-tool backups FILE: the automatic copies of a data file in the folder "cadangan" beside
// it, newest first: the copy's path, its date (and time for a stamped copy) and its number of
// SSP entries. The data file itself need not exist any more.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/Backup.h"

int runBackups(const Arguments& args) {
    std::string out;
    try {
        for (const backup::Copy& copy : backup::listCopies(args.positional[0])) {
            const auto count = backup::entryCount(copy);
            out += lines({text(copy.path), copy.dateText(),
                          count ? std::to_string(*count) : std::string("tidak terbaca")});
        }
    } catch (const FileError& e) {
        return readFailed(e);
    }
    output(out);
    return 0;
}
