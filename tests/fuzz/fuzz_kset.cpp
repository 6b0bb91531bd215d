// Any bytes as "Setor.kset": the settings and the code list.
#include "FuzzFiles.h"

#include "data/TaxCodeFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string path = writeScratch("Setor.kset", data, size);
    ThicknessSetting setting = readThickness(path);
    if (!setting.found && setting.TebalGaris != 0)
        __builtin_trap();
    for (const TMAP& code : listCodes(path)) {
        if (code.Jenis != kind::CodeEntry)
            __builtin_trap();
        (void)code.KodeAkun.str();
        (void)code.Uraian3.str();
    }
    return 0;
}
