#include "data/DeletedEntries.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace {
template <std::size_t N> bool fits(const ShortString<N>& s) {
    return s.len <= N;
}

template <std::size_t N> void addText(std::string& key, const ShortString<N>& s) {
    const std::string text = s.str();
    key += static_cast<char>(text.size());
    key += text;
}
} // namespace

bool holdsEntry(const TSSP& r) {
    if (r.NoSSP == 0 || !fits(r.Tanggal) || !fits(r.Uraian1) || !fits(r.Uraian2) ||
        !fits(r.Uraian3) || !fits(r.TTD) || !fits(r.KodeAkun) || !fits(r.KodeSetor) ||
        !fits(r.No_Ketetapan) || r.TTD.len == 0)
        return false;
    for (std::uint8_t m : r.Bulan)
        if (m > 1)
            return false;
    return std::isfinite(r.Nilai) && r.Nilai >= 0;
}

std::string entryKey(const TSSP& r) {
    std::string key;
    key.append(reinterpret_cast<const char*>(&r.NoSSP), sizeof r.NoSSP);
    addText(key, r.Tanggal);
    addText(key, r.Uraian1);
    addText(key, r.Uraian2);
    addText(key, r.Uraian3);
    addText(key, r.TTD);
    addText(key, r.KodeAkun);
    addText(key, r.KodeSetor);
    addText(key, r.No_Ketetapan);
    key.append(reinterpret_cast<const char*>(r.Bulan), sizeof r.Bulan);
    key.append(reinterpret_cast<const char*>(&r.Tahun), sizeof r.Tahun);
    key.append(reinterpret_cast<const char*>(&r.Nilai), sizeof r.Nilai);
    return key;
}

std::vector<DeletedEntry> deletedEntries(SSPFile& file) {
    std::unordered_set<std::string> seen;
    for (const TSSP& live : file.entriesInFileOrder())
        seen.insert(entryKey(live));
    std::vector<DeletedEntry> found;
    for (const auto& [position, record] : file.recordsOfKind(kind::Free))
        if (holdsEntry(record) && seen.insert(entryKey(record)).second)
            found.push_back({position, record});
    std::stable_sort(found.begin(), found.end(), [](const DeletedEntry& a, const DeletedEntry& b) {
        return a.record.NoSSP > b.record.NoSSP;
    });
    return found;
}

RestoreResult restoreEntry(SSPFile& file, const DeletedEntry& entry,
                           std::optional<std::uint16_t> asNumber) {
    // The record is read again: it must still be free and hold the same entry.
    std::optional<TSSP> now;
    for (const auto& [position, record] : file.recordsOfKind(kind::Free))
        if (position == entry.position) {
            now = record;
            break;
        }
    if (!now || !holdsEntry(*now) || entryKey(*now) != entryKey(entry.record))
        return RestoreResult::Gone;
    const std::uint16_t no = asNumber.value_or(now->NoSSP);
    if (no == 0 || file.findEntry(no))
        return RestoreResult::NumberInUse;
    file.RecSSP = *now;
    file.RecSSP.Jenis = kind::Entry;
    file.RecSSP.NoSSP = no;
    file.PosRec = entry.position;
    file.write();
    return RestoreResult::Restored;
}
