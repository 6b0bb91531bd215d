#pragma once
// POSIX file access shared by the three record files. Every failure throws FileError with the
// file's name and the system's reason.
#include "data/FileError.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace fileio {

// FileError for `fileName` with strerror(err).
[[noreturn]] void fail(const std::string& fileName, int err);

enum class Mode {
    ReadOnly,       // must exist
    ReadOnlyNoLink, // must exist and be no symbolic link (a name in a folder others may write)
    ReadWrite,      // must exist
    CreateOrOpen,   // read and write, created empty when missing
    CreateTruncate  // read and write, created or truncated to 0 bytes
};

// An open regular file (directories and other non-regular files are refused).
class File {
public:
    File() = default;
    File(const std::string& fileName, Mode mode) { open(fileName, mode); }
    ~File() { close(); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;

    void open(const std::string& fileName, Mode mode);
    // Takes over an already open descriptor.
    void adopt(int fd, const std::string& fileName);
    // Gives up the descriptor without closing it; -1 when closed.
    int release();
    void close();
    bool isOpen() const { return fd_ >= 0; }
    const std::string& name() const { return name_; }
    // The descriptor, for locking; -1 when closed.
    int descriptor() const { return fd_; }

    std::uint64_t size() const;
    // Reads up to `count` bytes at `offset`; fewer only at the end of the file.
    std::size_t readAt(std::uint64_t offset, void* buffer, std::size_t count) const;
    // The whole file.
    std::vector<unsigned char> readAll() const;
    // Writes all `count` bytes at `offset` and waits until they are on the disk. A write that
    // fails part-way is undone: an append truncates the file back to its old size, an
    // overwrite puts the old bytes back. Throws FileError.
    void writeAt(std::uint64_t offset, const void* data, std::size_t count);
    // Writes all `count` bytes at `offset` without waiting for the disk and without undo, for
    // writes that a journal covers and that one sync() ends. Throws FileError.
    void writeUnsynced(std::uint64_t offset, const void* data, std::size_t count);
    // Sets the length without waiting for the disk (a sync() follows). Throws FileError.
    void setLengthUnsynced(std::uint64_t length);
    // Cuts the file to `length` bytes, durably.
    void truncate(std::uint64_t length);
    void sync();

private:
    // writeAt for a write that grows the file: leaves whole records at every moment.
    void appendAt(std::uint64_t offset, const unsigned char* data, std::size_t count,
                  std::uint64_t oldSize);
    // Writes everything, looping over short writes; returns 0 or the errno of the failure.
    int writeAll(std::uint64_t offset, const unsigned char* data, std::size_t count);

    int fd_ = -1;
    std::string name_;
};

// Syncs the folder that holds `fileName`, so that a name just created or removed there lasts.
// Throws FileError (naming the folder) when the system reports a failure.
void syncDirectoryOf(const std::string& fileName);

// A new file being written beside its target: created under a temporary name in the target's
// folder (mode 0600 while it is written), then renamed over the target by commit(), which
// replaces what the name held: a regular file or a link (replaced, never followed); a folder,
// a device or a FIFO there is refused. Removed when it is destroyed uncommitted.
class NewFile {
public:
    explicit NewFile(const std::string& target);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    File& file() { return file_; }
    const std::string& temporaryName() const { return tmpName_; }
    // Syncs the file, gives it the mode of the regular file it replaces (or 0666 less the
    // umask), renames it over the target and syncs the folder. Throws FileError naming the
    // target. file() stays open, named by the target.
    void commit();

private:
    std::string target_, tmpName_;
    File file_;
    bool committed_ = false;
};

// Replaces `fileName` by `bytes` so that a crash leaves either the old or the new content:
// the bytes go to a new temporary file beside it, which is synced and renamed over the name.
// Throws FileError naming `fileName`.
void replaceContents(const std::string& fileName, const std::vector<unsigned char>& bytes);

// A private file of this process in the temporary folder ($TMPDIR, else /tmp), for a library
// that writes only to a named file (the PDF writer, libxlsxwriter): created empty under a
// unique name "<prefix>-XXXXXX" that only this user may read (mkstemp, mode 0600), removed when
// this goes out of scope. Every failure throws FileError naming `reportedName`, the file the
// user asked for.
class PrivateTempFile {
public:
    PrivateTempFile(const std::string& prefix, const std::string& reportedName);
    ~PrivateTempFile();
    PrivateTempFile(const PrivateTempFile&) = delete;
    PrivateTempFile& operator=(const PrivateTempFile&) = delete;

    const std::string& path() const { return path_; }
    // What the library wrote into it.
    std::vector<unsigned char> contents() const;

private:
    std::string path_, reportedName_;
};

} // namespace fileio
