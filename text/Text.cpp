// Amount in words and the display forms of amounts, dates and the NPWP.
#include "text/Text.h"

#include "text/Characters.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>
#include <vector>

namespace {

constexpr const char* TooLargeWords = "Nilai Terlalu besar";
constexpr const char* TooLargeNumber = "Nilai Terlalu Besar";

constexpr std::array<const char*, 20> NumberWords = {
    "",           "satu",       "dua",         "tiga",          "empat",
    "lima",       "enam",       "tujuh",       "delapan",       "sembilan",
    "sepuluh",    "sebelas",    "dua belas",   "tiga belas",    "empat belas",
    "lima belas", "enam belas", "tujuh belas", "delapan belas", "sembilan belas"};
constexpr std::array<const char*, 8> Units = {"",       "ratus",   "ribu",       "juta",
                                              "milyar", "trilyun", "kwadrilyun", "kwintilyun"};
constexpr std::array<std::int64_t, 8> Divisors = {100, 10, 1000, 1000, 1000, 1000, 1000, 1000};
constexpr std::array<const char*, 10> Digit = {"nol",  "satu", "dua",   "tiga",    "empat",
                                               "lima", "enam", "tujuh", "delapan", "sembilan"};

// Replaces every non-overlapping "  " by " " in one left-to-right pass.
std::string squeezeSpaces(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (s[i] == ' ' && i + 1 < s.size() && s[i + 1] == ' ')
            ++i;
    }
    return out;
}

std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return s.substr(b, e - b);
}

[[noreturn]] void notWhole(std::string_view text) {
    throw ConvertError("\"" + validUtf8(text) + "\" bukan bilangan bulat yang sah");
}

[[noreturn]] void notANumber(std::string_view text) {
    throw ConvertError("\"" + validUtf8(text) + "\" bukan angka yang sah");
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string Terbilang(long double value) {
    // Not finite, above 10^15, or a magnitude whose whole part does not fit a signed 64-bit
    // integer: refused in the text itself.
    if (!std::isfinite(value) || value > 1e15L || std::fabs(value) >= 0x1p63L)
        return TooLargeWords;
    if (value == 0)
        return "nol";
    const bool negativeAmount = value < 0;
    const long double large = std::fabs(value);

    std::int64_t n = static_cast<std::int64_t>(large); // truncation toward zero
    std::string s = n == 0 ? "nol" : "";
    for (std::size_t i = 0; n > 0 && i < Divisors.size(); ++i) {
        const std::int64_t d = n % Divisors[i];
        n /= Divisors[i];
        if (d == 0)
            continue;
        std::string g;
        if (d == 1)
            g = (i == 1 || i == 2) ? "se" : "satu ";
        else if (d <= 19)
            g = std::string(NumberWords[d]) + " ";
        else if (d <= 99) {
            g = std::string(NumberWords[d / 10]) + " puluh ";
            if (d % 10 > 0)
                g += std::string(NumberWords[d % 10]) + " ";
        } else
            g = Terbilang(static_cast<long double>(d)) + " ";
        s = g + Units[i] + " " + s;
    }
    s = trim(squeezeSpaces(s));
    if (negativeAmount)
        s = "minus " + s;

    const std::string text = FormatGeneral(large);
    const std::size_t dot = text.find('.');
    if (dot != std::string::npos) {
        s += " koma";
        for (std::size_t k = dot + 1; k < text.size(); ++k)
            if (isDigit(text[k]))
                s += std::string(" ") + Digit[text[k] - '0'];
    }
    return s;
}

void appendTitikRibuan(std::string& out, std::string_view text) {
    // Positions are counted in characters so that a group mark never lands inside one.
    const std::size_t L = utf8Length(text);
    if (L == 0 || L > 15) {
        out += TooLargeNumber;
        return;
    }
    std::size_t k = 0;
    for (std::size_t i = 0; i < text.size(); ++k) {
        const std::size_t width = utf8CharWidth(text, i);
        if (k > 0 && (L - k) % 3 == 0)
            out += '.';
        out.append(text.substr(i, width));
        i += width;
    }
}

std::string TitikRibuan(std::string_view text) {
    std::string out;
    appendTitikRibuan(out, text);
    return out;
}

std::string HanyaAngka(std::string_view text) {
    std::string out;
    for (char c : text)
        if (isDigit(c))
            out += c;
    return out;
}

namespace {
std::string_view trimmedBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Digits grouped by threes with ".", or plain digits; the digits alone, or nothing.
std::optional<std::string> groupedDigits(std::string_view text) {
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) {
        if (text.empty() || HanyaAngka(text).size() != text.size())
            return std::nullopt;
        return std::string(text);
    }
    std::string digits;
    std::size_t groupStart = 0;
    bool first = true;
    while (true) {
        const auto end = text.find('.', groupStart);
        const auto group = text.substr(
            groupStart, end == std::string_view::npos ? std::string_view::npos : end - groupStart);
        const bool sizeFits = first ? (group.size() >= 1 && group.size() <= 3) : group.size() == 3;
        if (!sizeFits || HanyaAngka(group).size() != group.size())
            return std::nullopt;
        digits += group;
        if (end == std::string_view::npos)
            return digits;
        groupStart = end + 1;
        first = false;
    }
}

// A decimal part that adds nothing to a whole rupiah: "-" or only zeros.
bool zeroDecimals(std::string_view text) {
    if (text == "-")
        return true;
    return !text.empty() && text.find_first_not_of('0') == std::string_view::npos;
}
} // namespace

std::optional<std::string> rupiahDigits(std::string_view text) {
    text = trimmedBlanks(text);
    if (text.size() >= 2 && (text[0] == 'R' || text[0] == 'r') &&
        (text[1] == 'p' || text[1] == 'P')) {
        text.remove_prefix(2);
        if (!text.empty() && text.front() == '.')
            text.remove_prefix(1);
        text = trimmedBlanks(text);
    }
    const auto comma = text.find(',');
    if (comma != std::string_view::npos) {
        if (!zeroDecimals(text.substr(comma + 1)))
            return std::nullopt;
        text = text.substr(0, comma);
    }
    auto digits = groupedDigits(text);
    if (!digits)
        return std::nullopt;
    const auto firstNonZero = digits->find_first_not_of('0');
    return firstNonZero == std::string::npos ? std::string("0") : digits->substr(firstNonZero);
}

std::string NamaBulan(int month) {
    static constexpr std::array<const char*, 12> MonthNames = {
        "Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
        "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    if (month < 1 || month > 12)
        return "";
    return MonthNames[month - 1];
}

std::string TanggalTeks(int year, int month, int day) {
    return std::to_string(day) + " " + NamaBulan(month) + " " + std::to_string(year);
}

std::string npwpText(std::string_view text) {
    const std::vector<std::string_view> ch = utf8Characters(text);
    const std::size_t L = ch.size() > 15 ? 15 : ch.size();
    std::string out;
    for (std::size_t k = 0; k < L; ++k) {
        // Each separator comes with the first character after it (1-based positions 3, 6,
        // 9 and 13 are preceded by a space, position 10 by the hyphen).
        if (k == 2 || k == 5 || k == 8 || k == 12)
            out += ' ';
        else if (k == 9)
            out += '-';
        out += ch[k];
    }
    return out;
}

bool npwpLengthRight(std::string_view npwp) {
    return utf8Length(npwp) == 15;
}

void appendFormatGeneral(std::string& out, long double value) {
    // A whole number below 1E15, the common amount, is its digits (also 0 for -0): written as an
    // integer, which costs a fraction of the general conversion.
    char buf[64];
    if (std::fabs(value) < 1e15L) {
        const auto whole = static_cast<long long>(value);
        if (static_cast<long double>(whole) == value) {
            out.append(buf, std::to_chars(buf, buf + sizeof buf, whole).ptr);
            return;
        }
    }
    if (std::isnan(value)) {
        out += "NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "INF" : "-INF";
        return;
    }
    // %.15Lg rules (exponent form below 1E-4 and from 1E15), written locale-independently.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    const std::string_view g(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = g.find('e');
    if (e == std::string_view::npos) {
        out.append(g);
        return;
    }
    // "1.5e-05" -> "1.5E-5", "1e+15" -> "1E15".
    out.append(g.substr(0, e));
    out += 'E';
    std::size_t k = e + 1;
    if (g[k] == '-')
        out += '-';
    if (g[k] == '+' || g[k] == '-')
        ++k;
    while (k + 1 < g.size() && g[k] == '0')
        ++k;
    out.append(g.substr(k));
}

std::string FormatGeneral(long double value) {
    std::string out;
    appendFormatGeneral(out, value);
    return out;
}

std::optional<std::int32_t> wholeNumber(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return std::nullopt;
    std::int64_t n = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        n = n * 10 + (text[i] - '0');
        if (n > std::int64_t{1} << 31)
            return std::nullopt;
    }
    if (negative)
        n = -n;
    if (n > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(n);
}

std::int32_t StrToInt(std::string_view text) {
    const std::optional<std::int32_t> n = wholeNumber(text);
    if (!n)
        notWhole(text);
    return *n;
}

long double StrToFloat(std::string_view text) {
    // sign? digits* ('.' digits*)? ([eE] sign? digits+)? with at least one mantissa digit.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        notANumber(text);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            notANumber(text);
    }
    if (i != text.size())
        notANumber(text);
    // from_chars takes neither a '+' nor a mantissa starting with '.' in every form; feed it a
    // normalised copy.
    std::string digitText(text.substr(start));
    if (digitText[0] == '.')
        digitText.insert(digitText.begin(), '0');
    long double v = 0;
    auto res = std::from_chars(digitText.data(), digitText.data() + digitText.size(), v);
    if (res.ec != std::errc() || res.ptr != digitText.data() + digitText.size() ||
        !std::isfinite(v))
        notANumber(text);
    return (!text.empty() && text[0] == '-') ? -v : v;
}

std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendValidUtf8(out, text);
    return out;
}

void appendValidUtf8(std::string& out, std::string_view text) {
    // ASCII, the common case, is valid as it is.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        out.append(text);
        return;
    }
    for (std::size_t i = 0; i < text.size();) {
        std::size_t w = utf8CharWidth(text, i);
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (w == 1 && c >= 0x80)
            out += "\xEF\xBF\xBD"; // U+FFFD REPLACEMENT CHARACTER
        else
            out.append(text.substr(i, w));
        i += w;
    }
}

std::string npwpWritten(std::string_view text) {
    if (text.size() != 15 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string(text);
    std::string out;
    for (std::size_t k = 0; k < 15; ++k) {
        if (k == 2 || k == 5 || k == 8 || k == 12)
            out += '.';
        else if (k == 9)
            out += '-';
        out += text[k];
    }
    return out;
}
