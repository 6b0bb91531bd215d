#include "sheet/XlsxReport.h"

#include "data/FileError.h"
#include "data/FileIO.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* NamaBulanPendek[12] = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun",
                                             "Jul", "Ags", "Sep", "Okt", "Nov", "Des"};
// Grouped by thousands; the Indonesian locale tag makes the group mark a dot.
constexpr const char* FormatRibuan = "[$-421]#,##0";
constexpr const char* FormatRibuanDesimal = "[$-421]#,##0.00";

enum Kolom : lxw_col_t { KNo, KTahun, KTanggal, KNilai, KAkun, KSetor, KU1, KU2, KU3, KTtd, KMasa };

// A private temporary file for libxlsxwriter, removed when this goes out of scope.
class TempFile {
public:
    TempFile() {
        const char* dir = std::getenv("TMPDIR");
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/ssp-xlsx-XXXXXX";
        const int fd = ::mkstemp(path_.data());
        if (fd < 0)
            throw FileError(path_, std::strerror(errno));
        ::close(fd);
    }
    ~TempFile() { std::remove(path_.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct Formats {
    lxw_format* judul;
    lxw_format* teks;
    lxw_format* ribuan;
    lxw_format* ribuanDesimal;
    lxw_format* totalJudul;
    lxw_format* total;
    lxw_format* totalDesimal;
};

Formats buatFormat(lxw_workbook* wb) {
    Formats f{};
    f.judul = workbook_add_format(wb);
    format_set_bold(f.judul);
    f.teks = workbook_add_format(wb);
    format_set_num_format(f.teks, "@"); // a cell typed into later stays text too
    f.ribuan = workbook_add_format(wb);
    format_set_num_format(f.ribuan, FormatRibuan);
    f.ribuanDesimal = workbook_add_format(wb);
    format_set_num_format(f.ribuanDesimal, FormatRibuanDesimal);
    f.totalJudul = workbook_add_format(wb);
    format_set_bold(f.totalJudul);
    f.total = workbook_add_format(wb);
    format_set_bold(f.total);
    format_set_num_format(f.total, FormatRibuan);
    f.totalDesimal = workbook_add_format(wb);
    format_set_bold(f.totalDesimal);
    format_set_num_format(f.totalDesimal, FormatRibuanDesimal);
    return f;
}

// The amount as a number cell; an amount that is not finite (a damaged file) as its text.
void tulisNilai(lxw_worksheet* ws, lxw_row_t row, double nilai, const std::string& teks,
                lxw_format* bulat, lxw_format* desimal) {
    if (!std::isfinite(nilai)) {
        worksheet_write_string(ws, row, KNilai, teks.c_str(), nullptr);
        return;
    }
    worksheet_write_number(ws, row, KNilai, nilai, nilai == std::floor(nilai) ? bulat : desimal);
}

void tulisBaris(lxw_worksheet* ws, lxw_row_t row, const BarisLaporan& b, const Formats& f) {
    worksheet_write_number(ws, row, KNo, std::atof(b.kolom[KNo].c_str()), nullptr);
    worksheet_write_number(ws, row, KTahun, std::atof(b.kolom[KTahun].c_str()), nullptr);
    tulisNilai(ws, row, b.nilai, b.kolom[KNilai], f.ribuan, f.ribuanDesimal);
    for (lxw_col_t c : {KTanggal, KAkun, KSetor, KU1, KU2, KU3, KTtd})
        worksheet_write_string(ws, row, c, b.kolom[c].c_str(), f.teks);
    worksheet_write_string(ws, row, KMasa, bulanBertanda(b.bulan).c_str(), f.teks);
}

void tulisBuku(const HasilLaporan& hasil, const std::string& path) {
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb)
        throw FileError(path, "lembar kerja tidak dapat dibuat");
    const Formats f = buatFormat(wb);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Laporan");
    for (std::size_t c = 0; c < JudulKolomLaporan.size(); ++c)
        worksheet_write_string(ws, 0, static_cast<lxw_col_t>(c), JudulKolomLaporan[c], f.judul);
    worksheet_write_string(ws, 0, KMasa, JudulKolomMasa, f.judul);
    lxw_row_t row = 1;
    for (const BarisLaporan& b : hasil.baris)
        tulisBaris(ws, row++, b, f);
    worksheet_write_string(ws, row, KNo, "Total", f.totalJudul);
    tulisNilai(ws, row, hasil.total, hasil.totalTeks, f.total, f.totalDesimal);
    const double lebar[] = {6, 7, 18, 16, 16, 18, 30, 20, 20, 22, 24};
    for (lxw_col_t c = 0; c <= KMasa; ++c)
        worksheet_set_column(ws, c, c, lebar[c], nullptr);
    worksheet_freeze_panes(ws, 1, 0);
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        throw FileError(path, lxw_strerror(err));
}

std::vector<unsigned char> bacaSemua(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError(path, std::strerror(errno));
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

} // namespace

std::string bulanBertanda(const std::array<std::uint8_t, 12>& bulan) {
    std::string out;
    for (std::size_t m = 0; m < 12; ++m) {
        if (bulan[m] != 1)
            continue;
        if (!out.empty())
            out += ", ";
        out += NamaBulanPendek[m];
    }
    return out;
}

void tulisLaporanXlsx(const HasilLaporan& hasil, const std::string& fileName) {
    // libxlsxwriter writes a file of its own; its bytes then replace the target in one step,
    // as the CSV export does.
    TempFile temp;
    try {
        tulisBuku(hasil, temp.path());
    } catch (const FileError& e) {
        throw FileError(fileName, e.reason());
    }
    fileio::replaceContents(fileName, bacaSemua(temp.path()));
}
