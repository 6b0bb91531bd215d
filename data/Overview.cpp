// Many taxpayers at once: the taxpayer and the yearly total of each data file.
#include "data/Overview.h"

#include "data/ErrorReason.h"
#include "data/FileError.h"
#include "data/FileIO.h"
#include "data/SSPFile.h"
#include "text/Characters.h"
#include "text/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace {

bool endsWithDssp(const std::string& name) {
    return name.size() > 5 && upperAscii(name.substr(name.size() - 5)) == ".DSSP";
}

// A row for a file not read.
OverviewRow refused(const std::string& fileName, const std::string& reason) {
    OverviewRow row;
    row.fileName = fileName;
    row.reason = reason;
    return row;
}

std::string systemReason(int err) {
    return reasonInIndonesian(std::strerror(err));
}

// A data file to read, or a name that will not be read (its row has the reason).
struct Candidate {
    OverviewRow row;
    bool inFolder = false; // found in a folder: opened without following a link
};

// The names in `folder` that end in ".dssp", in name order. Links are looked at, never
// followed.
void addFolder(const std::string& folder, std::vector<Candidate>& out) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) {
        out.push_back({refused(folder, systemReason(errno)), false});
        return;
    }
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir.get())) {
        const std::string name = e->d_name;
        if (endsWithDssp(name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    for (const std::string& name : names) {
        struct stat st {};
        std::string reason;
        if (::fstatat(::dirfd(dir.get()), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            reason = systemReason(errno);
        else if (S_ISLNK(st.st_mode))
            reason = "Tautan simbolik, tidak diikuti";
        else if (!S_ISREG(st.st_mode))
            reason = "Bukan file biasa";
        out.push_back({refused(prefix + name, reason), true});
    }
}

// Reads one file into its row: the taxpayer and the entries of the years.
void readRow(OverviewRow& row, bool followLink, std::string_view from, std::string_view until) {
    try {
        SSPFile file;
        file.openReadOnly(row.fileName, followLink);
        if (const auto taxpayer = file.findTaxpayer()) {
            row.npwp = validUtf8(npwpWritten(taxpayer->NPWP.str()));
            row.name = validUtf8(taxpayer->NamaWP.str());
        }
        const ReportResult r = yearlyTotal(file, from, until, AllCodes, AllCodes);
        row.entries = r.lines.size();
        row.total = r.total;
    } catch (const FileError& e) {
        row = refused(row.fileName, reasonInIndonesian(e.reason()));
    }
}

} // namespace

Overview overview(const std::vector<std::string>& arguments, std::string_view from,
                  std::string_view until) {
    yearlyTotal(std::vector<TSSP>{}, from, until, AllCodes, AllCodes); // the years first
    std::vector<Candidate> candidates;
    for (const std::string& a : arguments) {
        struct stat st {};
        // A folder the user names is taken as named (a link to a folder included).
        if (!a.empty() && ::stat(a.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            addFolder(a, candidates);
        else
            candidates.push_back({refused(a, ""), false});
    }
    Overview o;
    for (Candidate& c : candidates) {
        if (c.row.read())
            readRow(c.row, !c.inFolder, from, until);
        if (c.row.read()) {
            o.entries += c.row.entries;
            o.total += c.row.total;
        } else {
            ++o.unreadable;
        }
        o.rows.push_back(std::move(c.row));
    }
    return o;
}

std::string overviewCsv(const Overview& overview) {
    std::string out;
    appendCsvRow(out, OverviewColumnTitles);
    for (const OverviewRow& r : overview.rows) {
        const std::string name = csvText(validUtf8(r.fileName));
        if (r.read())
            appendCsvRow(out, std::array<std::string, 6>{name, csvText(r.npwp), csvText(r.name),
                                                         std::to_string(r.entries),
                                                         FormatGeneral(r.total), ""});
        else
            appendCsvRow(out, std::array<std::string, 6>{name, "", "", "", "", csvText(r.reason)});
    }
    appendCsvRow(out, std::array<std::string, 6>{OverviewTotalTitle, "", "",
                                                 std::to_string(overview.entries),
                                                 FormatGeneral(overview.total), ""});
    return out;
}

void writeOverviewCsv(const Overview& overview, const std::string& fileName) {
    const std::string csv = overviewCsv(overview);
    fileio::replaceContents(fileName, std::vector<unsigned char>(csv.begin(), csv.end()));
}
