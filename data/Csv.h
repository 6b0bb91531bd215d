#pragma once
// CSV as the exports write it and import reads it (RFC 4180), in two forms: the plain one
// (",", "." as decimal mark) and the one a spreadsheet set to Indonesian expects (";", ","
// as decimal mark, a UTF-8 byte-order mark so that it reads the text as UTF-8).
#include <cstddef>
#include <functional>
#include <limits>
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
// A CSV read record by record from a source through one buffer that is reused, so that a huge
// file never sits in memory whole. A record ends at a line break outside quotes (RFC 4180: a
// quoted field may hold separators, doubled quotes and line breaks). A leading byte-order mark
// is skipped.
class CsvReader {
public:
    // Reads up to `count` bytes into `buffer`; 0 at the end. What it throws goes to the caller.
    using Source = std::function<std::size_t(char* buffer, std::size_t count)>;
    explicit CsvReader(Source read,
                       std::size_t maxRecordBytes = std::numeric_limits<std::size_t>::max());

    // The next record's text without its line break (LF or CRLF), and the line it starts on;
    // false at the end. A record longer than maxRecordBytes sets tooLong() and ends the
    // reading.
    bool next(std::string& text, int& line);
    bool tooLong() const { return tooLong_; }

private:
    bool fill();

    Source read_;
    std::size_t maxRecordBytes_;
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    int line_ = 1;
    bool first_ = true, tooLong_ = false;
};

// The cells of one record's text (as CsvReader::next gives it), into `cells`, whose strings are
// reused from record to record: a quoted cell may hold the separator, doubled quotes and line
// breaks; a CR outside quotes is dropped.
void csvCells(std::string_view record, char separator, std::vector<std::string>& cells);

// The records of a CSV held whole, each with the line it starts on, read by CsvReader and
// csvCells. Blank lines are skipped.
std::vector<std::pair<int, std::vector<std::string>>> readCsv(std::string_view text,
                                                              char separator);
