#pragma once
// Raw on-disk record layouts. Numbers are little-endian; the structures are packed so that
// their bytes are exactly the file's bytes.
#include "data/ShortString.h"

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "record files are little-endian and read by plain copies");

#pragma pack(push, 1)

// One record of a ".dssp" data file.
struct TSSP {
    std::uint8_t Jenis; // 0 free, 1 taxpayer, 3 SSP entry, 4 signer
    std::uint8_t pad1;
    std::uint16_t NoSSP;
    ShortString<15> NPWP;
    ShortString<25> Kota;
    ShortString<25> Tanggal;
    ShortString<50> Uraian1;
    ShortString<50> Uraian2;
    ShortString<50> Uraian3;
    ShortString<75> NamaWP;
    ShortString<75> Alamat1;
    ShortString<75> AlamatOP1;
    ShortString<75> Alamat2;
    ShortString<75> AlamatOP2;
    ShortString<30> TTD;
    ShortString<18> NOP;
    ShortString<6> KodeAkun;
    ShortString<3> KodeSetor;
    std::uint8_t Bulan[12];
    std::uint8_t pad2[2];
    std::int32_t Tahun;
    ShortString<15> No_Ketetapan;
    std::uint8_t pad3[4];
    double Nilai;
    ShortString<30> NamaTTD;
    std::uint8_t pad4;
};

// One record of "Setor.kset".
struct TMAP {
    std::uint8_t Jenis; // 0 free, 3 code entry, 9 settings
    ShortString<50> Uraian1;
    ShortString<50> Uraian2;
    ShortString<50> Uraian3;
    ShortString<6> KodeAkun;
    ShortString<3> KodeSetor;
};

// One record of "sejarah.dsj".
struct THis {
    std::uint8_t Jenis; // 3 entry
    std::uint8_t pad1[7];
    double Waktu; // days since 30 December 1899, fraction = time of day
    ShortString<250> NamaFile;
    std::uint8_t pad2[5];
};

#pragma pack(pop)

static_assert(sizeof(TSSP) == 744);
static_assert(offsetof(TSSP, NoSSP) == 2);
static_assert(offsetof(TSSP, NPWP) == 4);
static_assert(offsetof(TSSP, Kota) == 20);
static_assert(offsetof(TSSP, Tanggal) == 46);
static_assert(offsetof(TSSP, Uraian1) == 72);
static_assert(offsetof(TSSP, Uraian2) == 123);
static_assert(offsetof(TSSP, Uraian3) == 174);
static_assert(offsetof(TSSP, NamaWP) == 225);
static_assert(offsetof(TSSP, Alamat1) == 301);
static_assert(offsetof(TSSP, AlamatOP1) == 377);
static_assert(offsetof(TSSP, Alamat2) == 453);
static_assert(offsetof(TSSP, AlamatOP2) == 529);
static_assert(offsetof(TSSP, TTD) == 605);
static_assert(offsetof(TSSP, NOP) == 636);
static_assert(offsetof(TSSP, KodeAkun) == 655);
static_assert(offsetof(TSSP, KodeSetor) == 662);
static_assert(offsetof(TSSP, Bulan) == 666);
static_assert(offsetof(TSSP, Tahun) == 680);
static_assert(offsetof(TSSP, No_Ketetapan) == 684);
static_assert(offsetof(TSSP, Nilai) == 704);
static_assert(offsetof(TSSP, NamaTTD) == 712);

static_assert(sizeof(TMAP) == 165);
static_assert(offsetof(TMAP, Uraian2) == 52);
static_assert(offsetof(TMAP, Uraian3) == 103);
static_assert(offsetof(TMAP, KodeAkun) == 154);
static_assert(offsetof(TMAP, KodeSetor) == 161);

static_assert(sizeof(THis) == 272);
static_assert(offsetof(THis, Waktu) == 8);
static_assert(offsetof(THis, NamaFile) == 16);

namespace kind {
constexpr std::uint8_t Free = 0;
constexpr std::uint8_t Taxpayer = 1;
constexpr std::uint8_t Entry = 3;
constexpr std::uint8_t Signer = 4;
constexpr std::uint8_t CodeEntry = 3;
constexpr std::uint8_t Settings = 9;
} // namespace kind
