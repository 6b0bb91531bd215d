#include "data/SSPFile.h"

#include "data/Backup.h"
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
    summary_ = Summary{};
    fileName_ = fileName;
    readOnly_ = false;
    protectedDay_.clear();
}

void SSPFile::openReadOnly(const std::string& fileName, bool followLink) {
    fileio::File f(fileName, followLink ? fileio::Mode::ReadOnly : fileio::Mode::ReadOnlyNoLink);
    file_ = std::move(f);
    summary_ = Summary{};
    fileName_ = fileName;
    readOnly_ = true;
}

void SSPFile::create(const std::string& fileName) {
    // A file another window uses is left alone: its lock is tried first, and held while the
    // new, empty file is renamed over the name (replacing a link there, never following it).
    // Emptying a file that holds records is a change of the whole file: its copy comes first.
    fileio::File old;
    struct stat st {};
    if (::stat(fileName.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        old.open(fileName, fileio::Mode::ReadOnly);
        safewrite::lockOrFail(old);
        backup::copyStamped(old, fileName, backup::now());
    }
    fileio::NewFile fresh(fileName);
    safewrite::lockOrFail(fresh.file());
    fresh.commit();
    fileio::File f = std::move(fresh.file());
    safewrite::rollBack(f); // the replaced file's leftover journal goes with it
    file_ = std::move(f);
    summary_ = Summary{};
    fileName_ = fileName;
    readOnly_ = false;
    protectedDay_.clear();
}

bool SSPFile::isSameFile(const std::string& fileName) const {
    struct stat byName {
    }, held{};
    return file_.isOpen() && ::stat(fileName.c_str(), &byName) == 0 &&
           ::fstat(file_.descriptor(), &held) == 0 && byName.st_dev == held.st_dev &&
           byName.st_ino == held.st_ino;
}

void SSPFile::close() {
    summary_ = Summary{};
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

bool SSPFile::stamp(Summary& s) const {
    struct stat st {};
    if (::fstat(file_.descriptor(), &st) != 0)
        return false;
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.changedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    return true;
}

const SSPFile::Summary* SSPFile::freshSummary() const {
    if (!summary_.valid || readOnly_ || !file_.isOpen())
        return nullptr;
    Summary now;
    if (!stamp(now) || now.size != summary_.size || now.changedNs != summary_.changedNs ||
        now.device != summary_.device || now.inode != summary_.inode)
        return nullptr;
    return &summary_;
}

void SSPFile::walk(const std::function<bool(std::int32_t index, const unsigned char* rec)>& visit) {
    requireOpen();
    const auto limit = static_cast<std::uint64_t>(INT32_MAX);
    Summary seen;
    const bool summarise = !readOnly_ && stamp(seen);
    if (summarise) {
        // The table of the last summary is filled again rather than allocated anew.
        seen.firstOfNumber = std::move(summary_.firstOfNumber);
        seen.firstOfNumber.assign(std::size_t{MaxNoSSP} + 1, -1);
    }
    summary_.valid = false;
    bool stopped = false;
    safewrite::forEachBlock(
        file_, RecSize, readOnly_,
        [&](std::uint64_t first, const unsigned char* bytes, std::size_t n) {
            if (first >= limit)
                return stopped = true;
            n = static_cast<std::size_t>(std::min<std::uint64_t>(n, limit - first));
            for (std::size_t i = 0; i < n; ++i) {
                const unsigned char* rec = bytes + i * RecSize;
                const auto index = static_cast<std::int32_t>(first + i);
                if (summarise) {
                    switch (kindAt(rec)) {
                    case kind::Free:
                        if (seen.firstFree < 0)
                            seen.firstFree = index;
                        break;
                    case kind::Taxpayer:
                        if (!seen.taxpayer)
                            seen.taxpayer = recordAt(rec);
                        break;
                    case kind::Entry: {
                        const std::uint16_t no = noSSPAt(rec);
                        seen.highestEntry = std::max<int>(seen.highestEntry, no);
                        if (seen.firstOfNumber[no] < 0)
                            seen.firstOfNumber[no] = index;
                        break;
                    }
                    case kind::Signer:
                        seen.signers.push_back(recordAt(rec).NamaTTD.str());
                        break;
                    default:
                        break;
                    }
                }
                if (visit(index, rec))
                    return stopped = true;
            }
            return false;
        },
        &buffer_);
    // Only a walk that saw every record of a file that did not change meanwhile describes it.
    Summary after;
    if (summarise && !stopped && stamp(after) && after.size == seen.size &&
        after.changedNs == seen.changedNs && seen.size / RecSize < limit) {
        seen.valid = true;
        summary_ = std::move(seen);
    }
}

bool SSPFile::scan(std::uint8_t kind, const std::function<bool(const TSSP&)>& cond) {
    bool found = false;
    std::int32_t last = -1;
    const unsigned char* lastBytes = nullptr; // in buffer_, which keeps the last block read
    walk([&](std::int32_t index, const unsigned char* rec) {
        last = index;
        lastBytes = rec;
        if (kindAt(rec) != kind)
            return false;
        found = !cond || cond(recordAt(rec));
        return found;
    });
    // Found or not, RecSSP holds the last record read, as a record-by-record scan leaves it.
    if (lastBytes) {
        RecSSP = recordAt(lastBytes);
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
    protectDay();
    summary_.valid = false;
    safewrite::writeRecord(file_, static_cast<std::uint64_t>(PosRec) * RecSize, &RecSSP, RecSize);
}

void SSPFile::protectDay() {
    const backup::Moment when = backup::now();
    const std::string day = backup::dailyName("", when);
    if (day == protectedDay_)
        return;
    backup::copyForDay(file_, fileName_, when);
    protectedDay_ = day;
}

void SSPFile::backupWhole() {
    requireOpen();
    if (readOnly_)
        fileio::fail(fileName_, EBADF);
    backup::copyStamped(file_, fileName_, backup::now());
}

std::vector<std::pair<std::int32_t, TSSP>> SSPFile::recordsOfKind(std::uint8_t wanted) {
    std::vector<std::pair<std::int32_t, TSSP>> found;
    walk([&](std::int32_t index, const unsigned char* rec) {
        if (kindAt(rec) == wanted)
            found.emplace_back(index, recordAt(rec));
        return false;
    });
    return found;
}

int SSPFile::NoBaru() {
    if (const Summary* s = freshSummary())
        return s->highestEntry + 1;
    int candidate = 0;
    walk([&](std::int32_t, const unsigned char* rec) {
        if (kindAt(rec) == kind::Entry)
            candidate = std::max<int>(candidate, noSSPAt(rec));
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

void SSPFile::forEachEntry(
    const std::function<void(std::int32_t index, const TSSP& entry)>& visit) {
    TSSP r;
    walk([&](std::int32_t index, const unsigned char* rec) {
        if (kindAt(rec) == kind::Entry) {
            std::memcpy(&r, rec, RecSize);
            visit(index, r);
        }
        return false;
    });
}

std::vector<TSSP> SSPFile::entriesInFileOrder(std::vector<std::int32_t>* positions) {
    std::vector<TSSP> entries;
    if (positions)
        positions->clear();
    forEachEntry([&](std::int32_t index, const TSSP& r) {
        entries.push_back(r);
        if (positions)
            positions->push_back(index);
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
    if (const Summary* s = freshSummary())
        return s->signers;
    std::vector<std::string> names;
    walk([&](std::int32_t, const unsigned char* rec) {
        if (kindAt(rec) == kind::Signer)
            names.push_back(recordAt(rec).NamaTTD.str());
        return false;
    });
    return names;
}

bool SSPFile::findEntry(std::uint16_t noSSP) {
    if (const Summary* s = freshSummary()) {
        // The record a scan would stop at: the entry, or else the last record of the file,
        // which a scan that found nothing leaves in RecSSP.
        const std::int32_t found = s->firstOfNumber[noSSP];
        const std::int32_t at = found >= 0 ? found : recordCount() - 1;
        if (at < 0)
            return false;
        TSSP r;
        if (file_.readAt(static_cast<std::uint64_t>(at) * RecSize, &r, RecSize) == RecSize &&
            (found < 0 || (r.Jenis == kind::Entry && r.NoSSP == noSSP))) {
            RecSSP = r;
            PosRec = at;
            return found >= 0;
        }
    }
    return scan(kind::Entry, [noSSP](const TSSP& r) { return r.NoSSP == noSSP; });
}

void SSPFile::positionForNewEntry() {
    if (const Summary* s = freshSummary()) {
        PosRec = s->firstFree >= 0 ? s->firstFree : recordCount();
        return;
    }
    std::int32_t free = -1;
    walk([&](std::int32_t index, const unsigned char* rec) {
        if (kindAt(rec) != kind::Free)
            return false;
        free = index;
        return true;
    });
    PosRec = free >= 0 ? free : recordCount();
}

std::vector<std::int32_t> SSPFile::writeNewRecords(const std::vector<TSSP>& records) {
    requireOpen();
    if (readOnly_)
        fileio::fail(fileName_, EBADF);
    std::vector<std::int32_t> positions;
    positions.reserve(records.size());
    if (!records.empty())
        walk([&](std::int32_t index, const unsigned char* rec) {
            if (kindAt(rec) == kind::Free)
                positions.push_back(index);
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
    if (const Summary* s = freshSummary())
        return s->taxpayer;
    std::optional<TSSP> found;
    walk([&](std::int32_t, const unsigned char* rec) {
        if (kindAt(rec) != kind::Taxpayer)
            return false;
        found = recordAt(rec);
        return true;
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

void orderByNumber(std::vector<std::uint32_t>& order, std::size_t n,
                   const std::function<std::uint16_t(std::size_t)>& numberAt) {
    // A counting sort: stable, and linear in the number of entries.
    std::vector<std::uint32_t> start(std::size_t{MaxNoSSP} + 2, 0);
    for (std::size_t i = 0; i < n; ++i)
        ++start[MaxNoSSP - numberAt(i) + 1u];
    std::partial_sum(start.begin(), start.end(), start.begin());
    order.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        order[start[MaxNoSSP - numberAt(i)]++] = static_cast<std::uint32_t>(i);
}

std::vector<std::uint32_t> orderByNumber(const std::vector<TSSP>& entries) {
    std::vector<std::uint32_t> order;
    orderByNumber(order, entries.size(), [&](std::size_t i) { return entries[i].NoSSP; });
    return order;
}
