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
#include <tuple>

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
    row.assessmentNo = validUtf8(r.No_Ketetapan.str());
    row.column = {std::to_string(r.NoSSP),     std::to_string(r.Tahun),
                  validUtf8(r.Tanggal.str()),  GroupedAmount(r.Nilai),
                  validUtf8(r.KodeAkun.str()), validUtf8(r.KodeSetor.str()),
                  validUtf8(r.Uraian1.str()),  validUtf8(r.Uraian2.str()),
                  validUtf8(r.Uraian3.str()),  validUtf8(r.TTD.str())};
    return row;
}

// A code filter as the heading names it: "Semua" for every code, otherwise the code.
std::string filterName(std::string_view filter) {
    return upperAscii(filter) == "SEMUA" ? std::string(AllCodes) : validUtf8(filter);
}

template <typename Matcher>
ReportResult compute(const std::vector<TSSP>& entries, std::string_view account,
                     std::string_view deposit, Matcher matches) {
    ReportResult result;
    result.heading.accountCode = filterName(account);
    result.heading.depositCode = filterName(deposit);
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

} // namespace

void appendGroupedAmount(std::string& out, double amount) {
    // Not finite (NaN or infinite amounts from a damaged file, or a sum that overflowed), or so
    // large that the general format writes it with an exponent: there are no digits to group.
    constexpr const char* tooLarge = "Nilai Terlalu Besar";
    if (!std::isfinite(amount)) {
        out += tooLarge;
        return;
    }
    std::string text; // up to 15 characters, the common case, without an allocation
    appendFormatGeneral(text, amount);
    if (std::fabs(amount) >= 1 && text.find('E') != std::string::npos)
        out += tooLarge;
    else
        appendTitikRibuan(out, text);
}

std::string GroupedAmount(double amount) {
    std::string out;
    appendGroupedAmount(out, amount);
    return out;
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
    ReportResult result = compute(entries, account, deposit, [&](const TSSP& r) {
        return *firstYear <= r.Tahun && r.Tahun <= *lastYear;
    });
    result.heading.period = "Tahun " + std::to_string(*firstYear) +
                            (*firstYear == *lastYear ? "" : " s/d " + std::to_string(*lastYear));
    return result;
}

ReportResult monthlyTotal(const std::vector<TSSP>& entries, std::string_view month,
                          std::string_view year, std::string_view account,
                          std::string_view deposit) {
    const auto monthNo = whole(month);
    const auto yearNo = whole(year);
    // The month indexes the twelve flags, so a number outside 1..12 is refused like text.
    if (!monthNo || !yearNo || *monthNo < 1 || *monthNo > 12)
        throw ReportError(MsgWrongMonth);
    ReportResult result = compute(entries, account, deposit, [&](const TSSP& r) {
        return r.Tahun == *yearNo && r.Bulan[*monthNo - 1] == 1;
    });
    result.heading.period = NamaBulan(*monthNo) + " " + std::to_string(*yearNo);
    return result;
}

namespace {
// The report with the file's taxpayer named in its heading.
ReportResult withTaxpayer(SSPFile& file, ReportResult result) {
    if (const auto taxpayer = file.findTaxpayer()) {
        result.heading.taxpayerName = validUtf8(taxpayer->NamaWP.str());
        result.heading.npwp = validUtf8(npwpWritten(taxpayer->NPWP.str()));
    }
    return result;
}
} // namespace

ReportChoices reportChoices(SSPFile& file) {
    return reportChoices(file.entriesInFileOrder());
}

ReportResult yearlyTotal(SSPFile& file, std::string_view from, std::string_view until,
                         std::string_view account, std::string_view deposit) {
    // Check the input before touching the file, so a wrong year never depends on the file.
    yearlyTotal(std::vector<TSSP>{}, from, until, account, deposit);
    return withTaxpayer(file,
                        yearlyTotal(file.entriesInFileOrder(), from, until, account, deposit));
}

ReportResult monthlyTotal(SSPFile& file, std::string_view month, std::string_view year,
                          std::string_view account, std::string_view deposit) {
    monthlyTotal(std::vector<TSSP>{}, month, year, account, deposit);
    return withTaxpayer(file,
                        monthlyTotal(file.entriesInFileOrder(), month, year, account, deposit));
}

std::string markedMonths(const std::array<std::uint8_t, 12>& month) {
    std::string out;
    for (std::size_t m = 0; m < 12; ++m) {
        if (month[m] != 1)
            continue;
        if (!out.empty())
            out += ", ";
        out += MonthAbbreviations[m];
    }
    return out;
}

std::string reportCsv(const ReportResult& result, const CsvStyle& style) {
    std::string out = style.byteOrderMark ? std::string(ByteOrderMark) : std::string();
    std::vector<std::string> titles(ReportColumnTitles.begin(), ReportColumnTitles.end());
    titles.insert(titles.end(), {MonthsColumnTitle, AssessmentColumnTitle});
    out += csvLine(titles, style);
    for (const ReportRow& b : result.lines) {
        std::vector<std::string> column(b.column.begin(), b.column.end());
        // No (0), Tahun (1) and the amount (3) are numbers; every other column is text.
        for (std::size_t c = 2; c < column.size(); ++c)
            if (c != 3)
                column[c] = csvText(column[c]);
        const std::string amount = csvNumber(b.amount, style);
        column[3] = amount.empty() ? b.column[3] : amount;
        column.push_back(csvText(markedMonths(b.month)));
        column.push_back(csvText(b.assessmentNo));
        out += csvLine(column, style);
    }
    std::vector<std::string> total(titles.size());
    total[0] = "Total";
    total[3] = csvNumber(result.total, style);
    if (total[3].empty())
        total[3] = result.totalText;
    out += csvLine(total, style);
    return out;
}

void writeReportCsv(const ReportResult& result, const std::string& fileName,
                    const CsvStyle& style) {
    // Written beside the target and renamed over it: a failed export keeps an older file whole.
    const std::string csv = reportCsv(result, style);
    fileio::replaceContents(fileName, std::vector<unsigned char>(csv.begin(), csv.end()));
}

bool MatrixRow::missing(std::size_t m) const {
    if (!month[m].empty())
        return false;
    return std::any_of(month.begin(), month.end(), [](const MatrixCell& c) { return !c.empty(); });
}

namespace {
void count(MatrixCell& cell, double amount) {
    cell.amount += amount;
    ++cell.entries;
}
} // namespace

MonthlyMatrix monthlyMatrix(const std::vector<TSSP>& entries, std::string_view year) {
    const auto y = whole(year);
    if (!y)
        throw ReportError(MsgWrongYear);
    MonthlyMatrix out;
    out.year = *y;
    // Rows found in file order, sorted once at the end: a file has few distinct code pairs.
    std::vector<MatrixRow> rows;
    for (const TSSP& r : entries) {
        if (r.Jenis != kind::Entry || r.Tahun != *y)
            continue;
        const std::string account = r.KodeAkun.str();
        const std::string deposit = r.KodeSetor.str();
        auto row = std::find_if(rows.begin(), rows.end(), [&](const MatrixRow& m) {
            return m.accountCode == account && m.depositCode == deposit;
        });
        if (row == rows.end()) {
            rows.push_back(MatrixRow{});
            row = rows.end() - 1;
            row->accountCode = account;
            row->depositCode = deposit;
        }
        bool marked = false;
        for (std::size_t m = 0; m < 12; ++m)
            if (r.Bulan[m] == 1) {
                marked = true;
                count(row->month[m], r.Nilai);
                count(out.total.month[m], r.Nilai);
            }
        if (!marked) {
            count(row->noMonth, r.Nilai);
            count(out.total.noMonth, r.Nilai);
        }
        count(row->year, r.Nilai);
        count(out.total.year, r.Nilai);
    }
    std::sort(rows.begin(), rows.end(), [](const MatrixRow& a, const MatrixRow& b) {
        return std::tie(a.accountCode, a.depositCode) < std::tie(b.accountCode, b.depositCode);
    });
    out.rows = std::move(rows);
    return out;
}

MonthlyMatrix monthlyMatrix(SSPFile& file, std::string_view year) {
    monthlyMatrix(std::vector<TSSP>{}, year); // a wrong year never depends on the file
    return monthlyMatrix(file.entriesInFileOrder(), year);
}

std::string matrixCellText(const MatrixCell& cell, bool isTotal) {
    if (cell.empty() && !isTotal)
        return {};
    return GroupedAmount(cell.amount);
}

std::vector<std::string> matrixColumnTitles() {
    std::vector<std::string> titles = {MatrixAccountTitle, MatrixDepositTitle};
    titles.insert(titles.end(), MatrixMonthTitles.begin(), MatrixMonthTitles.end());
    titles.push_back(MatrixNoMonthTitle);
    titles.push_back(MatrixYearTitle);
    return titles;
}

std::string matrixCsv(const MonthlyMatrix& matrix, const CsvStyle& style) {
    std::string out = style.byteOrderMark ? std::string(ByteOrderMark) : std::string();
    out += csvLine(matrixColumnTitles(), style);
    auto amounts = [&style](std::vector<std::string>& fields, const MatrixRow& row, bool isTotal) {
        auto cell = [&](const MatrixCell& c) {
            if (c.empty() && !isTotal)
                fields.emplace_back();
            else {
                const std::string number = csvNumber(c.amount, style);
                fields.push_back(number.empty() ? FormatGeneral(c.amount) : number);
            }
        };
        for (const MatrixCell& c : row.month)
            cell(c);
        cell(row.noMonth);
        cell(row.year);
    };
    for (const MatrixRow& row : matrix.rows) {
        std::vector<std::string> fields = {csvText(validUtf8(row.accountCode)),
                                           csvText(validUtf8(row.depositCode))};
        amounts(fields, row, false);
        out += csvLine(fields, style);
    }
    std::vector<std::string> total = {MatrixTotalTitle, ""};
    amounts(total, matrix.total, true);
    out += csvLine(total, style);
    out += "\r\n";
    out += csvLine({MatrixMonthRule}, style);
    out += csvLine({MatrixYearRule}, style);
    return out;
}

void writeMatrixCsv(const MonthlyMatrix& matrix, const std::string& fileName,
                    const CsvStyle& style) {
    const std::string csv = matrixCsv(matrix, style);
    fileio::replaceContents(fileName, std::vector<unsigned char>(csv.begin(), csv.end()));
}
