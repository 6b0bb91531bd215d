// ssp-tool codes [FILE]: the tax codes of "Setor.kset" (or FILE) and the line thickness.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/TaxCodeFile.h"

namespace {
int codes(const CommandArgs& args) {
    if (args.size() > 1)
        return gagal("Pemakaian: ssp-tool codes [FILE].");
    std::string out;
    try {
        TaxCodeContents c = readTaxCodeFileReadOnly(args.empty() ? NamaFileKode : args[0]);
        int no = 0;
        for (const TMAP& r : c.codes)
            out += baris({std::to_string(++no), teks(r.KodeAkun.str()), teks(r.KodeSetor.str()),
                          teks(r.Uraian1.str()), teks(r.Uraian2.str()), teks(r.Uraian3.str())});
        if (c.thickness.found)
            out += baris({"TebalGaris", std::to_string(c.thickness.TebalGaris)});
    } catch (const FileError& e) {
        return gagalBaca(e);
    }
    return tulis(out);
}

RegisterCommand reg("codes", "codes [FILE]   (kode pajak dan tebal garis; bawaan Setor.kset)",
                    codes);
} // namespace
