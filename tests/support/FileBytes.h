#pragma once
// Record bytes held in a QByteArray, as the window tests write and read their files: string
// fields (length byte, then the text) and little-endian numbers at an offset, whole files, and
// the records of RecordBytes.h as QByteArray.
#include "RecordBytes.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>

namespace filebytes {

inline void putText(QByteArray& r, int off, const std::string& s) {
    testutil::putStrAt(r.data() + off, s);
}
template <typename T> void putNum(QByteArray& r, int off, T v) {
    testutil::putLE(r.data() + off, v);
}
inline std::string teksDi(const QByteArray& f, int off) {
    return testutil::strAt(f.constData() + off);
}
template <typename T> T angkaDi(const QByteArray& f, int off) {
    return testutil::getLE<T>(f.constData() + off);
}

// The whole file; empty when it cannot be read.
QByteArray baca(const QString& nama);
// Replaces the file with `isi`.
void tulis(const QString& nama, const QByteArray& isi);

inline QByteArray bytes(const testutil::Record& r) {
    return QByteArray(reinterpret_cast<const char*>(r.b.data()),
                      static_cast<qsizetype>(r.b.size()));
}

// --- ".dssp" ---
constexpr int RecSSP = static_cast<int>(testutil::ssp::Size);
// An SSP entry (kind 3) with the fields named.
inline QByteArray entri(const testutil::ssp::Fields& f) {
    return bytes(testutil::ssp::entry(f));
}
// The same, for the common cases; `bulan` is a bit mask, bit 0 = January.
inline QByteArray entri(std::uint16_t no, std::int32_t tahun = 2014, double nilai = 1000000,
                        const std::string& akun = "411128", const std::string& setor = "420",
                        int bulan = 0) {
    return entri({.no = no,
                  .tahun = tahun,
                  .nilai = nilai,
                  .akun = akun,
                  .setor = setor,
                  .bulan = testutil::ssp::months(bulan)});
}
// A taxpayer record (kind 1) with this NPWP and the name "PT Contoh".
inline QByteArray wajibPajak(const std::string& npwp) {
    return bytes(testutil::ssp::taxpayer({.npwp = npwp, .namaWP = "PT Contoh"}));
}
// A signer record (kind 4).
inline QByteArray penandaTangan(const std::string& nama) {
    return bytes(testutil::ssp::signer(nama));
}
// The text field at `off` of record `rec`, and a number there.
inline std::string teksDi(const QByteArray& f, int rec, int off) {
    return teksDi(f, rec * RecSSP + off);
}
template <typename T> T numDi(const QByteArray& f, int rec, int off) {
    return angkaDi<T>(f, rec * RecSSP + off);
}

// --- "Setor.kset" ---
constexpr int RecKode = static_cast<int>(testutil::tmap::Size);
constexpr int KUraian1 = static_cast<int>(testutil::tmap::Uraian1);
constexpr int KUraian2 = static_cast<int>(testutil::tmap::Uraian2);
constexpr int KUraian3 = static_cast<int>(testutil::tmap::Uraian3);
constexpr int KAkun = static_cast<int>(testutil::tmap::KodeAkun);
constexpr int KSetor = static_cast<int>(testutil::tmap::KodeSetor);
inline QByteArray kode(const std::string& akun, const std::string& setor,
                       const std::string& uraian1, const std::string& uraian2 = "",
                       const std::string& uraian3 = "") {
    return bytes(testutil::tmap::code(akun, setor, uraian1, uraian2, uraian3));
}

// --- "sejarah.dsj" ---
constexpr int RecSejarah = static_cast<int>(testutil::his::Size);
// The name is written as given, with its length byte, even past the field's 250 bytes (up to
// the end of the record), for the tests of damaged files.
inline QByteArray sejarah(const std::string& nama, double waktu, char jenis = 3) {
    testutil::Record r = testutil::his::entry("", waktu, static_cast<std::uint8_t>(jenis));
    r.rawStr(testutil::his::NamaFile, static_cast<std::uint8_t>(nama.size()), nama);
    return bytes(r);
}
inline std::string namaSejarah(const QByteArray& f, int i) {
    return teksDi(f, i * RecSejarah + static_cast<int>(testutil::his::NamaFile));
}
inline double waktuSejarah(const QByteArray& f, int i) {
    return angkaDi<double>(f, i * RecSejarah + static_cast<int>(testutil::his::Waktu));
}

} // namespace filebytes
