#pragma once
// Records of the three record files made byte by byte at their offsets, and reading bytes back,
// independent of the structures under test.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstring>
#include <string>

namespace bantu {

inline void taruhTeks(QByteArray& r, int off, const std::string& s) {
    r[off] = static_cast<char>(s.size());
    std::memcpy(r.data() + off + 1, s.data(), s.size());
}
template <typename T> void taruhAngka(QByteArray& r, int off, T v) {
    std::memcpy(r.data() + off, &v, sizeof v); // little-endian machine, as the files
}
inline std::string teksDi(const QByteArray& f, int off) {
    return std::string(f.constData() + off + 1, static_cast<unsigned char>(f[off]));
}
template <typename T> T angkaDi(const QByteArray& f, int off) {
    T v;
    std::memcpy(&v, f.constData() + off, sizeof v);
    return v;
}

// --- ".dssp": 744-byte records ---
constexpr int RecSSP = 744;
// An SSP entry (kind 3); `bulan` is a bit mask, bit 0 = January.
inline QByteArray entri(std::uint16_t no, std::int32_t tahun, double nilai,
                        const std::string& akun = "411128", const std::string& setor = "420",
                        int bulan = 0) {
    QByteArray r(RecSSP, '\0');
    r[0] = 3;
    taruhAngka(r, 2, no);
    taruhTeks(r, 46, "1 Maret " + std::to_string(tahun)); // Tanggal
    taruhTeks(r, 72, "Uraian " + std::to_string(no));     // Uraian1
    taruhTeks(r, 655, akun);
    taruhTeks(r, 662, setor);
    for (int m = 0; m < 12; ++m)
        r[666 + m] = static_cast<char>((bulan >> m) & 1);
    taruhAngka(r, 680, tahun);
    taruhAngka(r, 704, nilai);
    taruhTeks(r, 605, "Ani"); // TTD
    return r;
}
// A taxpayer record (kind 1) with this NPWP.
inline QByteArray wajibPajak(const std::string& npwp) {
    QByteArray r(RecSSP, '\0');
    r[0] = 1;
    taruhTeks(r, 4, npwp);
    taruhTeks(r, 225, "PT Contoh"); // NamaWP
    return r;
}
// A signer record (kind 4).
inline QByteArray penandaTangan(const std::string& nama) {
    QByteArray r(RecSSP, '\0');
    r[0] = 4;
    taruhTeks(r, 712, nama);
    return r;
}

// --- "Setor.kset": 165-byte records ---
constexpr int RecKode = 165;
enum OffKode { KUraian1 = 1, KUraian2 = 52, KUraian3 = 103, KAkun = 154, KSetor = 161 };
inline QByteArray kode(const std::string& akun, const std::string& setor,
                       const std::string& uraian1, const std::string& uraian2 = "",
                       const std::string& uraian3 = "") {
    QByteArray r(RecKode, '\0');
    r[0] = 3;
    taruhTeks(r, KUraian1, uraian1);
    taruhTeks(r, KUraian2, uraian2);
    taruhTeks(r, KUraian3, uraian3);
    taruhTeks(r, KAkun, akun);
    taruhTeks(r, KSetor, setor);
    return r;
}

// --- "sejarah.dsj": 272-byte records ---
constexpr int RecSejarah = 272;
inline QByteArray sejarah(const std::string& nama, double waktu, char jenis = 3) {
    QByteArray r(RecSejarah, '\0');
    r[0] = jenis;
    taruhAngka(r, 8, waktu);
    taruhTeks(r, 16, nama);
    return r;
}
inline std::string namaSejarah(const QByteArray& f, int i) {
    return teksDi(f, i * RecSejarah + 16);
}
inline double waktuSejarah(const QByteArray& f, int i) {
    return angkaDi<double>(f, i * RecSejarah + 8);
}

inline QByteArray baca(const QString& nama) {
    QFile f(nama);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
inline void tulis(const QString& nama, const QByteArray& isi) {
    QFile f(nama);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(isi);
}

} // namespace bantu
