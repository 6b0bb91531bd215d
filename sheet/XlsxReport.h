#pragma once
// The payment report as an .xlsx spreadsheet, shared by the report window and ssp-tool. Plain
// C++ on libxlsxwriter; no windows involved.
#include "data/Report.h"

#include <string>
#include <vector>


// The reason in Indonesian for a libxlsxwriter error number (lxw_error), for FileError.
std::string workbookErrorReason(int error);

// Writes the report to `fileName` (created or replaced; an older file stays whole when the
// writing fails): a title row, one row per counted entry in report order, then a total row.
// No, Tahun and Nilai are number cells, the amount formatted with thousands grouping (the
// Indonesian dot); the date, the codes and the descriptions are text cells, so that a code
// keeps its leading zeros and no text is read as a formula. Throws FileError.
void writeReportXlsx(const ReportResult& result, const std::string& fileName);
// The same workbook as bytes, for standard output. Throws FileError.
std::vector<unsigned char> reportXlsxBytes(const ReportResult& result);
