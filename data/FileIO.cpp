#include "data/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fileio {

namespace {

// Undoes the growth of a failed write as far as the system lets it; the write's own failure is
// the one reported, so a failure here has nothing to add.
void shrinkBack(int fd, std::uint64_t size) {
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
        // Nothing more can be done: the caller reports the write's failure.
    }
}

void syncDirectory(const std::string& dir);
std::string directoryOf(const std::string& fileName) {
    auto slash = fileName.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : fileName.substr(0, slash);
}

void syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        fail(dir, errno);
    int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // EINVAL: a file system without syncs of folders, where names last as they are.
    if (err != 0 && err != EINVAL)
        fail(dir, err);
}

// Creates `fileName` as a new, empty file, durably with its name: never through a link planted
// there, never taking a file another process made meanwhile. The descriptor, -EEXIST when the
// name exists by now, or -errno.
int createNew(const std::string& fileName, int flags) {
    int fd;
    do
        fd = ::open(fileName.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -errno;
    try {
        if (::fsync(fd) != 0)
            fail(fileName, errno);
        syncDirectory(directoryOf(fileName)); // the new name survives a power cut too
    } catch (const FileError&) {
        ::close(fd);
        ::unlink(fileName.c_str());
        throw;
    }
    return fd;
}
} // namespace

void syncDirectoryOf(const std::string& fileName) {
    syncDirectory(directoryOf(fileName));
}

void fail(const std::string& fileName, int err) {
    throw FileError(fileName, std::strerror(err));
}

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), name_(std::move(other.name_)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        name_ = std::move(other.name_);
    }
    return *this;
}

void File::open(const std::string& fileName, Mode mode) {
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK; // never hang on a FIFO given as a file
    switch (mode) {
    case Mode::ReadOnly:
        flags |= O_RDONLY;
        break;
    case Mode::ReadOnlyNoLink:
        flags |= O_RDONLY | O_NOFOLLOW;
        break;
    case Mode::ReadWrite:
        flags |= O_RDWR;
        break;
    case Mode::CreateOrOpen:
        flags |= O_RDWR | O_CREAT;
        break;
    case Mode::CreateTruncate:
        flags |= O_RDWR | O_CREAT | O_TRUNC;
        break;
    }
    struct stat before {};
    const bool isNew =
        (flags & O_CREAT) && ::lstat(fileName.c_str(), &before) != 0 && errno == ENOENT;
    int fd;
    if (isNew) {
        // A new file is made beside the name and linked to it, which never follows a link
        // planted there and never takes a file another process made meanwhile.
        fd = createNew(fileName, flags & ~(O_CREAT | O_TRUNC));
        if (fd == -EEXIST) {
            open(fileName, mode == Mode::CreateOrOpen ? Mode::ReadWrite : mode);
            return;
        }
    } else {
        do
            fd = ::open(fileName.c_str(), flags & ~O_CREAT, 0666);
        while (fd < 0 && errno == EINTR);
    }
    if (fd < 0)
        fail(fileName, isNew ? -fd : errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        fail(fileName, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(fileName, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    }
    // Regular files ignore O_NONBLOCK, but leave no surprise for later calls.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (mode == Mode::CreateTruncate && ::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        fail(fileName, err);
    }
    close();
    fd_ = fd;
    name_ = fileName;
}

void File::adopt(int fd, const std::string& fileName) {
    close();
    fd_ = fd;
    name_ = fileName;
}

int File::release() {
    return std::exchange(fd_, -1);
}

void File::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

std::uint64_t File::size() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        fail(name_, errno);
    return st.st_size < 0 ? 0 : static_cast<std::uint64_t>(st.st_size);
}

std::size_t File::readAt(std::uint64_t offset, void* buffer, std::size_t count) const {
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::pread(fd_, out + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(name_, errno);
        }
        if (n == 0)
            break; // end of file
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::vector<unsigned char> File::readAll() const {
    std::vector<unsigned char> bytes(size());
    bytes.resize(readAt(0, bytes.data(), bytes.size()));
    return bytes;
}

int File::writeAll(std::uint64_t offset, const unsigned char* data, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::pwrite(fd_, data + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO; // no progress and no reason given
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

void File::writeAt(std::uint64_t offset, const void* data, std::size_t count) {
    const std::uint64_t oldSize = size();
    if (count > 0 && offset <= oldSize && offset + count > oldSize) {
        appendAt(offset, static_cast<const unsigned char*>(data), count, oldSize);
        return;
    }
    // Keep the bytes this write replaces, so that a failed write can be undone.
    std::vector<unsigned char> saved;
    if (offset < oldSize) {
        saved.resize(static_cast<std::size_t>(std::min<std::uint64_t>(count, oldSize - offset)));
        saved.resize(readAt(offset, saved.data(), saved.size()));
    }
    int err = writeAll(offset, static_cast<const unsigned char*>(data), count);
    if (err == 0 && ::fdatasync(fd_) != 0)
        err = errno;
    if (err == 0)
        return;
    // Undo as far as the system lets us; the first failure is the one reported.
    if (!saved.empty())
        (void)writeAll(offset, saved.data(), saved.size());
    if (offset + count > oldSize)
        shrinkBack(fd_, oldSize);
    (void)::fdatasync(fd_);
    fail(name_, err);
}

// A record that grows the file. A process killed in the middle of a plain write can leave
// part of a record behind (the kernel stops a write between pages), so the record is written
// in steps that each leave whole records: the file first grows by a whole record whose kind
// byte is 0 (a free slot to every reader), then the rest of the record is written and synced,
// and only then the kind byte, a single byte that lands whole or not at all.
void File::appendAt(std::uint64_t offset, const unsigned char* data, std::size_t count,
                    std::uint64_t oldSize) {
    const unsigned char free = 0;
    unsigned char tailKind = 0;
    const bool brokenTail = offset < oldSize && readAt(offset, &tailKind, 1) == 1;
    int err = 0;
    if (brokenTail)
        err = writeAll(offset, &free, 1); // a broken tail must not pass for a record
    if (err == 0 && ::ftruncate(fd_, static_cast<off_t>(offset + count)) != 0)
        err = errno;
    if (err == 0 && count > 1)
        err = writeAll(offset + 1, data + 1, count - 1);
    if (err == 0 && ::fdatasync(fd_) != 0)
        err = errno;
    if (err == 0)
        err = writeAll(offset, data, 1);
    if (err == 0 && ::fdatasync(fd_) != 0)
        err = errno;
    if (err == 0)
        return;
    shrinkBack(fd_, oldSize);
    if (brokenTail)
        (void)writeAll(offset, &tailKind, 1);
    (void)::fdatasync(fd_);
    fail(name_, err);
}

void File::writeUnsynced(std::uint64_t offset, const void* data, std::size_t count) {
    const int err = writeAll(offset, static_cast<const unsigned char*>(data), count);
    if (err != 0)
        fail(name_, err);
}

void File::setLengthUnsynced(std::uint64_t length) {
    if (::ftruncate(fd_, static_cast<off_t>(length)) != 0)
        fail(name_, errno);
}

void File::truncate(std::uint64_t length) {
    if (::ftruncate(fd_, static_cast<off_t>(length)) != 0)
        fail(name_, errno);
    sync();
}

void File::sync() {
    if (::fdatasync(fd_) != 0)
        fail(name_, errno);
}

NewFile::NewFile(const std::string& target) : target_(target), tmpName_(target + ".XXXXXX") {
    // A folder, a device or a FIFO at the name is not replaced by a file; a link is.
    struct stat st {};
    if (::lstat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        fail(target_, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    const int fd = ::mkostemp(tmpName_.data(), O_CLOEXEC);
    if (fd < 0)
        fail(target_, errno);
    file_.adopt(fd, tmpName_);
}

NewFile::~NewFile() {
    if (!committed_) {
        file_.close();
        ::unlink(tmpName_.c_str());
    }
}

void NewFile::commit() {
    try {
        struct stat st {};
        mode_t mode;
        if (::lstat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            mode = st.st_mode & 0777; // the user's own file keeps its permissions
        else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        file_.sync();
        if (::fchmod(file_.descriptor(), mode) != 0)
            fail(tmpName_, errno);
        if (::rename(tmpName_.c_str(), target_.c_str()) != 0)
            fail(target_, errno);
        committed_ = true;
        file_.adopt(file_.release(), target_);
    } catch (const FileError& e) {
        throw FileError(target_, e.reason());
    }
    syncDirectory(directoryOf(target_));
}

void replaceContents(const std::string& fileName, const std::vector<unsigned char>& bytes) {
    NewFile out(fileName);
    try {
        out.file().writeUnsynced(0, bytes.data(), bytes.size());
    } catch (const FileError& e) {
        throw FileError(fileName, e.reason());
    }
    out.commit();
}

PrivateTempFile::PrivateTempFile(const std::string& prefix, const std::string& reportedName)
    : reportedName_(reportedName) {
    const char* dir = std::getenv("TMPDIR");
    path_ = std::string(dir && *dir ? dir : "/tmp") + "/" + prefix + "-XXXXXX";
    const int fd = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd < 0)
        fail(reportedName_, errno);
    ::close(fd);
}

PrivateTempFile::~PrivateTempFile() {
    ::unlink(path_.c_str());
}

std::vector<unsigned char> PrivateTempFile::contents() const {
    try {
        return File(path_, Mode::ReadOnlyNoLink).readAll();
    } catch (const FileError& e) {
        throw FileError(reportedName_, e.reason());
    }
}

} // namespace fileio
