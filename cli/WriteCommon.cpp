#include "cli/WriteCommon.h"

#include "cli/Commands.h"
#include "data/Report.h"
#include "data/SafeWrite.h"
#include "data/ShortString.h"
#include "text/Characters.h"
#include "text/Text.h"

#include <ctime>

bool openForWriting(SSPFile& file, const std::string& fileName) {
    try {
        file.open(fileName);
        return true;
    } catch (const FileInUse& e) {
        fail(field(e.message()));
    } catch (const UntrustedJournal& e) {
        fail(field(e.message()));
    } catch (const FileError& e) {
        fileFailed("File data", e, "dibuka untuk ditulis");
    }
    return false;
}

std::optional<std::string> amountDigits(const std::string& text) {
    if (text.empty())
        return std::string("0"); // an empty amount is 0, as in the window
    std::optional<std::string> digits = rupiahDigits(text);
    if (!digits || digits->size() > MaxAmountDigits)
        return std::nullopt;
    return digits;
}

std::string amountRefused(const std::string& text) {
    return "Jumlah Pembayaran \"" + field(quotedPart(text)) +
           "\" bukan jumlah rupiah yang dapat diisi (bilangan bulat tidak negatif, paling "
           "banyak " +
           std::to_string(MaxAmountDigits) + " angka, mis. 1500000 atau 1.500.000)";
}

std::string quotedPart(const std::string& text) {
    if (text.size() <= MaxQuoted)
        return text;
    return std::string(cutUtf8(text, MaxQuoted)) + "..."; // never inside a character
}

namespace {
// The month (1 to 12) an item of a month list names: its number, its Indonesian name or the
// report's abbreviation, in any letter case; 0 for anything else.
int monthOf(const std::string& item) {
    if (item.size() <= 2 && item.find_first_not_of("0123456789") == std::string::npos) {
        const int m = std::stoi(item);
        return m >= 1 && m <= 12 ? m : 0;
    }
    const std::string word = upperAscii(item);
    for (int m = 1; m <= 12; ++m)
        if (word == upperAscii(NamaBulan(m)) || word == upperAscii(MonthAbbreviations[m - 1]))
            return m;
    return 0;
}
} // namespace

std::optional<std::array<bool, 12>> readMonths(const std::string& text) {
    std::array<bool, 12> month{};
    std::string item;
    auto takeNext = [&]() {
        if (item.empty())
            return true;
        const int m = monthOf(item);
        item.clear();
        if (m == 0)
            return false;
        month[static_cast<std::size_t>(m - 1)] = true;
        return true;
    };
    for (char c : text) {
        if (c == ',' || c == ' ' || c == ';') {
            if (!takeNext())
                return std::nullopt;
        } else
            item += c;
    }
    if (!takeNext())
        return std::nullopt;
    return month;
}

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

namespace {
std::tm today() {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return t;
}
} // namespace

std::string todayText() {
    const std::tm t = today();
    return TanggalTeks(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

void monthWarning(const EntryForm& form) {
    int year = 0;
    try {
        year = StrToInt(form.year);
    } catch (const ConvertError&) {
        return; // the save reports the year
    }
    const std::tm t = today();
    for (int m = 1; m <= 12; ++m)
        if (form.month[static_cast<std::size_t>(m - 1)] &&
            monthAfterToday(year, m, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday)) {
            warn("Anda Akan membayar pada bulan yang lebih besar dari hari ini");
            return;
        }
}
