#include "cli/WriteCommon.h"

#include "cli/Commands.h"
#include "data/Report.h"
#include "data/SafeWrite.h"
#include "text/Characters.h"
#include "text/Text.h"

#include <ctime>

bool openForWriting(SSPFile& file, const std::string& fileName) {
    try {
        file.open(fileName);
        return true;
    } catch (const FileInUse& e) {
        fail(field(e.message()));
    } catch (const FileError& e) {
        fileFailed("File data", e, "dibuka untuk ditulis");
    }
    return false;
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
bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "1.500.000,75", "Rp 1500000,5": the amount with a decimal part after ",", as an Indonesian
// spreadsheet writes it, in the form the save converts ("1500000.75"); nothing for any other
// text.
std::optional<std::string> decimalCommaAmount(std::string_view text) {
    if (text.starts_with("Rp"))
        text.remove_prefix(text.starts_with("Rp.") ? 3 : 2);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    const auto comma = text.find(',');
    if (comma == std::string_view::npos || !allDigits(text.substr(comma + 1)))
        return std::nullopt;
    const std::string_view whole = text.substr(0, comma);
    std::string digits;
    // Plain digits, or groups of three after a first group of one to three.
    if (whole.find('.') == std::string_view::npos) {
        if (!allDigits(whole))
            return std::nullopt;
        digits = whole;
    } else {
        std::size_t start = 0;
        for (std::size_t group = 0;; ++group) {
            const auto dot = whole.find('.', start);
            const std::string_view part = whole.substr(start, dot - start);
            if (!allDigits(part) || (group == 0 ? part.size() > 3 : part.size() != 3))
                return std::nullopt;
            digits += part;
            if (dot == std::string_view::npos)
                break;
            start = dot + 1;
        }
    }
    return digits + "." + std::string(text.substr(comma + 1));
}
} // namespace

std::string formAmount(const std::string& text) {
    const std::string amount = trim(text);
    if (amount.empty())
        return "0";
    if (auto digits = rupiahDigits(amount))
        return *digits;
    if (auto decimal = decimalCommaAmount(amount))
        return *decimal;
    return amount;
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
