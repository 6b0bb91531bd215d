// The table of ssp-tool's commands: what each takes, its usage sentence and its help lines.
#include "cli/Commands.h"

namespace {
// A command that takes `min` to `max` words and no options.
Syntax positionalOnly(std::size_t min, std::size_t max) {
    return Syntax{min, max, {}, {}, {}};
}
} // namespace

const std::vector<Command>& commandTable() {
    static const std::vector<Command> table = {
        {"add",
         {.minPositional = 1,
          .maxPositional = 1,
          .options = {"--no", "--akun", "--setor", "--uraian1", "--uraian2", "--uraian3", "--bulan",
                      "--tahun", "--ketetapan", "--nilai", "--tanggal", "--ttd"},
          .required = {"--akun", "--setor", "--tahun", "--nilai", "--ttd"},
          .flags = {"--ganti"}},
         "Pemakaian: ssp-tool add FILE [--no N] --akun A --setor S [--uraian1 T] [--uraian2 T] "
         "[--uraian3 T] [--bulan 1,2,12] --tahun Y [--ketetapan K] --nilai V [--tanggal T] --ttd "
         "NAMA [--ganti].",
         "add FILE [--no N] --akun A --setor S [--uraian1 T] [--uraian2 T] [--uraian3 T] "
         "[--bulan 1,2,12] --tahun Y [--ketetapan K] --nilai V [--tanggal T] --ttd NAMA "
         "[--ganti]\n"
         "      simpan entri SSP seperti \"Simpan  SSP\"; tanpa --no memakai nomor berikutnya; "
         "nomor yang sudah ada hanya ditimpa dengan --ganti; mencetak nomor yang disimpan",
         runAdd},
        {"backups", positionalOnly(1, 1), "Pemakaian: ssp-tool backups FILE.",
         "backups FILE   (cadangan otomatis di folder cadangan, terbaru lebih dulu: file, "
         "tanggal, jumlah entri)",
         runBackups},
        {"codes", positionalOnly(0, 1), "Pemakaian: ssp-tool codes [FILE].",
         "codes [FILE]   (kode pajak dan tebal garis; bawaan Setor.kset)", runCodes},
        {"delete", positionalOnly(2, 2), "Pemakaian: ssp-tool delete FILE NOMOR.",
         "delete FILE NOMOR   (hapus entri SSP bernomor NOMOR)", runDelete},
        {"deleted", positionalOnly(1, 1), "Pemakaian: ssp-tool deleted FILE.",
         "deleted FILE   (data SSP terhapus yang masih ada di rekaman kosong: kolom list, lalu "
         "nomor rekaman)",
         runDeleted},
        {"history", positionalOnly(0, 0), "Pemakaian: ssp-tool history (tanpa argumen).",
         "history   (file yang terakhir dipakai, terbaru lebih dulu)", runHistory},
        {"import", positionalOnly(2, 2), "Pemakaian: ssp-tool import FILE CSV.",
         "import FILE CSV\n"
         "      satu entri SSP baru per baris CSV, nomor berikutnya menurut urutan baris; judul "
         "kolom: akun, setor, uraian1, uraian2, uraian3, bulan, tahun, ketetapan, nilai, "
         "tanggal, ttd; semua baris diperiksa dulu, satu baris salah berarti tidak ada yang "
         "disimpan; mencetak nomor yang disimpan",
         runImport},
        {"list", positionalOnly(1, 1), "Pemakaian: ssp-tool list FILE.",
         "list FILE   (entri SSP, nomor tertinggi lebih dulu)", runList},
        {"next", positionalOnly(1, 1), "Pemakaian: ssp-tool next FILE.",
         "next FILE   (nomor SSP berikutnya)", runNext},
        {"overview",
         {.minPositional = 1,
          .maxPositional = 100000,
          .options = {"--from", "--to", "--csv", "--xlsx"},
          .required = {"--from", "--to"},
          .flags = {}},
         "Pemakaian: ssp-tool overview --from TAHUN1 --to TAHUN2 FILE_ATAU_FOLDER... [--csv "
         "KELUARAN.csv] [--xlsx KELUARAN.xlsx].",
         "overview --from TAHUN1 --to TAHUN2 FILE_ATAU_FOLDER... [--csv KELUARAN.csv] [--xlsx "
         "KELUARAN.xlsx]\n"
         "      satu baris per file data (folder: setiap file .dssp di dalamnya, tautan tidak "
         "diikuti): NPWP, nama wajib pajak, jumlah entri dan total tahun itu; file yang tidak "
         "dapat dibaca diberi alasannya",
         runOverview},
        {"print",
         {.minPositional = 1,
          .maxPositional = 1,
          .options = {"--entry", "--copies", "--pdf", "--dpi"},
          .required = {"--entry", "--copies", "--pdf"},
          .flags = {}},
         "Pemakaian: ssp-tool print FILE --entry NOMOR --copies DAFTAR --pdf KELUARAN.pdf "
         "[--dpi RESOLUSI] (NOMOR misalnya 12 atau 1,3,5-7; DAFTAR misalnya 4,3,2,1 atau 1-5 "
         "atau 5-1).",
         "print FILE --entry NOMOR --copies DAFTAR --pdf KELUARAN.pdf [--dpi RESOLUSI]\n"
         "      cetak SSP nomor NOMOR (satu nomor atau daftar seperti 1,3,5-7, menurut urutannya) "
         "ke satu PDF A4, satu halaman per lembar menurut DAFTAR (mis. 4,3,2,1 atau 1-5 atau "
         "5-1); logopajak.bmp dan gambar cap dari folder kerja, tebal garis dari Setor.kset; "
         "resolusi bawaan 300",
         runPrint},
        {"report",
         {.minPositional = 1,
          .maxPositional = 1,
          .options = {"--from", "--to", "--month", "--year", "--akun", "--setor", "--csv",
                      "--xlsx"},
          .required = {},
          .flags = {"--matrix"}},
         "Pemakaian: ssp-tool report FILE --from TAHUN1 --to TAHUN2 [--akun KODE] [--setor "
         "KODE] [--csv KELUARAN.csv], atau ssp-tool report FILE --month BULAN --year TAHUN "
         "[--akun KODE] [--setor KODE] [--csv KELUARAN.csv], atau ssp-tool report FILE --year "
         "TAHUN --matrix [--csv KELUARAN.csv]; --xlsx KELUARAN.xlsx menulis lembar kerja Excel.",
         "report FILE (--from TAHUN1 --to TAHUN2 | --month BULAN --year TAHUN) [--akun KODE] "
         "[--setor KODE] [--csv KELUARAN.csv] [--xlsx KELUARAN.xlsx]\n"
         "      total pembayaran; tanpa --akun/--setor berarti Semua; --csv dan --xlsx juga "
         "menulis daftar yang sama ke file CSV atau lembar kerja Excel\n"
         "report FILE --year TAHUN --matrix [--csv KELUARAN.csv] [--xlsx KELUARAN.xlsx]\n"
         "      Rekap Bulanan: per kode akun dan kode jenis setoran, Jan sd Des, Tanpa Bulan dan "
         "Jumlah Setahun",
         runReport},
        {"restore",
         {.minPositional = 2,
          .maxPositional = 2,
          .options = {"--as", "--rekaman"},
          .required = {},
          .flags = {}},
         "Pemakaian: ssp-tool restore FILE NOMOR [--as NOMOR_BARU] [--rekaman REKAMAN].",
         "restore FILE NOMOR [--as NOMOR_BARU] [--rekaman REKAMAN]\n"
         "      pulihkan data SSP terhapus bernomor NOMOR (dengan --as sebagai NOMOR_BARU; "
         "--rekaman memilih di antara beberapa yang bernomor sama); mencetak nomor yang dipulihkan",
         runRestore},
        {"taxpayer", positionalOnly(1, 1), "Pemakaian: ssp-tool taxpayer FILE.",
         "taxpayer FILE   (data wajib pajak dan penandatangan)", runTaxpayer},
        {"terbilang", positionalOnly(1, 1),
         "Pemakaian: ssp-tool terbilang NILAI (misalnya 1234.05 atau -2500).",
         "terbilang NILAI   (nilai dalam kata-kata, mis. 1234.05 atau -2500)", runTerbilang},
    };
    return table;
}
