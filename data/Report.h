#pragma once
// Yearly and monthly payment totals over the SSP entries of a data file, as the report window
// shows them and ssp-tool prints them. Reads only; never writes the data file.
#include "data/Csv.h"
#include "data/Records.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class SSPFile;

// The word that, in any letter case, makes a code filter match every code.
inline constexpr const char* AllCodes = "Semua";

// Messages for input the totals cannot use.
inline constexpr const char* MsgWrongYear = "Data Tahun Salah, isikan sesuai daftar";
inline constexpr const char* MsgYearsReversed = "Tahun awal lebih besar dari tahun akhir";
inline constexpr const char* MsgWrongMonth = "Data Tahun atau bulan Salah, isikan sesuai daftar";

// Input a total cannot use; what() is the message the window shows as it is.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The choice lists of the report window, each in order of first appearance in the file.
struct ReportChoices {
    std::vector<std::string> year;        // distinct Tahun as decimal text (year 0 included)
    std::vector<std::string> accountCode; // "Semua", then distinct KodeAkun (an empty code too)
    std::vector<std::string> depositCode; // "Semua", then distinct KodeSetor
};

// Titles of the exports' columns after the ten of the list.
inline constexpr const char* MonthsColumnTitle = "Masa Pajak";
inline constexpr const char* AssessmentColumnTitle = "Nomor Ketetapan";

// The months as the report's exports abbreviate them, January first.
inline constexpr std::array<const char*, 12> MonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "Mei", "Jun", "Jul", "Ags", "Sep", "Okt", "Nov", "Des"};

// The marked months of an entry as text, e.g. "Jan, Feb, Des" (a flag counts only when it is
// exactly 1); empty when none is marked.
std::string markedMonths(const std::array<std::uint8_t, 12>& month);

// Column titles of the report list, in column order.
inline constexpr std::array<const char*, 10> ReportColumnTitles = {
    "No",     "Tahun",   "Tanggal", "Nilai", "Kode Akun Pajak", "Kode Jenis Setoran",
    "Uraian", "Uraian2", "Uraian3", "TTD"};

// One counted entry: the list's ten columns as shown (stored texts made valid UTF-8, the
// amount grouped), plus the amount itself and the month flags for exports.
struct ReportRow {
    std::array<std::string, 10> column;
    double amount = 0;
    std::array<std::uint8_t, 12> month{}; // the stored flags, January first
    std::string assessmentNo;             // No_Ketetapan as valid UTF-8
};

// What a report covers, for the title block of its spreadsheet. Texts are valid UTF-8.
struct ReportHeading {
    std::string taxpayerName; // NamaWP of the file's taxpayer record; empty without one
    std::string npwp;         // its NPWP in the written form (npwpWritten)
    std::string period;       // "Tahun 2012 s/d 2013", "Tahun 2013" or "Maret 2013"
    std::string accountCode;  // the account-code filter: "Semua" or the code
    std::string depositCode;  // the deposit-type filter: "Semua" or the code
};

struct ReportResult {
    std::vector<ReportRow> lines; // counted entries in file order
    double total = 0;             // sum of their Nilai
    std::string totalText;        // total in the grouped amount form
    ReportHeading heading;
};

// Amount in the grouped form: the general number format, grouped by threes; "Nilai Terlalu
// Besar" when that text is longer than 15 characters, and for an amount that is not finite or
// so large that the general format writes it with an exponent (from about 10^15 on).
std::string GroupedAmount(double amount);
// The same, added to the end of `out`.
void appendGroupedAmount(std::string& out, double amount);

// Choice lists from the kind-3 records, read in file order.
ReportChoices reportChoices(const std::vector<TSSP>& entries);

// Whether a stored code passes a filter text: the text upper-cased (ASCII letters) equals
// "SEMUA" or equals the stored code exactly. An empty filter matches only an empty code.
bool passesFilter(std::string_view filter, std::string_view code);

// Yearly total: entries with `from` <= Tahun <= `until` passing both filters. The year texts are
// converted as whole numbers. Throws ReportError with MsgWrongYear or MsgYearsReversed.
ReportResult yearlyTotal(const std::vector<TSSP>& entries, std::string_view from,
                         std::string_view until, std::string_view account,
                         std::string_view deposit);

// Monthly total: entries of that Tahun whose flag for that month is exactly 1, passing both
// filters; each counts with its whole Nilai. A month text that is not a whole number from 1 to
// 12, or a year text that is not a whole number, throws ReportError with MsgWrongMonth.
ReportResult monthlyTotal(const std::vector<TSSP>& entries, std::string_view month,
                          std::string_view year, std::string_view account,
                          std::string_view deposit);

// The same over the open data file's kind-3 records, read afresh in file order, the totals
// with the taxpayer of the file in their heading. File errors propagate as FileError.
ReportChoices reportChoices(SSPFile& file);
ReportResult yearlyTotal(SSPFile& file, std::string_view from, std::string_view until,
                         std::string_view account, std::string_view deposit);
ReportResult monthlyTotal(SSPFile& file, std::string_view month, std::string_view year,
                          std::string_view account, std::string_view deposit);

// The report as CSV (RFC 4180) in the given style, so that import reads it back: a title row
// with the ten column titles, "Masa Pajak" (the marked months, "Jan, Feb") and "Nomor
// Ketetapan"; one row per counted entry with the amount in the general number format without
// grouping (plain digits for whole amounts); a last row with "Total" under "No" and the total
// under "Nilai". CRLF line ends. A text field that a spreadsheet would take for a formula gets
// a leading apostrophe (csvText), so it shows as text; the numbers stay plain.
std::string reportCsv(const ReportResult& result, const CsvStyle& style = PlainCsv);
// Writes the CSV of the report to `fileName` (created or replaced). Throws FileError.
void writeReportCsv(const ReportResult& result, const std::string& fileName,
                    const CsvStyle& style = PlainCsv);
// Appends one CSV row of these fields (texts), comma-separated and ended by CRLF.
template <typename Fields> void appendCsvRow(std::string& out, const Fields& fields) {
    bool first = true;
    for (const auto& f : fields) {
        if (!first)
            out += ',';
        first = false;
        out += csvField(f, ',');
    }
    out += "\r\n";
}

// The year-by-month view ("Rekap Bulanan"): per pair of account code and deposit code, the
// payments of one year month by month.

// Month columns of the view, January first, then the two further columns.
inline constexpr std::array<const char*, 12> MatrixMonthTitles = MonthAbbreviations;
inline constexpr const char* MatrixNoMonthTitle = "Tanpa Bulan";
inline constexpr const char* MatrixYearTitle = "Jumlah Setahun";
inline constexpr const char* MatrixAccountTitle = "Kode Akun Pajak";
inline constexpr const char* MatrixDepositTitle = "Kode Jenis Setoran";
inline constexpr const char* MatrixTotalTitle = "Jumlah";
// The two counting rules, stated under the view wherever it is shown or written.
inline constexpr const char* MatrixMonthRule =
    "Kolom bulan: jumlah Nilai entri tahun ini yang menandai bulan itu; entri yang menandai "
    "beberapa bulan dihitung penuh di setiap bulan itu. Tanpa Bulan: entri yang tidak menandai "
    "bulan apa pun.";
inline constexpr const char* MatrixYearRule =
    "Jumlah Setahun: setiap entri tahun ini dihitung sekali, berapa pun bulan yang ditandainya "
    "(seperti Total Pembayaran Tahunan).";

// One cell: the sum of the entries counted in it and how many there are (an entry of 0
// rupiah still makes a month paid).
struct MatrixCell {
    double amount = 0;
    std::size_t entries = 0;
    bool empty() const { return entries == 0; }
};

struct MatrixRow {
    std::string accountCode; // as stored
    std::string depositCode;
    std::array<MatrixCell, 12> month{}; // January first
    MatrixCell noMonth;                 // entries marking no month
    MatrixCell year;                    // every entry of the year once
    // Whether this month is empty while another month of the row has payments: the gap a
    // bookkeeper looks for.
    bool missing(std::size_t m) const;
};

struct MonthlyMatrix {
    std::int32_t year = 0;
    std::vector<MatrixRow> rows; // sorted by account code, then deposit code (as bytes)
    MatrixRow total;             // column totals; codes empty
};

// The view of `year` (a whole-number text, else ReportError with MsgWrongYear) over the kind-3
// records. A month flag counts only when it is exactly 1.
MonthlyMatrix monthlyMatrix(const std::vector<TSSP>& entries, std::string_view year);
MonthlyMatrix monthlyMatrix(SSPFile& file, std::string_view year);

// A cell as the view shows it: the grouped amount, or nothing for a cell without entries
// (a total cell always shows its amount).
std::string matrixCellText(const MatrixCell& cell, bool isTotal = false);
// The column titles in order: the two codes, the twelve months, "Tanpa Bulan", "Jumlah
// Setahun".
std::vector<std::string> matrixColumnTitles();

// The view as CSV, in the layout of reportCsv: a title row, one row per code pair, the total
// row ("Jumlah" in the first column), an empty row and the two rules, in the given style.
// Amounts plain, a cell without entries empty, codes guarded like every text.
std::string matrixCsv(const MonthlyMatrix& matrix, const CsvStyle& style = PlainCsv);
// Writes matrixCsv to `fileName` (created or replaced, whole or not at all). Throws FileError.
void writeMatrixCsv(const MonthlyMatrix& matrix, const std::string& fileName,
                    const CsvStyle& style = PlainCsv);
