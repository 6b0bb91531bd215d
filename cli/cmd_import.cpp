// ssp-tool import FILE CSV: one new entry per row of a spreadsheet's CSV ("-": standard
// input). The header names the columns in any order: those of `list --csv`, the titles of the
// report's CSV or the earlier names. With a number column each entry keeps its number (the
// file must not have it yet); without one, or where that cell is empty, the entries take the
// numbers after the highest in row order. A report's "Total" row is left out. Every row is
// checked before anything is written; a bad row is named with its row number and column, and
// then nothing is written.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "cli/ExchangeColumns.h"
#include "cli/WriteCommon.h"
#include "data/Csv.h"
#include "data/EntrySave.h"
#include "data/FileIO.h"
#include "data/SSPFile.h"
#include "text/Characters.h"
#include "text/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<std::pair<int, Row>>;

const ExchangeColumn RequiredColumns[] = {ExchangeColumn::Account, ExchangeColumn::Deposit,
                                          ExchangeColumn::Year, ExchangeColumn::Amount,
                                          ExchangeColumn::Signer};

// Where each column is in the rows, and the title the CSV gives it (for the messages).
struct Columns {
    std::map<ExchangeColumn, std::size_t> position;
    std::map<ExchangeColumn, std::string> title;

    bool has(ExchangeColumn c) const { return position.count(c) != 0; }
    std::string titleOf(ExchangeColumn c) const {
        const auto it = title.find(c);
        return it == title.end() ? ExchangeColumnNames[static_cast<std::size_t>(c)] : it->second;
    }
    // The cell as the CSV holds it; empty when the CSV has no such column.
    std::string raw(const Row& row, ExchangeColumn c) const {
        const auto it = position.find(c);
        return it == position.end() ? std::string() : row[it->second];
    }
    // A text cell with the apostrophe the exports put before a formula-like text taken off.
    std::string text(const Row& row, ExchangeColumn c) const { return csvUnguarded(raw(row, c)); }
};

// The whole CSV: the named file, or standard input for "-".
std::string readInput(const std::string& name) {
    if (!isStandardStream(name)) {
        fileio::File in(name, fileio::Mode::ReadOnly);
        const std::vector<unsigned char> bytes = in.readAll();
        return std::string(bytes.begin(), bytes.end());
    }
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        text.append(buffer, got);
    if (std::ferror(stdin))
        throw FileError("-", std::strerror(errno));
    return text;
}

std::string rowError(int line, const std::string& column, const std::string& cause) {
    return "Baris " + std::to_string(line) + ", kolom " + field(column) + ": " + cause +
           "; tidak ada data yang disimpan.";
}

// The column an error of the entry's conversion is about.
std::string columnOfField(const Columns& columns, const std::string& entryField) {
    if (entryField == "no")
        return columns.titleOf(ExchangeColumn::Number);
    if (entryField == "tahun")
        return columns.titleOf(ExchangeColumn::Year);
    if (entryField == "nilai")
        return columns.titleOf(ExchangeColumn::Amount);
    return entryField;
}

// The header's columns, or the message for a title no column has or one given twice.
std::optional<std::string> readHeader(const Row& header, Columns& columns) {
    for (std::size_t k = 0; k < header.size(); ++k) {
        const auto column = exchangeColumnTitled(header[k]);
        if (!column || columns.has(*column)) {
            std::string known;
            for (const char* name : ExchangeColumnNames)
                known += std::string(known.empty() ? "" : ", ") + name;
            return "Baris 1, kolom " + std::to_string(k + 1) + ": judul \"" +
                   field(trim(header[k])) +
                   "\" tidak dikenal atau ganda; judul yang dikenal: " + known +
                   ", judul CSV laporan (No, Tahun, Tanggal, Nilai, Kode Akun Pajak, ...) dan "
                   "nama lama (akun, setor, uraian1, ...).";
        }
        columns.position[*column] = k;
        columns.title[*column] = trim(header[k]);
    }
    for (ExchangeColumn required : RequiredColumns)
        if (!columns.has(required))
            return std::string("Baris 1: kolom ") +
                   ExchangeColumnNames[static_cast<std::size_t>(required)] + " tidak ada.";
    return std::nullopt;
}

// The report's total row: "Total" where the number is.
bool isTotalRow(const Columns& columns, const Row& row) {
    return columns.has(ExchangeColumn::Number) &&
           upperAscii(trim(columns.raw(row, ExchangeColumn::Number))) == "TOTAL";
}

// The entry forms of every row, or the first error's message.
struct ImportPlan {
    std::vector<EntryForm> forms;
    std::string error;
};

ImportPlan checkRows(const Rows& rows, const Columns& columns, const std::string& npwp,
                     const std::set<int>& existing, int nextNumber) {
    ImportPlan r;
    const std::size_t width = rows[0].second.size();
    // The numbers the rows give go first; rows without one are numbered after the highest.
    std::set<int> taken = existing;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const Row& row = rows[k].second;
        if (row.size() == width && !isTotalRow(columns, row))
            if (const auto no = wholeNumber(trim(columns.raw(row, ExchangeColumn::Number))))
                nextNumber = std::max(nextNumber, *no + 1);
    }
    std::set<int> given;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const auto& [line, row] = rows[k];
        if (row.size() != width) {
            r.error = "Baris " + std::to_string(line) + ": " + std::to_string(row.size()) +
                      " kolom, seharusnya " + std::to_string(width) +
                      "; tidak ada data yang disimpan.";
            return r;
        }
        if (isTotalRow(columns, row))
            continue;
        EntryForm f;
        f.accountCode = columns.text(row, ExchangeColumn::Account);
        f.depositCode = columns.text(row, ExchangeColumn::Deposit);
        f.description1 = columns.text(row, ExchangeColumn::Description1);
        f.description2 = columns.text(row, ExchangeColumn::Description2);
        f.description3 = columns.text(row, ExchangeColumn::Description3);
        f.assessmentNo = columns.text(row, ExchangeColumn::Assessment);
        f.year = trim(columns.raw(row, ExchangeColumn::Year));
        f.amount = formAmount(columns.raw(row, ExchangeColumn::Amount));
        f.date_ = columns.has(ExchangeColumn::Date) ? columns.text(row, ExchangeColumn::Date)
                                                    : todayText();
        f.signerName = columns.text(row, ExchangeColumn::Signer);
        const std::string months = columns.text(row, ExchangeColumn::Months);
        const auto month = readMonths(months);
        if (!month) {
            r.error = rowError(line, columns.titleOf(ExchangeColumn::Months),
                               "\"" + field(months) + "\" bukan daftar bulan 1 sd 12");
            return r;
        }
        f.month = *month;
        const std::string number = trim(columns.raw(row, ExchangeColumn::Number));
        if (number.empty()) {
            if (nextNumber > MaxNoSSP) {
                r.error = rowError(line, columns.titleOf(ExchangeColumn::Number),
                                   NumbersExhausted().what());
                return r;
            }
            f.no = std::to_string(nextNumber++);
        } else {
            f.no = number;
            const auto no = wholeNumber(number);
            if (no && (taken.count(*no) || given.count(*no))) {
                r.error = rowError(line, columns.titleOf(ExchangeColumn::Number),
                                   "Data SSP nomor " + std::to_string(*no) +
                                       (given.count(*no) ? " sudah ada di baris sebelumnya"
                                                         : " sudah ada di file data"));
                return r;
            }
            if (no)
                given.insert(*no);
        }
        if (auto message = checkBeforeSave(npwp, f.signerName)) {
            r.error = rowError(
                line, f.signerName.empty() ? columns.titleOf(ExchangeColumn::Signer) : "npwp",
                *message);
            return r;
        }
        try {
            (void)entryFromForm(f, TSSP{});
        } catch (const EntryFieldError& e) {
            r.error = rowError(line, columnOfField(columns, e.field()), field(e.what()));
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
        csv = readInput(csvName);
    } catch (const FileError& e) {
        return readFailed(e);
    }
    const Rows rows = readCsv(csv, csvSeparator(csv));
    if (rows.empty())
        return fail("File CSV \"" + field(csvName) + "\" kosong: baris judul tidak ada.");
    Columns columns;
    if (const auto message = readHeader(rows[0].second, columns))
        return fail(*message);

    SSPFile file;
    if (!openForWriting(file, fileName))
        return 1;
    std::string saved;
    try {
        const auto taxpayerRecord = file.findTaxpayer();
        std::set<int> existing;
        for (const TSSP& e : file.listEntries())
            existing.insert(e.NoSSP);
        const ImportPlan plan =
            checkRows(rows, columns, taxpayerRecord ? taxpayerRecord->NPWP.str() : std::string(),
                      existing, file.NoBaru());
        if (!plan.error.empty())
            return fail(plan.error);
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
