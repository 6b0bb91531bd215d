#include "data/Backup.h"

#include "data/Records.h"
#include "text/Characters.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace backup {

namespace {

Clock& clockSlot() {
    static Clock clock;
    return clock;
}

Moment systemNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

constexpr const char* FolderName = "cadangan";
constexpr const char* Extension = ".dssp";

std::string directoryOf(const std::string& fileName) {
    const auto slash = fileName.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : fileName.substr(0, slash);
}

std::string lastComponent(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    const auto slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string dateOf(const Moment& m) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", m.year, m.month, m.day);
    return buf;
}

bool allDigits(const std::string& s, std::size_t from, std::size_t n) {
    if (from + n > s.size())
        return false;
    for (std::size_t i = from; i < from + n; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

int number(const std::string& s, std::size_t from, std::size_t n) {
    return std::stoi(s.substr(from, n));
}

// The copy that `fileName` in the folder is, for data file name `base`; nothing when it is no
// copy of that data file.
std::optional<Copy> parseName(const std::string& fileName, const std::string& base) {
    const std::string prefix = base + "-";
    if (!fileName.starts_with(prefix) || !fileName.ends_with(Extension))
        return std::nullopt;
    const std::string stamp =
        fileName.substr(prefix.size(), fileName.size() - prefix.size() - std::strlen(Extension));
    // YYYY-MM-DD or YYYY-MM-DD-HHMMSS
    if ((stamp.size() != 10 && stamp.size() != 17) || !allDigits(stamp, 0, 4) || stamp[4] != '-' ||
        !allDigits(stamp, 5, 2) || stamp[7] != '-' || !allDigits(stamp, 8, 2))
        return std::nullopt;
    Copy c;
    c.name = fileName;
    c.stamped = stamp.size() == 17;
    if (c.stamped && (stamp[10] != '-' || !allDigits(stamp, 11, 6)))
        return std::nullopt;
    c.when.year = number(stamp, 0, 4);
    c.when.month = number(stamp, 5, 2);
    c.when.day = number(stamp, 8, 2);
    if (c.stamped) {
        c.when.hour = number(stamp, 11, 2);
        c.when.minute = number(stamp, 13, 2);
        c.when.second = number(stamp, 15, 2);
    }
    return c;
}

// Newest first: by date; within a day the stamped copies, by time, come before the daily copy,
// which was made before the day's first write.
bool newerThan(const Copy& a, const Copy& b) {
    auto key = [](const Copy& c) {
        return std::make_tuple(c.when.year, c.when.month, c.when.day, c.stamped ? 1 : 0,
                               c.when.hour, c.when.minute, c.when.second);
    };
    return key(a) > key(b);
}

// The folder, open without following a link. Created when `create` and missing; nothing
// when it does not exist and `create` is false.
class Folder {
public:
    ~Folder() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int fd() const { return fd_; }
    bool open(const std::string& path, bool create) {
        path_ = path;
        if (create) {
            if (::mkdir(path.c_str(), 0777) == 0)
                fileio::syncDirectoryOf(path); // the new folder's name lasts
            else if (errno != EEXIST)
                return fail(errno);
        }
        do
            fd_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) {
            if (!create && errno == ENOENT)
                return false;
            // A link in place of the folder is refused (ELOOP), like anything else there.
            return fail(errno);
        }
        return true;
    }
    [[noreturn]] bool fail(int err) { fileio::fail(path_, err); }

private:
    int fd_ = -1;
    std::string path_;
};

// A regular file of ours in the folder (never through a link).
bool ownRegularFile(int dirFd, const char* name) {
    struct stat st {};
    return ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
           st.st_uid == ::geteuid();
}

std::vector<std::string> namesIn(int dirFd) {
    std::vector<std::string> names;
    const int dup = ::dup(dirFd);
    if (dup < 0)
        return names;
    DIR* dir = ::fdopendir(dup);
    if (!dir) {
        ::close(dup);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* e = ::readdir(dir))
        names.emplace_back(e->d_name);
    ::closedir(dir);
    return names;
}

std::vector<Copy> copiesIn(int dirFd, const std::string& folder, const std::string& base) {
    std::vector<Copy> copies;
    for (const std::string& name : namesIn(dirFd)) {
        std::optional<Copy> c = parseName(name, base);
        if (!c || !ownRegularFile(dirFd, name.c_str()))
            continue;
        c->path = folder + "/" + name;
        copies.push_back(*c);
    }
    std::sort(copies.begin(), copies.end(), newerThan);
    return copies;
}

// The temporary names of `base`'s copies: "." NAME ".tmp-" and six characters.
std::string tempPrefix(const std::string& base) {
    return "." + base + ".tmp-";
}

bool isTempName(const std::string& name, const std::string& base) {
    const std::string prefix = tempPrefix(base);
    return name.size() == prefix.size() + 6 && name.starts_with(prefix);
}

// Removes temporary files a killed writer of this data file left behind. Only a writer that
// holds the data file's lock makes them, so none of them is still being written.
void removeLeftovers(int dirFd, const std::string& base) {
    for (const std::string& name : namesIn(dirFd))
        if (isTempName(name, base) && ownRegularFile(dirFd, name.c_str()))
            (void)::unlinkat(dirFd, name.c_str(), 0);
}

int writeAll(int fd, std::uint64_t offset, const unsigned char* data, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::pwrite(fd, data + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Copies `source` into the folder under `name`: a new temporary file (never an existing
// name, never through a link), synced, then renamed to `name`, and the folder synced.
void writeCopy(const fileio::File& source, int dirFd, const std::string& base,
               const std::string& name) {
    struct stat st {};
    if (::fstat(source.descriptor(), &st) != 0)
        fileio::fail(source.name(), errno);
    // The copy is as readable as the data file, never more, and writable by its owner only.
    const mode_t mode = (st.st_mode & 0644) | 0600;
    static std::mt19937 random{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = tempPrefix(base);
        for (int i = 0; i < 6; ++i)
            temp += letters[random() % (sizeof letters - 1)];
        fd = ::openat(dirFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      mode);
        if (fd < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (fd < 0)
        fileio::fail(temp, errno);
    (void)::fchmod(fd, mode); // the umask must not make it unreadable to its owner
    int err = 0;
    std::vector<unsigned char> block(1 << 20);
    const std::uint64_t size = source.size();
    for (std::uint64_t at = 0; at < size && err == 0;) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), size - at));
        std::size_t got = 0;
        try {
            got = source.readAt(at, block.data(), want);
        } catch (const FileError&) {
            err = EIO;
            break;
        }
        if (got == 0)
            break;
        err = writeAll(fd, at, block.data(), got);
        at += got;
    }
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::renameat(dirFd, temp.c_str(), dirFd, name.c_str()) != 0)
        err = errno;
    if (err != 0) {
        (void)::unlinkat(dirFd, temp.c_str(), 0);
        fileio::fail(name, err);
    }
    if (::fsync(dirFd) != 0)
        fileio::fail(name, errno);
}

// Removes the copies beyond the newest Keep. A copy that cannot be removed stays; the new
// copy is made all the same.
void prune(int dirFd, const std::string& folder, const std::string& base) {
    const std::vector<Copy> copies = copiesIn(dirFd, folder, base);
    bool removed = false;
    for (std::size_t i = Keep; i < copies.size(); ++i)
        removed |= ::unlinkat(dirFd, copies[i].name.c_str(), 0) == 0;
    if (removed)
        (void)::fsync(dirFd);
}

// Makes the copy `name` of `source` in the folder of `dataFile`, then prunes. A writer killed
// between its copy and its pruning leaves one copy too many; pruning first as well keeps that
// from adding up.
std::string makeCopy(const fileio::File& source, const std::string& dataFile, Folder& folder,
                     const std::string& name) {
    const std::string base = baseName(dataFile);
    const std::string dir = folderOf(dataFile);
    removeLeftovers(folder.fd(), base);
    prune(folder.fd(), dir, base);
    writeCopy(source, folder.fd(), base, name);
    prune(folder.fd(), dir, base);
    return dir + "/" + name;
}

Moment nextSecond(const Moment& m) {
    std::tm tm{};
    tm.tm_year = m.year - 1900;
    tm.tm_mon = m.month - 1;
    tm.tm_mday = m.day;
    tm.tm_hour = m.hour;
    tm.tm_min = m.minute;
    tm.tm_sec = m.second + 1;
    const std::time_t t = ::timegm(&tm); // plain calendar arithmetic, no time zone
    std::tm out{};
    ::gmtime_r(&t, &out);
    return {out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour, out.tm_min, out.tm_sec};
}

template <typename Work>
std::string protect(const std::string& dataFile, const std::string& copyName, Work&& work) {
    try {
        return work();
    } catch (const BackupFailed&) {
        throw;
    } catch (const FileError& e) {
        throw BackupFailed(dataFile, folderOf(dataFile) + "/" + copyName, e.reason());
    }
}

} // namespace

void setClock(Clock clock) {
    clockSlot() = std::move(clock);
}

Moment now() {
    return clockSlot() ? clockSlot()() : systemNow();
}

BackupFailed::BackupFailed(const std::string& dataFile, const std::string& copyPath,
                           const std::string& reason)
    : FileError(dataFile, "cadangan \"" + copyPath + "\" tidak dapat dibuat (" + reason +
                              "), data tidak ditulis"),
      copyPath_(copyPath) {}

std::string folderOf(const std::string& dataFile) {
    const std::string dir = directoryOf(dataFile);
    if (lastComponent(dir) == FolderName)
        return dir;
    return dir == "/" ? std::string("/") + FolderName : dir + "/" + FolderName;
}

std::string baseName(const std::string& dataFile) {
    std::string name = lastComponent(dataFile);
    if (name.size() >= 5 && upperAscii(name.substr(name.size() - 5)) == ".DSSP")
        name.resize(name.size() - 5);
    return name;
}

std::string dailyName(const std::string& dataFile, const Moment& when) {
    return baseName(dataFile) + "-" + dateOf(when) + Extension;
}

std::string stampedName(const std::string& dataFile, const Moment& when) {
    return baseName(dataFile) + "-" + dateOf(when) + "-" + twoDigits(when.hour) +
           twoDigits(when.minute) + twoDigits(when.second) + Extension;
}

std::string Copy::dateText() const {
    std::string text = dateOf(when);
    if (stamped)
        text += " " + twoDigits(when.hour) + ":" + twoDigits(when.minute) + ":" +
                twoDigits(when.second);
    return text;
}

std::vector<Copy> listCopies(const std::string& dataFile) {
    Folder folder;
    const std::string dir = folderOf(dataFile);
    if (!folder.open(dir, false))
        return {};
    return copiesIn(folder.fd(), dir, baseName(dataFile));
}

std::optional<std::size_t> entryCount(const Copy& copy) {
    int fd;
    do
        fd = ::open(copy.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return std::nullopt;
    fileio::File file;
    file.adopt(fd, copy.path);
    std::size_t count = 0;
    try {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            return std::nullopt;
        const std::uint64_t records = file.size() / sizeof(TSSP);
        std::vector<unsigned char> block(sizeof(TSSP) * 1024);
        for (std::uint64_t first = 0; first < records;) {
            const std::uint64_t n = std::min<std::uint64_t>(1024, records - first);
            const std::size_t got =
                file.readAt(first * sizeof(TSSP), block.data(), n * sizeof(TSSP));
            for (std::size_t i = 0; i < got / sizeof(TSSP); ++i)
                count += block[i * sizeof(TSSP)] == kind::Entry;
            if (got < n * sizeof(TSSP))
                break;
            first += n;
        }
    } catch (const FileError&) {
        return std::nullopt;
    }
    return count;
}

std::string copyForDay(const fileio::File& source, const std::string& dataFile,
                       const Moment& when) {
    const std::string name = dailyName(dataFile, when);
    return protect(dataFile, name, [&]() -> std::string {
        if (source.size() == 0)
            return {}; // nothing to keep
        Folder folder;
        folder.open(folderOf(dataFile), true);
        for (const Copy& c : copiesIn(folder.fd(), folderOf(dataFile), baseName(dataFile)))
            if (c.when.year == when.year && c.when.month == when.month && c.when.day == when.day)
                return {}; // the day's first write is protected already
        struct stat st {};
        if (::fstatat(folder.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            return copyStamped(source, dataFile, when); // someone else's file has the name
        return makeCopy(source, dataFile, folder, name);
    });
}

std::string copyStamped(const fileio::File& source, const std::string& dataFile,
                        const Moment& when) {
    Moment at = when;
    const std::string name = stampedName(dataFile, at);
    return protect(dataFile, name, [&]() -> std::string {
        if (source.size() == 0)
            return {};
        Folder folder;
        folder.open(folderOf(dataFile), true);
        // Two changes within one second each keep the state before them.
        for (int attempt = 0; attempt < 3600; ++attempt) {
            struct stat st {};
            const std::string candidate = stampedName(dataFile, at);
            if (::fstatat(folder.fd(), candidate.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 &&
                errno == ENOENT)
                return makeCopy(source, dataFile, folder, candidate);
            at = nextSecond(at);
        }
        fileio::fail(name, EEXIST);
    });
}

} // namespace backup
