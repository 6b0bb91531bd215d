#pragma once
// Test helpers: data-file records made byte by byte, and reading bytes back at offsets.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstring>
#include <string>

namespace fx {

constexpr int Rec = 744;
// Offsets of the fields in a data-file record.
enum Off {
    Jenis = 0,
    NoSSP = 2,
    NPWP = 4,
    Kota = 20,
    Tanggal = 46,
    Uraian1 = 72,
    Uraian2 = 123,
    Uraian3 = 174,
    NamaWP = 225,
    Alamat1 = 301,
    AlamatOP1 = 377,
    Alamat2 = 453,
    AlamatOP2 = 529,
    TTD = 605,
    NOP = 636,
    KodeAkun = 655,
    KodeSetor = 662,
    Bulan = 666,
    Tahun = 680,
    NoKetetapan = 684,
    Nilai = 704,
    NamaTTD = 712
};

inline void putText(QByteArray& r, int off, const std::string& s) {
    r[off] = static_cast<char>(s.size());
    std::memcpy(r.data() + off + 1, s.data(), s.size());
}
template <typename T> void putNum(QByteArray& r, int off, T v) {
    std::memcpy(r.data() + off, &v, sizeof v); // the machine is little-endian, as the file
}

// A kind-3 record.
inline QByteArray entri(std::uint16_t no, const std::string& tanggal = "1 Maret 2014",
                        double nilai = 1000000, std::int32_t tahun = 2014, int bulanMask = 0) {
    QByteArray r(Rec, '\0');
    r[Jenis] = 3;
    putNum(r, NoSSP, no);
    putText(r, Tanggal, tanggal);
    putText(r, Uraian1, "Uraian " + std::to_string(no));
    putText(r, KodeAkun, "411128");
    putText(r, KodeSetor, "420");
    for (int m = 0; m < 12; ++m)
        r[Bulan + m] = (bulanMask >> m) & 1;
    putNum(r, Tahun, tahun);
    putNum(r, Nilai, nilai);
    putText(r, TTD, "Ani");
    return r;
}

inline QByteArray baca(const QString& nama) {
    QFile f(nama);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void tulis(const QString& nama, const QByteArray& isi) {
    QFile f(nama);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(isi);
}

inline std::string teksDi(const QByteArray& f, int rec, int off) {
    const int p = rec * Rec + off;
    return std::string(f.constData() + p + 1, static_cast<unsigned char>(f[p]));
}
template <typename T> T numDi(const QByteArray& f, int rec, int off) {
    T v;
    std::memcpy(&v, f.constData() + rec * Rec + off, sizeof v);
    return v;
}

} // namespace fx
