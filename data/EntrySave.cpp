#include "data/EntrySave.h"

#include "text/Text.h"

#include <tuple>
#include <utility>

namespace {
template <typename F>
auto convert(const char* field, const char* label, const std::string& text, F&& f) {
    try {
        return f(text);
    } catch (const ConvertError& e) {
        throw EntryFieldError(field, label, e.what());
    }
}
} // namespace

NumberOutOfRange::NumberOutOfRange(int number)
    : EntryFieldError("no", "No",
                      "nomor SSP " + std::to_string(number) + " di luar batas 0 sampai " +
                          std::to_string(MaxNoSSP)),
      number_(number) {}

std::uint16_t entryNumber(const EntryForm& form) {
    const int no = convert("no", "No", form.no, [](const std::string& t) { return StrToInt(t); });
    if (no < 0 || no > MaxNoSSP)
        throw NumberOutOfRange(no);
    return static_cast<std::uint16_t>(no);
}

TSSP entryFromForm(const EntryForm& form, const TSSP& base) {
    TSSP r = base;
    r.NoSSP = entryNumber(form);
    r.KodeAkun.assign(form.accountCode);
    r.KodeSetor.assign(form.depositCode);
    r.No_Ketetapan.assign(form.assessmentNo);
    r.Uraian1.assign(form.description1);
    r.Uraian2.assign(form.description2);
    r.Uraian3.assign(form.description3);
    for (int m = 0; m < 12; ++m)
        r.Bulan[m] = form.month[static_cast<std::size_t>(m)] ? 1 : 0;
    r.Tahun =
        convert("tahun", "Tahun", form.year, [](const std::string& t) { return StrToInt(t); });
    r.Nilai = static_cast<double>(convert("nilai", "Jumlah Pembayaran", form.amount,
                                          [](const std::string& t) { return StrToFloat(t); }));
    r.Tanggal.assign(form.date);
    r.TTD.assign(form.signerName);
    r.Jenis = kind::Entry;
    return r;
}

std::optional<SaveRefusal> checkBeforeSave(const std::string& npwp, const std::string& signerName) {
    if (!npwpLengthRight(npwp))
        return SaveRefusal{"NPWP harus 15 Angka", true};
    if (signerName.empty())
        return SaveRefusal{"Tanda Tangan Masih Kosong", false};
    return std::nullopt;
}

bool monthAfterToday(int year, int month, int todayYear, int todayMonth, int todayDay) {
    return std::make_tuple(year, month, 1) > std::make_tuple(todayYear, todayMonth, todayDay);
}

void writeEntryAt(SSPFile& file, std::int32_t pos, const TSSP& rec) {
    file.PosRec = pos;
    file.RecSSP = rec;
    file.write();
}

void writeNewEntry(SSPFile& file, const TSSP& rec) {
    file.positionForNewEntry();
    writeEntryAt(file, file.PosRec, rec);
}

SaveResult saveEntry(SSPFile& file, const std::string& npwp, EntryForm form,
                     const SaveCallbacks& callbacks) {
    if (auto refusal = checkBeforeSave(npwp, form.signerName)) {
        if (callbacks.refused)
            callbacks.refused(*refusal);
        return SaveResult::Refused;
    }
    if (callbacks.checked && !callbacks.checked(form))
        return SaveResult::Stopped;
    // Only the number is needed for the lookup; the other fields are converted when the record
    // is made, after the answer, so a field that does not convert stops the save before the
    // write.
    const std::uint16_t number = entryNumber(form);
    const TSSP held = file.RecSSP;
    if (file.findEntry(number)) {
        // The record the lookup found is the one "Ya" writes over, whatever the question's
        // wait lets happen to the shared buffer and position.
        const std::int32_t position = file.PosRec;
        const TSSP found = file.RecSSP;
        if (!callbacks.confirmReplace || !callbacks.confirmReplace()) {
            file.RecSSP = held;
            return SaveResult::NumberExists;
        }
        writeEntryAt(file, position, entryFromForm(form, found));
        return SaveResult::Replaced;
    }
    // The new record keeps what the lookup left in the buffer wherever the form writes nothing,
    // as the window's STran does after the same lookup.
    writeNewEntry(file, entryFromForm(form, file.RecSSP));
    return SaveResult::Saved;
}
