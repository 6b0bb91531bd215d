// ssp-tool terbilang VALUE: the amount in Indonesian words.
#include "cli/Commands.h"
#include "text/Text.h"

#include <iostream>

namespace {
int terbilang(const CommandArgs& args) {
    if (args.size() != 1)
        return gagal("Pemakaian: ssp-tool terbilang NILAI (misalnya 1234.05 atau -2500).");
    long double nilai = 0;
    try {
        nilai = StrToFloat(args[0]);
    } catch (const ConvertError&) {
        return gagal("Nilai \"" + Utf8Sah(args[0]) + "\" bukan angka yang sah.");
    }
    std::cout << Terbilang(nilai) << "\n";
    return 0;
}

RegisterCommand reg("terbilang",
                    "terbilang NILAI   (nilai dalam kata-kata, mis. 1234.05 atau -2500)",
                    terbilang);
} // namespace
