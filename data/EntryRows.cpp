#include "data/EntryRows.h"

#include "data/EntryView.h"
#include "data/SSPFile.h"

#include <algorithm>
#include <cstring>

namespace {

template <typename Texts, std::size_t N> void putText(Texts& texts, const ShortString<N>& s) {
    const std::string_view v = s.view();
    texts += static_cast<char>(v.size());
    texts.append(v);
}

template <std::size_t N> const char* takeText(const char* p, ShortString<N>& s) {
    const auto n = static_cast<std::uint8_t>(*p);
    s.len = n;
    std::memcpy(s.data, p + 1, n);
    return p + 1 + n;
}

} // namespace

void EntryRows::fill(SSPFile& file) {
    clear();
    // Room for every record of the file to be an entry with texts of a common length: memory
    // reserved and never written costs nothing, and the rows are never moved while they fill.
    const auto records = static_cast<std::size_t>(file.recordCount());
    rows_.reserve(records);
    texts_.reserve(records * 48);
    file.forEachEntry([this](std::int32_t position, const TSSP& r) { add(position, r); });
}

EntryRows::Row EntryRows::pack(std::int32_t position, const TSSP& r) {
    Row row{};
    row.position = position;
    row.text = static_cast<std::uint32_t>(texts_.size());
    row.Nilai = r.Nilai;
    row.Tahun = r.Tahun;
    row.NoSSP = r.NoSSP;
    std::memcpy(row.Bulan, r.Bulan, sizeof row.Bulan);
    putText(texts_, r.Tanggal);
    putText(texts_, r.KodeAkun);
    putText(texts_, r.KodeSetor);
    putText(texts_, r.Uraian1);
    putText(texts_, r.No_Ketetapan);
    putText(texts_, r.Uraian2);
    putText(texts_, r.Uraian3);
    putText(texts_, r.TTD);
    return row;
}

void EntryRows::add(std::int32_t position, const TSSP& entry) {
    rows_.push_back(pack(position, entry));
}

void EntryRows::clear() {
    rows_.clear();
    texts_.clear();
}

void EntryRows::release() {
    decltype(rows_)().swap(rows_);
    decltype(texts_)().swap(texts_);
}

std::size_t EntryRows::lowerBound(std::int32_t position) const {
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), position,
                                     [](const Row& r, std::int32_t p) { return r.position < p; });
    return static_cast<std::size_t>(at - rows_.begin());
}

void EntryRows::put(std::size_t i, bool insert, std::int32_t position, const TSSP& entry) {
    const Row row = pack(position, entry);
    if (insert)
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(i), row);
    else
        rows_[i] = row;
}

void EntryRows::entry(std::size_t i, TSSP& into) const {
    const Row& row = rows_[i];
    into.Jenis = kind::Entry;
    into.NoSSP = row.NoSSP;
    into.Tahun = row.Tahun;
    into.Nilai = row.Nilai;
    std::memcpy(into.Bulan, row.Bulan, sizeof row.Bulan);
    const char* p = texts_.data() + row.text;
    p = takeText(p, into.Tanggal);
    p = takeText(p, into.KodeAkun);
    p = takeText(p, into.KodeSetor);
    p = takeText(p, into.Uraian1);
    p = takeText(p, into.No_Ketetapan);
    p = takeText(p, into.Uraian2);
    p = takeText(p, into.Uraian3);
    takeText(p, into.TTD);
}

TSSP EntryRows::entry(std::size_t i) const {
    TSSP r{};
    entry(i, r);
    return r;
}

std::string EntryRows::cell(std::size_t i, int column) const {
    TSSP r{};
    entry(i, r);
    return entryCell(r, column);
}
