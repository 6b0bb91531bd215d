// ssp-tool list FILE: the SSP entries as the main window's table shows them, highest number
// first, the 24 columns of the table in their order; with --csv the columns import reads back,
// with --json the same as JSON. The file is read through one block buffer into the packed
// rows the table keeps, then written through one output buffer.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "cli/ExchangeColumns.h"
#include "data/EntryRows.h"
#include "data/EntryView.h"
#include "data/SSPFile.h"

int runList(const Arguments& args) {
    const bool csv = args.flag("--csv"), json = args.flag("--json");
    if (csv && json)
        throw UsageError{"--csv dan --json tidak dapat dipakai bersama."};
    if (args.flag("--semicolon") && !csv)
        throw UsageError{"--semicolon hanya berlaku bersama --csv."};
    const CsvStyle style = args.flag("--semicolon") ? IndonesianCsv : PlainCsv;
    EntryRows rows;
    std::vector<std::uint32_t> order;
    try {
        SSPFile file;
        file.openReadOnly(args.positional[0]);
        rows.fill(file);
    } catch (const FileError& e) {
        return readFailed(e);
    }
    // Nothing is written before the whole file was read, so a file that cannot be read gives
    // its message and no partial list.
    orderByNumber(order, rows.size(), [&](std::size_t i) { return rows.number(i); });
    BufferedOutput out;
    if (csv)
        out.text() += entryCsvHeader(style);
    else if (json)
        out.text() += order.empty() ? "[]\n" : "[\n";
    TSSP r{};
    std::string cell;
    bool first = true;
    for (std::uint32_t i : order) {
        rows.entry(i, r);
        if (csv)
            out.text() += entryCsvLine(r, style);
        else if (json)
            out.text() += (first ? "" : ",\n") + entryJson(r);
        else {
            for (int k = ColNo; k < EntryColumnCount; ++k) {
                if (k > ColNo)
                    out.text() += '\t';
                if (!isTextColumn(k)) {
                    appendEntryCell(out.text(), r, k); // nothing in a number to make safe
                    continue;
                }
                cell.clear();
                appendEntryCell(cell, r, k);
                appendField(out.text(), cell);
            }
            out.text() += '\n';
        }
        first = false;
        out.lineDone();
    }
    if (json && !order.empty())
        out.text() += "\n]\n";
    return 0;
}
