// The display forms and conversions on any text.
#include "data/ShortString.h"
#include "text/Text.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)TitikRibuan(text);
    std::string digits = HanyaAngka(text);
    for (char c : digits)
        if (c < '0' || c > '9')
            __builtin_trap();
    (void)npwpText(text);
    (void)NamaBulan(size ? data[0] - 64 : 0);
    try {
        (void)StrToInt(text);
    } catch (const ConvertError&) {
    }
    try {
        long double v = StrToFloat(text);
        (void)Terbilang(v);
    } catch (const ConvertError&) {
    }
    for (std::size_t cap : {0u, 1u, 3u, 15u, 30u})
        if (cutUtf8(text, cap).size() > cap)
            __builtin_trap();
    return 0;
}
