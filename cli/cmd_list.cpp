// ssp-tool list FILE: the SSP entries as the main window's table shows them, highest number
// first, the 24 columns of the table in their order; with --csv the columns import reads back,
// with --json the same as JSON.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "cli/ExchangeColumns.h"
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
    const bool csv = args.flag("--csv"), json = args.flag("--json");
    if (csv && json)
        throw UsageError{"--csv dan --json tidak dapat dipakai bersama."};
    if (args.flag("--semicolon") && !csv)
        throw UsageError{"--semicolon hanya berlaku bersama --csv."};
    const CsvStyle style = args.flag("--semicolon") ? IndonesianCsv : PlainCsv;
    std::string out;
    try {
        SSPFile file;
        file.openReadOnly(args.positional[0]);
        if (csv)
            out += entryCsvHeader(style);
        bool first = true;
        for (const TSSP& r : file.listEntries()) {
            if (csv)
                out += entryCsvLine(r, style);
            else if (json)
                out += (first ? "[\n" : ",\n") + entryJson(r);
            else
                out += entryRow(r);
            first = false;
        }
        if (json)
            out += first ? "[]\n" : "\n]\n";
    } catch (const FileError& e) {
        return readFailed(e);
    }
    output(out);
    return 0;
}
