#include "data/SafeWrite.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FileInUse::FileInUse(const std::string& fileName)
    : FileError(fileName, "sedang dibuka di jendela lain") {}

std::string FileInUse::message() const {
    return "File \"" + fileName() + "\" sedang dibuka di jendela lain.";
}

UntrustedJournal::UntrustedJournal(const std::string& journalName, const std::string& reason)
    : FileError(journalName, reason) {}

std::string UntrustedJournal::message() const {
    return "File jurnal \"" + fileName() + "\" tidak dipercaya (" + reason() +
           "); file data tidak diubah.";
}

namespace safewrite {

namespace {

// Magic, the data file's device and inode, the length to cut the file back to, the number of
// ranges, each range (offset, length, old bytes), then the checksum of everything before it.
constexpr char Magic[8] = {'S', 'S', 'P', 'J', 'R', 'N', 'L', '2'};
constexpr std::size_t HeaderSize = 8 + 8 + 8 + 8 + 8;
constexpr std::size_t RangeHeaderSize = 8 + 8;
constexpr std::size_t ChecksumSize = 8;
// A journal holds at most one record or the kind bytes of one import; anything larger is not
// one of ours.
constexpr std::uint64_t MaxJournalBytes = 8u << 20;

std::uint64_t fnv1a(const unsigned char* bytes, std::size_t n) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < n; ++i) {
        h ^= bytes[i];
        h *= 1099511628211ull;
    }
    return h;
}

void putU64(std::vector<unsigned char>& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

std::uint64_t getU64(const unsigned char* in) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | in[i];
    return v;
}

struct stat statOf(const fileio::File& file) {
    struct stat st {};
    if (::fstat(file.descriptor(), &st) != 0)
        fileio::fail(file.name(), errno);
    return st;
}

std::mutex warnedMutex;
std::set<std::string>& warned() {
    static std::set<std::string> names;
    return names;
}
std::function<void(const std::string&)>& warningSink() {
    static std::function<void(const std::string&)> sink = [](const std::string& text) {
        std::cerr << text << '\n';
    };
    return sink;
}

void warnOnce(const JournalVerdict& verdict) {
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard<std::mutex> hold(warnedMutex);
        if (!warned().insert(verdict.name).second)
            return;
        sink = warningSink();
    }
    if (sink)
        sink("Peringatan: file jurnal \"" + verdict.name + "\" diabaikan (" + verdict.reason +
             "); yang ditampilkan isi file data itu sendiri.");
}

// Reads the whole journal from its descriptor; nothing when it changed size meanwhile.
bool readWhole(int fd, std::uint64_t size, std::vector<unsigned char>& bytes) {
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

JournalVerdict untrusted(JournalVerdict v, const std::string& reason) {
    v.kind = JournalVerdict::Untrusted;
    v.reason = reason;
    return v;
}

// Judges the bytes of a journal for a data file of `data`.
JournalVerdict judgeBytes(JournalVerdict v, const std::vector<unsigned char>& bytes,
                          const struct stat& data) {
    const std::uint64_t size = bytes.size();
    if (size < HeaderSize + ChecksumSize) {
        v.kind = JournalVerdict::Leftover; // a journal write that never finished
        return v;
    }
    if (std::memcmp(bytes.data(), Magic, sizeof Magic) != 0)
        return untrusted(v, "bukan jurnal program ini");
    // Every length is checked against what is left, so that no sum can overflow.
    const std::uint64_t body = size - ChecksumSize;
    std::uint64_t at = HeaderSize;
    const std::uint64_t count = getU64(bytes.data() + 32);
    JournalImage image;
    image.oldLength = getU64(bytes.data() + 24);
    bool unfinished = false;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (body - at < RangeHeaderSize) {
            unfinished = true;
            break;
        }
        const std::uint64_t offset = getU64(bytes.data() + at);
        const std::uint64_t length = getU64(bytes.data() + at + 8);
        at += RangeHeaderSize;
        if (length > body - at) {
            unfinished = true; // it claims more than was written
            break;
        }
        image.ranges.push_back(
            {offset, std::vector<unsigned char>(bytes.begin() + static_cast<long>(at),
                                                bytes.begin() + static_cast<long>(at + length))});
        at += length;
    }
    if (unfinished || getU64(bytes.data() + body) != fnv1a(bytes.data(), body)) {
        v.kind = JournalVerdict::Leftover;
        return v;
    }
    if (at != body)
        return untrusted(v, "isinya tidak sesuai susunan jurnal");
    if (getU64(bytes.data() + 8) != static_cast<std::uint64_t>(data.st_dev) ||
        getU64(bytes.data() + 16) != static_cast<std::uint64_t>(data.st_ino)) {
        v.kind = JournalVerdict::Leftover; // the file it was written for is gone
        return v;
    }
    const auto fileSize = static_cast<std::uint64_t>(std::max<off_t>(data.st_size, 0));
    if (image.oldLength != NoLength && image.oldLength > fileSize)
        return untrusted(v, "panjang file yang dicatatnya melewati akhir file data");
    for (const auto& r : image.ranges)
        if (r.offset > fileSize || r.oldBytes.size() > fileSize - r.offset)
            return untrusted(v, "isinya menunjuk ke luar file data");
    v.kind = JournalVerdict::Valid;
    v.image = std::move(image);
    return v;
}

} // namespace

void setJournalWarning(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> hold(warnedMutex);
    warningSink() = std::move(sink);
    warned().clear();
}

std::string journalName(const fileio::File& file) {
    // The kernel's name of the open file: its real path now, whatever name opened it.
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", file.descriptor());
    std::string path(PATH_MAX, '\0');
    const ssize_t n = ::readlink(link, path.data(), path.size());
    if (n > 0 && static_cast<std::size_t>(n) < path.size() && path[0] == '/') {
        path.resize(static_cast<std::size_t>(n));
        return path + ".journal";
    }
    return journalName(file.name());
}

std::string journalName(const std::string& fileName) {
    char* real = ::realpath(fileName.c_str(), nullptr);
    if (!real)
        return fileName + ".journal";
    std::string path(real);
    std::free(real);
    return path + ".journal";
}

JournalVerdict judgeJournal(const fileio::File& file) {
    JournalVerdict v;
    v.name = journalName(file);
    int fd;
    do
        fd = ::open(v.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT)
            return v; // none, judged from the one open
        if (errno == ELOOP)
            return untrusted(v, "berupa tautan simbolik");
        return untrusted(v, "tidak dapat dibaca: " + std::string(std::strerror(errno)));
    }
    struct stat st {};
    const struct stat data = statOf(file);
    std::vector<unsigned char> bytes;
    const bool stated = ::fstat(fd, &st) == 0;
    if (!stated)
        v = untrusted(v, "tidak dapat dibaca: " + std::string(std::strerror(errno)));
    else if (!S_ISREG(st.st_mode))
        v = untrusted(v, "bukan file biasa");
    else if (st.st_uid != data.st_uid)
        v = untrusted(v, "bukan milik pemilik file data");
    else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        v = untrusted(v, "dapat ditulis oleh pengguna lain");
    else if (static_cast<std::uint64_t>(st.st_size) > MaxJournalBytes)
        v = untrusted(v, "terlalu besar untuk jurnal");
    else if (!readWhole(fd, static_cast<std::uint64_t>(st.st_size), bytes))
        v.kind = JournalVerdict::Leftover; // cut short while it was read: never finished
    else
        v = judgeBytes(v, bytes, data);
    ::close(fd);
    return v;
}

std::vector<unsigned char> journalBytes(const fileio::File& file, const JournalImage& image) {
    const struct stat data = statOf(file);
    std::vector<unsigned char> out(Magic, Magic + sizeof Magic);
    putU64(out, static_cast<std::uint64_t>(data.st_dev));
    putU64(out, static_cast<std::uint64_t>(data.st_ino));
    putU64(out, image.oldLength);
    putU64(out, image.ranges.size());
    for (const auto& r : image.ranges) {
        putU64(out, r.offset);
        putU64(out, r.oldBytes.size());
        out.insert(out.end(), r.oldBytes.begin(), r.oldBytes.end());
    }
    putU64(out, fnv1a(out.data(), out.size()));
    return out;
}

namespace {

// Writes the journal of `file` as a new file (never over or through anything already there)
// and makes it and its name durable before the overwrite starts; its name.
std::string writeJournal(const fileio::File& file, const JournalImage& image) {
    const std::string name = journalName(file);
    const std::vector<unsigned char> bytes = journalBytes(file, image);
    int fd;
    do
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == EEXIST)
            throw UntrustedJournal(name, "dibuat oleh proses lain selama file data dibuka");
        fileio::fail(name, errno);
    }
    // Written by root for another user's file: it must count as the owner's journal.
    const struct stat data = statOf(file);
    int err = 0;
    if (::geteuid() != data.st_uid && ::fchown(fd, data.st_uid, static_cast<gid_t>(-1)) != 0)
        err = errno;
    std::size_t done = 0;
    while (done < bytes.size() && err == 0) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            err = errno;
        else if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n == 0)
            err = EIO;
    }
    if (err == 0 && ::fdatasync(fd) != 0)
        err = errno;
    ::close(fd);
    if (err == 0) {
        try {
            fileio::syncDirectoryOf(name);
            return name;
        } catch (const FileError&) {
            ::unlink(name.c_str());
            throw;
        }
    }
    ::unlink(name.c_str());
    fileio::fail(name, err);
}

// Removes the journal for good: after this a crash can no longer roll the writes back.
void removeJournal(const std::string& name) {
    if (::unlink(name.c_str()) != 0 && errno != ENOENT)
        fileio::fail(name, errno);
    fileio::syncDirectoryOf(name);
}

void applyToFile(fileio::File& file, const JournalImage& image);

// Ends writes that `image` covers by removing the journal; when its removal does not last, the
// writes are undone first (a journal coming back after a power cut must find nothing left to
// undo), so that the failure reported means nothing was written. Throws FileError.
void finishJournaled(fileio::File& file, const std::string& name, const JournalImage& image) {
    try {
        removeJournal(name);
    } catch (const FileError&) {
        try {
            applyToFile(file, image);
        } catch (const FileError&) {
        }
        throw;
    }
}

// Puts the image's old bytes back and cuts the file to its old length, with one sync.
void applyToFile(fileio::File& file, const JournalImage& image) {
    for (const auto& r : image.ranges)
        file.writeUnsynced(r.offset, r.oldBytes.data(), r.oldBytes.size());
    if (image.oldLength != NoLength && image.oldLength < file.size())
        file.setLengthUnsynced(image.oldLength);
    file.sync();
}

// Shows `buffer` (`got` bytes read at `offset`) as the image's rollback would leave it; the
// new length of what was read.
std::size_t applyImage(const JournalImage& image, std::uint64_t offset, unsigned char* buffer,
                       std::size_t got) {
    for (const auto& r : image.ranges) {
        const std::uint64_t from = std::max(offset, r.offset);
        const std::uint64_t to =
            std::min<std::uint64_t>(offset + got, r.offset + r.oldBytes.size());
        if (from < to)
            std::memcpy(buffer + (from - offset), r.oldBytes.data() + (from - r.offset),
                        static_cast<std::size_t>(to - from));
    }
    if (image.oldLength != NoLength && offset + got > image.oldLength)
        got = offset >= image.oldLength ? 0 : static_cast<std::size_t>(image.oldLength - offset);
    return got;
}

void flockOrFail(fileio::File& file, int operation) {
    int rc;
    do
        rc = ::flock(file.descriptor(), operation);
    while (rc != 0 && errno == EINTR);
    if (rc == 0)
        return;
    if (errno == EWOULDBLOCK)
        throw FileInUse(file.name());
    fileio::fail(file.name(), errno);
}

// Overwrite of a record in use: journal, overwrite, remove the journal.
void overwriteJournaled(fileio::File& file, std::uint64_t offset, const unsigned char* data,
                        const std::vector<unsigned char>& old) {
    JournalImage image;
    image.ranges.push_back({offset, old});
    const std::string name = writeJournal(file, image);
    try {
        file.writeAt(offset, data, old.size());
    } catch (const FileError&) {
        // writeAt has put the old bytes back where it could; the journal stays only when the
        // record may still be half-written.
        std::vector<unsigned char> now(old.size());
        if (file.readAt(offset, now.data(), now.size()) == now.size() && now == old)
            (void)::unlink(name.c_str());
        throw;
    }
    finishJournaled(file, name, image);
}

} // namespace

void lockOrFail(fileio::File& file) {
    flockOrFail(file, LOCK_EX | LOCK_NB);
}

void lockWaiting(fileio::File& file) {
    flockOrFail(file, LOCK_EX);
}

bool namesFile(const std::string& fileName, const fileio::File& file) {
    struct stat byName {
    }, held{};
    return ::stat(fileName.c_str(), &byName) == 0 && ::fstat(file.descriptor(), &held) == 0 &&
           byName.st_dev == held.st_dev && byName.st_ino == held.st_ino;
}

fileio::File openLockedShared(const std::string& fileName, fileio::Mode mode) {
    for (;;) {
        fileio::File file(fileName, mode);
        lockWaiting(file);
        // A rewrite by rename may have put a new file under the name while we waited.
        if (!namesFile(fileName, file))
            continue;
        rollBack(file);
        return file;
    }
}

void rollBack(fileio::File& file) {
    const JournalVerdict verdict = judgeJournal(file);
    switch (verdict.kind) {
    case JournalVerdict::None:
        return;
    case JournalVerdict::Untrusted:
        throw UntrustedJournal(verdict.name, verdict.reason);
    case JournalVerdict::Valid:
        applyToFile(file, verdict.image);
        break;
    case JournalVerdict::Leftover:
        break;
    }
    removeJournal(verdict.name);
}

void writeRecord(fileio::File& file, std::uint64_t offset, const void* data, std::size_t count) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    const std::uint64_t size = file.size();
    if (count == 0 || offset >= size || count > size - offset) {
        file.writeAt(offset, bytes, count); // grows the file, kind byte last
        return;
    }
    std::vector<unsigned char> old(count);
    if (file.readAt(offset, old.data(), count) != count)
        fileio::fail(file.name(), EIO);
    if (std::memcmp(old.data() + 1, bytes + 1, count - 1) == 0) {
        if (old[0] != bytes[0])
            file.writeAt(offset, bytes, 1); // one byte lands whole or not at all
        return;
    }
    if (old[0] == 0) {
        // A free record: whatever its body holds, it stays free until the kind byte is set.
        file.writeAt(offset + 1, bytes + 1, count - 1);
        if (bytes[0] != 0)
            file.writeAt(offset, bytes, 1);
        return;
    }
    overwriteJournaled(file, offset, bytes, old);
}

namespace {

// Writes the records that grow the file (their offsets checked to follow on from `end` to
// `grownTo`) in one write. When they are the last ones given, as the free records come first,
// they are written from where they lie; otherwise they are gathered in a copy first.
void writeAppended(fileio::File& file, std::size_t recordSize,
                   const std::vector<std::uint64_t>& offsets, const unsigned char* records,
                   std::uint64_t end, std::uint64_t grownTo) {
    const auto count = static_cast<std::size_t>((grownTo - end) / recordSize);
    const std::size_t first = offsets.size() - count;
    bool inPlace = true;
    for (std::size_t i = first; i < offsets.size() && inPlace; ++i)
        inPlace = offsets[i] == end + (i - first) * recordSize;
    if (inPlace) {
        file.writeUnsynced(end, records + first * recordSize, count * recordSize);
        return;
    }
    std::vector<unsigned char> tail(static_cast<std::size_t>(grownTo - end));
    for (std::size_t i = 0; i < offsets.size(); ++i)
        if (offsets[i] >= end)
            std::memcpy(tail.data() + (offsets[i] - end), records + i * recordSize, recordSize);
    file.writeUnsynced(end, tail.data(), tail.size());
}

} // namespace

void writeNewRecords(fileio::File& file, std::size_t recordSize,
                     const std::vector<std::uint64_t>& offsets, const unsigned char* records) {
    if (offsets.empty() || recordSize == 0)
        return;
    const std::uint64_t size = file.size();
    const std::uint64_t end = size / recordSize * recordSize; // over a trailing partial record
    JournalImage image;
    std::uint64_t grownTo = end;
    for (std::uint64_t offset : offsets) {
        if (offset % recordSize != 0 || offset > grownTo)
            fileio::fail(file.name(), EINVAL); // would leave a gap or split a record
        if (offset < end) {
            unsigned char kindByte = 1;
            if (file.readAt(offset, &kindByte, 1) != 1 || kindByte != 0)
                fileio::fail(file.name(), EINVAL); // not a free record
            image.ranges.push_back({offset, {0}});
        } else if (offset == grownTo)
            grownTo += recordSize;
        else
            fileio::fail(file.name(), EINVAL); // appended out of order
    }
    if (grownTo > end)
        image.oldLength = size;
    const std::string name = writeJournal(file, image);
    try {
        // The appended records in one piece, then the free records reused, then one sync.
        if (grownTo > end)
            writeAppended(file, recordSize, offsets, records, end, grownTo);
        for (std::size_t i = 0; i < offsets.size(); ++i)
            if (offsets[i] < end)
                file.writeUnsynced(offsets[i], records + i * recordSize, recordSize);
        file.sync();
    } catch (const FileError&) {
        // Undone here when the system lets us; otherwise the journal stays for the next writer.
        try {
            applyToFile(file, image);
            removeJournal(name);
        } catch (const FileError&) {
        }
        throw;
    }
    finishJournaled(file, name, image);
}

namespace {

// A second read of the `got` bytes at `offset`, as the journal `verdict` shows them, equals
// `buffer`. It reads in pieces that stay in the processor's cache, so that it costs less than
// the first read into fresh memory.
bool readsTheSame(const fileio::File& file, std::uint64_t offset, const unsigned char* buffer,
                  std::size_t count, std::size_t got, const JournalVerdict& verdict) {
    constexpr std::size_t PieceBytes = 64 * 1024;
    thread_local std::vector<unsigned char> piece(PieceBytes);
    std::size_t done = 0;
    while (done < count) {
        const std::size_t want = std::min(PieceBytes, count - done);
        std::size_t n = file.readAt(offset + done, piece.data(), want);
        if (verdict.kind == JournalVerdict::Valid)
            n = applyImage(verdict.image, offset + done, piece.data(), n);
        if (done + n > got || std::memcmp(buffer + done, piece.data(), n) != 0)
            return false;
        done += n;
        if (n < want)
            break;
    }
    return done == got;
}

} // namespace

std::size_t readStable(const fileio::File& file, std::uint64_t offset, unsigned char* buffer,
                       std::size_t count) {
    // Writes keep their journal from before their first byte until after their last, so a
    // read that a journal's old bytes cover is right, and one that met writes which ended
    // before the journal was looked at differs from a second read made after it. A journal
    // that appears or goes away meanwhile makes the two reads differ too: then all again.
    std::size_t got = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        got = file.readAt(offset, buffer, count);
        const JournalVerdict verdict = judgeJournal(file);
        if (verdict.kind == JournalVerdict::Valid)
            got = applyImage(verdict.image, offset, buffer, got);
        else if (verdict.kind == JournalVerdict::Untrusted)
            warnOnce(verdict);
        if (readsTheSame(file, offset, buffer, count, got, verdict))
            return got;
    }
    // A writer busy all along: its latest complete state as read last.
    return got;
}

void forEachBlock(
    const fileio::File& file, std::size_t recordSize, bool stable,
    const std::function<bool(std::uint64_t, const unsigned char*, std::size_t)>& visit,
    BlockBuffer* buffer) {
    const std::uint64_t count = file.size() / recordSize;
    const std::uint64_t blockRecords = std::max<std::size_t>(1, (1 << 20) / recordSize);
    BlockBuffer own;
    BlockBuffer& block = buffer ? *buffer : own;
    const auto blockBytes = static_cast<std::size_t>(std::min(count, blockRecords) * recordSize);
    if (block.size() < blockBytes)
        block.resize(blockBytes);
    for (std::uint64_t first = 0; first < count;) {
        const std::uint64_t want = std::min(blockRecords, count - first);
        const std::size_t bytes = static_cast<std::size_t>(want * recordSize);
        const std::size_t got = stable ? readStable(file, first * recordSize, block.data(), bytes)
                                       : file.readAt(first * recordSize, block.data(), bytes);
        const std::uint64_t n = got / recordSize; // the file may have shrunk meanwhile
        if (n > 0 && visit(first, block.data(), static_cast<std::size_t>(n)))
            return;
        if (n < want)
            return;
        first += n;
    }
}

} // namespace safewrite
