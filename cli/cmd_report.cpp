// ssp-tool report: the yearly or monthly totals of the report window, as text, as CSV and as
// an .xlsx workbook.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/FileError.h"
#include "data/Report.h"
#include "data/SSPFile.h"
#include "sheet/XlsxReport.h"
#include "text/Text.h"

namespace {

// The option's value as a whole number; a usage error naming the option when it is not one.
std::int32_t wholeOption(const Arguments& args, const char* option, const char* what) {
    const std::string text = args.value(option);
    const auto n = wholeNumber(text);
    if (!n)
        throw UsageError{std::string(what) + " \"" + field(text) + "\" pada " + option +
                         " bukan bilangan bulat."};
    return *n;
}

// Both options of a pair, or a usage error naming the one left out.
void needBoth(const Arguments& args, const char* first, const char* second) {
    for (const auto& [given, missing] : {std::pair{first, second}, std::pair{second, first}})
        if (args.has(given) && !args.has(missing))
            throw UsageError{std::string("Pilihan ") + missing + " harus diisi bersama " + given +
                             "."};
}

// The command line's choice, checked before the file is read: the messages speak of the
// options, never of the window's lists.
void checkChoice(const Arguments& args, bool yearly, bool monthly) {
    if (yearly && monthly)
        throw UsageError{"--from/--to (total tahunan) dan --month/--year (total bulanan) tidak "
                         "dapat dipakai bersama."};
    if (!yearly && !monthly)
        throw UsageError{"Pilih total tahunan (--from dan --to) atau total bulanan (--month dan "
                         "--year)."};
    if (yearly) {
        needBoth(args, "--from", "--to");
        const auto from = wholeOption(args, "--from", "Tahun");
        const auto to = wholeOption(args, "--to", "Tahun");
        if (from > to)
            throw UsageError{"Tahun --from (" + std::to_string(from) +
                             ") lebih besar dari tahun --to (" + std::to_string(to) + ")."};
    } else {
        needBoth(args, "--month", "--year");
        const auto month = wholeOption(args, "--month", "Bulan");
        if (month < 1 || month > 12)
            throw UsageError{"Bulan \"" + field(args.value("--month")) +
                             "\" pada --month harus 1 sd 12."};
        wholeOption(args, "--year", "Tahun");
    }
    checkStandardOutputs(args);
    if (args.flag("--semicolon") && !args.has("--csv"))
        throw UsageError{"--semicolon hanya berlaku bersama --csv."};
}

// The year-by-month view: a title line, one line per code pair, the total line, then the two
// counting rules.
int runMatrix(const Arguments& args) {
    const std::string& fileName = args.positional[0];
    for (const char* other : {"--from", "--to", "--month", "--account", "--deposit"})
        if (args.has(other))
            throw UsageError{std::string("--matrix tidak dapat dipakai bersama ") + other + "."};
    if (!args.has("--year"))
        throw UsageError{"--matrix memerlukan --year TAHUN."};
    checkStandardOutputs(args);
    if (args.flag("--semicolon") && !args.has("--csv"))
        throw UsageError{"--semicolon hanya berlaku bersama --csv."};
    const CsvStyle style = args.flag("--semicolon") ? IndonesianCsv : PlainCsv;
    for (const char* outputOption : {"--csv", "--xlsx"})
        if (args.has(outputOption) && isRecordFileTarget(args.value(outputOption), fileName))
            return fail("File keluaran \"" + field(args.value(outputOption)) +
                        "\" adalah file data program; pilih nama lain.");
    MonthlyMatrix matrix;
    try {
        SSPFile file;
        file.openReadOnly(fileName);
        matrix = monthlyMatrix(file, args.value("--year"));
    } catch (const ReportError& e) {
        return fail(e.what());
    } catch (const FileError& e) {
        return fileFailed("File data", e, "dibaca");
    }
    // An export to standard output ("-") takes standard output for itself.
    bool listingShown = true;
    const Exports exports{[&] { return matrixCsv(matrix, style); },
                          [&] { return matrixXlsxBytes(matrix); },
                          [&](const std::string& name) { writeMatrixCsv(matrix, name, style); },
                          [&](const std::string& name) { writeMatrixXlsx(matrix, name); }};
    if (const auto failed = writeExports(args, exports, listingShown))
        return *failed;
    if (!listingShown)
        return 0;
    std::string listing = lines(matrixColumnTitles());
    auto row = [](const MatrixRow& r, bool isTotal, std::vector<std::string> fields) {
        for (const MatrixCell& c : r.month)
            fields.push_back(matrixCellText(c, isTotal));
        fields.push_back(matrixCellText(r.noMonth, isTotal));
        fields.push_back(matrixCellText(r.year, isTotal));
        return lines(fields);
    };
    for (const MatrixRow& r : matrix.rows)
        listing += row(r, false, {text(r.accountCode), text(r.depositCode)});
    listing += row(matrix.total, true, {MatrixTotalTitle, ""});
    listing += std::string(MatrixMonthRule) + "\n" + MatrixYearRule + "\n";
    output(listing);
    return 0;
}

} // namespace

int runReport(const Arguments& args) {
    if (args.flag("--matrix"))
        return runMatrix(args);
    const std::string& fileName = args.positional[0];
    const bool yearly = args.has("--from") || args.has("--to");
    const bool monthly = args.has("--month") || args.has("--year");
    checkChoice(args, yearly, monthly);
    // A filter left out means every code.
    const std::string account = args.value("--account", AllCodes);
    const CsvStyle style = args.flag("--semicolon") ? IndonesianCsv : PlainCsv;
    const std::string deposit = args.value("--deposit", AllCodes);

    for (const char* outputOption : {"--csv", "--xlsx"})
        if (args.has(outputOption) && isRecordFileTarget(args.value(outputOption), fileName))
            return fail("File keluaran \"" + field(args.value(outputOption)) +
                        "\" adalah file data program; pilih nama lain.");

    SSPFile file;
    ReportResult result;
    try {
        file.openReadOnly(fileName);
        result =
            yearly
                ? yearlyTotal(file, args.value("--from"), args.value("--to"), account, deposit)
                : monthlyTotal(file, args.value("--month"), args.value("--year"), account, deposit);
    } catch (const ReportError& e) {
        return fail(e.what());
    } catch (const FileError& e) {
        return fileFailed("File data", e, "dibaca");
    }

    // An export to standard output ("-") takes standard output for itself.
    bool listingShown = true;
    const Exports exports{[&] { return reportCsv(result, style); },
                          [&] { return reportXlsxBytes(result); },
                          [&](const std::string& name) { writeReportCsv(result, name, style); },
                          [&](const std::string& name) { writeReportXlsx(result, name); }};
    if (const auto failed = writeExports(args, exports, listingShown))
        return *failed;
    if (!listingShown)
        return 0;
    std::string listing;
    for (const ReportRow& b : result.lines) {
        for (std::size_t k = 0; k < b.column.size(); ++k)
            listing += (k ? "\t" : "") + field(b.column[k]);
        listing += "\n";
    }
    listing += "Total\t" + result.totalText + "\n";
    output(listing);
    return 0;
}
