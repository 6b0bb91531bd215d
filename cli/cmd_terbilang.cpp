// ssp-tool terbilang VALUE: the amount in Indonesian words.
#include "cli/Commands.h"
#include "text/Text.h"

int runTerbilang(const Arguments& args) {
    const std::string& value = args.positional[0];
    long double amount = 0;
    try {
        amount = StrToFloat(value);
    } catch (const ConvertError&) {
        throw UsageError{"Nilai \"" + field(validUtf8(value)) + "\" bukan angka yang sah."};
    }
    output(Terbilang(amount) + "\n");
    return 0;
}
