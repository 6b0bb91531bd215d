#include "data/SSPFile.h"

#include "data/SafeWrite.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <numeric>
#include <sys/stat.h>

namespace {
constexpr std::size_t RecSize = sizeof(TSSP);

std::uint8_t kindAt(const unsigned char* rec) {
    return rec[0];
}

std::uint16_t noSSPAt(const unsigned char* rec) {
    std::uint16_t no;
    std::memcpy(&no, rec + offsetof(TSSP, NoSSP), sizeof no);
    return no;
}

TSSP recordAt(const unsigned char* rec) {
    TSSP r;
    std::memcpy(&r, rec, RecSize);
    return r;
}
} // namespace

SSPFile::~SSPFile() {
    close();
}

void SSPFile::open(const std::string& fileName) {
    // The previous file stays open when the new one cannot be opened.
    fileio::File f(fileName, fileio::Mode::ReadWrite);
    safewrite::lockOrFail(f);
    // Renamed or replaced ("Simpan Sebagai") between the open and the lock: the file the name
    // gives now is the one to write.
    for (int attempt = 0; !safewrite::namesFile(fileName, f); ++attempt) {
        if (attempt == 100)
            throw FileInUse(fileName);
        f.open(fileName, fileio::Mode::ReadWrite);
        safewrite::lockOrFail(f);
    }
    safewrite::rollBack(f);
    file_ = std::move(f);
    fileName_ = fileName;
    readOnly_ = false;
}

void SSPFile::openReadOnly(const std::string& fileName) {
    fileio::File f(fileName, fileio::Mode::ReadOnly);
    file_ = std::move(f);
    fileName_ = fileName;
    readOnly_ = true;
}

void SSPFile::create(const std::string& fileName) {
    // A file another window uses is left alone: its lock is tried first, and held while the
    // new, empty file is renamed over the name (replacing a link there, never following it).
    fileio::File old;
    struct stat st {};
    if (::stat(fileName.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        old.open(fileName, fileio::Mode::ReadOnly);
        safewrite::lockOrFail(old);
    }
    fileio::NewFile fresh(fileName);
    safewrite::lockOrFail(fresh.file());
    fresh.commit();
    fileio::File f = std::move(fresh.file());
    safewrite::rollBack(f); // the replaced file's leftover journal goes with it
    file_ = std::move(f);
    fileName_ = fileName;
    readOnly_ = false;
}

bool SSPFile::isSameFile(const std::string& fileName) const {
    struct stat byName {
    }, held{};
    return file_.isOpen() && ::stat(fileName.c_str(), &byName) == 0 &&
           ::fstat(file_.descriptor(), &held) == 0 && byName.st_dev == held.st_dev &&
           byName.st_ino == held.st_ino;
}

void SSPFile::close() {
    file_.close();
}

void SSPFile::requireOpen() const {
    if (!file_.isOpen())
        fileio::fail(fileName_, EBADF);
}

std::int32_t SSPFile::recordCount() const {
    requireOpen();
    std::uint64_t n = file_.size() / RecSize;
    return n > static_cast<std::uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<std::int32_t>(n);
}

void SSPFile::forEachBlock(
    const std::function<bool(std::int32_t, const unsigned char*, std::int32_t)>& visit) {
    requireOpen();
    const auto limit = static_cast<std::uint64_t>(INT32_MAX);
    safewrite::forEachBlock(
        file_, RecSize, readOnly_,
        [&](std::uint64_t first, const unsigned char* bytes, std::size_t n) {
            if (first >= limit)
                return true;
            n = static_cast<std::size_t>(std::min<std::uint64_t>(n, limit - first));
            return visit(static_cast<std::int32_t>(first), bytes, static_cast<std::int32_t>(n));
        });
}

bool SSPFile::scan(std::uint8_t kind, const std::function<bool(const TSSP&)>& cond) {
    bool found = false;
    std::int32_t last = -1;
    std::vector<unsigned char> lastBytes(RecSize);
    forEachBlock([&](std::int32_t first, const unsigned char* bytes, std::int32_t n) {
        for (std::int32_t i = 0; i < n; ++i) {
            const unsigned char* rec = bytes + static_cast<std::size_t>(i) * RecSize;
            if (kindAt(rec) != kind)
                continue;
            TSSP r = recordAt(rec);
            if (!cond || cond(r)) {
                RecSSP = r;
                PosRec = first + i;
                found = true;
                return true;
            }
        }
        last = first + n - 1;
        std::memcpy(lastBytes.data(), bytes + static_cast<std::size_t>(n - 1) * RecSize, RecSize);
        return false;
    });
    if (!found && last >= 0) {
        // Like a record-by-record scan that ran to the end: the last record is in the buffer.
        RecSSP = recordAt(lastBytes.data());
        PosRec = last;
    }
    return found;
}

void SSPFile::write() {
    requireOpen();
    if (PosRec < 0 || PosRec > recordCount())
        fileio::fail(fileName_, EINVAL); // would leave a gap of undefined records
    if (readOnly_)
        fileio::fail(fileName_, EBADF);
    safewrite::writeRecord(file_, static_cast<std::uint64_t>(PosRec) * RecSize, &RecSSP, RecSize);
}

int SSPFile::NoBaru() {
    int candidate = 0;
    forEachBlock([&](std::int32_t, const unsigned char* bytes, std::int32_t n) {
        for (std::int32_t i = 0; i < n; ++i) {
            const unsigned char* rec = bytes + static_cast<std::size_t>(i) * RecSize;
            if (kindAt(rec) == kind::Entry)
                candidate = std::max<int>(candidate, noSSPAt(rec));
        }
        return false;
    });
    return candidate + 1;
}

int SSPFile::checkedNoBaru() {
    int no = NoBaru();
    if (no > MaxNoSSP)
        throw NumbersExhausted();
    return no;
}

std::vector<TSSP> SSPFile::entriesInFileOrder(std::vector<std::int32_t>* positions) {
    // Reserved room costs address space only until it is written.
    constexpr std::size_t Room = 256;
    const auto capacity = static_cast<std::size_t>(recordCount()) + Room;
    std::vector<TSSP> entries;
    entries.reserve(capacity);
    if (positions) {
        positions->clear();
        positions->reserve(capacity);
    }
    forEachBlock([&](std::int32_t first, const unsigned char* bytes, std::int32_t n) {
        for (std::int32_t i = 0; i < n; ++i) {
            const unsigned char* rec = bytes + static_cast<std::size_t>(i) * RecSize;
            if (kindAt(rec) != kind::Entry)
                continue;
            entries.push_back(recordAt(rec));
            if (positions)
                positions->push_back(first + i);
        }
        return false;
    });
    return entries;
}

std::vector<TSSP> SSPFile::listEntries() {
    std::vector<TSSP> entries = entriesInFileOrder();
    // The records are moved into number order in place.
    const std::vector<std::uint32_t> order = orderByNumber(entries);
    // Put entries[order[j]] at j, following each cycle of the permutation in place.
    std::vector<bool> placed(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (placed[i])
            continue;
        TSSP held = entries[i];
        std::size_t j = i;
        for (;;) {
            placed[j] = true;
            std::size_t from = order[j];
            if (from == i) {
                entries[j] = held;
                break;
            }
            entries[j] = entries[from];
            j = from;
        }
    }
    return entries;
}

std::vector<std::string> SSPFile::listSigners() {
    std::vector<std::string> names;
    forEachBlock([&](std::int32_t, const unsigned char* bytes, std::int32_t n) {
        for (std::int32_t i = 0; i < n; ++i) {
            const unsigned char* rec = bytes + static_cast<std::size_t>(i) * RecSize;
            if (kindAt(rec) == kind::Signer)
                names.push_back(recordAt(rec).NamaTTD.str());
        }
        return false;
    });
    return names;
}

bool SSPFile::findEntry(std::uint16_t noSSP) {
    return scan(kind::Entry, [noSSP](const TSSP& r) { return r.NoSSP == noSSP; });
}

void SSPFile::positionForNewEntry() {
    std::int32_t free = -1;
    forEachBlock([&](std::int32_t first, const unsigned char* bytes, std::int32_t n) {
        for (std::int32_t i = 0; i < n; ++i)
            if (kindAt(bytes + static_cast<std::size_t>(i) * RecSize) == kind::Free) {
                free = first + i;
                return true;
            }
        return false;
    });
    PosRec = free >= 0 ? free : recordCount();
}

std::vector<std::int32_t> SSPFile::writeNewRecords(const std::vector<TSSP>& records) {
    requireOpen();
    if (readOnly_)
        fileio::fail(fileName_, EBADF);
    std::vector<std::int32_t> positions;
    positions.reserve(records.size());
    forEachBlock([&](std::int32_t first, const unsigned char* bytes, std::int32_t n) {
        for (std::int32_t i = 0; i < n && positions.size() < records.size(); ++i)
            if (kindAt(bytes + static_cast<std::size_t>(i) * RecSize) == kind::Free)
                positions.push_back(first + i);
        return positions.size() == records.size();
    });
    const std::int64_t end = recordCount();
    for (std::int64_t next = end; positions.size() < records.size(); ++next) {
        if (next > INT32_MAX)
            fileio::fail(fileName_, EFBIG);
        positions.push_back(static_cast<std::int32_t>(next));
    }
    std::vector<std::uint64_t> offsets(positions.begin(), positions.end());
    for (auto& o : offsets)
        o *= RecSize;
    safewrite::writeNewRecords(file_, RecSize, offsets,
                               reinterpret_cast<const unsigned char*>(records.data()));
    return positions;
}

bool SSPFile::deleteEntry(std::uint16_t noSSP) {
    if (!findEntry(noSSP))
        return false;
    RecSSP.Jenis = kind::Free;
    write();
    return true;
}

bool SSPFile::deleteSigner(const std::string& name) {
    std::string stored(cutUtf8(name, sizeof(TSSP::NamaTTD) - 1));
    if (!scan(kind::Signer, [&](const TSSP& r) { return r.NamaTTD.str() == stored; }))
        return false;
    RecSSP.Jenis = kind::Free;
    write();
    return true;
}

bool SSPFile::addSigner(const std::string& name) {
    // Compare the name as it will be stored, so that a long name is not added twice.
    std::string stored(cutUtf8(name, sizeof(TSSP::NamaTTD) - 1));
    if (scan(kind::Signer, [&](const TSSP& r) { return r.NamaTTD.str() == stored; }))
        return false;
    PosRec = recordCount();
    RecSSP.Jenis = kind::Signer;
    RecSSP.NamaTTD.assign(stored);
    write();
    return true;
}

std::optional<TSSP> SSPFile::findTaxpayer() {
    std::optional<TSSP> found;
    forEachBlock([&](std::int32_t, const unsigned char* bytes, std::int32_t n) {
        for (std::int32_t i = 0; i < n; ++i) {
            const unsigned char* rec = bytes + static_cast<std::size_t>(i) * RecSize;
            if (kindAt(rec) == kind::Taxpayer) {
                found = recordAt(rec);
                return true;
            }
        }
        return false;
    });
    return found;
}

void SSPFile::positionForTaxpayer() {
    TSSP held = RecSSP;
    if (!scan(kind::Taxpayer)) {
        RecSSP = held;
        PosRec = recordCount();
    }
}

std::vector<std::uint32_t> orderByNumber(const std::vector<TSSP>& entries) {
    std::vector<std::uint32_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return entries[a].NoSSP > entries[b].NoSSP;
    });
    return order;
}
