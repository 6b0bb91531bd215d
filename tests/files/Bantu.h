#pragma once
// Records of the three record files made byte by byte at their offsets, and reading bytes back,
// independent of the structures under test.
#include "FileBytes.h"

#include <cstdint>
#include <string>

namespace bantu {

using filebytes::angkaDi;
using filebytes::baca;
using filebytes::putNum;
using filebytes::putText;
using filebytes::teksDi;
using filebytes::tulis;

// --- ".dssp": 744-byte records ---
constexpr int RecSSP = 744;
// An SSP entry (kind 3); `bulan` is a bit mask, bit 0 = January.
inline QByteArray entri(std::uint16_t no, std::int32_t tahun, double nilai,
                        const std::string& akun = "411128", const std::string& setor = "420",
                        int bulan = 0) {
    QByteArray r(RecSSP, '\0');
    r[0] = 3;
    putNum(r, 2, no);
    putText(r, 46, "1 Maret " + std::to_string(tahun)); // Tanggal
    putText(r, 72, "Uraian " + std::to_string(no));     // Uraian1
    putText(r, 655, akun);
    putText(r, 662, setor);
    for (int m = 0; m < 12; ++m)
        r[666 + m] = static_cast<char>((bulan >> m) & 1);
    putNum(r, 680, tahun);
    putNum(r, 704, nilai);
    putText(r, 605, "Ani"); // TTD
    return r;
}
// A taxpayer record (kind 1) with this NPWP.
inline QByteArray wajibPajak(const std::string& npwp) {
    QByteArray r(RecSSP, '\0');
    r[0] = 1;
    putText(r, 4, npwp);
    putText(r, 225, "PT Contoh"); // NamaWP
    return r;
}
// A signer record (kind 4).
inline QByteArray penandaTangan(const std::string& nama) {
    QByteArray r(RecSSP, '\0');
    r[0] = 4;
    putText(r, 712, nama);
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
    putText(r, KUraian1, uraian1);
    putText(r, KUraian2, uraian2);
    putText(r, KUraian3, uraian3);
    putText(r, KAkun, akun);
    putText(r, KSetor, setor);
    return r;
}

// --- "sejarah.dsj": 272-byte records ---
constexpr int RecSejarah = 272;
inline QByteArray sejarah(const std::string& nama, double waktu, char jenis = 3) {
    QByteArray r(RecSejarah, '\0');
    r[0] = jenis;
    putNum(r, 8, waktu);
    putText(r, 16, nama);
    return r;
}
inline std::string namaSejarah(const QByteArray& f, int i) {
    return teksDi(f, i * RecSejarah + 16);
}
inline double waktuSejarah(const QByteArray& f, int i) {
    return angkaDi<double>(f, i * RecSejarah + 8);
}

} // namespace bantu
