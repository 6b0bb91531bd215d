// ssp-tool import FILE CSV: one new entry per row of a spreadsheet's CSV ("-": standard
// input). The header names the columns in any order: those of `list --csv`, the titles of the
// report's CSV or the earlier names. With a number column each entry keeps its number (the
// file must not have it yet); without one, or where that cell is empty, the entries take the
// numbers after the highest in row order. A report's "Total" row is left out. The CSV is read
// as a stream with a limit on a record's length and on the number of rows. Every row is checked
// before anything is written; a bad row is named with its row number and column (quoting at
// most 80 characters of it), and then nothing is written. The rows go into the file as one
// unit: after a crash or a failed write at any moment either all of them are there or none.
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
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace {

using Row = std::vector<std::string>;

const ExchangeColumn RequiredColumns[] = {ExchangeColumn::Account, ExchangeColumn::Deposit,
                                          ExchangeColumn::Year, ExchangeColumn::Amount,
                                          ExchangeColumn::Signer};

// The longest CSV record read, with its quoted line breaks.
constexpr std::size_t MaxRecordBytes = 64 * 1024;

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

std::string rowError(int line, const std::string& column, const std::string& cause) {
    return "Baris " + std::to_string(line) + ", kolom " + field(quotedPart(column)) + ": " + cause +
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
std::optional<std::string> readHeader(int line, const Row& header, Columns& columns) {
    for (std::size_t k = 0; k < header.size(); ++k) {
        const auto column = exchangeColumnTitled(header[k]);
        if (!column || columns.has(*column)) {
            std::string known;
            for (const char* name : ExchangeColumnNames)
                known += std::string(known.empty() ? "" : ", ") + name;
            return "Baris " + std::to_string(line) + ", kolom " + std::to_string(k + 1) +
                   ": judul \"" + field(quotedPart(trim(header[k]))) +
                   "\" tidak dikenal atau ganda; judul yang dikenal: " + known +
                   ", judul CSV laporan (No, Tahun, Tanggal, Nilai, Kode Akun Pajak, ...) dan "
                   "nama lama (akun, setor, uraian1, ...).";
        }
        columns.position[*column] = k;
        columns.title[*column] = trim(header[k]);
    }
    for (ExchangeColumn required : RequiredColumns)
        if (!columns.has(required))
            return "Baris " + std::to_string(line) + ": kolom " +
                   ExchangeColumnNames[static_cast<std::size_t>(required)] + " tidak ada.";
    return std::nullopt;
}

// The report's total row: "Total" where the number is.
bool isTotalRow(const Columns& columns, const Row& row) {
    return columns.has(ExchangeColumn::Number) &&
           upperAscii(trim(columns.raw(row, ExchangeColumn::Number))) == "TOTAL";
}

// The rows read so far: each one's record, and which of them still wait for a number.
struct Plan {
    std::vector<TSSP> records;
    std::vector<std::pair<std::size_t, int>> unnumbered; // index in records, line
    std::set<int> inFile;                                // numbers the file holds
    std::set<int> given;                                 // numbers earlier rows give
    int highestGiven = 0;
};

// Checks one data row and adds its record to the plan; the message of its error otherwise.
std::optional<std::string> checkRow(int line, const Row& row, std::size_t width,
                                    const Columns& columns, const std::string& npwp, Plan& plan) {
    if (row.size() != width)
        return "Baris " + std::to_string(line) + ": " + std::to_string(row.size()) +
               " kolom, seharusnya " + std::to_string(width) + "; tidak ada data yang disimpan.";
    EntryForm f;
    f.accountCode = columns.text(row, ExchangeColumn::Account);
    f.depositCode = columns.text(row, ExchangeColumn::Deposit);
    f.description1 = columns.text(row, ExchangeColumn::Description1);
    f.description2 = columns.text(row, ExchangeColumn::Description2);
    f.description3 = columns.text(row, ExchangeColumn::Description3);
    f.assessmentNo = columns.text(row, ExchangeColumn::Assessment);
    f.year = trim(columns.raw(row, ExchangeColumn::Year));
    const std::string amount = trim(columns.raw(row, ExchangeColumn::Amount));
    const auto digits = amountDigits(amount);
    if (!digits)
        return rowError(line, columns.titleOf(ExchangeColumn::Amount), amountRefused(amount));
    f.amount = *digits;
    f.date =
        columns.has(ExchangeColumn::Date) ? columns.text(row, ExchangeColumn::Date) : todayText();
    f.signerName = columns.text(row, ExchangeColumn::Signer);
    const std::string months = columns.text(row, ExchangeColumn::Months);
    const auto month = readMonths(months);
    if (!month)
        return rowError(line, columns.titleOf(ExchangeColumn::Months),
                        "\"" + field(quotedPart(months)) + "\" bukan daftar bulan 1 sd 12");
    f.month = *month;
    const std::string number = trim(columns.raw(row, ExchangeColumn::Number));
    // A row without a number is checked with the lowest one and numbered once every row is
    // read, after the highest number any row gives.
    f.no = number.empty() ? "1" : number;
    if (const auto no = wholeNumber(number);
        no && (plan.inFile.count(*no) || plan.given.count(*no)))
        return rowError(line, columns.titleOf(ExchangeColumn::Number),
                        "Data SSP nomor " + std::to_string(*no) +
                            (plan.given.count(*no) ? " sudah ada di baris sebelumnya"
                                                   : " sudah ada di file data"));
    if (auto refusal = checkBeforeSave(npwp, f.signerName))
        return rowError(line, refusal->aboutNpwp ? "npwp" : columns.titleOf(ExchangeColumn::Signer),
                        refusal->message);
    try {
        plan.records.push_back(entryFromForm(f, TSSP{}));
    } catch (const EntryFieldError& e) {
        return rowError(line, columnOfField(columns, e.field()), field(quotedPart(e.what())));
    }
    if (number.empty())
        plan.unnumbered.emplace_back(plan.records.size() - 1, line);
    else {
        plan.given.insert(plan.records.back().NoSSP);
        plan.highestGiven = std::max<int>(plan.highestGiven, plan.records.back().NoSSP);
    }
    return std::nullopt;
}

// The rows without a number take the numbers after the highest, in row order; the message
// for the first row past the last number otherwise.
std::optional<std::string> numberRest(Plan& plan, int nextNumber, const Columns& columns) {
    nextNumber = std::max(nextNumber, plan.highestGiven + 1);
    for (const auto& [index, line] : plan.unnumbered) {
        if (nextNumber > MaxNoSSP)
            return rowError(line, columns.titleOf(ExchangeColumn::Number),
                            NumbersExhausted().what());
        plan.records[index].NoSSP = static_cast<std::uint16_t>(nextNumber++);
    }
    return std::nullopt;
}

} // namespace

int runImport(const Arguments& args) {
    const std::string& fileName = args.positional[0];
    const std::string& csvName = args.positional[1];
    fileio::File in;
    std::uint64_t offset = 0;
    CsvReader::Source read;
    if (isStandardStream(csvName))
        read = [](char* buffer, std::size_t count) {
            const std::size_t got = std::fread(buffer, 1, count, stdin);
            if (got == 0 && std::ferror(stdin))
                throw FileError("-", std::strerror(errno));
            return got;
        };
    else {
        try {
            in.open(csvName, fileio::Mode::ReadOnly);
        } catch (const FileError& e) {
            return readFailed(e);
        }
        read = [&in, &offset](char* buffer, std::size_t count) {
            const std::size_t got = in.readAt(offset, buffer, count);
            offset += got;
            return got;
        };
    }
    CsvReader csv(std::move(read), MaxRecordBytes);
    std::string text;
    int line = 0;
    const std::string tooLong =
        "File CSV \"" + field(quotedPart(csvName)) + "\": sebuah baris lebih panjang dari " +
        std::to_string(MaxRecordBytes) + " byte; tidak ada data yang disimpan.";
    try {
        while (csv.next(text, line) && text.empty()) {
        }
    } catch (const FileError& e) {
        return readFailed(e);
    }
    if (csv.tooLong())
        return fail(tooLong);
    if (text.empty())
        return fail("File CSV \"" + field(quotedPart(csvName)) +
                    "\" kosong: baris judul tidak ada.");
    const char sep = csvSeparator(text);
    Row header;
    csvCells(text, sep, header);
    Columns columns;
    if (const auto message = readHeader(line, header, columns))
        return fail(*message);

    SSPFile file;
    if (!openForWriting(file, fileName))
        return 1;
    Plan plan;
    // Room for every row the CSV can hold (a row takes at least ten bytes), reserved but not
    // touched, so that the records are never moved while they are read; a CSV on standard
    // input has no size to go by.
    if (!isStandardStream(csvName))
        plan.records.reserve(
            static_cast<std::size_t>(std::min<std::uint64_t>(MaxNoSSP, in.size() / 10 + 1)));
    try {
        const auto taxpayerRecord = file.findTaxpayer();
        const std::string npwp = taxpayerRecord ? taxpayerRecord->NPWP.str() : std::string();
        file.forEachEntry([&](std::int32_t, const TSSP& e) { plan.inFile.insert(e.NoSSP); });
        try {
            Row row; // one record's cells, their strings reused
            while (csv.next(text, line)) {
                if (text.empty())
                    continue; // a blank line
                csvCells(text, sep, row);
                if (row.size() == header.size() && isTotalRow(columns, row))
                    continue;
                if (plan.records.size() == static_cast<std::size_t>(MaxNoSSP))
                    return fail("File CSV \"" + field(quotedPart(csvName)) +
                                "\" memuat lebih dari " + std::to_string(MaxNoSSP) +
                                " baris data; tidak ada data yang disimpan.");
                if (const auto message = checkRow(line, row, header.size(), columns, npwp, plan))
                    return fail(*message);
            }
        } catch (const FileError& e) {
            return readFailed(e);
        }
        if (csv.tooLong())
            return fail(tooLong);
        if (const auto message = numberRest(plan, file.NoBaru(), columns))
            return fail(*message);
        // The state before the import is kept as a stamped copy; then every row goes in as one
        // unit: all of them or none, whatever happens meanwhile.
        if (!plan.records.empty())
            file.backupWhole();
        (void)file.writeNewRecords(plan.records);
    } catch (const FileError& e) {
        return fileFailed("File data", e, "ditulis; tidak ada data yang disimpan");
    }
    if (plan.records.empty())
        return 0;
    std::string saved, numbers;
    bool inSequence = true;
    for (std::size_t k = 0; k < plan.records.size(); ++k) {
        const int no = plan.records[k].NoSSP;
        saved += std::to_string(no) + "\n";
        numbers += (k ? ", " : "") + std::to_string(no);
        inSequence = inSequence && (k == 0 || no == plan.records[k - 1].NoSSP + 1);
    }
    if (inSequence && plan.records.size() > 1)
        savedNote("Data SSP nomor " + std::to_string(plan.records.front().NoSSP) + " sampai " +
                  std::to_string(plan.records.back().NoSSP));
    else if (plan.records.size() <= 10)
        savedNote("Data SSP nomor " + numbers);
    else
        savedNote(std::to_string(plan.records.size()) + " data SSP");
    output(saved);
    return 0;
}
