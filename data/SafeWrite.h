#pragma once
// Writing records so that a process killed at any instant leaves every record whole, the lock
// that keeps a second writer off a file, and reading that never shows a half-written record.
//
// A record is written in one of four ways, whichever leaves whole records at every moment:
// - growing the file: the record is first a free record, its kind byte is written last;
// - into a free record: the body while the record is still free, synced, then the kind byte;
// - changing only the kind byte (a delete): that single byte;
// - overwriting a record in use: through a rollback journal that holds the old bytes, their
//   offset and a checksum. It is synced before the overwrite and removed after it; a leftover
//   journal is rolled back by the next writer that opens the file, and readers show the records
//   as that rollback would.
// Many new records at once (an import) go in as one unit: a journal that holds the file's old
// length and the kind bytes of the free records they reuse, then every record, one sync, and
// the journal removed; a crash anywhere leaves all of them or none after the rollback.
//
// The journal belongs to the file itself, not to the name it was opened by: it lies beside the
// file's real path (links resolved) as "NAME.journal" and records the file's device and inode.
// It counts only when it is a regular file owned by the data file's owner, writable by nobody
// else, and whole with a right checksum. A journal that is not whole is the remainder of a
// journal write that never finished (the overwrite starts only after it is synced), and a
// journal of another inode belongs to a file no longer there: writers remove both. Any other
// journal (another user's, a link, out of the file's bounds) is never applied: readers show the
// file's own bytes with a warning, writers refuse with UntrustedJournal.
// Without a journal the folder holds only the record files themselves, byte for byte as before.
#include "data/FileError.h"
#include "data/FileIO.h"
#include "data/HugePages.h"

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

// A journal that is not to be trusted or does not fit its file: "File jurnal "NAME" tidak
// dipercaya (REASON); file data tidak diubah."
class UntrustedJournal : public FileError {
public:
    UntrustedJournal(const std::string& journalName, const std::string& reason);
    std::string message() const;
};

namespace safewrite {

// The journal's name for the open record file: beside its real path, whatever name opened it.
std::string journalName(const fileio::File& file);
// The same for the file that `fileName` names now (links resolved).
std::string journalName(const std::string& fileName);

// The old bytes a journal keeps: ranges to put back, and the length to cut the file back to
// (NoLength when the file did not grow).
constexpr std::uint64_t NoLength = ~std::uint64_t(0);
struct JournalImage {
    struct Range {
        std::uint64_t offset = 0;
        std::vector<unsigned char> oldBytes;
    };
    std::vector<Range> ranges;
    std::uint64_t oldLength = NoLength;
};

// What a journal beside an open file is worth, judged the same way by readers and writers.
struct JournalVerdict {
    enum Kind {
        None,      // there is none
        Valid,     // whole, trusted, fits the file: `image` holds it
        Leftover,  // unfinished, or of another inode: never applied, a writer removes it
        Untrusted, // never applied; readers warn, writers refuse (`reason` says why)
    } kind = None;
    std::string name;   // the journal's path
    std::string reason; // Indonesian, for Untrusted
    JournalImage image;
};
// Opens the journal of `file` once and judges what the open returned.
JournalVerdict judgeJournal(const fileio::File& file);

// The bytes of a journal for `file` holding `image` (for the tests and the writers).
std::vector<unsigned char> journalBytes(const fileio::File& file, const JournalImage& image);

// Where readers' warnings about an untrusted journal go (standard error unless set); each
// journal is warned about once per process.
void setJournalWarning(std::function<void(const std::string&)> sink);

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
// holds the writer lock. Throws UntrustedJournal for a journal that is not to be applied (both
// files stay as they are), FileError when it cannot be read or rolled back.
void rollBack(fileio::File& file);

// Writes one record of `count` bytes at `offset` (at most the end of the file: a write at the
// end appends, over any trailing partial record) so that every record is whole whenever the
// process dies; durable when it returns. The caller holds the writer lock. Throws FileError.
void writeRecord(fileio::File& file, std::uint64_t offset, const void* data, std::size_t count);

// Writes new records of `recordSize` bytes (`records`, one after another) at `offsets`, each
// the offset of a free record (kind byte 0) or, in order, the end of the file and on: all of
// them or none, whenever the process dies or a write fails, with one sync of the file. The
// caller holds the writer lock. Throws FileError.
void writeNewRecords(fileio::File& file, std::size_t recordSize,
                     const std::vector<std::uint64_t>& offsets, const unsigned char* records);

// True when `fileName` still names the open `file` (the same device and inode).
bool namesFile(const std::string& fileName, const fileio::File& file);

// Reads like File::readAt, without any lock, but shows the bytes as they would be after a
// rollback, and never a record half-way through an overwrite by a live writer.
std::size_t readStable(const fileio::File& file, std::uint64_t offset, unsigned char* buffer,
                       std::size_t count);

// A block buffer of the walks over a file (see data/HugePages.h).
using BlockBuffer = std::vector<unsigned char, HugePageAllocator<unsigned char>>;

// Visits the whole records of a file of `recordSize`-byte records block by block (never the
// whole file at once); `visit(first, bytes, n)` returns true to stop. `stable` reads through
// readStable (for readers without the lock). With `buffer`, the blocks are read into it (a
// reader that walks the file often keeps one buffer), else into a buffer of its own.
void forEachBlock(const fileio::File& file, std::size_t recordSize, bool stable,
                  const std::function<bool(std::uint64_t first, const unsigned char* bytes,
                                           std::size_t n)>& visit,
                  BlockBuffer* buffer = nullptr);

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
