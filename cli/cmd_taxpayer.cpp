// ssp-tool taxpayer FILE: the taxpayer's data (first taxpayer record) and the signers.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/SSPFile.h"

int runTaxpayer(const Arguments& args) {
    std::string out;
    try {
        SSPFile file;
        file.openReadOnly(args.positional[0]);
        if (auto t = file.findTaxpayer()) {
            const std::pair<const char*, std::string> fields[] = {
                {"NPWP", t->NPWP.str()},
                {"Kota", t->Kota.str()},
                {"NamaWP", t->NamaWP.str()},
                {"Alamat1", t->Alamat1.str()},
                {"AlamatOP1", t->AlamatOP1.str()},
                {"Alamat2", t->Alamat2.str()},
                {"AlamatOP2", t->AlamatOP2.str()},
                {"TTD", t->TTD.str()},
                {"NOP", t->NOP.str()},
            };
            for (const auto& [name, value] : fields)
                out += lines({name, text(value)});
        }
        for (const std::string& name : file.listSigners())
            out += lines({"Signer", text(name)});
    } catch (const FileError& e) {
        return readFailed(e);
    }
    output(out);
    return 0;
}
