#pragma once
// Amount in words and the display forms of amounts, dates and the NPWP.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Amount in lower-case Indonesian words; "Nilai Terlalu besar" above 10^15 or when the value
// cannot be spelled.
std::string Terbilang(long double value);
// Digits grouped by threes with "."; "Nilai Terlalu Besar" for empty text or more than 15.
// Positions are counted in UTF-8 characters, so a mark never splits one.
std::string TitikRibuan(std::string_view text);
// The same, added to the end of `out`.
void appendTitikRibuan(std::string& out, std::string_view text);
// Only the characters '0' to '9', in order.
std::string HanyaAngka(std::string_view text);
// The whole-rupiah value of an amount as people write it: plain digits ("2500000"), grouped
// by "." ("2.500.000"), with an optional "Rp" in front ("Rp 2.500.000") and an optional decimal
// part after "," that is zero ("2.500.000,00", "2500000,-"). The result is the digits without
// leading zeros ("0" for zero); nothing for any other text (a sign, a non-zero decimal part,
// misplaced dots, letters). The caller applies its own limit on the number of digits.
std::optional<std::string> rupiahDigits(std::string_view text);
// "Januari" .. "Desember"; empty outside 1..12.
std::string NamaBulan(int month);
// "14 November 2013".
std::string TanggalTeks(int year, int month, int day);
// NPWP display form while typing: 01 234 567 8-901 234 (at most the first 15 characters).
std::string npwpText(std::string_view text);
// The NPWP the save command and the print commands accept: exactly 15 characters, counted by
// utf8Length (a byte that starts no well-formed character is one character, as the window
// shows it as one replacement character). The same stored bytes give the same answer in the
// window and in ssp-tool.
bool npwpLengthRight(std::string_view npwp);
// General number format with 15 significant digits (1000000, 12.5, 1E15, 1E-5).
std::string FormatGeneral(long double value);
// The same, added to the end of `out`.
void appendFormatGeneral(std::string& out, long double value);

// A text that is not a number, as the standard conversions report it.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// Decimal whole number (optional sign, surrounding blanks not allowed) as signed 32-bit;
// nothing when the text is not one or is out of range.
std::optional<std::int32_t> wholeNumber(std::string_view text);
// The same, throwing ConvertError when the text is not a whole number.
std::int32_t StrToInt(std::string_view text);
// Decimal number with "." as separator, optional sign and exponent, no surrounding blanks, no
// "inf" or "nan"; a value out of range is refused too. Independent of the C locale.
long double StrToFloat(std::string_view text);

// The text with every byte that does not belong to a well-formed UTF-8 character replaced by
// U+FFFD, so that it can be shown or written out as valid UTF-8.
std::string validUtf8(std::string_view text);
// The same, added to the end of `out`.
void appendValidUtf8(std::string& out, std::string_view text);
// NPWP in its written form, 01.234.567.8-901.234, for a text of exactly 15 ASCII digits; any
// other text comes back unchanged.
std::string npwpWritten(std::string_view text);
