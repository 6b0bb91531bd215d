// ssp-tool report: the yearly or monthly totals of the report window, as text and as CSV.
#include "cli/Commands.h"
#include "data/FileError.h"
#include "data/Report.h"
#include "data/SSPFile.h"

#include <iostream>
#include <map>
#include <optional>

namespace {

constexpr const char* Pemakaian =
    "Pemakaian: ssp-tool report FILE --from TAHUN1 --to TAHUN2 [--akun KODE] [--setor KODE] "
    "[--csv KELUARAN.csv], atau ssp-tool report FILE --month BULAN --year TAHUN [--akun KODE] "
    "[--setor KODE] [--csv KELUARAN.csv].";

int report(const CommandArgs& args) {
    auto dibaca = readFileAndOptions(
        args, {"--from", "--to", "--month", "--year", "--akun", "--setor", "--csv"}, Pemakaian);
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
                    "[--akun KODE] [--setor KODE] [--csv KELUARAN.csv]\n"
                    "      total pembayaran; tanpa --akun/--setor berarti Semua; --csv juga "
                    "menulis daftar yang sama ke file CSV",
                    report);
} // namespace
