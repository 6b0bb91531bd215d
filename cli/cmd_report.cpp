// ssp-tool report: the yearly or monthly totals of the report window, as text and as CSV.
#include "cli/Commands.h"
#include "data/FileError.h"
#include "data/Report.h"
#include "data/SSPFile.h"
#include "sheet/XlsxReport.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <optional>

namespace {

// An export never replaces the data file it reports on nor one of the program's record files.
bool isRecordFileTarget(const std::string& output, const std::string& fileName) {
    std::string small = output;
    for (char& c : small)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    std::error_code ec;
    return small.ends_with(".dssp") || small.ends_with(".kset") || small.ends_with(".dsj") ||
           std::filesystem::equivalent(output, fileName, ec);
}

constexpr const char* Pemakaian =
    "Pemakaian: ssp-tool report FILE --from TAHUN1 --to TAHUN2 [--akun KODE] [--setor KODE] "
    "[--csv KELUARAN.csv], atau ssp-tool report FILE --month BULAN --year TAHUN [--akun KODE] "
    "[--setor KODE] [--csv KELUARAN.csv]; --xlsx KELUARAN.xlsx menulis lembar kerja Excel.";

int report(const CommandArgs& args) {
    auto readCount = readFileAndOptions(
        args, {"--from", "--to", "--month", "--year", "--akun", "--setor", "--csv", "--xlsx"},
        Pemakaian);
    if (!readCount)
        return 1;
    const std::string fileName = readCount->file;
    std::map<std::string, std::string>& options = readCount->options;
    const bool yearly = options.count("--from") || options.count("--to");
    const bool monthly = options.count("--month") || options.count("--year");
    if (yearly == monthly)
        return fail(Pemakaian);
    // A filter left out means every code.
    const std::string account = options.count("--akun") ? options["--akun"] : AllCodes;
    const std::string deposit = options.count("--setor") ? options["--setor"] : AllCodes;

    for (const char* outputOption : {"--csv", "--xlsx"})
        if (options.count(outputOption) && isRecordFileTarget(options[outputOption], fileName))
            return fail("File keluaran \"" + field(options[outputOption]) +
                        "\" adalah file data program; pilih nama lain.");

    SSPFile file;
    ReportResult result;
    try {
        file.openReadOnly(fileName);
        result = yearly
                     ? yearlyTotal(file, options["--from"], options["--to"], account, deposit)
                     : monthlyTotal(file, options["--month"], options["--year"], account, deposit);
    } catch (const ReportError& e) {
        return fail(e.what());
    } catch (const FileError& e) {
        return fail("File data \"" + field(e.fileName()) + "\" tidak dapat dibaca: " + e.reason() +
                    ".");
    }

    if (options.count("--csv")) {
        try {
            writeReportCsv(result, options["--csv"]);
        } catch (const FileError& e) {
            return fail("File CSV \"" + field(e.fileName()) +
                        "\" tidak dapat ditulis: " + e.reason() + ".");
        }
    }

    if (options.count("--xlsx")) {
        try {
            writeReportXlsx(result, options["--xlsx"]);
        } catch (const FileError& e) {
            return fail("File XLSX \"" + field(e.fileName()) +
                        "\" tidak dapat ditulis: " + e.reason() + ".");
        }
    }

    std::string output;
    for (const ReportRow& b : result.lines) {
        for (std::size_t k = 0; k < b.column.size(); ++k)
            output += (k ? "\t" : "") + field(b.column[k]);
        output += "\n";
    }
    output += "Total\t" + result.totalText + "\n";
    std::cout << output << std::flush;
    return 0;
}

RegisterCommand reg("report",
                    "report FILE (--from TAHUN1 --to TAHUN2 | --month BULAN --year TAHUN) "
                    "[--akun KODE] [--setor KODE] [--csv KELUARAN.csv] [--xlsx KELUARAN.xlsx]\n"
                    "      total pembayaran; tanpa --akun/--setor berarti Semua; --csv dan --xlsx "
                    "juga menulis daftar yang sama ke file CSV atau lembar kerja Excel",
                    report);
} // namespace
