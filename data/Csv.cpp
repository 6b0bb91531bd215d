#include "data/Csv.h"

#include "text/Text.h"

#include <cmath>
#include <utility>

namespace {
// The characters that make a spreadsheet read a cell as a formula (OWASP CSV injection).
constexpr std::string_view FormulaStart = "=+-@\t\r";

bool guarded(std::string_view text) {
    return !text.empty() &&
           (FormulaStart.find(text.front()) != std::string_view::npos ||
            (text.front() == '\'' && text.size() > 1 &&
             (text[1] == '\'' || FormulaStart.find(text[1]) != std::string_view::npos)));
}
} // namespace

std::string csvField(std::string_view text, char separator) {
    if (text.find_first_of("\"\r\n") == std::string_view::npos &&
        text.find(separator) == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string csvLine(const std::vector<std::string>& fields, const CsvStyle& style) {
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0)
            line += style.separator;
        line += csvField(fields[k], style.separator);
    }
    return line + "\r\n";
}

std::string csvNumber(double value, const CsvStyle& style) {
    if (!std::isfinite(value))
        return {};
    std::string text = FormatGeneral(value);
    if (style.decimalComma) {
        for (char& c : text)
            c = c == '.' ? ',' : c;
    } else if (const auto dot = text.find('.'); dot != std::string::npos &&
                                                text.size() - dot - 1 == 3 &&
                                                text.find('E') == std::string::npos) {
        // "1.125" would read as the grouped 1125 where amounts are written the Indonesian
        // way; "1.1250" reads as 1.125 everywhere.
        text += '0';
    }
    return text;
}

std::string csvText(std::string_view text) {
    return guarded(text) ? "'" + std::string(text) : std::string(text);
}

std::string csvUnguarded(std::string_view text) {
    if (text.size() > 1 && text.front() == '\'' && guarded(text.substr(1)))
        return std::string(text.substr(1));
    return std::string(text);
}

char csvSeparator(std::string_view text) {
    const auto comma = text.find(','), semicolon = text.find(';');
    const auto lineEnd = text.find('\n');
    return semicolon < comma && semicolon < lineEnd ? ';' : ',';
}

CsvReader::CsvReader(Source read, std::size_t maxRecordBytes)
    : read_(std::move(read)), maxRecordBytes_(maxRecordBytes) {}

bool CsvReader::next(std::string& text, int& line) {
    text.clear();
    bool quoted = false;
    line = line_;
    for (;;) {
        if (at_ == buffer_.size() && !fill())
            return !text.empty();
        const char c = buffer_[at_++];
        if (c == '\n') {
            ++line_;
            if (!quoted) {
                if (!text.empty() && text.back() == '\r')
                    text.pop_back();
                return true;
            }
        }
        if (c == '"')
            quoted = !quoted; // "" inside a quoted field toggles twice
        if (text.size() == maxRecordBytes_) {
            tooLong_ = true;
            return false;
        }
        text += c;
    }
}

bool CsvReader::fill() {
    buffer_.resize(64 * 1024);
    std::size_t got = read_(buffer_.data(), buffer_.size());
    at_ = 0;
    if (first_) {
        // A source that hands over a few bytes at a time may split the byte-order mark.
        while (got > 0 && got < ByteOrderMark.size()) {
            const std::size_t more = read_(buffer_.data() + got, buffer_.size() - got);
            if (more == 0)
                break;
            got += more;
        }
        first_ = false;
        if (std::string_view(buffer_.data(), got).starts_with(ByteOrderMark)) {
            at_ = ByteOrderMark.size();
            if (at_ == got)
                return fill(); // the mark was all of this piece
        }
    }
    buffer_.resize(got);
    return at_ < buffer_.size();
}

void csvCells(std::string_view record, char separator, std::vector<std::string>& cells) {
    std::size_t n = 0;
    auto cell = [&]() -> std::string& {
        if (n == cells.size())
            cells.emplace_back();
        return cells[n];
    };
    cell().clear();
    bool quoted = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (quoted) {
            if (c == '"' && i + 1 < record.size() && record[i + 1] == '"') {
                cell() += '"';
                ++i;
            } else if (c == '"')
                quoted = false;
            else
                cell() += c;
        } else if (c == '"')
            quoted = true;
        else if (c == separator) {
            ++n;
            cell().clear();
        } else if (c != '\r')
            cell() += c;
    }
    cells.resize(n + 1);
}

std::vector<std::pair<int, std::vector<std::string>>> readCsv(std::string_view text,
                                                              char separator) {
    CsvReader reader([text](char* buffer, std::size_t count) mutable {
        const std::size_t n = text.copy(buffer, count);
        text.remove_prefix(n);
        return n;
    });
    std::vector<std::pair<int, std::vector<std::string>>> rows;
    std::string record;
    std::vector<std::string> cells;
    int line = 0;
    while (reader.next(record, line))
        if (!record.empty()) {
            csvCells(record, separator, cells);
            rows.emplace_back(line, cells);
        }
    return rows;
}
