// ssp-tool list FILE: the SSP entries as the main window's table shows them, highest number
// first, the 24 columns of the table in their order. The file is read through one block
// buffer into the packed rows the table keeps, then written through one output buffer.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/EntryRows.h"
#include "data/EntryView.h"
#include "data/SSPFile.h"

int runList(const Arguments& args) {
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
    TSSP r{};
    std::string cell;
    for (std::uint32_t i : order) {
        rows.entry(i, r);
        for (int k = ColNo; k < EntryColumnCount; ++k) {
            cell.clear();
            appendEntryCell(cell, r, k);
            if (k > ColNo)
                out.text() += '\t';
            appendField(out.text(), cell);
        }
        out.text() += '\n';
        out.lineDone();
    }
    return 0;
}
