#pragma once
// Deleted SSP entries: a delete only sets a record's kind byte to 0, so the entry stays in its
// record until a new entry reuses it. These are listed and can be marked as entries again.
#include "data/Records.h"
#include "data/SSPFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A free record that holds an entry.
struct DeletedEntry {
    std::int32_t position = 0; // record index
    TSSP record{};             // as stored (Jenis 0)
};

// Whether the kind-3 fields of `r` hold an entry as the save command writes one: a number from
// 1, a signer, every text within its field, month marks of 0 or 1, an amount that is a number
// and not negative. A deleted signer whose record never held an entry (zeros, or the
// taxpayer's fields) does not.
bool holdsEntry(const TSSP& r);

// The kind-3 fields of `r` (number, texts, months, year, amount) as one comparable key: two
// records with the same key show the same entry.
std::string entryKey(const TSSP& r);

// The free records that hold an entry, highest number first (equal numbers in file order).
// Each distinct entry is listed once, at its first record: a freed signer record may carry the
// fields of an entry its writer had read. An entry the file holds as a live entry too is not
// listed: it is not lost.
std::vector<DeletedEntry> deletedEntries(SSPFile& file);

enum class RestoreResult {
    Restored,    // the record is an entry again
    NumberInUse, // another entry has the number; nothing written
    Gone         // the record no longer holds that deleted entry; nothing written
};

// Marks the free record of `entry` as an entry again, under number `asNumber` when given (its
// own number otherwise). With its own number only the kind byte is written (as crash-safe as
// a delete); with another number the body is written while the record is still free, then the
// kind byte. The file must be open for writing (under its lock).
RestoreResult restoreEntry(SSPFile& file, const DeletedEntry& entry,
                           std::optional<std::uint16_t> asNumber = std::nullopt);
