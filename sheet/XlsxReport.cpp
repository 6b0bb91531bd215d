#include "sheet/XlsxReport.h"

#include "data/FileError.h"
#include "data/FileIO.h"
#include "text/Text.h"

#include <xlsxwriter.h>
#include <zlib.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <unistd.h>
#include <vector>

namespace {

// Grouped by thousands; the Indonesian locale tag makes the group mark a dot.
constexpr const char* GroupedFormat = "[$-421]#,##0";
constexpr const char* GroupedDecimalFormat = "[$-421]#,##0.00";

enum SheetColumn : lxw_col_t {
    ColNo,
    ColYear,
    ColDate,
    ColAmount,
    ColAccountCode,
    ColDepositCode,
    ColDescription1,
    ColDescription2,
    ColDescription3,
    ColSigner,
    ColPeriod,
    ColAssessmentNo
};

// The rows of the title block above the table; the table's title row follows a blank row.
constexpr lxw_row_t TitleRow = 0, FirstHeadingRow = 1, TableTitleRow = 6;
// Paper size 9 is A4 in the spreadsheet's page set-up.
constexpr std::uint8_t PaperA4 = 9;

// libxlsxwriter reports a failure on standard error in English words of its own; the caller
// gets it as a FileError instead, so standard error points nowhere while the workbook is
// written out.
class LibraryNotesSilenced {
public:
    LibraryNotesSilenced() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int none = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && none >= 0)
            ::dup2(none, STDERR_FILENO);
        if (none >= 0)
            ::close(none);
    }
    ~LibraryNotesSilenced() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    LibraryNotesSilenced(const LibraryNotesSilenced&) = delete;
    LibraryNotesSilenced& operator=(const LibraryNotesSilenced&) = delete;

private:
    int saved_ = -1;
};

struct Formats {
    lxw_format* reportTitle;
    lxw_format* title;
    lxw_format* text;
    lxw_format* grouped;
    lxw_format* groupedDecimal;
    lxw_format* totalTitle;
    lxw_format* total;
    lxw_format* totalDecimal;
};

Formats makeFormats(lxw_workbook* wb) {
    Formats f{};
    f.reportTitle = workbook_add_format(wb);
    format_set_bold(f.reportTitle);
    format_set_font_size(f.reportTitle, 14);
    f.title = workbook_add_format(wb);
    format_set_bold(f.title);
    f.text = workbook_add_format(wb);
    format_set_num_format(f.text, "@"); // a cell typed into later stays text too
    f.grouped = workbook_add_format(wb);
    format_set_num_format(f.grouped, GroupedFormat);
    f.groupedDecimal = workbook_add_format(wb);
    format_set_num_format(f.groupedDecimal, GroupedDecimalFormat);
    f.totalTitle = workbook_add_format(wb);
    format_set_bold(f.totalTitle);
    f.total = workbook_add_format(wb);
    format_set_bold(f.total);
    format_set_num_format(f.total, GroupedFormat);
    f.totalDecimal = workbook_add_format(wb);
    format_set_bold(f.totalDecimal);
    format_set_num_format(f.totalDecimal, GroupedDecimalFormat);
    return f;
}

// The amount as a number cell; an amount that is not finite (a damaged file) as its text.
void writeAmount(lxw_worksheet* ws, lxw_row_t row, double amount, const std::string& text,
                 lxw_format* whole, lxw_format* decimals) {
    if (!std::isfinite(amount)) {
        worksheet_write_string(ws, row, ColAmount, text.c_str(), nullptr);
        return;
    }
    worksheet_write_number(ws, row, ColAmount, amount,
                           amount == std::floor(amount) ? whole : decimals);
}

void writeRow(lxw_worksheet* ws, lxw_row_t row, const ReportRow& b, const Formats& f) {
    worksheet_write_number(ws, row, ColNo, std::atof(b.column[ColNo].c_str()), nullptr);
    worksheet_write_number(ws, row, ColYear, std::atof(b.column[ColYear].c_str()), nullptr);
    writeAmount(ws, row, b.amount, b.column[ColAmount], f.grouped, f.groupedDecimal);
    for (lxw_col_t c : {ColDate, ColAccountCode, ColDepositCode, ColDescription1, ColDescription2,
                        ColDescription3, ColSigner})
        worksheet_write_string(ws, row, c, b.column[c].c_str(), f.text);
    worksheet_write_string(ws, row, ColPeriod, markedMonths(b.month).c_str(), f.text);
    worksheet_write_string(ws, row, ColAssessmentNo, b.assessmentNo.c_str(), f.text);
}

// "Laporan Pembayaran Pajak", then who and what the report covers, one line each, as text that
// runs over the empty cells beside it.
void writeTitleBlock(lxw_worksheet* ws, const ReportHeading& h, const Formats& f) {
    worksheet_write_string(ws, TitleRow, ColNo, "Laporan Pembayaran Pajak", f.reportTitle);
    const std::string lines[] = {
        "Wajib Pajak: " + h.taxpayerName,
        "NPWP: " + h.npwp,
        "Periode: " + h.period,
        "Kode Akun Pajak: " + h.accountCode + "; Kode Jenis Setoran: " + h.depositCode,
    };
    lxw_row_t row = FirstHeadingRow;
    for (const std::string& line : lines)
        worksheet_write_string(ws, row++, ColNo, line.c_str(), nullptr);
}

// The total under the amounts: a SUM formula over them, with the total stored as its value for
// readers that do not compute; a total that is not finite (a damaged file) as its text.
void writeTotal(lxw_worksheet* ws, lxw_row_t row, lxw_row_t firstLine, const ReportResult& result,
                const Formats& f) {
    worksheet_write_string(ws, row, ColNo, "Total", f.totalTitle);
    lxw_format* format = result.total == std::floor(result.total) ? f.total : f.totalDecimal;
    if (result.lines.empty() || !std::isfinite(result.total)) {
        writeAmount(ws, row, result.total, result.totalText, f.total, f.totalDecimal);
        return;
    }
    char first[32], last[32];
    lxw_rowcol_to_cell(first, firstLine, ColAmount);
    lxw_rowcol_to_cell(last, row - 1, ColAmount);
    const std::string formula = std::string("=SUM(") + first + ":" + last + ")";
    worksheet_write_formula_num(ws, row, ColAmount, formula.c_str(), format, result.total);
}

// Printed as a report is handed on: landscape A4, the columns fitted to one page wide, the
// table's title row on every page.
void setUpPages(lxw_worksheet* ws) {
    worksheet_set_landscape(ws);
    worksheet_set_paper(ws, PaperA4);
    worksheet_fit_to_pages(ws, 1, 0);
    worksheet_repeat_rows(ws, TableTitleRow, TableTitleRow);
    worksheet_set_footer(ws, "&CHalaman &P dari &N");
}

void closeWorkbook(lxw_workbook* wb, const std::string& path);

void writeWorkbook(const ReportResult& result, const std::string& path) {
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb)
        throw FileError(path, "lembar kerja tidak dapat dibuat");
    const Formats f = makeFormats(wb);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Laporan");
    if (!ws) {
        workbook_close(wb);
        throw FileError(path, workbookErrorReason(LXW_ERROR_MEMORY_MALLOC_FAILED));
    }
    writeTitleBlock(ws, result.heading, f);
    for (std::size_t c = 0; c < ReportColumnTitles.size(); ++c)
        worksheet_write_string(ws, TableTitleRow, static_cast<lxw_col_t>(c), ReportColumnTitles[c],
                               f.title);
    worksheet_write_string(ws, TableTitleRow, ColPeriod, MonthsColumnTitle, f.title);
    worksheet_write_string(ws, TableTitleRow, ColAssessmentNo, AssessmentColumnTitle, f.title);
    const lxw_row_t firstLine = TableTitleRow + 1;
    lxw_row_t row = firstLine;
    for (const ReportRow& b : result.lines)
        writeRow(ws, row++, b, f);
    writeTotal(ws, row, firstLine, result, f);
    const double widths[] = {6, 7, 18, 16, 16, 18, 30, 20, 20, 22, 24, 20};
    for (lxw_col_t c = 0; c <= ColAssessmentNo; ++c)
        worksheet_set_column(ws, c, c, widths[c], nullptr);
    // The title row stays in view while scrolling, and filters every column of the table.
    worksheet_freeze_panes(ws, firstLine, 0);
    worksheet_autofilter(ws, TableTitleRow, ColNo, row > firstLine ? row - 1 : TableTitleRow,
                         ColAssessmentNo);
    setUpPages(ws);
    closeWorkbook(wb, path);
}

// Writes the workbook out and frees it; a failure becomes a FileError with the reason.
void closeWorkbook(lxw_workbook* wb, const std::string& path) {
    lxw_error err = LXW_NO_ERROR;
    int systemError = 0;
    {
        const LibraryNotesSilenced quiet;
        errno = 0;
        err = workbook_close(wb);
        systemError = errno;
    }
    if (err == LXW_NO_ERROR)
        return;
    // A failed file or archive operation leaves the system's reason (a full disk, say).
    const bool fileOperation =
        err == LXW_ERROR_CREATING_XLSX_FILE || err == LXW_ERROR_CREATING_TMPFILE ||
        err == LXW_ERROR_READING_TMPFILE || err == LXW_ERROR_ZIP_FILE_OPERATION ||
        err == LXW_ERROR_ZIP_FILE_ADD || err == LXW_ERROR_ZIP_CLOSE;
    throw FileError(path, fileOperation && systemError != 0 ? std::strerror(systemError)
                                                            : workbookErrorReason(err));
}

void writeMatrixWorkbook(const MonthlyMatrix& matrix, const std::string& path) {
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb)
        throw FileError(path, "lembar kerja tidak dapat dibuat");
    const Formats f = makeFormats(wb);
    const std::string sheetName = "Rekap " + std::to_string(matrix.year);
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheetName.c_str());
    const std::vector<std::string> titles = matrixColumnTitles();
    for (std::size_t c = 0; c < titles.size(); ++c)
        worksheet_write_string(ws, 0, static_cast<lxw_col_t>(c), titles[c].c_str(), f.title);
    // Codes as text cells (leading zeros kept); a cell without entries stays empty.
    auto amounts = [&](lxw_row_t row, const MatrixRow& r, bool isTotal) {
        lxw_col_t c = 2;
        auto cell = [&](const MatrixCell& m) {
            if (!m.empty() || isTotal) {
                if (std::isfinite(m.amount))
                    worksheet_write_number(ws, row, c, m.amount,
                                           m.amount == std::floor(m.amount)
                                               ? (isTotal ? f.total : f.grouped)
                                               : (isTotal ? f.totalDecimal : f.groupedDecimal));
                else
                    worksheet_write_string(ws, row, c, GroupedAmount(m.amount).c_str(), nullptr);
            }
            ++c;
        };
        for (const MatrixCell& m : r.month)
            cell(m);
        cell(r.noMonth);
        cell(r.year);
    };
    lxw_row_t row = 1;
    for (const MatrixRow& r : matrix.rows) {
        worksheet_write_string(ws, row, 0, validUtf8(r.accountCode).c_str(), f.text);
        worksheet_write_string(ws, row, 1, validUtf8(r.depositCode).c_str(), f.text);
        amounts(row++, r, false);
    }
    worksheet_write_string(ws, row, 0, MatrixTotalTitle, f.totalTitle);
    amounts(row, matrix.total, true);
    worksheet_write_string(ws, row + 2, 0, MatrixMonthRule, nullptr);
    worksheet_write_string(ws, row + 3, 0, MatrixYearRule, nullptr);
    worksheet_set_column(ws, 0, 1, 18, nullptr);
    worksheet_set_column(ws, 2, static_cast<lxw_col_t>(titles.size() - 1), 14, nullptr);
    worksheet_freeze_panes(ws, 1, 2);
    closeWorkbook(wb, path);
}

void writeOverviewWorkbook(const Overview& overview, const std::string& path) {
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb)
        throw FileError(path, "lembar kerja tidak dapat dibuat");
    const Formats f = makeFormats(wb);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Ringkasan");
    for (std::size_t c = 0; c < OverviewColumnTitles.size(); ++c)
        worksheet_write_string(ws, 0, static_cast<lxw_col_t>(c), OverviewColumnTitles[c], f.title);
    auto amount = [&](lxw_row_t row, double value, bool isTotal) {
        if (!std::isfinite(value))
            worksheet_write_string(ws, row, 4, GroupedAmount(value).c_str(), nullptr);
        else if (value == std::floor(value))
            worksheet_write_number(ws, row, 4, value, isTotal ? f.total : f.grouped);
        else
            worksheet_write_number(ws, row, 4, value, isTotal ? f.totalDecimal : f.groupedDecimal);
    };
    lxw_row_t row = 1;
    for (const OverviewRow& r : overview.rows) {
        worksheet_write_string(ws, row, 0, validUtf8(r.fileName).c_str(), f.text);
        if (r.read()) {
            worksheet_write_string(ws, row, 1, r.npwp.c_str(), f.text);
            worksheet_write_string(ws, row, 2, r.name.c_str(), f.text);
            worksheet_write_number(ws, row, 3, static_cast<double>(r.entries), nullptr);
            amount(row, r.total, false);
        } else {
            worksheet_write_string(ws, row, 5, r.reason.c_str(), f.text);
        }
        ++row;
    }
    worksheet_write_string(ws, row, 0, OverviewTotalTitle, f.totalTitle);
    worksheet_write_number(ws, row, 3, static_cast<double>(overview.entries), f.totalTitle);
    amount(row, overview.total, true);
    const double widths[] = {30, 22, 30, 13, 18, 40};
    for (lxw_col_t c = 0; c < 6; ++c)
        worksheet_set_column(ws, c, c, widths[c], nullptr);
    worksheet_freeze_panes(ws, 1, 0);
    closeWorkbook(wb, path);
}

std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

bool nameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '_' || c == '-' ||
           c == '.';
}

// True when an XML part is well formed as libxlsxwriter writes it: one root element, every tag
// of the form <name attr="value" ...> or </name> or <name .../>, nested properly, and no '>' in
// text (the library escapes it). A part that lost a piece to a failed write in the middle
// fails here at the seam. `lastRow` is the number of the last <row> element; their numbers
// must rise (a sheet may leave a row empty).
bool wellFormed(const std::string& xml, std::size_t* lastRow = nullptr) {
    std::vector<std::string> open;
    bool rootSeen = false;
    std::size_t i = 0, rowNumberBefore = 0;
    while (i < xml.size()) {
        if (xml[i] != '<') {
            if (xml[i] == '>' ||
                (open.empty() && !std::isspace(static_cast<unsigned char>(xml[i]))))
                return false;
            ++i;
            continue;
        }
        if (xml.compare(i, 2, "<?") == 0) {
            const auto end = xml.find("?>", i);
            if (end == std::string::npos || rootSeen)
                return false;
            i = end + 2;
            continue;
        }
        const bool closing = i + 1 < xml.size() && xml[i + 1] == '/';
        std::size_t j = i + (closing ? 2 : 1);
        const std::size_t nameStart = j;
        while (j < xml.size() && nameChar(xml[j]))
            ++j;
        const std::string name = xml.substr(nameStart, j - nameStart);
        if (name.empty())
            return false;
        if (closing) {
            if (j >= xml.size() || xml[j] != '>' || open.empty() || open.back() != name)
                return false;
            open.pop_back();
            i = j + 1;
            continue;
        }
        if (open.empty() && rootSeen)
            return false; // a second root
        std::string rowNumber;
        for (;;) {
            while (j < xml.size() && std::isspace(static_cast<unsigned char>(xml[j])))
                ++j;
            if (j >= xml.size())
                return false;
            if (xml[j] == '>' || (xml[j] == '/' && j + 1 < xml.size() && xml[j + 1] == '>'))
                break;
            const std::size_t attrStart = j;
            while (j < xml.size() && nameChar(xml[j]))
                ++j;
            if (j == attrStart || j + 1 >= xml.size() || xml[j] != '=' || xml[j + 1] != '"')
                return false;
            const std::string attr = xml.substr(attrStart, j - attrStart);
            const auto close = xml.find('"', j + 2);
            if (close == std::string::npos ||
                xml.find_first_of("<>", j + 2) < close) // no tag inside a value
                return false;
            if (name == "row" && attr == "r")
                rowNumber = xml.substr(j + 2, close - j - 2);
            j = close + 1;
        }
        if (name == "row") {
            const std::size_t number = std::strtoul(rowNumber.c_str(), nullptr, 10);
            if (rowNumber.empty() || rowNumber.size() > 7 ||
                rowNumber.find_first_not_of("0123456789") != std::string::npos ||
                number <= rowNumberBefore)
                return false;
            rowNumberBefore = number;
        }
        rootSeen = true;
        if (xml[j] == '/')
            i = j + 2;
        else {
            open.push_back(name);
            i = j + 1;
        }
    }
    if (lastRow)
        *lastRow = rowNumberBefore;
    return rootSeen && open.empty();
}

// Checks the archive libxlsxwriter wrote, which does not see every failed write of its own
// temporary files: every member inflates to its recorded size and checksum, every XML part is
// whole, and the parts a workbook needs are there. The reason when it is not.
std::optional<std::string> brokenWorkbook(const std::vector<unsigned char>& zip,
                                          std::size_t lastRow) {
    const std::string broken = "arsip lembar kerja tidak utuh";
    if (zip.size() < 22)
        return broken;
    std::size_t end = zip.size() - 22;
    for (;; --end) {
        if (le(zip, end, 4) == 0x06054b50)
            break;
        if (end == 0 || zip.size() - end > 22 + 65535)
            return broken;
    }
    const std::uint32_t count = le(zip, end + 10, 2), dirOffset = le(zip, end + 16, 4);
    std::set<std::string> names;
    std::size_t at = dirOffset;
    for (std::uint32_t k = 0; k < count; ++k) {
        if (at > zip.size() || zip.size() - at < 46 || le(zip, at, 4) != 0x02014b50)
            return broken;
        const std::uint32_t method = le(zip, at + 10, 2), crc = le(zip, at + 16, 4),
                            packed = le(zip, at + 20, 4), size = le(zip, at + 24, 4),
                            nameLength = le(zip, at + 28, 2), extra = le(zip, at + 30, 2),
                            comment = le(zip, at + 32, 2), local = le(zip, at + 42, 4);
        if (zip.size() - at - 46 < nameLength)
            return broken;
        const std::string name(zip.begin() + static_cast<long>(at + 46),
                               zip.begin() + static_cast<long>(at + 46 + nameLength));
        at += 46 + static_cast<std::size_t>(nameLength) + extra + comment;
        if (local > zip.size() || zip.size() - local < 30 || le(zip, local, 4) != 0x04034b50)
            return broken;
        const std::size_t data = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
        if (data > zip.size() || zip.size() - data < packed || size > (64u << 20))
            return broken;
        std::string content(size, '\0');
        if (method == 0 && packed == size)
            std::memcpy(content.data(), zip.data() + data, size);
        else if (method == 8) {
            z_stream z{};
            if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
                return broken;
            z.next_in = const_cast<unsigned char*>(zip.data() + data);
            z.avail_in = packed;
            z.next_out = reinterpret_cast<unsigned char*>(content.data());
            z.avail_out = size;
            const int rc = inflate(&z, Z_FINISH);
            const bool whole = rc == Z_STREAM_END && z.total_out == size;
            inflateEnd(&z);
            if (!whole)
                return broken;
        } else
            return broken;
        if (crc32(0, reinterpret_cast<const unsigned char*>(content.data()), size) != crc)
            return broken;
        std::size_t lastRowFound = 0;
        if ((name.ends_with(".xml") || name.ends_with(".rels")) &&
            !wellFormed(content, &lastRowFound))
            return broken;
        if (name == "xl/worksheets/sheet1.xml" && lastRowFound != lastRow)
            return broken;
        names.insert(name);
    }
    for (const char* needed :
         {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/worksheets/sheet1.xml"})
        if (!names.count(needed))
            return broken;
    return std::nullopt;
}

} // namespace

std::string workbookErrorReason(int error) {
    switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return "memori tidak cukup untuk lembar kerja";
    case LXW_ERROR_CREATING_XLSX_FILE:
        return "file lembar kerja tidak dapat dibuat";
    case LXW_ERROR_CREATING_TMPFILE:
        return "file sementara lembar kerja tidak dapat dibuat";
    case LXW_ERROR_READING_TMPFILE:
        return "file sementara lembar kerja tidak dapat dibaca";
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return "arsip lembar kerja tidak dapat ditulis";
    default:
        // The library's number keeps the rare remaining cases traceable.
        return "lembar kerja tidak dapat ditulis (galat libxlsxwriter " + std::to_string(error) +
               ")";
    }
}

namespace {

// The workbook libxlsxwriter writes to a file of its own, as bytes, checked whole; errors
// name `fileName`.
template <typename Content, typename Write>
std::vector<unsigned char> workbookBytes(const Content& content, std::size_t lastRow,
                                         const std::string& fileName, Write write) {
    fileio::PrivateTempFile temp("ssp-xlsx", fileName);
    try {
        write(content, temp.path());
    } catch (const FileError& e) {
        throw FileError(fileName, e.reason());
    }
    const std::vector<unsigned char> bytes = temp.contents();
    if (const auto reason = brokenWorkbook(bytes, lastRow))
        throw FileError(fileName, *reason);
    return bytes;
}

// The workbook's bytes then replace the target in one step, as the CSV export does.
template <typename Content, typename Write>
void writeThroughTemp(const Content& content, std::size_t lastRow, const std::string& fileName,
                      Write write) {
    fileio::replaceContents(fileName, workbookBytes(content, lastRow, fileName, write));
}

// The sheet row (counted from 1) of the report's total: the title block, the table's title
// row, one row per entry, then the total row.
std::size_t reportLastRow(const ReportResult& result) {
    return TableTitleRow + 1 + result.lines.size() + 1;
}

// The title row, one row per code pair, the total row, an empty row and the two rules.
std::size_t matrixLastRow(const MonthlyMatrix& matrix) {
    return matrix.rows.size() + 5;
}

// The title row, one row per file, the total row.
std::size_t overviewLastRow(const Overview& overview) {
    return overview.rows.size() + 2;
}

} // namespace

void writeReportXlsx(const ReportResult& result, const std::string& fileName) {
    writeThroughTemp(result, reportLastRow(result), fileName, writeWorkbook);
}

void writeMatrixXlsx(const MonthlyMatrix& matrix, const std::string& fileName) {
    writeThroughTemp(matrix, matrixLastRow(matrix), fileName, writeMatrixWorkbook);
}

void writeOverviewXlsx(const Overview& overview, const std::string& fileName) {
    writeThroughTemp(overview, overviewLastRow(overview), fileName, writeOverviewWorkbook);
}

std::vector<unsigned char> reportXlsxBytes(const ReportResult& result) {
    return workbookBytes(result, reportLastRow(result), "-", writeWorkbook);
}

std::vector<unsigned char> matrixXlsxBytes(const MonthlyMatrix& matrix) {
    return workbookBytes(matrix, matrixLastRow(matrix), "-", writeMatrixWorkbook);
}

std::vector<unsigned char> overviewXlsxBytes(const Overview& overview) {
    return workbookBytes(overview, overviewLastRow(overview), "-", writeOverviewWorkbook);
}
