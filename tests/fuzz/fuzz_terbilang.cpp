// Terbilang and the general number format on any double.
#include "text/Text.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    if (size > 0) // an empty input may come as a null pointer, which memcpy must not get
        std::memcpy(&value, data, size < sizeof value ? size : sizeof value);
    std::string words = Terbilang(value);
    std::string general = FormatGeneral(value);
    std::string grouped = TitikRibuan(general);
    if (words.empty() || general.empty() || grouped.empty())
        __builtin_trap(); // every value spells as something
    return 0;
}
