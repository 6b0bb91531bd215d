// Yearly and monthly payment totals over the SSP entries of a data file.
#include "data/Report.h"

#include "data/FileIO.h"
#include "data/SSPFile.h"
#include "text/Characters.h"
#include "text/Text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace {

// Whole number of a choice text, or nothing when it is not one.
std::optional<std::int32_t> bulat(std::string_view text) {
    try {
        return StrToInt(text);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

BarisLaporan baris(const TSSP& r) {
    BarisLaporan b;
    b.nilai = r.Nilai;
    std::copy(std::begin(r.Bulan), std::end(r.Bulan), b.bulan.begin());
    b.kolom = {std::to_string(r.NoSSP),  std::to_string(r.Tahun),   Utf8Sah(r.Tanggal.str()),
               NilaiRibuan(r.Nilai),     Utf8Sah(r.KodeAkun.str()), Utf8Sah(r.KodeSetor.str()),
               Utf8Sah(r.Uraian1.str()), Utf8Sah(r.Uraian2.str()),  Utf8Sah(r.Uraian3.str()),
               Utf8Sah(r.TTD.str())};
    return b;
}

template <typename Cocok>
HasilLaporan hitung(const std::vector<TSSP>& entries, std::string_view akun, std::string_view setor,
                    Cocok cocok) {
    HasilLaporan h;
    for (const TSSP& r : entries) {
        if (r.Jenis != kind::Entry || !cocok(r) || !lolosFilter(akun, r.KodeAkun.str()) ||
            !lolosFilter(setor, r.KodeSetor.str()))
            continue;
        h.baris.push_back(baris(r));
        h.total += r.Nilai;
    }
    h.totalTeks = NilaiRibuan(h.total);
    return h;
}

void tambahUnik(std::vector<std::string>& list, std::string value, std::size_t dari) {
    for (std::size_t i = dari; i < list.size(); ++i)
        if (list[i] == value)
            return;
    list.push_back(std::move(value));
}

// One CSV field: quoted when it holds a comma, a quote or a line break; quotes doubled.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

template <typename Fields> void csvRow(std::string& out, const Fields& fields) {
    bool first = true;
    for (const auto& f : fields) {
        if (!first)
            out += ',';
        first = false;
        out += csvField(f);
    }
    out += "\r\n";
}

} // namespace

std::string NilaiRibuan(double nilai) {
    // Not finite (NaN or infinite amounts from a damaged file, or a sum that overflowed), or so
    // large that the general format writes it with an exponent: there are no digits to group.
    if (!std::isfinite(nilai))
        return "Nilai Terlalu Besar";
    const std::string teks = FormatGeneral(nilai);
    if (std::fabs(nilai) >= 1 && teks.find('E') != std::string::npos)
        return "Nilai Terlalu Besar";
    return TitikRibuan(teks);
}

bool lolosFilter(std::string_view filter, std::string_view kode) {
    const std::string f = upperAscii(filter);
    return f == "SEMUA" || f == kode;
}

PilihanLaporan pilihanLaporan(const std::vector<TSSP>& entries) {
    PilihanLaporan p;
    p.kodeAkun.push_back(KodeSemua);
    p.kodeSetor.push_back(KodeSemua);
    std::vector<std::int32_t> tahun;
    for (const TSSP& r : entries) {
        if (r.Jenis != kind::Entry)
            continue;
        bool baru = true;
        for (std::int32_t t : tahun)
            baru = baru && t != r.Tahun;
        if (baru) {
            tahun.push_back(r.Tahun);
            p.tahun.push_back(std::to_string(r.Tahun));
        }
        // Codes are compared as stored bytes, after the leading "Semua" item.
        tambahUnik(p.kodeAkun, r.KodeAkun.str(), 1);
        tambahUnik(p.kodeSetor, r.KodeSetor.str(), 1);
    }
    return p;
}

HasilLaporan totalTahunan(const std::vector<TSSP>& entries, std::string_view dari,
                          std::string_view sampai, std::string_view akun, std::string_view setor) {
    const auto awal = bulat(dari);
    const auto akhir = bulat(sampai);
    if (!awal || !akhir)
        throw LaporanSalah(PesanTahunSalah);
    if (*awal > *akhir)
        throw LaporanSalah(PesanTahunTerbalik);
    return hitung(entries, akun, setor,
                  [&](const TSSP& r) { return *awal <= r.Tahun && r.Tahun <= *akhir; });
}

HasilLaporan totalBulanan(const std::vector<TSSP>& entries, std::string_view bulan,
                          std::string_view tahun, std::string_view akun, std::string_view setor) {
    const auto b = bulat(bulan);
    const auto t = bulat(tahun);
    // The month indexes the twelve flags, so a number outside 1..12 is refused like text.
    if (!b || !t || *b < 1 || *b > 12)
        throw LaporanSalah(PesanBulanSalah);
    return hitung(entries, akun, setor,
                  [&](const TSSP& r) { return r.Tahun == *t && r.Bulan[*b - 1] == 1; });
}

PilihanLaporan pilihanLaporan(SSPFile& file) {
    return pilihanLaporan(file.entriesInFileOrder());
}

HasilLaporan totalTahunan(SSPFile& file, std::string_view dari, std::string_view sampai,
                          std::string_view akun, std::string_view setor) {
    // Check the input before touching the file, so a wrong year never depends on the file.
    totalTahunan(std::vector<TSSP>{}, dari, sampai, akun, setor);
    return totalTahunan(file.entriesInFileOrder(), dari, sampai, akun, setor);
}

HasilLaporan totalBulanan(SSPFile& file, std::string_view bulan, std::string_view tahun,
                          std::string_view akun, std::string_view setor) {
    totalBulanan(std::vector<TSSP>{}, bulan, tahun, akun, setor);
    return totalBulanan(file.entriesInFileOrder(), bulan, tahun, akun, setor);
}

std::string csvText(std::string_view text) {
    // A spreadsheet runs a cell starting with one of these as a formula (OWASP CSV injection).
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        return "'" + std::string(text);
    return std::string(text);
}

std::string laporanCsv(const HasilLaporan& hasil) {
    std::string out;
    csvRow(out, JudulKolomLaporan);
    for (const BarisLaporan& b : hasil.baris) {
        std::array<std::string, 10> kolom = b.kolom;
        // No (0), Tahun (1) and the amount (3) are numbers; every other column is text.
        for (std::size_t c = 2; c < kolom.size(); ++c)
            if (c != 3)
                kolom[c] = csvText(kolom[c]);
        kolom[3] = FormatGeneral(b.nilai);
        csvRow(out, kolom);
    }
    return out;
}

void tulisLaporanCsv(const HasilLaporan& hasil, const std::string& fileName) {
    // Written beside the target and renamed over it: a failed export keeps an older file whole.
    const std::string csv = laporanCsv(hasil);
    fileio::replaceContents(fileName, std::vector<unsigned char>(csv.begin(), csv.end()));
}
