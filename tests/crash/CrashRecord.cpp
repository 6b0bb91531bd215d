#include "CrashRecord.h"

#include <string>

TSSP crashRecord(int n) {
    TSSP r{};
    r.Jenis = kind::Entry;
    r.NoSSP = static_cast<std::uint16_t>(n);
    r.Tanggal.assign(std::to_string(1 + n % 28) + " Maret 2014");
    r.Uraian1.assign("Entri nomor " + std::to_string(n));
    r.Uraian2.assign(std::string(static_cast<std::size_t>(n % 50), 'u'));
    r.KodeAkun.assign(std::to_string(411121 + n % 9));
    r.KodeSetor.assign("420");
    for (int m = 0; m < 12; ++m)
        r.Bulan[m] = static_cast<std::uint8_t>((n >> m) & 1);
    r.Tahun = 2000 + n % 30;
    r.No_Ketetapan.assign(std::to_string(n * 7));
    r.Nilai = 1000.0 * n;
    r.TTD.assign("Penanda Tangan");
    return r;
}
