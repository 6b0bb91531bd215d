// ssp-tool report: the yearly or monthly totals of the report window, as text and as CSV.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/FileError.h"
#include "data/Report.h"
#include "data/SSPFile.h"
#include "sheet/XlsxReport.h"

namespace {

// The year-by-month view: a title line, one line per code pair, the total line, then the two
// counting rules.
int runMatrix(const Arguments& args) {
    const std::string& fileName = args.positional[0];
    for (const char* other : {"--from", "--to", "--month", "--akun", "--setor"})
        if (args.has(other))
            throw UsageError{std::string("--matrix tidak dapat dipakai bersama ") + other + "."};
    if (!args.has("--year"))
        throw UsageError{"--matrix memerlukan --year TAHUN."};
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
    try {
        if (args.has("--csv"))
            writeMatrixCsv(matrix, args.value("--csv"));
    } catch (const FileError& e) {
        return fileFailed("File CSV", e, "ditulis");
    }
    try {
        if (args.has("--xlsx"))
            writeMatrixXlsx(matrix, args.value("--xlsx"));
    } catch (const FileError& e) {
        return fileFailed("File XLSX", e, "ditulis");
    }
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
    if (args.flags.count("--matrix"))
        return runMatrix(args);
    const std::string& fileName = args.positional[0];
    const bool yearly = args.has("--from") || args.has("--to");
    const bool monthly = args.has("--month") || args.has("--year");
    if (yearly == monthly)
        throw UsageError{};
    // A filter left out means every code.
    const std::string account = args.value("--akun", AllCodes);
    const std::string deposit = args.value("--setor", AllCodes);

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

    if (args.has("--csv")) {
        try {
            writeReportCsv(result, args.value("--csv"));
        } catch (const FileError& e) {
            return fileFailed("File CSV", e, "ditulis");
        }
    }

    if (args.has("--xlsx")) {
        try {
            writeReportXlsx(result, args.value("--xlsx"));
        } catch (const FileError& e) {
            return fileFailed("File XLSX", e, "ditulis");
        }
    }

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
