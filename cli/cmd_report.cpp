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
bool isRecordFileTarget(const std::string& keluaran, const std::string& namaFile) {
    std::string kecil = keluaran;
    for (char& c : kecil)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    std::error_code ec;
    return kecil.ends_with(".dssp") || kecil.ends_with(".kset") || kecil.ends_with(".dsj") ||
           std::filesystem::equivalent(keluaran, namaFile, ec);
}

constexpr const char* Pemakaian =
    "Pemakaian: ssp-tool report FILE --from TAHUN1 --to TAHUN2 [--akun KODE] [--setor KODE] "
    "[--csv KELUARAN.csv], atau ssp-tool report FILE --month BULAN --year TAHUN [--akun KODE] "
    "[--setor KODE] [--csv KELUARAN.csv]; --xlsx KELUARAN.xlsx menulis lembar kerja Excel.";

int report(const CommandArgs& args) {
    auto dibaca = readFileAndOptions(
        args, {"--from", "--to", "--month", "--year", "--akun", "--setor", "--csv", "--xlsx"},
        Pemakaian);
    if (!dibaca)
        return 1;
    const std::string namaFile = dibaca->file;
    std::map<std::string, std::string>& opsi = dibaca->options;
    const bool tahunan = opsi.count("--from") || opsi.count("--to");
    const bool bulanan = opsi.count("--month") || opsi.count("--year");
    if (tahunan == bulanan)
        return gagal(Pemakaian);
    // A filter left out means every code.
    const std::string akun = opsi.count("--akun") ? opsi["--akun"] : KodeSemua;
    const std::string setor = opsi.count("--setor") ? opsi["--setor"] : KodeSemua;

    for (const char* outputOption : {"--csv", "--xlsx"})
        if (opsi.count(outputOption) && isRecordFileTarget(opsi[outputOption], namaFile))
            return gagal("File keluaran \"" + field(opsi[outputOption]) +
                         "\" adalah file data program; pilih nama lain.");

    SSPFile file;
    HasilLaporan hasil;
    try {
        file.openReadOnly(namaFile);
        hasil = tahunan ? totalTahunan(file, opsi["--from"], opsi["--to"], akun, setor)
                        : totalBulanan(file, opsi["--month"], opsi["--year"], akun, setor);
    } catch (const LaporanSalah& e) {
        return gagal(e.what());
    } catch (const FileError& e) {
        return gagal("File data \"" + field(e.fileName()) + "\" tidak dapat dibaca: " + e.reason() +
                     ".");
    }

    if (opsi.count("--csv")) {
        try {
            tulisLaporanCsv(hasil, opsi["--csv"]);
        } catch (const FileError& e) {
            return gagal("File CSV \"" + field(e.fileName()) +
                         "\" tidak dapat ditulis: " + e.reason() + ".");
        }
    }

    if (opsi.count("--xlsx")) {
        try {
            writeReportXlsx(hasil, opsi["--xlsx"]);
        } catch (const FileError& e) {
            return gagal("File XLSX \"" + field(e.fileName()) +
                         "\" tidak dapat ditulis: " + e.reason() + ".");
        }
    }

    std::string keluaran;
    for (const BarisLaporan& b : hasil.baris) {
        for (std::size_t k = 0; k < b.kolom.size(); ++k)
            keluaran += (k ? "\t" : "") + field(b.kolom[k]);
        keluaran += "\n";
    }
    keluaran += "Total\t" + hasil.totalTeks + "\n";
    std::cout << keluaran << std::flush;
    return 0;
}

RegisterCommand reg("report",
                    "report FILE (--from TAHUN1 --to TAHUN2 | --month BULAN --year TAHUN) "
                    "[--akun KODE] [--setor KODE] [--csv KELUARAN.csv] [--xlsx KELUARAN.xlsx]\n"
                    "      total pembayaran; tanpa --akun/--setor berarti Semua; --csv dan --xlsx "
                    "juga menulis daftar yang sama ke file CSV atau lembar kerja Excel",
                    report);
} // namespace
