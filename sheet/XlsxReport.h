#pragma once
// The payment report as an .xlsx spreadsheet, shared by the report window and ssp-tool. Plain
// C++ on libxlsxwriter; no windows involved.
#include "data/Overview.h"
#include "data/Report.h"

#include <string>
#include <vector>

// The reason in Indonesian for a libxlsxwriter error number (lxw_error), for FileError.
std::string workbookErrorReason(int error);

// Writes the report to `fileName` (created or replaced; an older file stays whole when the
// writing fails) as a report a person hands on: a title block (taxpayer, NPWP in its written
// form, the period and the code filters), the table's title row (frozen, with an auto-filter
// over the table), one row per counted entry in report order, then a total row whose amount is
// a SUM formula over the amounts with the total stored as its value. No, Tahun and Nilai are
// number cells, the amount formatted with thousands grouping (the Indonesian dot); the date,
// the codes, the descriptions, the marked months and Nomor Ketetapan are text cells, so that a
// code keeps its leading zeros and no text is read as a formula. Printed landscape on A4,
// fitted to one page wide, the title row repeated on every page. Throws FileError.
void writeReportXlsx(const ReportResult& result, const std::string& fileName);
// The same workbook as bytes, for standard output. Throws FileError.
std::vector<unsigned char> reportXlsxBytes(const ReportResult& result);

// Writes the year-by-month view to `fileName` like writeReportXlsx: a title row, one row per
// code pair (codes as text cells), the total row, then the two counting rules below the
// table. Amounts are number cells grouped by thousands; a cell without entries stays empty.
void writeMatrixXlsx(const MonthlyMatrix& matrix, const std::string& fileName);
// The same workbook as bytes, for standard output. Throws FileError.
std::vector<unsigned char> matrixXlsxBytes(const MonthlyMatrix& matrix);

// Writes the overview of many data files to `fileName` like writeReportXlsx: a title row, one
// row per file (NPWP and name as text, the number of entries and the total as numbers; for a
// file not read only its name and the reason), then the total row.
void writeOverviewXlsx(const Overview& overview, const std::string& fileName);
// The same workbook as bytes, for standard output. Throws FileError.
std::vector<unsigned char> overviewXlsxBytes(const Overview& overview);
