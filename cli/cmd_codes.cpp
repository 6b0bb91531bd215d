// ssp-tool codes [FILE]: the tax codes of "Setor.kset" (or FILE) and the line thickness.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/TaxCodeFile.h"

int runCodes(const Arguments& args) {
    std::string out;
    try {
        TaxCodeContents c =
            readTaxCodeFileReadOnly(args.positional.empty() ? TaxCodeFileName : args.positional[0]);
        int no = 0;
        for (const TMAP& r : c.codes)
            out += lines({std::to_string(++no), text(r.KodeAkun.str()), text(r.KodeSetor.str()),
                          text(r.Uraian1.str()), text(r.Uraian2.str()), text(r.Uraian3.str())});
        if (c.thickness.found)
            out += lines({"TebalGaris", std::to_string(c.thickness.TebalGaris)});
    } catch (const FileError& e) {
        return readFailed(e);
    }
    output(out);
    return 0;
}
