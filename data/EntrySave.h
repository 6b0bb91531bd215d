#pragma once
// Saving an SSP entry, shared by the main window's save command and ssp-tool's write commands:
// the form's texts to a kind-3 record, the checks before a save, and where the record goes.
#include "data/Records.h"
#include "data/SSPFile.h"

#include <array>
#include <cstdint>
#include <functional>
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

// A number outside 0..MaxNoSSP: the form's number converts but names no entry the file can hold.
class NumberOutOfRange : public EntryFieldError {
public:
    explicit NumberOutOfRange(int number);
    int number() const { return number_; }

private:
    int number_;
};

// The record the form saves: `base` (the buffer's previous contents) with the kind-3 fields
// filled from the form and Jenis 3. Every conversion comes first; a field that does not
// convert throws EntryFieldError, a number outside 0..65535 NumberOutOfRange.
TSSP entryFromForm(const EntryForm& form, const TSSP& base);
// The form's number alone, converted as entryFromForm converts it.
std::uint16_t entryNumber(const EntryForm& form);

// A check before the save that failed: the sentence to show, and whether it is the NPWP's
// (the window then shows the taxpayer window).
struct SaveRefusal {
    std::string message;
    bool aboutNpwp = false;
};

// The checks that come before anything is looked up: the taxpayer's NPWP must be exactly 15
// characters (npwpLengthRight), the signer must not be empty.
std::optional<SaveRefusal> checkBeforeSave(const std::string& npwp, const std::string& signerName);

// "Anda Akan membayar pada bulan yang lebih besar dari hari ini" applies: the first day of
// `month` in `year` lies after today.
bool monthAfterToday(int year, int month, int todayYear, int todayMonth, int todayDay);

// Writes `rec` at `pos` (an existing entry's record, after the edit was confirmed).
void writeEntryAt(SSPFile& file, std::int32_t pos, const TSSP& rec);
// Writes `rec` as a new entry: into the first free record, else appended.
void writeNewEntry(SSPFile& file, const TSSP& rec);

// What the save sequence asks of the one who saves (the window, ssp-tool add).
struct SaveCallbacks {
    // A check before the save failed; nothing is written. Unset: the refusal is only returned.
    std::function<void(const SaveRefusal&)> refused;
    // The checks passed; the caller completes the form before it is converted (the window
    // writes "0" into an empty amount, ssp-tool takes the next free number) and may end the
    // save by returning false, having said why. Unset: the form is taken as it is.
    std::function<bool(EntryForm& form)> checked;
    // An entry with the form's number exists: true ("Ya", --replace) writes the form over it,
    // false leaves the file as it is. Unset: never replaced.
    std::function<bool()> confirmReplace;
};

enum class SaveResult { Refused, Stopped, Saved, Replaced, NumberExists };

// The save command, the one sequence the window's "Simpan  SSP" and ssp-tool add follow:
//  1. checkBeforeSave on the taxpayer's `npwp` and the form's signer (Refused);
//  2. `checked` completes the form (Stopped when it returns false);
//  3. the form's number is converted (EntryFieldError, NumberOutOfRange) and looked up; when an
//     entry has it, `confirmReplace` decides: "Ya" writes the form over exactly that record
//     (keeping the bytes the form does not fill: Replaced), otherwise nothing is written
//     (NumberExists);
//  4. a new number is written into the first free record, else appended (Saved).
// The other fields are converted as the record is made, after the answer: one that does not
// convert throws EntryFieldError and nothing is written.
// File errors are thrown as FileError.
SaveResult saveEntry(SSPFile& file, const std::string& npwp, EntryForm form,
                     const SaveCallbacks& callbacks);
