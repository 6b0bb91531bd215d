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

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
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
    void openReadOnly(const std::string& fileName);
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

    // Reads records from 0 into RecSSP (PosRec = index) until one of kind `jenis` satisfies
    // `cond` (or any, without a condition). Returns whether one was found; when not found,
    // PosRec is left at the last index read.
    bool scan(std::uint8_t kind, const std::function<bool(const TSSP&)>& cond = {});
    // Writes RecSSP at PosRec, durably. Throws FileError.
    void write();

    // Highest NoSSP of the kind-3 records plus 1 (1 for a file without entries). May return
    // MaxNoSSP + 1; use checkedNoBaru() where a usable number is needed.
    int NoBaru();
    // NoBaru(), or NumbersExhausted when it would pass MaxNoSSP.
    int checkedNoBaru();

    // Kind-3 records, highest NoSSP first, equal numbers in file order.
    std::vector<TSSP> listEntries();
    // Kind-3 records in file order; with `positions`, also each one's record index. The
    // result has room for a few more records, so entries saved afterwards can be added to it
    // without moving it.
    std::vector<TSSP> entriesInFileOrder(std::vector<std::int32_t>* positions = nullptr);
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
    // Reads all whole records in large blocks, block by block: `n` whole records of raw bytes
    // starting at record `first`; `visit` returns true to stop.
    void forEachBlock(const std::function<bool(std::int32_t first, const unsigned char* bytes,
                                               std::int32_t n)>& visit);
    void requireOpen() const;

    fileio::File file_;
    std::string fileName_;
    bool readOnly_ = false; // no lock held: reads go through safewrite::readStable
};

// Positions in `entries` ordered by NoSSP, highest first; a stable sort keeps equal numbers in
// their given order, the same order as repeated neighbour swaps give.
std::vector<std::uint32_t> orderByNumber(const std::vector<TSSP>& entries);
