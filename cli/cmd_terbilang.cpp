// ssp-tool terbilang VALUE: the amount in Indonesian words.
#include "cli/Commands.h"
#include "text/Text.h"

#include <iostream>

namespace {
int words(const CommandArgs& args) {
    if (args.size() != 1)
        return fail("Pemakaian: ssp-tool terbilang NILAI (misalnya 1234.05 atau -2500).");
    long double amount = 0;
    try {
        amount = StrToFloat(args[0]);
    } catch (const ConvertError&) {
        return fail("Nilai \"" + validUtf8(args[0]) + "\" bukan angka yang sah.");
    }
    std::cout << Terbilang(amount) << "\n";
    return 0;
}

RegisterCommand reg("terbilang",
                    "terbilang NILAI   (nilai dalam kata-kata, mis. 1234.05 atau -2500)", words);
} // namespace
