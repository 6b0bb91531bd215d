#pragma once
// Saving an SSP entry, shared by the main window's save command and ssp-tool's write commands:
// the form's texts to a kind-3 record, the checks before a save, and where the record goes.
#include "data/Records.h"
#include "data/SSPFile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// The entry form's contents as texts, the way the save command reads them.
struct EntryForm {
    std::string no; // the number label
    std::string accountCode, depositCode, assessmentNo;
    std::string description1, description2, description3;
    std::array<bool, 12> month{}; // January first
    std::string year, amount, date, signerName;
};

// A form field whose text does not convert. what() is "<label>: <reason>"; field() is the
// field's short name (no, tahun, nilai), as ssp-tool's options name it.
class EntryFieldError : public std::runtime_error {
public:
    EntryFieldError(std::string field, const std::string& label, const std::string& reason)
        : std::runtime_error(label + ": " + reason), field_(std::move(field)) {}
    const std::string& field() const { return field_; }

private:
    std::string field_;
};

// The record the form saves: `base` (the buffer's previous contents) with the kind-3 fields
// filled from the form and Jenis 3. Every conversion comes first; a field that does not
// convert throws EntryFieldError. A number outside 0..65535 is refused too.
TSSP entryFromForm(const EntryForm& form, const TSSP& base);

// The checks that come before anything is looked up: the taxpayer's NPWP must be exactly 15
// characters, the signer must not be empty. The message to show, or nothing.
std::optional<std::string> checkBeforeSave(const std::string& npwp, const std::string& signerName);

// "Anda Akan membayar pada bulan yang lebih besar dari hari ini" applies: the first day of
// `month` in `year` lies after today.
bool monthAfterToday(int year, int month, int todayYear, int todayMonth, int todayDay);

// Writes `rec` at `pos` (an existing entry's record, after the edit was confirmed).
void writeEntryAt(SSPFile& file, std::int32_t pos, const TSSP& rec);
// Writes `rec` as a new entry: into the first free record, else appended.
void writeNewEntry(SSPFile& file, const TSSP& rec);

enum class SaveResult { Saved, Replaced, NumberExists };
// The save command in one step: the form's record (every conversion checked first, throwing
// EntryFieldError) replaces an entry with the same number only when `replace` (the answer
// "Ya"; the record keeps the bytes the form does not fill), otherwise nothing is written; a
// new number is written as a new entry.
SaveResult saveEntry(SSPFile& file, const EntryForm& form, bool replace);
