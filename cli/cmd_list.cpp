// ssp-tool list FILE: the SSP entries as the main window's table shows them, highest number
// first, the 24 columns of the table in their order.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/SSPFile.h"
#include "text/Text.h"

namespace {
std::string barisEntri(const TSSP& r) {
    std::vector<std::string> kolom = {
        std::to_string(r.NoSSP), std::to_string(r.Tahun),
        teks(r.Tanggal.str()),   teks(TitikRibuan(FormatGeneral(r.Nilai))),
        teks(r.KodeAkun.str()),  teks(r.KodeSetor.str()),
        teks(r.Uraian1.str()),   teks(r.No_Ketetapan.str()),
    };
    for (std::uint8_t flag : r.Bulan)
        kolom.push_back(std::to_string(flag)); // the stored byte as decimal text
    kolom.push_back(teks(FormatGeneral(r.Nilai)));
    kolom.push_back(teks(r.Uraian2.str()));
    kolom.push_back(teks(r.Uraian3.str()));
    kolom.push_back(teks(r.TTD.str()));
    return baris(kolom);
}

int list(const CommandArgs& args) {
    if (args.size() != 1)
        return gagal("Pemakaian: ssp-tool list FILE.");
    std::string out;
    try {
        SSPFile file;
        file.openReadOnly(args[0]);
        for (const TSSP& r : file.listEntries())
            out += barisEntri(r);
    } catch (const FileError& e) {
        return gagalBaca(e);
    }
    return tulis(out);
}

RegisterCommand reg("list", "list FILE   (entri SSP, nomor tertinggi lebih dulu)", list);
} // namespace
