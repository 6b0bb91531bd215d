#include "data/EntrySave.h"

#include "text/Text.h"

#include <tuple>

namespace {
template <typename F>
auto convert(const char* field, const char* label, const std::string& text, F&& f) {
    try {
        return f(text);
    } catch (const ConvertError& e) {
        throw EntryFieldError(field, label, e.what());
    }
}

std::size_t codePoints(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}
} // namespace

TSSP entryFromForm(const EntryForm& form, const TSSP& base) {
    TSSP r = base;
    const int no = convert("no", "No", form.no, [](const std::string& t) { return StrToInt(t); });
    if (no < 0 || no > MaxNoSSP)
        throw EntryFieldError("no", "No",
                              "nomor SSP " + std::to_string(no) + " di luar batas 0 sampai " +
                                  std::to_string(MaxNoSSP));
    r.NoSSP = static_cast<std::uint16_t>(no);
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

std::optional<std::string> checkBeforeSave(const std::string& npwp, const std::string& signerName) {
    if (codePoints(npwp) != 15)
        return std::string("NPWP harus 15 Angka");
    if (signerName.empty())
        return std::string("Tanda Tangan Masih Kosong");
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

SaveResult saveEntry(SSPFile& file, const EntryForm& form, bool replace) {
    const TSSP rec = entryFromForm(form, file.RecSSP); // all checks before any lookup
    const TSSP held = file.RecSSP;
    if (file.findEntry(rec.NoSSP)) {
        if (!replace) {
            file.RecSSP = held;
            return SaveResult::NumberExists;
        }
        writeEntryAt(file, file.PosRec, entryFromForm(form, file.RecSSP));
        return SaveResult::Replaced;
    }
    writeNewEntry(file, rec);
    return SaveResult::Saved;
}
