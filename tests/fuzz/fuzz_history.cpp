// Any bytes as "sejarah.dsj": the sorted list and the trim to 15 entries.
#include "FuzzFiles.h"

#include "data/HistoryFile.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string path = writeScratch("sejarah.dsj", data, size);
    auto listed = readHistory(path);
    auto shown = Tampil1(path);
    if (shown.size() != listed.size())
        __builtin_trap();
    auto after = readHistory(path);
    if (after.size() != std::min<std::size_t>(listed.size(), MaxHistory) &&
        listed.size() > static_cast<std::size_t>(MaxHistory))
        __builtin_trap();
    if (readWhole(path).size() % sizeof(THis) != 0 && listed.size() > MaxHistory)
        __builtin_trap(); // a trimmed file holds whole records only
    return 0;
}
