// ssp-tool import FILE CSV: one new entry per row of a spreadsheet's CSV, numbered from the
// next free number in row order. Every row is checked before anything is written; a bad row
// is named with its row number and column, and then nothing is written.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "cli/WriteCommon.h"
#include "data/EntrySave.h"
#include "data/FileIO.h"
#include "data/SSPFile.h"

#include <map>
#include <set>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// The columns, named as the options of ssp-tool add.
const std::set<std::string> KnownColumns = {"akun",    "setor",   "uraian1", "uraian2",
                                            "uraian3", "bulan",   "tahun",   "ketetapan",
                                            "nilai",   "tanggal", "ttd"};
const char* const RequiredColumns[] = {"akun", "setor", "tahun", "nilai", "ttd"};

// The separator of the header line: a semicolon (as spreadsheets write in many locales) when
// it comes before any comma, otherwise a comma.
char separator(const std::string& text) {
    const auto comma = text.find(','), semicolon = text.find(';');
    const auto lineEnd = text.find('\n');
    return semicolon < comma && semicolon < lineEnd ? ';' : ',';
}

// RFC 4180 records: quoted fields may hold separators, quotes ("") and line breaks. Each row
// comes with the line number it starts on. Blank lines are skipped.
std::vector<std::pair<int, Row>> readCsv(const std::string& text, char sep) {
    std::vector<std::pair<int, Row>> rows;
    Row row;
    std::string cell;
    bool quoted = false, anything = false;
    int line = 1, rowLine = 1;
    auto endCell = [&] {
        row.push_back(cell);
        cell.clear();
    };
    auto endRow = [&] {
        endCell();
        if (anything)
            rows.emplace_back(rowLine, row);
        row.clear();
        anything = false;
    };
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0; // a byte-order mark
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"')
                quoted = false;
            else {
                line += c == '\n';
                cell += c;
            }
            continue;
        }
        if (!anything)
            rowLine = line;
        if (c == '"') {
            quoted = anything = true;
        } else if (c == sep) {
            anything = true;
            endCell();
        } else if (c == '\n') {
            endRow();
            ++line;
        } else if (c != '\r') {
            anything = true;
            cell += c;
        }
    }
    endRow();
    return rows;
}

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

std::string rowError(int line, const std::string& column, const std::string& cause) {
    return "Baris " + std::to_string(line) + ", kolom " + column + ": " + cause +
           "; tidak ada data yang disimpan.";
}

// The entry forms of every row, or the first error's message.
struct ImportPlan {
    std::vector<EntryForm> forms;
    std::string error;
};

ImportPlan checkRows(const std::vector<std::pair<int, Row>>& rows,
                     const std::map<std::string, std::size_t>& position, const std::string& npwp,
                     int firstNumber) {
    ImportPlan r;
    auto cell = [&](const Row& row, const char* name) {
        auto it = position.find(name);
        return it == position.end() ? std::string() : row[it->second];
    };
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const auto& [line, row] = rows[k];
        if (row.size() != rows[0].second.size()) {
            r.error = "Baris " + std::to_string(line) + ": " + std::to_string(row.size()) +
                      " kolom, seharusnya " + std::to_string(rows[0].second.size()) +
                      "; tidak ada data yang disimpan.";
            return r;
        }
        EntryForm f;
        f.accountCode = cell(row, "akun");
        f.depositCode = cell(row, "setor");
        f.description1 = cell(row, "uraian1");
        f.description2 = cell(row, "uraian2");
        f.description3 = cell(row, "uraian3");
        f.assessmentNo = cell(row, "ketetapan");
        f.year = trim(cell(row, "tahun"));
        f.amount = trim(cell(row, "nilai"));
        if (f.amount.empty())
            f.amount = "0";
        f.date = position.count("tanggal") ? cell(row, "tanggal") : todayText();
        f.signerName = cell(row, "ttd");
        const auto month = readMonths(cell(row, "bulan"));
        if (!month) {
            r.error = rowError(line, "bulan",
                               "\"" + field(cell(row, "bulan")) + "\" bukan daftar bulan 1 sd 12");
            return r;
        }
        f.month = *month;
        const long no = firstNumber + static_cast<long>(r.forms.size());
        if (no > MaxNoSSP) {
            r.error = rowError(line, "no", NumbersExhausted().what());
            return r;
        }
        f.no = std::to_string(no);
        if (auto message = checkBeforeSave(npwp, f.signerName)) {
            r.error = rowError(line, f.signerName.empty() ? "ttd" : "npwp", *message);
            return r;
        }
        try {
            (void)entryFromForm(f, TSSP{});
        } catch (const EntryFieldError& e) {
            r.error = rowError(line, e.field(), field(e.what()));
            return r;
        }
        r.forms.push_back(f);
    }
    return r;
}

} // namespace

int runImport(const Arguments& args) {
    const std::string& fileName = args.positional[0];
    const std::string& csvName = args.positional[1];
    std::string csv;
    try {
        fileio::File in(csvName, fileio::Mode::ReadOnly);
        const std::vector<unsigned char> bytes = in.readAll();
        csv.assign(bytes.begin(), bytes.end());
    } catch (const FileError& e) {
        return readFailed(e);
    }
    const auto rows = readCsv(csv, separator(csv));
    if (rows.empty())
        return fail("File CSV \"" + field(csvName) + "\" kosong: baris judul tidak ada.");
    std::map<std::string, std::size_t> position;
    for (std::size_t k = 0; k < rows[0].second.size(); ++k) {
        std::string name = trim(rows[0].second[k]);
        for (char& c : name)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (!KnownColumns.count(name) || position.count(name))
            return fail("Baris 1, kolom " + std::to_string(k + 1) + ": judul \"" + field(name) +
                        "\" tidak dikenal atau ganda; judul yang dikenal: akun, setor, uraian1, "
                        "uraian2, uraian3, bulan, tahun, ketetapan, nilai, tanggal, ttd.");
        position[name] = k;
    }
    for (const char* required : RequiredColumns)
        if (!position.count(required))
            return fail(std::string("Baris 1: kolom ") + required + " tidak ada.");

    SSPFile file;
    if (!openForWriting(file, fileName))
        return 1;
    std::string saved;
    try {
        const auto taxpayerRecord = file.findTaxpayer();
        const ImportPlan plan =
            checkRows(rows, position, taxpayerRecord ? taxpayerRecord->NPWP.str() : std::string(),
                      file.NoBaru());
        if (!plan.error.empty())
            return fail(plan.error);
        if (!plan.forms.empty())
            file.backupWhole(); // the state before the import, kept as a stamped copy
        for (const EntryForm& f : plan.forms) {
            writeNewEntry(file, entryFromForm(f, TSSP{}));
            saved += f.no + "\n";
        }
    } catch (const FileError& e) {
        output(saved); // the entries saved before the failure
        return fileFailed("File data", e, "ditulis");
    }
    output(saved);
    return 0;
}
