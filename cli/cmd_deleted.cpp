// ssp-tool deleted FILE: the deleted SSP entries still held by free records, as "Data SSP
// Terhapus" lists them: the 24 columns of list, then the record's index in the file.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/DeletedEntries.h"
#include "data/EntryView.h"
#include "data/SSPFile.h"

int runDeleted(const Arguments& args) {
    std::string out;
    try {
        SSPFile file;
        file.openReadOnly(args.positional[0]);
        for (const DeletedEntry& d : deletedEntries(file)) {
            std::vector<std::string> column;
            for (int k = ColNo; k < EntryColumnCount; ++k)
                column.push_back(text(entryCell(d.record, k)));
            column.push_back(std::to_string(d.position));
            out += lines(column);
        }
    } catch (const FileError& e) {
        return readFailed(e);
    }
    output(out);
    return 0;
}
