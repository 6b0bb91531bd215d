#pragma once
// CSV as the exports write it and import reads it (RFC 4180), in two forms: the plain one
// (",", "." as decimal mark) and the one a spreadsheet set to Indonesian expects (";", ","
// as decimal mark, a UTF-8 byte-order mark so that it reads the text as UTF-8).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct CsvStyle {
    char separator = ',';
    bool decimalComma = false;
    bool byteOrderMark = false;
};
inline constexpr CsvStyle PlainCsv{};
inline constexpr CsvStyle IndonesianCsv{';', true, true};

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// One field: quoted when it holds the separator, a quote or a line break; quotes doubled.
std::string csvField(std::string_view text, char separator);
// One record: the fields quoted as needed, joined by the separator, ended by CRLF.
std::string csvLine(const std::vector<std::string>& fields, const CsvStyle& style);
// A number in the general format (plain digits for whole amounts), with the style's decimal
// mark; three decimals after a point get a fourth, a zero, so that they never read as a
// thousands group. Empty for a value that is not finite.
std::string csvNumber(double value, const CsvStyle& style);

// A text field with a leading apostrophe when a spreadsheet would take it for a formula (it
// starts with "=", "+", "-", "@", TAB or CR), and when it starts with an apostrophe followed
// by one of those or by another apostrophe, so that csvUnguarded gives every text back.
std::string csvText(std::string_view text);
// The text csvText was given: one leading apostrophe removed when the character after it is
// one csvText guards.
std::string csvUnguarded(std::string_view text);

// The separator of a CSV: ";" when the first line has a semicolon before any comma,
// otherwise ",".
char csvSeparator(std::string_view text);
// The records of a CSV, each with the line it starts on; quoted fields may hold separators,
// doubled quotes and line breaks. A leading byte-order mark and blank lines are skipped.
std::vector<std::pair<int, std::vector<std::string>>> readCsv(std::string_view text,
                                                              char separator);
