#include "data/SafeWrite.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FileInUse::FileInUse(const std::string& fileName)
    : FileError(fileName, "sedang dibuka di jendela lain") {}

std::string FileInUse::message() const {
    return "File \"" + fileName() + "\" sedang dibuka di jendela lain.";
}

namespace safewrite {

namespace {

constexpr char Magic[8] = {'S', 'S', 'P', 'J', 'R', 'N', 'L', '1'};
// Magic, offset, length, then the old bytes, then the checksum of everything before it.
constexpr std::size_t HeaderSize = 8 + 8 + 8;
constexpr std::size_t ChecksumSize = 8;
// A journal never holds more than one record; anything larger is not one of ours.
constexpr std::uint64_t MaxJournalBytes = 1 << 20;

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

std::vector<unsigned char> journalBytes(std::uint64_t offset, const unsigned char* old,
                                        std::size_t n) {
    std::vector<unsigned char> out(Magic, Magic + sizeof Magic);
    putU64(out, offset);
    putU64(out, n);
    out.insert(out.end(), old, old + n);
    putU64(out, fnv1a(out.data(), out.size()));
    return out;
}

// Writes the journal and makes it and its name durable before the overwrite starts.
void writeJournal(const std::string& dataName, const std::vector<unsigned char>& bytes) {
    const std::string name = journalName(dataName);
    int fd;
    do
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        fileio::fail(name, errno);
    std::size_t done = 0;
    int err = 0;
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
    if (err != 0) {
        ::unlink(name.c_str());
        fileio::fail(name, err);
    }
    fileio::syncDirectoryOf(name);
}

// Removes the journal for good: after this a crash can no longer roll the overwrite back.
void removeJournal(const std::string& dataName) {
    const std::string name = journalName(dataName);
    if (::unlink(name.c_str()) != 0 && errno != ENOENT)
        fileio::fail(name, errno);
    fileio::syncDirectoryOf(name);
}

void applyImage(const JournalImage& image, std::uint64_t offset, unsigned char* buffer,
                std::size_t count) {
    const std::uint64_t from = std::max(offset, image.offset);
    const std::uint64_t to =
        std::min<std::uint64_t>(offset + count, image.offset + image.oldBytes.size());
    if (from < to)
        std::memcpy(buffer + (from - offset), image.oldBytes.data() + (from - image.offset),
                    static_cast<std::size_t>(to - from));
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
    writeJournal(file.name(), journalBytes(offset, old.data(), old.size()));
    try {
        file.writeAt(offset, data, old.size());
    } catch (const FileError&) {
        // writeAt has put the old bytes back where it could; the journal stays only when the
        // record may still be half-written.
        std::vector<unsigned char> now(old.size());
        if (file.readAt(offset, now.data(), now.size()) == now.size() && now == old)
            (void)::unlink(journalName(file.name()).c_str());
        throw;
    }
    removeJournal(file.name());
}

} // namespace

std::string journalName(const std::string& fileName) {
    return fileName + ".journal";
}

std::optional<JournalImage> readJournal(const std::string& fileName) {
    const std::string name = journalName(fileName);
    fileio::File journal;
    try {
        journal.open(name, fileio::Mode::ReadOnly);
    } catch (const FileError&) {
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT)
            return std::nullopt;
        throw; // there is one, but it cannot be read
    }
    const std::uint64_t size = journal.size();
    if (size < HeaderSize + ChecksumSize || size > MaxJournalBytes + HeaderSize + ChecksumSize)
        return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (journal.readAt(0, bytes.data(), bytes.size()) != bytes.size())
        return std::nullopt;
    const std::uint64_t length = getU64(bytes.data() + 16);
    if (std::memcmp(bytes.data(), Magic, sizeof Magic) != 0 ||
        length != size - HeaderSize - ChecksumSize ||
        getU64(bytes.data() + size - ChecksumSize) != fnv1a(bytes.data(), size - ChecksumSize))
        return std::nullopt;
    JournalImage image;
    image.offset = getU64(bytes.data() + 8);
    image.oldBytes.assign(bytes.begin() + HeaderSize, bytes.end() - ChecksumSize);
    return image;
}

void lockOrFail(fileio::File& file) {
    flockOrFail(file, LOCK_EX | LOCK_NB);
}

void lockWaiting(fileio::File& file) {
    flockOrFail(file, LOCK_EX);
}

fileio::File openLockedShared(const std::string& fileName, fileio::Mode mode) {
    for (;;) {
        fileio::File file(fileName, mode);
        lockWaiting(file);
        // A rewrite by rename may have put a new file under the name while we waited.
        struct stat byName {
        }, held{};
        if (::stat(fileName.c_str(), &byName) == 0 && ::fstat(file.descriptor(), &held) == 0 &&
            (byName.st_dev != held.st_dev || byName.st_ino != held.st_ino))
            continue;
        rollBack(file);
        return file;
    }
}

void rollBack(fileio::File& file) {
    const std::string name = journalName(file.name());
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return;
        fileio::fail(name, errno);
    }
    std::optional<JournalImage> image = readJournal(file.name());
    if (image && image->offset + image->oldBytes.size() <= file.size())
        file.writeAt(image->offset, image->oldBytes.data(), image->oldBytes.size());
    removeJournal(file.name());
}

void writeRecord(fileio::File& file, std::uint64_t offset, const void* data, std::size_t count) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    const std::uint64_t size = file.size();
    if (count == 0 || offset + count > size) {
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

std::size_t readStable(const fileio::File& file, std::uint64_t offset, unsigned char* buffer,
                       std::size_t count) {
    // An overwrite keeps its journal from before its first byte until after its last, so a
    // read that a journal's old bytes cover is right, and one that met an overwrite which
    // ended before the journal was looked at differs from a second read made after it.
    // The second read's buffer is kept for the next call: a walk over a large file calls this
    // once per block, and fresh memory for each block would cost more than the reads.
    thread_local std::vector<unsigned char> again;
    if (again.size() < count)
        again.resize(count);
    std::size_t got = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        got = file.readAt(offset, buffer, count);
        const std::optional<JournalImage> image = readJournal(file.name());
        std::size_t got2 = file.readAt(offset, again.data(), count);
        if (image) {
            applyImage(*image, offset, buffer, got);
            applyImage(*image, offset, again.data(), got2);
        }
        if (got == got2 && std::memcmp(buffer, again.data(), got) == 0)
            return got;
    }
    // A writer busy all along: its latest complete state as read last.
    std::memcpy(buffer, again.data(), std::min(got, again.size()));
    return got;
}

void forEachBlock(
    const fileio::File& file, std::size_t recordSize, bool stable,
    const std::function<bool(std::uint64_t, const unsigned char*, std::size_t)>& visit,
    std::vector<unsigned char>* buffer) {
    const std::uint64_t count = file.size() / recordSize;
    const std::uint64_t blockRecords = std::max<std::size_t>(1, (1 << 20) / recordSize);
    std::vector<unsigned char> own;
    std::vector<unsigned char>& block = buffer ? *buffer : own;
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
