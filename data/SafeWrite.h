#pragma once
// Writing records so that a process killed at any instant leaves every record whole, the lock
// that keeps a second writer off a file, and reading that never shows a half-written record.
//
// A record is written in one of four ways, whichever leaves whole records at every moment:
// - growing the file: the record is first a free record, its kind byte is written last;
// - into a free record: the body while the record is still free, synced, then the kind byte;
// - changing only the kind byte (a delete): that single byte;
// - overwriting a record in use: through a rollback journal beside the file (FILE.journal)
//   that holds the old bytes, their offset and a checksum. It is synced before the overwrite
//   and removed after it; a leftover journal is rolled back by the next writer that opens the
//   file, and readers show the records as that rollback would.
// Without a journal the folder holds only the record files themselves, byte for byte as before.
#include "data/FileError.h"
#include "data/FileIO.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Another process holds the file's writer lock.
class FileInUse : public FileError {
public:
    explicit FileInUse(const std::string& fileName);
    // "File "NAME" sedang dibuka di jendela lain."
    std::string message() const;
};

namespace safewrite {

// The journal's name for the record file `fileName`.
std::string journalName(const std::string& fileName);

// The old bytes a journal keeps.
struct JournalImage {
    std::uint64_t offset = 0;
    std::vector<unsigned char> oldBytes;
};
// The journal of `fileName` when there is a complete one (checksum right); nothing when there
// is none or it is incomplete (then the overwrite it was written for never began).
std::optional<JournalImage> readJournal(const std::string& fileName);

// Takes the writer lock of an open file without waiting: FileInUse when another process
// holds it. The kernel releases it when the file is closed or the process dies.
void lockOrFail(fileio::File& file);
// Takes the writer lock, waiting until it is free.
void lockWaiting(fileio::File& file);

// Opens `fileName` with `mode` under the writer lock, waiting for it, and rolls back any
// leftover journal. For files shared by every instance, which are locked per operation: when
// the name was replaced by a new file while waiting, the new file is opened instead.
fileio::File openLockedShared(const std::string& fileName, fileio::Mode mode);

// Puts back the old bytes of a leftover journal, durably, and removes the journal. The caller
// holds the writer lock. Throws FileError when the journal cannot be read or rolled back.
void rollBack(fileio::File& file);

// Writes one record of `count` bytes at `offset` (at most the end of the file: a write at the
// end appends, over any trailing partial record) so that every record is whole whenever the
// process dies; durable when it returns. The caller holds the writer lock. Throws FileError.
void writeRecord(fileio::File& file, std::uint64_t offset, const void* data, std::size_t count);

// Reads like File::readAt, without any lock, but shows the bytes as they would be after a
// rollback, and never a record half-way through an overwrite by a live writer.
std::size_t readStable(const fileio::File& file, std::uint64_t offset, unsigned char* buffer,
                       std::size_t count);

// Visits the whole records of a file of `recordSize`-byte records block by block (never the
// whole file at once); `visit(first, bytes, n)` returns true to stop. `stable` reads through
// readStable (for readers without the lock). With `buffer`, the blocks are read into it (a
// reader that walks the file often keeps one buffer), else into a buffer of its own.
void forEachBlock(const fileio::File& file, std::size_t recordSize, bool stable,
                  const std::function<bool(std::uint64_t first, const unsigned char* bytes,
                                           std::size_t n)>& visit,
                  std::vector<unsigned char>* buffer = nullptr);

// The same, record by record, each copied out as a `Record`; `visit(index, record)` returns
// true to stop.
template <typename Record, typename Visit>
void forEachRecord(const fileio::File& file, bool stable, Visit&& visit) {
    forEachBlock(file, sizeof(Record), stable,
                 [&](std::uint64_t first, const unsigned char* bytes, std::size_t n) {
                     for (std::size_t i = 0; i < n; ++i) {
                         Record r;
                         std::memcpy(&r, bytes + i * sizeof(Record), sizeof(Record));
                         if (visit(first + i, r))
                             return true;
                     }
                     return false;
                 });
}

} // namespace safewrite
