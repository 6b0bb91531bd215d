#pragma once
// Test helpers: data-file records made byte by byte, and reading bytes back at offsets.
#include "FileBytes.h"

#include <cstdint>
#include <string>

namespace fx {

using filebytes::baca;
using filebytes::putNum;
using filebytes::putText;
using filebytes::tulis;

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

// The field at `off` of record `rec`.
inline std::string teksDi(const QByteArray& f, int rec, int off) {
    return filebytes::teksDi(f, rec * Rec + off);
}
template <typename T> T numDi(const QByteArray& f, int rec, int off) {
    return filebytes::angkaDi<T>(f, rec * Rec + off);
}

} // namespace fx
