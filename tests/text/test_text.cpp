// Amount in words, the display forms and the text-to-number conversions.
#include "text/Text.h"

#include "ToolRun.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct WordCase {
    long double value;
    const char* words;
};

const WordCase kWords[] = {
    {0, "nol"},
    {-0.0L, "nol"},
    {1, "satu"},
    {10, "sepuluh"},
    {11, "sebelas"},
    {21, "dua puluh satu"},
    {100, "seratus"},
    {110, "seratus sepuluh"},
    {1000, "seribu"},
    {1100, "seribu seratus"},
    {11000, "sebelas ribu"},
    {100000, "seratus ribu"},
    {101000, "seratus satu ribu"},
    {1000000, "satu juta"},
    {1001000, "satu juta seribu"},
    {1000001, "satu juta satu"},
    {10000, "sepuluh ribu"},
    {15000, "lima belas ribu"},
    {250000, "dua ratus lima puluh ribu"},
    {100100, "seratus ribu seratus"},
    {123456789, "seratus dua puluh tiga juta empat ratus lima puluh enam ribu tujuh ratus "
                "delapan puluh sembilan"},
    {1000000000, "satu milyar"},
    {999999999999999.0L,
     "sembilan ratus sembilan puluh sembilan trilyun sembilan ratus sembilan puluh sembilan "
     "milyar sembilan ratus sembilan puluh sembilan juta sembilan ratus sembilan puluh "
     "sembilan ribu sembilan ratus sembilan puluh sembilan"},
    {1e15L, "satu kwadrilyun"},
    {1e15L + 1, "Nilai Terlalu besar"},
    {-2500, "minus dua ribu lima ratus"},
    {12.5L, "dua belas koma lima"},
    {1234.05L, "seribu dua ratus tiga puluh empat koma nol lima"},
    {-0.5L, "minus nol koma lima"},
    {0.5L, "nol koma lima"},
    {0.25L, "nol koma dua lima"},
    // Decimal part taken from the 15-digit text: a double's binary noise never shows.
    {static_cast<long double>(0.1 + 0.2), "nol koma tiga"},
    {static_cast<long double>(1234.05), "seribu dua ratus tiga puluh empat koma nol lima"},
    // Exponent form: only the digits after the point are spelled, E and sign are skipped.
    {1.5e-5L, "nol koma lima lima"},
    {1e-5L, "nol"},
    // Negative values are never refused; their magnitude reaches the large scale words.
    {-2e18L, "minus dua kwintilyun"},
    {-1e15L, "minus satu kwadrilyun"},
    // Not spellable: refused in the text, never undefined behaviour.
    {-0x1p63L, "Nilai Terlalu besar"},
    {-1e30L, "Nilai Terlalu besar"},
    {std::numeric_limits<long double>::infinity(), "Nilai Terlalu besar"},
    {-std::numeric_limits<long double>::infinity(), "Nilai Terlalu besar"},
    {std::numeric_limits<long double>::quiet_NaN(), "Nilai Terlalu besar"},
};

TEST(Terbilang, WorkedExamplesAndEdges) {
    for (const auto& c : kWords)
        EXPECT_EQ(Terbilang(c.value), c.words) << "value " << static_cast<double>(c.value);
}

// Every word the amount in words can hold, each in at least one case: the units 1 to 9, the
// teens, the tens, the hundreds, every scale word, the bound forms "se-", the digit words after
// "koma" and the sign. A misspelled word fails its case.
const WordCase kEveryWord[] = {
    {1, "satu"},
    {2, "dua"},
    {3, "tiga"},
    {4, "empat"},
    {5, "lima"},
    {6, "enam"},
    {7, "tujuh"},
    {8, "delapan"},
    {9, "sembilan"},
    {10, "sepuluh"},
    {11, "sebelas"},
    {12, "dua belas"},
    {13, "tiga belas"},
    {14, "empat belas"},
    {15, "lima belas"},
    {16, "enam belas"},
    {17, "tujuh belas"},
    {18, "delapan belas"},
    {19, "sembilan belas"},
    {20, "dua puluh"},
    {31, "tiga puluh satu"},
    {42, "empat puluh dua"},
    {53, "lima puluh tiga"},
    {64, "enam puluh empat"},
    {75, "tujuh puluh lima"},
    {86, "delapan puluh enam"},
    {97, "sembilan puluh tujuh"},
    {100, "seratus"},
    {918, "sembilan ratus delapan belas"},
    {1000, "seribu"},
    {13000, "tiga belas ribu"},
    {17000000, "tujuh belas juta"},
    {819000000000, "delapan ratus sembilan belas milyar"},
    {16000000000000, "enam belas trilyun"},
    {-6e15L, "minus enam kwadrilyun"},
    {-3e18L, "minus tiga kwintilyun"},
    {0.0123456789L, "nol koma nol satu dua tiga empat lima enam tujuh delapan sembilan"},
};

TEST(Terbilang, EveryWordAtLeastOnce) {
    for (const auto& c : kEveryWord)
        EXPECT_EQ(Terbilang(c.value), c.words) << "value " << static_cast<double>(c.value);
}

// The table above holds every word of the word tables: a case taken out shows here.
TEST(Terbilang, TableOfEveryWordIsComplete) {
    const std::vector<std::string> unit = {"satu", "dua",   "tiga",    "empat",   "lima",
                                           "enam", "tujuh", "delapan", "sembilan"};
    std::vector<std::string> phrase = {"nol",        "sepuluh",    "sebelas", "seratus", "seribu",
                                       "ratus",      "ribu",       "juta",    "milyar",  "trilyun",
                                       "kwadrilyun", "kwintilyun", "minus",   "koma"};
    phrase.insert(phrase.end(), unit.begin(), unit.end());
    for (std::size_t i = 1; i < unit.size(); ++i) {
        phrase.push_back(unit[i] + " belas");
        phrase.push_back(unit[i] + " puluh");
    }
    for (const std::string& p : phrase) {
        bool found = false;
        for (const auto& c : kEveryWord)
            found = found ||
                    (" " + std::string(c.words) + " ").find(" " + p + " ") != std::string::npos;
        EXPECT_TRUE(found) << "no case holds \"" << p << "\"";
    }
}

TEST(Terbilang, SingleSpacedLowerCaseEverywhere) {
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<std::int64_t> dist(0, 999999999999999);
    for (int i = 0; i < 2000; ++i) {
        std::string s = Terbilang(static_cast<long double>(dist(rng)));
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.find("  "), std::string::npos) << s;
        EXPECT_NE(s.front(), ' ') << s;
        EXPECT_NE(s.back(), ' ') << s;
        for (char c : s)
            ASSERT_TRUE((c >= 'a' && c <= 'z') || c == ' ') << s;
    }
}

TEST(FormatGeneral, FifteenSignificantDigits) {
    const std::pair<long double, const char*> cases[] = {
        {1000000, "1000000"},
        {12.5L, "12.5"},
        {static_cast<long double>(1234.05), "1234.05"},
        {0.25L, "0.25"},
        {1e15L, "1E15"},
        {1.5e15L, "1.5E15"},
        {1e-5L, "1E-5"},
        {1.5e-5L, "1.5E-5"},
        {0.0001L, "0.0001"},
        {999999999999999.0L, "999999999999999"},
        {123456789012345.0L, "123456789012345"},
        {999999999999999.9L, "1E15"},
        {static_cast<long double>(0.1 + 0.2), "0.3"},
        {-2500, "-2500"},
        {-999999999999999.0L, "-999999999999999"},
        {-1e15L, "-1E15"},
        {4503599627370497.0L, "4.5035996273705E15"},
        {0, "0"},
        {-0.0L, "0"},
        {1e100L, "1E100"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<long double>::infinity(), "INF"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(FormatGeneral(v), text);
}

TEST(FormatGeneral, DoesNotFollowTheLocale) {
    // A desktop session may run with a locale whose decimal separator is a comma.
    const char* found = nullptr;
    for (const char* name : {"id_ID.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if ((found = std::setlocale(LC_ALL, name)))
            break;
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(FormatGeneral(12.5L), "12.5");
    EXPECT_EQ(StrToFloat("12.5"), 12.5L);
    std::setlocale(LC_ALL, "C");
}

TEST(TitikRibuan, GroupsByThreesFromTheRight) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Nilai Terlalu Besar"},
        {"1234567890123456", "Nilai Terlalu Besar"},
        {"1", "1"},
        {"123", "123"},
        {"1000", "1.000"},
        {"1234", "1.234"},
        {"12345", "12.345"},
        {"123456", "123.456"},
        {"1234567", "1.234.567"},
        {"123456789012345", "123.456.789.012.345"},
        {"999999999999999", "999.999.999.999.999"},
        // Positions only: sign and decimal point are grouped like digits.
        {"-2500", "-2.500"},
        {"1234.5", "123.4.5"},
        // Counted in characters, so a mark never splits one.
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9.\xC3\xA9\xC3\xA9\xC3\xA9"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(TitikRibuan(in), out) << in;
}

TEST(HanyaAngka, KeepsDigitsInOrder) {
    EXPECT_EQ(HanyaAngka("12a3"), "123");
    EXPECT_EQ(HanyaAngka("abc"), "");
    EXPECT_EQ(HanyaAngka(""), "");
    EXPECT_EQ(HanyaAngka("Rp 1.234,-\xD9\xA3"), "1234"); // Arabic-Indic digit is not 0-9
}

TEST(RupiahDigits, WholeRupiahAsPeopleWriteIt) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"2500000", "2500000"},
        {"2.500.000", "2500000"},
        {"Rp 2.500.000,00", "2500000"},
        {"Rp. 2.500.000,00", "2500000"},
        {"rp2500000", "2500000"},
        {"2500000,-", "2500000"},
        {"  1.250.000.000.000 ", "1250000000000"},
        {"0", "0"},
        {"000.000", "0"},
        {"007", "7"},
        {"1.000,5", std::nullopt},
        {"2.500.000,01", std::nullopt},
        {"-2500000", std::nullopt},
        {"2.50.000", std::nullopt},
        {"2500.000.0", std::nullopt},
        {"1.", std::nullopt},
        {".100", std::nullopt},
        {"12a", std::nullopt},
        {"Rp", std::nullopt},
        {"", std::nullopt},
        {"2,500,000", std::nullopt},
        {"1,", std::nullopt},
    };
    for (const auto& [text, digits] : cases)
        EXPECT_EQ(rupiahDigits(text), digits) << text;
}

TEST(NamaBulan, TwelveNamesAndEmptyOutside) {
    const char* names[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                           "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(NamaBulan(m), names[m - 1]);
    for (int m : {0, 13, -1, 1000})
        EXPECT_EQ(NamaBulan(m), "");
}

TEST(TanggalTeks, DayWithoutLeadingZero) {
    EXPECT_EQ(TanggalTeks(2014, 1, 1), "1 Januari 2014");
    EXPECT_EQ(TanggalTeks(2013, 11, 14), "14 November 2013");
    EXPECT_EQ(TanggalTeks(2013, 9, 30), "30 September 2013");
    EXPECT_EQ(TanggalTeks(2013, 8, 5), "5 Agustus 2013");
    EXPECT_EQ(TanggalTeks(2013, 9, 30).size(), 17u); // the longest form fits 25 bytes
}

TEST(NpwpText, GroupsWhileTyping) {
    const char* shown[] = {"",
                           "0",
                           "01",
                           "01 2",
                           "01 23",
                           "01 234",
                           "01 234 5",
                           "01 234 56",
                           "01 234 567",
                           "01 234 567 8",
                           "01 234 567 8-9",
                           "01 234 567 8-90",
                           "01 234 567 8-901",
                           "01 234 567 8-901 2",
                           "01 234 567 8-901 23",
                           "01 234 567 8-901 234"};
    const std::string full = "012345678901234";
    for (std::size_t len = 0; len <= 15; ++len)
        EXPECT_EQ(npwpText(full.substr(0, len)), shown[len]) << len;
    EXPECT_EQ(npwpText("0123456789012345678"), "01 234 567 8-901 234");
    // Characters are copied unchecked, and counted whole.
    EXPECT_EQ(npwpText("ab\xC3\xA9"), "ab \xC3\xA9");
}

TEST(StrToInt, DecimalSigned32Bit) {
    const std::pair<const char*, std::int32_t> good[] = {
        {"0", 0},
        {"2013", 2013},
        {"-5", -5},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()}};
    for (const auto& [text, v] : good)
        EXPECT_EQ(StrToInt(text), v) << text;
    for (const char* bad : {"", "-", "+", "abc", "12a", " 12", "12 ", "2147483648", "-2147483649",
                            "99999999999999999999", "1.0", "0x10", "1e3"})
        EXPECT_THROW(StrToInt(bad), ConvertError) << bad;
}

TEST(StrToInt, MessageNamesTheText) {
    try {
        StrToInt("abc");
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "\"abc\" bukan bilangan bulat yang sah");
    }
}

TEST(StrToFloat, DecimalWithPointAndExponent) {
    const std::pair<const char*, long double> good[] = {
        {"0", 0},         {"1000000", 1000000}, {"1234.05", 1234.05L},
        {"-2500", -2500}, {"+12.5", 12.5L},     {".5", 0.5L},
        {"5.", 5},        {"1e3", 1000},        {"1E-2", 0.01L},
        {"-1.5e+2", -150}};
    for (const auto& [text, v] : good)
        EXPECT_EQ(StrToFloat(text), v) << text;
    for (const char* bad : {"", ".", "-", "1,5", "abc", " 1", "1 ", "1e", "1e+", "e5", "1.2.3",
                            "inf", "nan", "0x10", "1e99999"})
        EXPECT_THROW(StrToFloat(bad), ConvertError) << bad;
    try {
        StrToFloat("12a");
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "\"12a\" bukan angka yang sah");
    }
}

TEST(validUtf8, ReplacesBrokenBytesOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "abc"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"a\xC3", "a\xEF\xBF\xBD"}, // cut character at the end
        {"\xFF"
         "b",
         "\xEF\xBF\xBD"
         "b"},                                                    // never a lead byte
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // surrogate
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(validUtf8(in), out);
}

TEST(DisplayForms, AnyBytesNeverCrashAndStayValidUtf8) {
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> len(0, 40), byte(0, 255);
    for (int i = 0; i < 20000; ++i) {
        std::string in(static_cast<std::size_t>(len(rng)), '\0');
        for (char& c : in)
            c = static_cast<char>(byte(rng));
        const std::string clean = validUtf8(in);
        ASSERT_EQ(validUtf8(clean), clean);
        // Valid input stays valid through the display forms.
        for (const std::string& out : {TitikRibuan(clean), npwpText(clean), HanyaAngka(in)})
            ASSERT_EQ(validUtf8(out), out);
        (void)TitikRibuan(in);
        (void)npwpText(in);
        try {
            (void)Terbilang(StrToFloat(in));
        } catch (const ConvertError&) {
        }
        try {
            (void)StrToInt(in);
        } catch (const ConvertError&) {
        }
    }
}

// ssp-tool with the arguments, in the test's folder.
testutil::ToolRun sspTool(const std::string& args) {
    return testutil::runToolLine(".", args);
}

TEST(SspToolWords, PrintsTheWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"1234.05", "seribu dua ratus tiga puluh empat koma nol lima\n"},
        {"-2500", "minus dua ribu lima ratus\n"},
        {"1000000000000001", "Nilai Terlalu besar\n"},
    };
    for (const auto& [arg, out] : cases) {
        testutil::ToolRun r = sspTool(std::string("terbilang ") + arg);
        EXPECT_EQ(r.status, 0) << arg;
        EXPECT_EQ(r.out, out);
        EXPECT_EQ(r.err, "");
    }
}

TEST(SspToolWords, InvalidValueIsOneSentenceAndAUsageError) {
    // A value the command never takes is a usage error: status 2, the usage line after it.
    for (const char* args : {"terbilang 12a", "terbilang", "terbilang 1 2", "terbilang 1,5"}) {
        testutil::ToolRun r = sspTool(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        ASSERT_FALSE(r.err.empty()) << args;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    EXPECT_EQ(sspTool("terbilang 12a").err,
              "Nilai \"12a\" bukan angka yang sah. Pemakaian: ssp-tool terbilang NILAI; lihat "
              "ssp-tool terbilang --help.\n");
}

} // namespace
