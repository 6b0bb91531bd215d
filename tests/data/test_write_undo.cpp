// A write over existing records that fails part-way is undone: the file holds its old bytes.
// The system's pwrite is replaced in this program by one that can be told to stop after a
// number of bytes with an error, as a full or failing disk does.
#include "RecordBytes.h"
#include "data/FileError.h"
#include "data/FileIO.h"
#include "data/SSPFile.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// Armed: the next pwrite writes at most `bytesBeforeFailure` bytes and then fails with ENOSPC.
bool armed = false;
std::size_t bytesBeforeFailure = 0;
} // namespace

extern "C" ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) {
    if (armed) {
        armed = false;
        if (bytesBeforeFailure > 0) {
            const size_t part = count < bytesBeforeFailure ? count : bytesBeforeFailure;
            const long n = ::syscall(SYS_pwrite64, fd, buf, part, offset);
            if (n < 0 || static_cast<size_t>(n) == count)
                return n;
            // The part landed; the rest fails on the next call.
            armed = true;
            bytesBeforeFailure = 0;
            return n;
        }
        errno = ENOSPC;
        return -1;
    }
    return ::syscall(SYS_pwrite64, fd, buf, count, offset);
}

using namespace testutil;

TEST(WriteUndo, AFailedOverwriteLeavesTheOldBytes) {
    // Fails at once, after one byte, and half-way through the record.
    for (std::size_t written : {std::size_t{0}, std::size_t{1}, ssp::Size / 2}) {
        TempDir dir;
        const std::string name = dir.file("a.dssp");
        const Bytes before = concat({ssp::entry(1).b, ssp::entry(2).b, ssp::entry(3).b});
        writeFile(name, before);

        fileio::File file(name, fileio::Mode::ReadWrite);
        const Bytes replacement = ssp::entry(9).u8(ssp::Uraian1, 7).b;
        bytesBeforeFailure = written;
        armed = true;
        EXPECT_THROW(file.writeAt(ssp::Size, replacement.data(), replacement.size()), FileError)
            << written;
        armed = false;
        EXPECT_EQ(readFile(name), before) << "after " << written << " bytes";
    }
}

TEST(WriteUndo, AFailedSaveThroughTheDataFileKeepsTheEntry) {
    TempDir dir;
    const std::string name = dir.file("a.dssp");
    const Bytes before = concat({ssp::entry(1).b, ssp::entry(2).b});
    writeFile(name, before);
    SSPFile f;
    f.open(name);
    ASSERT_TRUE(f.findEntry(2));
    f.RecSSP.Tahun = 2020;
    f.RecSSP.Nilai = 5;
    bytesBeforeFailure = ssp::Tahun + 2; // the year lands, the amount does not
    armed = true;
    EXPECT_THROW(f.write(), FileError);
    armed = false;
    EXPECT_EQ(readFile(name), before);
}
