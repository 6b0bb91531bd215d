#include "data/Csv.h"

#include "text/Text.h"

#include <cmath>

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

std::vector<std::pair<int, std::vector<std::string>>> readCsv(std::string_view text,
                                                              char separator) {
    std::vector<std::pair<int, std::vector<std::string>>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false, anything = false;
    int line = 1, rowLine = 1;
    auto endCell = [&] {
        row.push_back(cell);
        cell.clear();
    };
    auto endRow = [&] {
        endCell();
        if (anything)
            rows.emplace_back(rowLine, row);
        row.clear();
        anything = false;
    };
    std::size_t i = text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"')
                quoted = false;
            else {
                line += c == '\n';
                cell += c;
            }
            continue;
        }
        if (!anything)
            rowLine = line;
        if (c == '"') {
            quoted = anything = true;
        } else if (c == separator) {
            anything = true;
            endCell();
        } else if (c == '\n') {
            endRow();
            ++line;
        } else if (c != '\r') {
            anything = true;
            cell += c;
        }
    }
    endRow();
    return rows;
}
