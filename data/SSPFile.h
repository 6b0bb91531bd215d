#pragma once
// The open ".dssp" data file with the shared record buffer and record position.
//
// Every lookup rewinds to record 0 and the first match wins. A write goes to record PosRec
// (PosRec equal to the record count appends), reaches the disk before it returns, and a
// failed write leaves whole records only. Reading never trusts the file: length bytes above
// capacity read as the capacity, a trailing partial record is ignored, unknown kinds are
// skipped.
#include "data/FileError.h"
#include "data/FileIO.h"
#include "data/Records.h"
#include "data/SafeWrite.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

constexpr int MaxNoSSP = 65535;

class SSPFile {
public:
    SSPFile() = default;
    ~SSPFile();
    SSPFile(const SSPFile&) = delete;
    SSPFile& operator=(const SSPFile&) = delete;
    SSPFile(SSPFile&& other) noexcept = default;
    SSPFile& operator=(SSPFile&& other) noexcept = default;

    TSSP RecSSP{};           // the record last read, or being prepared for writing
    std::int32_t PosRec = 0; // index of the record last read; where the next write goes

    // Opens an existing file for reading and writing and holds its writer lock until it is
    // closed; a leftover journal is rolled back. Throws FileInUse when another process holds
    // the lock, FileError otherwise; either way the file open before stays open.
    void open(const std::string& fileName);
    // Opens an existing file for reading only, without a lock (for tools that must never
    // write); records read as a rollback would leave them. write() fails with FileError.
    // With `followLink` false a symbolic link is refused (FileError, "Too many levels of
    // symbolic links").
    void openReadOnly(const std::string& fileName, bool followLink = true);
    // Creates the file, or truncates an existing one, and keeps it open under the writer lock.
    // Throws FileInUse or FileError, the file open before staying open.
    void create(const std::string& fileName);
    // True when `fileName` names the file open now (the same file, by any name).
    bool isSameFile(const std::string& fileName) const;
    void close();
    bool isOpen() const { return file_.isOpen(); }
    const std::string& fileName() const { return fileName_; }

    // Number of whole records.
    std::int32_t recordCount() const;

    // Reads records from 0 into RecSSP (PosRec = index) until one of kind `kind` satisfies
    // `cond` (or any, without a condition). Returns whether one was found; when not found,
    // PosRec is left at the last index read.
    bool scan(std::uint8_t kind, const std::function<bool(const TSSP&)>& cond = {});
    // Writes RecSSP at PosRec, durably. Before the first write of a calendar day the file is
    // copied to its backup folder (backup::copyForDay); a copy that cannot be made throws
    // backup::BackupFailed and nothing is written. Throws FileError.
    void write();
    // Copies the file to a stamped backup before a change of many records at once (an
    // import). Throws backup::BackupFailed.
    void backupWhole();

    // Highest NoSSP of the kind-3 records plus 1 (1 for a file without entries). May return
    // MaxNoSSP + 1; use checkedNoBaru() where a usable number is needed.
    int NoBaru();
    // NoBaru(), or NumbersExhausted when it would pass MaxNoSSP.
    int checkedNoBaru();

    // Kind-3 records, highest NoSSP first, equal numbers in file order.
    std::vector<TSSP> listEntries();
    // Kind-3 records in file order; with `positions`, also each one's record index.
    std::vector<TSSP> entriesInFileOrder(std::vector<std::int32_t>* positions = nullptr);
    // The records of kind `kind` with their record indices, in file order.
    std::vector<std::pair<std::int32_t, TSSP>> recordsOfKind(std::uint8_t kind);
    // Visits the kind-3 records in file order, each with its record index, through one record
    // buffer (no record is kept); the one way the entries are read.
    void forEachEntry(const std::function<void(std::int32_t index, const TSSP& entry)>& visit);
    // NamaTTD of the kind-4 records, in file order.
    std::vector<std::string> listSigners();

    // Scan for the kind-3 record with this number (RecSSP/PosRec set when found).
    bool findEntry(std::uint16_t noSSP);
    // Position for a new entry: the first kind-0 record, else the record count. Sets PosRec.
    void positionForNewEntry();
    // Writes `records` as new records, into the free records first (in file order), then
    // appended: all of them or none, with one sync (safewrite::writeNewRecords). Returns each
    // one's record index. Throws FileError.
    std::vector<std::int32_t> writeNewRecords(const std::vector<TSSP>& records);
    // Sets Jenis of the first kind-3 record with this number to 0, in place.
    bool deleteEntry(std::uint16_t noSSP);
    // Sets Jenis of the first kind-4 record with this name to 0, in place.
    bool deleteSigner(const std::string& name);
    // Appends a kind-4 record unless one with the same name (as it would be stored) exists.
    bool addSigner(const std::string& name);

    // The first kind-1 record, if any.
    std::optional<TSSP> findTaxpayer();
    // Positions PosRec at the first kind-1 record (RecSSP holds it), else at the record count
    // (RecSSP keeps what it held).
    void positionForTaxpayer();

private:
    // The one walk over the records: every whole record from record 0 on, read block by block
    // through buffer_; `visit(index, bytes)` sees each record's raw bytes and returns true to
    // stop. After it returns, buffer_ still holds the last record visited. A walk to the end
    // under the writer lock renews summary_.
    void walk(const std::function<bool(std::int32_t index, const unsigned char* rec)>& visit);
    void requireOpen() const;
    // The day's backup copy, once per day for this open file.
    void protectDay();

    fileio::File file_;
    std::string fileName_;
    bool readOnly_ = false;         // no lock held: reads go through safewrite::readStable
    safewrite::BlockBuffer buffer_; // the block buffer of every read, kept between reads

    // What a whole walk saw besides the entries, so that the lookups after it (the taxpayer,
    // the signers, the next number, the first free record) need no walk of their own while
    // the file is unchanged. Kept only under the writer lock, where no other process writes;
    // any write of ours drops it, and the file's size, change time and identity must still be
    // those the walk saw.
    struct Summary {
        bool valid = false;
        std::uint64_t size = 0;
        std::int64_t changedNs = 0;
        std::uint64_t device = 0, inode = 0;
        std::optional<TSSP> taxpayer; // the first kind-1 record
        std::vector<std::string> signers;
        int highestEntry = 0; // highest NoSSP of the kind-3 records, 0 without one
        std::int32_t firstFree = -1;
        // Per number, the index of the first kind-3 record with that number, or -1.
        std::vector<std::int32_t> firstOfNumber;
    };
    Summary summary_;
    // The summary, when it still describes the file; else nullptr.
    const Summary* freshSummary() const;
    // The file's size, change time and identity now, into `s`; false when they cannot be read.
    bool stamp(Summary& s) const;
    std::string protectedDay_; // the day whose backup copy exists ("YYYY-MM-DD")
};

// Positions in `entries` ordered by NoSSP, highest first; a stable sort keeps equal numbers in
// their given order, the same order as repeated neighbour swaps give.
std::vector<std::uint32_t> orderByNumber(const std::vector<TSSP>& entries);
// The same for `n` positions whose numbers `numberAt` gives, into `order` (its memory reused).
void orderByNumber(std::vector<std::uint32_t>& order, std::size_t n,
                   const std::function<std::uint16_t(std::size_t)>& numberAt);
