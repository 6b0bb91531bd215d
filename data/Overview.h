#pragma once
// Many taxpayers at once: one line per data file with its taxpayer and the total of its
// entries in a range of years, for a consultant who keeps one file per client. Reads only.
#include "data/Report.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Column titles of the overview, in column order.
inline constexpr std::array<const char*, 6> OverviewColumnTitles = {
    "File", "NPWP", "Nama Wajib Pajak", "Jumlah Entri", "Total", "Keterangan"};
inline constexpr const char* OverviewTotalTitle = "Jumlah";

struct OverviewRow {
    std::string fileName; // as given, or the folder's path joined with the name found there
    std::string npwp;     // the taxpayer's NPWP in its written form (npwpWritten)
    std::string name;     // NamaWP, valid UTF-8
    std::size_t entries = 0;
    double total = 0;
    std::string reason; // why the file could not be read (Indonesian); empty when read
    bool read() const { return reason.empty(); }
};

struct Overview {
    std::vector<OverviewRow> rows;
    std::size_t entries = 0; // over the files read
    double total = 0;
    std::size_t unreadable = 0;
};

// The overview of `from`..`until` (whole-number texts, checked like the yearly total: throws
// ReportError before any file is read). Each argument is a data file, or a folder standing for
// every name in it ending in ".dssp" (any letter case), sorted by name; each file is read with
// the code filters "Semua". A file that cannot be read keeps its row, with the reason, and the
// others go on. A name in a folder that is a symbolic link or no regular file is never opened
// (its row says why); a folder that cannot be listed gives one row with its reason.
Overview overview(const std::vector<std::string>& arguments, std::string_view from,
                  std::string_view until);

// The overview as CSV (reportCsv's format): titles, one row per file (for a file not read:
// its name and, under "Keterangan", the reason), then the total row ("Jumlah", the number of
// entries and the total of the files read). Amounts plain, texts guarded.
std::string overviewCsv(const Overview& overview);
void writeOverviewCsv(const Overview& overview, const std::string& fileName);
