// ssp-tool list FILE: the SSP entries as the main window's table shows them, highest number
// first, the 24 columns of the table in their order.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/EntryView.h"
#include "data/SSPFile.h"

namespace {
// Columns 1 to 24 of the entry's row, each as one output field.
std::string entryRow(const TSSP& r) {
    std::vector<std::string> column;
    for (int k = ColNo; k < EntryColumnCount; ++k)
        column.push_back(text(entryCell(r, k)));
    return lines(column);
}
} // namespace

int runList(const Arguments& args) {
    std::string out;
    try {
        SSPFile file;
        file.openReadOnly(args.positional[0]);
        for (const TSSP& r : file.listEntries())
            out += entryRow(r);
    } catch (const FileError& e) {
        return readFailed(e);
    }
    output(out);
    return 0;
}
