// Any bytes as a ".dssp" data file, read through the calls the windows make.
#include "FuzzFiles.h"

#include "data/SSPFile.h"
#include "text/Text.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string path = writeScratch("fuzz.dssp", data, size);
    SSPFile file;
    file.open(path);
    if (file.recordCount() != static_cast<std::int32_t>(size / sizeof(TSSP)))
        __builtin_trap();
    auto entries = file.listEntries();
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i - 1].NoSSP < entries[i].NoSSP)
            __builtin_trap(); // highest number first
    for (const TSSP& e : entries) {
        (void)TitikRibuan(FormatGeneral(e.Nilai));
        (void)Terbilang(e.Nilai);
        (void)e.Tanggal.str();
        (void)e.Uraian1.str();
        (void)e.TTD.str();
    }
    (void)file.entriesInFileOrder();
    (void)file.listSigners();
    int next = file.NoBaru();
    if (next < 1 || next > MaxNoSSP + 1)
        __builtin_trap();
    if (auto taxpayerRecord = file.findTaxpayer())
        (void)npwpText(taxpayerRecord->NPWP.str());
    file.positionForNewEntry();
    if (file.PosRec < 0 || file.PosRec > file.recordCount())
        __builtin_trap();
    return 0;
}
