#pragma once
// The payment report as an .xlsx spreadsheet, shared by the report window and ssp-tool. Plain
// C++ on libxlsxwriter; no windows involved.
#include "data/Overview.h"
#include "data/Report.h"

#include <string>

// Column titles of the spreadsheet: the report's ten columns, then the marked months.
inline constexpr const char* MonthsColumnTitle = "Masa Pajak";

// The marked months of an entry as text, e.g. "Jan, Feb, Des" (a flag counts only when it is
// exactly 1); empty when none is marked.
std::string markedMonths(const std::array<std::uint8_t, 12>& month);

// The reason in Indonesian for a libxlsxwriter error number (lxw_error), for FileError.
std::string workbookErrorReason(int error);

// Writes the report to `fileName` (created or replaced; an older file stays whole when the
// writing fails): a title row, one row per counted entry in report order, then a total row.
// No, Tahun and Nilai are number cells, the amount formatted with thousands grouping (the
// Indonesian dot); the date, the codes and the descriptions are text cells, so that a code
// keeps its leading zeros and no text is read as a formula. Throws FileError.
void writeReportXlsx(const ReportResult& result, const std::string& fileName);

// Writes the year-by-month view to `fileName` like writeReportXlsx: a title row, one row per
// code pair (codes as text cells), the total row, then the two counting rules below the
// table. Amounts are number cells grouped by thousands; a cell without entries stays empty.
void writeMatrixXlsx(const MonthlyMatrix& matrix, const std::string& fileName);

// Writes the overview of many data files to `fileName` like writeReportXlsx: a title row, one
// row per file (NPWP and name as text, the number of entries and the total as numbers; for a
// file not read only its name and the reason), then the total row.
void writeOverviewXlsx(const Overview& overview, const std::string& fileName);
