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

ReportRow lines(const TSSP& r) {
    ReportRow b;
    b.amount = r.Nilai;
    std::copy(std::begin(r.Bulan), std::end(r.Bulan), b.month.begin());
    b.assessmentNo = validUtf8(r.No_Ketetapan.str());
    b.column = {std::to_string(r.NoSSP),     std::to_string(r.Tahun),
                validUtf8(r.Tanggal.str()),  GroupedAmount(r.Nilai),
                validUtf8(r.KodeAkun.str()), validUtf8(r.KodeSetor.str()),
                validUtf8(r.Uraian1.str()),  validUtf8(r.Uraian2.str()),
                validUtf8(r.Uraian3.str()),  validUtf8(r.TTD.str())};
    return b;
}

// A code filter as the heading names it: "Semua" for every code, otherwise the code.
std::string filterName(std::string_view filter) {
    return upperAscii(filter) == "SEMUA" ? std::string(AllCodes) : validUtf8(filter);
}

template <typename Matcher>
ReportResult compute(const std::vector<TSSP>& entries, std::string_view account,
                     std::string_view deposit, Matcher matches) {
    ReportResult h;
    h.heading.accountCode = filterName(account);
    h.heading.depositCode = filterName(deposit);
    for (const TSSP& r : entries) {
        if (r.Jenis != kind::Entry || !matches(r) || !passesFilter(account, r.KodeAkun.str()) ||
            !passesFilter(deposit, r.KodeSetor.str()))
            continue;
        h.lines.push_back(lines(r));
        h.total += r.Nilai;
    }
    h.totalText = GroupedAmount(h.total);
    return h;
}

void addUnique(std::vector<std::string>& list, std::string value, std::size_t from) {
    for (std::size_t i = from; i < list.size(); ++i)
        if (list[i] == value)
            return;
    list.push_back(std::move(value));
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
    ReportChoices p;
    p.accountCode.push_back(AllCodes);
    p.depositCode.push_back(AllCodes);
    std::vector<std::int32_t> year;
    for (const TSSP& r : entries) {
        if (r.Jenis != kind::Entry)
            continue;
        bool fresh = true;
        for (std::int32_t t : year)
            fresh = fresh && t != r.Tahun;
        if (fresh) {
            year.push_back(r.Tahun);
            p.year.push_back(std::to_string(r.Tahun));
        }
        // Codes are compared as stored bytes, after the leading "Semua" item.
        addUnique(p.accountCode, r.KodeAkun.str(), 1);
        addUnique(p.depositCode, r.KodeSetor.str(), 1);
    }
    return p;
}

ReportResult yearlyTotal(const std::vector<TSSP>& entries, std::string_view from,
                         std::string_view until, std::string_view account,
                         std::string_view deposit) {
    const auto start = whole(from);
    const auto suffix = whole(until);
    if (!start || !suffix)
        throw ReportError(MsgWrongYear);
    if (*start > *suffix)
        throw ReportError(MsgYearsReversed);
    ReportResult h = compute(entries, account, deposit, [&](const TSSP& r) {
        return *start <= r.Tahun && r.Tahun <= *suffix;
    });
    h.heading.period = "Tahun " + std::to_string(*start) +
                       (*start == *suffix ? "" : " s/d " + std::to_string(*suffix));
    return h;
}

ReportResult monthlyTotal(const std::vector<TSSP>& entries, std::string_view month,
                          std::string_view year, std::string_view account,
                          std::string_view deposit) {
    const auto b = whole(month);
    const auto t = whole(year);
    // The month indexes the twelve flags, so a number outside 1..12 is refused like text.
    if (!b || !t || *b < 1 || *b > 12)
        throw ReportError(MsgWrongMonth);
    ReportResult h = compute(entries, account, deposit,
                             [&](const TSSP& r) { return r.Tahun == *t && r.Bulan[*b - 1] == 1; });
    h.heading.period = NamaBulan(*b) + " " + std::to_string(*t);
    return h;
}

namespace {
// The report with the file's taxpayer named in its heading.
ReportResult withTaxpayer(SSPFile& file, ReportResult result) {
    if (const auto taxpayer = file.findTaxpayer()) {
        result.heading.taxpayerName = validUtf8(taxpayer->NamaWP.str());
        result.heading.npwp = npwpWritten(taxpayer->NPWP.str());
    }
    return result;
}
} // namespace

std::string npwpWritten(std::string_view npwp) {
    if (npwp.size() != 15 || npwp.find_first_not_of("0123456789") != std::string_view::npos)
        return validUtf8(npwp);
    const std::string d(npwp);
    return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "." + d.substr(8, 1) +
           "-" + d.substr(9, 3) + "." + d.substr(12, 3);
}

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
