#include "sheet/XlsxReport.h"

#include "data/FileError.h"
#include "data/FileIO.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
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

// A private temporary file for libxlsxwriter, removed when this goes out of scope.
class TempFile {
public:
    TempFile() {
        const char* dir = std::getenv("TMPDIR");
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/ssp-xlsx-XXXXXX";
        const int fd = ::mkstemp(path_.data());
        if (fd < 0)
            throw FileError(path_, std::strerror(errno));
        ::close(fd);
    }
    ~TempFile() { std::remove(path_.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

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

void writeWorkbook(const ReportResult& result, const std::string& path) {
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb)
        throw FileError(path, "lembar kerja tidak dapat dibuat");
    const Formats f = makeFormats(wb);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Laporan");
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

std::vector<unsigned char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError(path, std::strerror(errno));
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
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

void writeReportXlsx(const ReportResult& result, const std::string& fileName) {
    // libxlsxwriter writes a file of its own; its bytes then replace the target in one step,
    // as the CSV export does.
    TempFile temp;
    try {
        writeWorkbook(result, temp.path());
    } catch (const FileError& e) {
        throw FileError(fileName, e.reason());
    }
    fileio::replaceContents(fileName, readAll(temp.path()));
}

std::vector<unsigned char> reportXlsxBytes(const ReportResult& result) {
    TempFile temp;
    try {
        writeWorkbook(result, temp.path());
        return readAll(temp.path());
    } catch (const FileError& e) {
        throw FileError("-", e.reason());
    }
}
