// A reader without the lock never returns a record torn by a writer: here the system's pread is
// replaced in this program by one that lets a whole overwrite happen while it copies, so that
// the bytes it returns are half the old record and half the new one, and the writer has gone
// (no journal left) before the reader looks for one.
#include "RecordBytes.h"
#include "data/FileIO.h"
#include "data/SafeWrite.h"

#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Armed: the next pread of at least `tornAt + half a record` bytes has the record at `tornAt`
// overwritten with `newRecord` half-way through its copy.
bool armed = false;
std::string fileName;
std::size_t tornAt = 0;
testutil::Bytes newRecord;

} // namespace

extern "C" ssize_t pread(int fd, void* buf, size_t count, off_t offset) {
    const long n = ::syscall(SYS_pread64, fd, buf, count, offset);
    const std::size_t half = newRecord.size() / 2;
    if (!armed || n < 0 || static_cast<std::size_t>(offset) > tornAt ||
        static_cast<std::size_t>(offset) + static_cast<std::size_t>(n) < tornAt + newRecord.size())
        return n;
    armed = false;
    // Another process's whole overwrite lands while the copy is at the middle of the record.
    const int writer = ::open(fileName.c_str(), O_WRONLY);
    const long written =
        ::syscall(SYS_pwrite64, writer, newRecord.data(), newRecord.size(), tornAt);
    ::close(writer);
    if (written != static_cast<long>(newRecord.size()))
        return -1;
    auto* out = static_cast<unsigned char*>(buf) + (tornAt - static_cast<std::size_t>(offset));
    std::copy(newRecord.begin() + static_cast<std::ptrdiff_t>(half), newRecord.end(), out + half);
    return n;
}

using namespace testutil;

TEST(StableRead, ARecordTornByAWriterThatHasGoneIsReadAgain) {
    TempDir dir;
    const std::string name = dir.file("a.dssp");
    fileName = name;
    const Bytes oldRecord = ssp::entry({.no = 2, .amount = 1000, .description1 = "lama"}).b;
    newRecord = ssp::entry({.no = 2, .amount = 2000, .description1 = "baru"}).b;
    writeFile(name, concat({ssp::entry(1).b, oldRecord, ssp::entry(3).b}));

    fileio::File file(name, fileio::Mode::ReadOnly);
    Bytes read(3 * ssp::Size);
    tornAt = ssp::Size;
    armed = true;
    const std::size_t got = safewrite::readStable(file, 0, read.data(), read.size());
    armed = false;
    ASSERT_EQ(got, read.size());
    // The read shows the file as it is after the write: the new record whole, not a mix.
    EXPECT_EQ(slice(read, ssp::Size, ssp::Size), newRecord);
    EXPECT_EQ(read, readFile(name));
}
