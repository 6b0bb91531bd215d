#include "data/EntryView.h"

#include "data/Report.h"
#include "text/Text.h"

#include <charconv>
#include <cmath>

namespace {

// The amount edit holds whole rupiah as plain digits (at most 15). An amount written by
// another program may be a fraction, negative, too large or not a number; taking only the
// digits of its text would turn 12.5 into 125 and 1E15 into 115, so the edit gets the whole
// rupiah part where there is one in range, else stays empty.
std::string amountForEdit(const std::string& paid, bool& exact) {
    exact = !paid.empty() && HanyaAngka(paid) == paid;
    if (exact)
        return paid;
    try {
        const long double v = StrToFloat(paid);
        if (v >= 0 && v < 1e15L)
            return FormatGeneral(std::floor(v));
    } catch (const ConvertError&) {
        // "NAN", "INF" and the like: no rupiah to show.
    }
    return {};
}

} // namespace

std::string entryCell(const TSSP& r, int column) {
    std::string cell;
    appendEntryCell(cell, r, column);
    return cell;
}

namespace {

void appendNumber(std::string& out, long number) {
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, number).ptr);
}

} // namespace

void appendEntryCell(std::string& out, const TSSP& r, int column) {
    switch (column) {
    case ColNo:
        return appendNumber(out, r.NoSSP);
    case ColYear:
        return appendNumber(out, r.Tahun);
    case ColDate:
        return appendValidUtf8(out, r.Tanggal.view());
    case ColAmount:
        return appendGroupedAmount(out, r.Nilai);
    case ColAccountCode:
        return appendValidUtf8(out, r.KodeAkun.view());
    case ColDepositCode:
        return appendValidUtf8(out, r.KodeSetor.view());
    case ColDescription1:
        return appendValidUtf8(out, r.Uraian1.view());
    case ColAssessmentNo:
        return appendValidUtf8(out, r.No_Ketetapan.view());
    case ColAmountPlain:
        return appendFormatGeneral(out, r.Nilai);
    case ColDescription2:
        return appendValidUtf8(out, r.Uraian2.view());
    case ColDescription3:
        return appendValidUtf8(out, r.Uraian3.view());
    case ColSigner:
        return appendValidUtf8(out, r.TTD.view());
    default:
        if (column >= ColJanuary && column < ColJanuary + 12)
            appendNumber(out, r.Bulan[column - ColJanuary]);
        return;
    }
}

bool isTextColumn(int column) {
    switch (column) {
    case ColDate:
    case ColAccountCode:
    case ColDepositCode:
    case ColDescription1:
    case ColAssessmentNo:
    case ColDescription2:
    case ColDescription3:
    case ColSigner:
        return true;
    default:
        return false;
    }
}

ShownForm formFromRow(const std::function<std::string(int column)>& cell) {
    ShownForm f;
    f.NoSSP = cell(ColNo);
    f.KodeAkun = cell(ColAccountCode);
    f.KodeSetor = cell(ColDepositCode);
    f.Uraian1 = cell(ColDescription1);
    f.Uraian2 = cell(ColDescription2);
    f.Uraian3 = cell(ColDescription3);
    f.No_Ketetapan = cell(ColAssessmentNo);
    f.Tahun = cell(ColYear);
    f.StoredAmount = cell(ColAmountPlain);
    f.Nilai = amountForEdit(f.StoredAmount, f.amountExact);
    f.Tanggal = cell(ColDate);
    // A month is marked only by a flag of exactly 1; any other byte leaves it unmarked.
    for (int m = 0; m < 12; ++m)
        if (cell(ColJanuary + m) == "1")
            f.Bulan[static_cast<std::size_t>(m)].push_back('X');
    f.TTD = cell(ColSigner);
    return f;
}

ShownForm formFromEntry(const TSSP& entry) {
    return formFromRow([&entry](int column) { return entryCell(entry, column); });
}

std::string amountNotExactMessage(const ShownForm& form) {
    return "Jumlah Pembayaran SSP No " + form.NoSSP + " tersimpan sebagai " + form.StoredAmount +
           ", bukan rupiah bulat; periksa Jumlah Pembayaran sebelum menyimpan.";
}
