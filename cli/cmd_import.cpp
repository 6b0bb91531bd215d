// ssp-tool import FILE CSV: one new entry per row of a spreadsheet's CSV, numbered from the
// next free number in row order. The CSV is read as a stream with a limit on a record's length
// and on the number of rows. Every row is checked before anything is written; a bad row is
// named with its row number and column (quoting at most 80 characters of it), and then nothing
// is written. The rows go into the file as one unit: after a crash or a failed write at any
// moment either all of them are there or none.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "cli/WriteCommon.h"
#include "data/EntrySave.h"
#include "data/FileIO.h"
#include "data/SSPFile.h"

#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// The columns, named as the options of ssp-tool add.
const std::set<std::string> KnownColumns = {"akun",    "setor",   "uraian1", "uraian2",
                                            "uraian3", "bulan",   "tahun",   "ketetapan",
                                            "nilai",   "tanggal", "ttd"};
const char* const RequiredColumns[] = {"akun", "setor", "tahun", "nilai", "ttd"};

// The longest CSV record read, with its quoted line breaks.
constexpr std::size_t MaxRecordBytes = 64 * 1024;

// A CSV file read as a stream, one record at a time (RFC 4180: quoted fields may hold
// separators, quotes ("") and line breaks), so that a huge file never sits in memory whole.
class CsvStream {
public:
    explicit CsvStream(fileio::File& in) : in_(in) {}

    // The next record's text without its line break, and the line it starts on; false at the
    // end. A record longer than MaxRecordBytes sets tooLong() and ends the reading.
    bool next(std::string& text, int& line) {
        text.clear();
        bool quoted = false;
        line = line_;
        for (;;) {
            if (at_ == buffer_.size() && !fill())
                return !text.empty();
            const char c = buffer_[at_++];
            if (c == '\n') {
                ++line_;
                if (!quoted) {
                    if (!text.empty() && text.back() == '\r')
                        text.pop_back();
                    return true;
                }
            }
            if (c == '"')
                quoted = !quoted; // "" inside a quoted field toggles twice
            if (text.size() == MaxRecordBytes) {
                tooLong_ = true;
                return false;
            }
            text += c;
        }
    }
    bool tooLong() const { return tooLong_; }

private:
    bool fill() {
        buffer_.resize(64 * 1024);
        buffer_.resize(in_.readAt(offset_, buffer_.data(), buffer_.size()));
        offset_ += buffer_.size();
        at_ = 0;
        if (first_ && std::string_view(buffer_.data(), buffer_.size()).starts_with("\xEF\xBB\xBF"))
            at_ = 3; // a byte-order mark
        first_ = false;
        return at_ < buffer_.size();
    }

    fileio::File& in_;
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    std::uint64_t offset_ = 0;
    int line_ = 1;
    bool first_ = true, tooLong_ = false;
};

// The separator of the header: a semicolon (as spreadsheets write in many locales) when it
// comes before any comma, otherwise a comma.
char separator(const std::string& header) {
    const auto comma = header.find(','), semicolon = header.find(';');
    return semicolon < comma ? ';' : ',';
}

// The cells of one record's text.
Row cells(const std::string& text, char sep) {
    Row row;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"')
                quoted = false;
            else
                cell += c;
        } else if (c == '"')
            quoted = true;
        else if (c == sep) {
            row.push_back(cell);
            cell.clear();
        } else if (c != '\r')
            cell += c;
    }
    row.push_back(cell);
    return row;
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

// The import's limits: the SSP numbers a file can hold, and a record's length.
constexpr int MaxRows = MaxNoSSP;

// The record of one data row, or the message of its error.
struct RowResult {
    TSSP record{};
    std::string error;
};

RowResult checkRow(int line, const Row& row, std::size_t columns,
                   const std::map<std::string, std::size_t>& position, const std::string& npwp,
                   long no) {
    RowResult r;
    auto cell = [&](const char* name) {
        auto it = position.find(name);
        return it == position.end() ? std::string() : row[it->second];
    };
    if (row.size() != columns) {
        r.error = "Baris " + std::to_string(line) + ": " + std::to_string(row.size()) +
                  " kolom, seharusnya " + std::to_string(columns) +
                  "; tidak ada data yang disimpan.";
        return r;
    }
    EntryForm f;
    f.accountCode = cell("akun");
    f.depositCode = cell("setor");
    f.description1 = cell("uraian1");
    f.description2 = cell("uraian2");
    f.description3 = cell("uraian3");
    f.assessmentNo = cell("ketetapan");
    f.year = trim(cell("tahun"));
    const std::string amount = trim(cell("nilai"));
    const auto digits = amountDigits(amount);
    if (!digits) {
        r.error = rowError(line, "nilai", amountRefused(amount));
        return r;
    }
    f.amount = *digits;
    f.date = position.count("tanggal") ? cell("tanggal") : todayText();
    f.signerName = cell("ttd");
    const auto month = readMonths(cell("bulan"));
    if (!month) {
        r.error =
            rowError(line, "bulan",
                     "\"" + field(quotedPart(cell("bulan"))) + "\" bukan daftar bulan 1 sd 12");
        return r;
    }
    f.month = *month;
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
        r.record = entryFromForm(f, TSSP{});
    } catch (const EntryFieldError& e) {
        r.error = rowError(line, e.field(), field(quotedPart(e.what())));
    }
    return r;
}

} // namespace

int runImport(const Arguments& args) {
    const std::string& fileName = args.positional[0];
    const std::string& csvName = args.positional[1];
    fileio::File in;
    try {
        in.open(csvName, fileio::Mode::ReadOnly);
    } catch (const FileError& e) {
        return readFailed(e);
    }
    CsvStream csv(in);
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
    const char sep = separator(text);
    const Row header = cells(text, sep);
    std::map<std::string, std::size_t> position;
    for (std::size_t k = 0; k < header.size(); ++k) {
        std::string name = trim(header[k]);
        for (char& c : name)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (!KnownColumns.count(name) || position.count(name))
            return fail("Baris " + std::to_string(line) + ", kolom " + std::to_string(k + 1) +
                        ": judul \"" + field(quotedPart(name)) +
                        "\" tidak dikenal atau ganda; judul yang dikenal: akun, setor, uraian1, "
                        "uraian2, uraian3, bulan, tahun, ketetapan, nilai, tanggal, ttd.");
        position[name] = k;
    }
    for (const char* required : RequiredColumns)
        if (!position.count(required))
            return fail("Baris " + std::to_string(line) + ": kolom " + required + " tidak ada.");

    SSPFile file;
    if (!openForWriting(file, fileName))
        return 1;
    // Room for every row the CSV can hold (a row takes at least ten bytes), reserved but not
    // touched, so that the records are never moved while they are read.
    std::vector<TSSP> records;
    records.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(MaxRows, in.size() / 10 + 1)));
    int first = 0;
    try {
        const auto taxpayerRecord = file.findTaxpayer();
        const std::string npwp = taxpayerRecord ? taxpayerRecord->NPWP.str() : std::string();
        first = file.NoBaru();
        try {
            while (csv.next(text, line)) {
                if (text.empty())
                    continue; // a blank line
                if (records.size() == static_cast<std::size_t>(MaxRows))
                    return fail("File CSV \"" + field(quotedPart(csvName)) +
                                "\" memuat lebih dari " + std::to_string(MaxRows) +
                                " baris data; tidak ada data yang disimpan.");
                RowResult row = checkRow(line, cells(text, sep), header.size(), position, npwp,
                                         first + static_cast<long>(records.size()));
                if (!row.error.empty())
                    return fail(row.error);
                records.push_back(row.record);
            }
        } catch (const FileError& e) {
            return readFailed(e);
        }
        if (csv.tooLong())
            return fail(tooLong);
        // The state before the import is kept as a stamped copy; then every row goes in as one
        // unit: all of them or none, whatever happens meanwhile.
        if (!records.empty())
            file.backupWhole();
        (void)file.writeNewRecords(records);
    } catch (const FileError& e) {
        return fileFailed("File data", e, "ditulis; tidak ada data yang disimpan");
    }
    if (records.empty())
        return 0;
    const int last = first + static_cast<int>(records.size()) - 1;
    savedNote(first == last
                  ? "Data SSP nomor " + std::to_string(first)
                  : "Data SSP nomor " + std::to_string(first) + " sampai " + std::to_string(last));
    std::string saved;
    for (int no = first; no <= last; ++no)
        saved += std::to_string(no) + "\n";
    output(saved);
    return 0;
}
