// Yearly and monthly payment totals over the SSP entries of a data file.
#include "data/Report.h"

#include "data/FileIO.h"
#include "data/SSPFile.h"
#include "text/Characters.h"
#include "text/Text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace {

// Whole number of a choice text, or nothing when it is not one.
std::optional<std::int32_t> whole(std::string_view text) {
    try {
        return StrToInt(text);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

// One row of the result: the entry's columns as texts, its amount and its month marks.
ReportRow reportRow(const TSSP& r) {
    ReportRow row;
    row.amount = r.Nilai;
    std::copy(std::begin(r.Bulan), std::end(r.Bulan), row.month.begin());
    row.column = {std::to_string(r.NoSSP),     std::to_string(r.Tahun),
                  validUtf8(r.Tanggal.str()),  GroupedAmount(r.Nilai),
                  validUtf8(r.KodeAkun.str()), validUtf8(r.KodeSetor.str()),
                  validUtf8(r.Uraian1.str()),  validUtf8(r.Uraian2.str()),
                  validUtf8(r.Uraian3.str()),  validUtf8(r.TTD.str())};
    return row;
}

template <typename Matcher>
ReportResult compute(const std::vector<TSSP>& entries, std::string_view account,
                     std::string_view deposit, Matcher matches) {
    ReportResult result;
    for (const TSSP& r : entries) {
        if (r.Jenis != kind::Entry || !matches(r) || !passesFilter(account, r.KodeAkun.str()) ||
            !passesFilter(deposit, r.KodeSetor.str()))
            continue;
        result.lines.push_back(reportRow(r));
        result.total += r.Nilai;
    }
    result.totalText = GroupedAmount(result.total);
    return result;
}

void addUnique(std::vector<std::string>& list, std::string value, std::size_t from) {
    for (std::size_t i = from; i < list.size(); ++i)
        if (list[i] == value)
            return;
    list.push_back(std::move(value));
}

// One CSV field: quoted when it holds a comma, a quote or a line break; quotes doubled.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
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

template <typename Fields> void csvRow(std::string& out, const Fields& fields) {
    bool first = true;
    for (const auto& f : fields) {
        if (!first)
            out += ',';
        first = false;
        out += csvField(f);
    }
    out += "\r\n";
}

} // namespace

std::string GroupedAmount(double amount) {
    // Not finite (NaN or infinite amounts from a damaged file, or a sum that overflowed), or so
    // large that the general format writes it with an exponent: there are no digits to group.
    if (!std::isfinite(amount))
        return "Nilai Terlalu Besar";
    const std::string text = FormatGeneral(amount);
    if (std::fabs(amount) >= 1 && text.find('E') != std::string::npos)
        return "Nilai Terlalu Besar";
    return TitikRibuan(text);
}

bool passesFilter(std::string_view filter, std::string_view code) {
    const std::string f = upperAscii(filter);
    return f == "SEMUA" || f == code;
}

ReportChoices reportChoices(const std::vector<TSSP>& entries) {
    ReportChoices choices;
    choices.accountCode.push_back(AllCodes);
    choices.depositCode.push_back(AllCodes);
    std::vector<std::int32_t> year;
    for (const TSSP& r : entries) {
        if (r.Jenis != kind::Entry)
            continue;
        bool fresh = true;
        for (std::int32_t seen : year)
            fresh = fresh && seen != r.Tahun;
        if (fresh) {
            year.push_back(r.Tahun);
            choices.year.push_back(std::to_string(r.Tahun));
        }
        // Codes are compared as stored bytes, after the leading "Semua" item.
        addUnique(choices.accountCode, r.KodeAkun.str(), 1);
        addUnique(choices.depositCode, r.KodeSetor.str(), 1);
    }
    return choices;
}

ReportResult yearlyTotal(const std::vector<TSSP>& entries, std::string_view from,
                         std::string_view until, std::string_view account,
                         std::string_view deposit) {
    const auto firstYear = whole(from);
    const auto lastYear = whole(until);
    if (!firstYear || !lastYear)
        throw ReportError(MsgWrongYear);
    if (*firstYear > *lastYear)
        throw ReportError(MsgYearsReversed);
    return compute(entries, account, deposit,
                   [&](const TSSP& r) { return *firstYear <= r.Tahun && r.Tahun <= *lastYear; });
}

ReportResult monthlyTotal(const std::vector<TSSP>& entries, std::string_view month,
                          std::string_view year, std::string_view account,
                          std::string_view deposit) {
    const auto monthNo = whole(month);
    const auto yearNo = whole(year);
    // The month indexes the twelve flags, so a number outside 1..12 is refused like text.
    if (!monthNo || !yearNo || *monthNo < 1 || *monthNo > 12)
        throw ReportError(MsgWrongMonth);
    return compute(entries, account, deposit,
                   [&](const TSSP& r) { return r.Tahun == *yearNo && r.Bulan[*monthNo - 1] == 1; });
}

ReportChoices reportChoices(SSPFile& file) {
    return reportChoices(file.entriesInFileOrder());
}

ReportResult yearlyTotal(SSPFile& file, std::string_view from, std::string_view until,
                         std::string_view account, std::string_view deposit) {
    // Check the input before touching the file, so a wrong year never depends on the file.
    yearlyTotal(std::vector<TSSP>{}, from, until, account, deposit);
    return yearlyTotal(file.entriesInFileOrder(), from, until, account, deposit);
}

ReportResult monthlyTotal(SSPFile& file, std::string_view month, std::string_view year,
                          std::string_view account, std::string_view deposit) {
    monthlyTotal(std::vector<TSSP>{}, month, year, account, deposit);
    return monthlyTotal(file.entriesInFileOrder(), month, year, account, deposit);
}

std::string csvText(std::string_view text) {
    // A spreadsheet runs a cell starting with one of these as a formula (OWASP CSV injection).
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        return "'" + std::string(text);
    return std::string(text);
}

std::string reportCsv(const ReportResult& result) {
    std::string out;
    csvRow(out, ReportColumnTitles);
    for (const ReportRow& row : result.lines) {
        std::array<std::string, 10> column = row.column;
        // No (0), Tahun (1) and the amount (3) are numbers; every other column is text.
        for (std::size_t c = 2; c < column.size(); ++c)
            if (c != 3)
                column[c] = csvText(column[c]);
        column[3] = FormatGeneral(row.amount);
        csvRow(out, column);
    }
    return out;
}

void writeReportCsv(const ReportResult& result, const std::string& fileName) {
    // Written beside the target and renamed over it: a failed export keeps an older file whole.
    const std::string csv = reportCsv(result);
    fileio::replaceContents(fileName, std::vector<unsigned char>(csv.begin(), csv.end()));
}
