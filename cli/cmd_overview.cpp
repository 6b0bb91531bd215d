// ssp-tool overview: one line per data file (named, or found in a folder) with its taxpayer,
// the number of its entries and their total in a range of years.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/FileError.h"
#include "data/Overview.h"
#include "data/Report.h"
#include "sheet/XlsxReport.h"

int runOverview(const Arguments& args) {
    checkStandardOutputs(args);
    for (const char* outputOption : {"--csv", "--xlsx"})
        for (const std::string& dataFile : args.positional)
            if (args.has(outputOption) && isRecordFileTarget(args.value(outputOption), dataFile))
                return fail("File keluaran \"" + field(args.value(outputOption)) +
                            "\" adalah file data program; pilih nama lain.");
    Overview result;
    try {
        result = overview(args.positional, args.value("--from"), args.value("--to"));
    } catch (const ReportError& e) {
        return fail(e.what());
    }
    // An export to standard output ("-") takes standard output for itself.
    bool listingShown = true;
    const Exports exports{[&] { return overviewCsv(result); },
                          [&] { return overviewXlsxBytes(result); },
                          [&](const std::string& name) { writeOverviewCsv(result, name); },
                          [&](const std::string& name) { writeOverviewXlsx(result, name); }};
    if (const auto failed = writeExports(args, exports, listingShown))
        return *failed;
    if (!listingShown)
        return result.unreadable > 0
                   ? fail(std::to_string(result.unreadable) + " file tidak dapat dibaca.")
                   : 0;
    std::string listing;
    for (const OverviewRow& r : result.rows)
        listing += r.read() ? lines({text(r.fileName), r.npwp, text(r.name),
                                     std::to_string(r.entries), GroupedAmount(r.total), ""})
                            : lines({text(r.fileName), "", "", "", "", text(r.reason)});
    listing += lines({OverviewTotalTitle, "", "", std::to_string(result.entries),
                      GroupedAmount(result.total), ""});
    output(listing);
    // Every file was listed; the status tells a script that some could not be read.
    if (result.unreadable > 0)
        return fail(std::to_string(result.unreadable) + " file tidak dapat dibaca.");
    return 0;
}
