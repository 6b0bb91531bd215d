// The table of ssp-tool's commands: what each takes, its options with their earlier names, and
// the texts of its help. The usage lines, the help and the parser all come from here.
#include "cli/Commands.h"

namespace {

const Operand DataFile{"FILE", false, true};

// The folder of "Setor.kset", "sejarah.dsj" and the pictures, for the commands that use them.
Option folderOption() {
    return {"--dir",
            "FOLDER",
            "folder kerja program (Setor.kset, sejarah.dsj, logopajak.bmp, gambar cap); nama "
            "file lain tetap menurut folder saat ini; bawaan folder saat ini",
            {},
            false,
            false};
}

} // namespace

const std::vector<Command>& commandTable() {
    static const std::vector<Command> table = {
        {"add",
         {DataFile},
         {{"--number", "N", "nomor SSP; tanpa pilihan ini nomor berikutnya", {"--no"}},
          {"--account", "KODE", "Kode Akun Pajak", {"--akun"}, true},
          {"--deposit", "KODE", "Kode Jenis Setoran", {"--setor"}, true},
          {"--description1", "TEKS", "Uraian baris 1", {"--uraian1"}},
          {"--description2", "TEKS", "Uraian baris 2", {"--uraian2"}},
          {"--description3", "TEKS", "Uraian baris 3", {"--uraian3"}},
          {"--months",
           "DAFTAR",
           "masa pajak: bulan dipisah koma, sebagai nomor atau nama (mis. 1,2,12 atau Jan,Feb)",
           {"--bulan"}},
          {"--year", "TAHUN", "tahun pajak", {"--tahun"}, true},
          {"--assessment", "NOMOR", "Nomor Ketetapan", {"--ketetapan"}},
          {"--amount",
           "NILAI",
           "jumlah pembayaran: 1500000, 1.500.000 atau Rp 1.500.000,00; kosong berarti 0",
           {"--nilai"},
           true},
          {"--date", "TANGGAL", "tanggal setor; bawaan tanggal hari ini", {"--tanggal"}},
          {"--signer", "NAMA", "penandatangan", {"--ttd"}, true},
          {"--replace",
           nullptr,
           "menimpa entri yang sudah ada dengan nomor yang sama",
           {"--ganti"}}},
         "Menyimpan satu entri SSP seperti \"Simpan  SSP\", dengan pemeriksaan yang sama. Nomor "
         "yang sudah ada hanya ditimpa dengan --replace. Menulis nomor yang disimpan.",
         runAdd},
        {"backups",
         {DataFile},
         {},
         "Cadangan otomatis FILE di folder cadangan, terbaru lebih dulu: file, tanggal, jumlah "
         "entri.",
         runBackups},
        {"codes",
         {{"FILE", true, true}},
         {folderOption()},
         "Kode pajak dan tebal garis dari FILE atau dari Setor.kset di folder kerja.",
         runCodes},
        {"delete", {DataFile, {"NOMOR"}}, {}, "Menghapus entri SSP bernomor NOMOR.", runDelete},
        {"deleted",
         {DataFile},
         {},
         "Data SSP terhapus yang masih ada di rekaman kosong: kolom list, lalu nomor rekaman.",
         runDeleted},
        {"history",
         {},
         {folderOption()},
         "File data yang terakhir dipakai menurut sejarah.dsj, terbaru lebih dulu.",
         runHistory},
        {"import",
         {DataFile, {"CSV", false, true}},
         {},
         "Menyimpan satu entri SSP baru per baris CSV (\"-\": masukan standar). Baris pertama "
         "memuat judul kolom dalam urutan apa pun: kolom list --csv (number, account, deposit, "
         "description1, description2, description3, months, year, assessment, amount, date, "
         "signer), judul CSV laporan (No, Tahun, Tanggal, Nilai, Kode Akun Pajak, ...) atau "
         "nama lama (akun, setor, uraian1, ...). Tanpa kolom nomor dipakai nomor berikutnya "
         "menurut urutan baris; baris Total dilewati. Semua baris diperiksa dulu: satu baris "
         "salah berarti tidak ada yang disimpan. Menulis nomor yang disimpan.",
         runImport},
        {"list",
         {DataFile},
         {{"--csv", nullptr, "CSV dengan baris judul yang dibaca import, bukan 24 kolom tabel"},
          {"--json", nullptr, "JSON: satu larik berisi satu objek per entri"},
          {"--semicolon", nullptr,
           "CSV untuk lembar kerja berbahasa Indonesia: pemisah \";\", koma desimal dan tanda "
           "urutan byte UTF-8"}},
         "Entri SSP seperti tabel jendela utama, nomor tertinggi lebih dulu: 24 kolom dipisah "
         "TAB, atau CSV atau JSON.",
         runList},
        {"next", {DataFile}, {}, "Nomor SSP berikutnya yang bebas.", runNext},
        {"overview",
         {{"FILE_ATAU_FOLDER", false, true, true}},
         {{"--from", "TAHUN1", "tahun pertama", {}, true},
          {"--to", "TAHUN2", "tahun terakhir", {}, true},
          {"--csv",
           "KELUARAN.csv",
           "juga menulis ringkasan ke file CSV (\"-\": keluaran standar)",
           {},
           false,
           true},
          {"--xlsx",
           "KELUARAN.xlsx",
           "juga menulis ringkasan ke lembar kerja Excel (\"-\": keluaran standar)",
           {},
           false,
           true}},
         "Satu baris per file data (folder: setiap file .dssp di dalamnya, tautan tidak "
         "diikuti): NPWP, nama wajib pajak, jumlah entri dan total tahun itu; file yang tidak "
         "dapat dibaca diberi alasannya.",
         runOverview},
        {"print",
         {DataFile},
         {{"--entry",
           "NOMOR",
           "nomor SSP yang dicetak: satu nomor atau daftar seperti 1,3,5-7, menurut urutannya",
           {},
           true},
          {"--copies", "DAFTAR", "lembar yang dicetak, mis. 4,3,2,1 atau 1-5 atau 5-1", {}, true},
          {"--pdf",
           "KELUARAN.pdf",
           "file PDF yang ditulis (\"-\": keluaran standar)",
           {},
           true,
           true},
          {"--dpi", "RESOLUSI", "resolusi cetak 72 sd 2400; bawaan 300"},
          folderOption()},
         "Mencetak SSP ke satu PDF A4, satu halaman per lembar. logopajak.bmp dan gambar cap "
         "dari folder kerja, tebal garis dari Setor.kset.",
         runPrint},
        {"report",
         {DataFile},
         {{"--from", "TAHUN1", "tahun pertama total tahunan (bersama --to)"},
          {"--to", "TAHUN2", "tahun terakhir total tahunan (bersama --from)"},
          {"--month", "BULAN", "bulan 1 sd 12 total bulanan (bersama --year)"},
          {"--year", "TAHUN", "tahun total bulanan (bersama --month) atau Rekap Bulanan"},
          {"--account", "KODE", "hanya Kode Akun Pajak ini; bawaan Semua", {"--akun"}},
          {"--deposit", "KODE", "hanya Kode Jenis Setoran ini; bawaan Semua", {"--setor"}},
          {"--csv",
           "KELUARAN.csv",
           "juga menulis daftar ke file CSV yang dapat di-import (\"-\": keluaran standar)",
           {},
           false,
           true},
          {"--xlsx",
           "KELUARAN.xlsx",
           "juga menulis laporan ke lembar kerja Excel (\"-\": keluaran standar)",
           {},
           false,
           true},
          {"--semicolon", nullptr,
           "CSV untuk lembar kerja berbahasa Indonesia: pemisah \";\", koma desimal dan tanda "
           "urutan byte UTF-8"},
          {"--matrix", nullptr,
           "Rekap Bulanan tahun --year: per kode akun dan kode jenis setoran, Jan sd Des, Tanpa "
           "Bulan dan Jumlah Setahun, lalu kedua aturan hitungnya"}},
         "Total pembayaran tahunan atau bulanan seperti jendela Laporan: satu baris per entri "
         "yang dihitung, lalu baris Total. Tanpa --account/--deposit berarti Semua. Dengan "
         "--matrix: Rekap Bulanan tahun --year, per pasangan kode bulan demi bulan.",
         runReport,
         "(--from=TAHUN1 --to=TAHUN2 [--account=KODE] [--deposit=KODE] | --month=BULAN "
         "--year=TAHUN [--account=KODE] [--deposit=KODE] | --year=TAHUN --matrix) "
         "[--csv=KELUARAN.csv] [--xlsx=KELUARAN.xlsx] [--semicolon]"},
        {"restore",
         {DataFile, {"NOMOR"}},
         {{"--as", "NOMOR_BARU", "dipulihkan sebagai nomor ini"},
          {"--record",
           "REKAMAN",
           "nomor rekaman, untuk memilih di antara beberapa data terhapus bernomor sama",
           {"--rekaman"}}},
         "Memulihkan data SSP terhapus bernomor NOMOR. Menulis nomor yang dipulihkan.",
         runRestore},
        {"taxpayer", {DataFile}, {}, "Data wajib pajak dan penandatangan.", runTaxpayer},
        {"terbilang",
         {{"NILAI"}},
         {},
         "Nilai dalam kata-kata bahasa Indonesia, mis. 1234.05 atau -2500.",
         runTerbilang},
    };
    return table;
}
