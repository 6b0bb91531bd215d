// The order in which every record writer reaches the disk. The system's pwrite, write,
// fdatasync, fsync, ftruncate and unlink are replaced in this program by recorders that pass
// each call on and note it when it concerns the test's folder, so a test sees the sequence the
// disk sees. A kill test cannot see a missing sync (the page cache survives a killed process);
// this can:
// - a record that grows the file or fills a free record: body, sync, kind byte, sync;
// - a record in use overwritten: journal, sync (the journal and its folder entry), overwrite,
//   sync, journal removed;
// - a delete: the kind byte alone, synced.
#include "RecordBytes.h"
#include "data/EntrySave.h"
#include "data/HistoryFile.h"
#include "data/SSPFile.h"
#include "data/TaxCodeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

struct Event {
    enum Kind { Write, Sync, Truncate, Unlink } kind;
    std::string file; // name inside the folder; "." for the folder itself
    std::uint64_t offset = 0, length = 0;
    unsigned char first = 0; // the first byte written
};

// The folder whose files are recorded; empty: nothing is recorded.
std::string watched;
std::vector<Event> events;

// The name inside the watched folder of what `fd` is open on, or nothing.
bool watchedName(int fd, std::string& name) {
    if (watched.empty())
        return false;
    char link[64], target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    const std::string path(target, static_cast<std::size_t>(n));
    if (path == watched) {
        name = ".";
        return true;
    }
    if (path.rfind(watched + "/", 0) != 0)
        return false;
    name = path.substr(watched.size() + 1);
    return true;
}

void note(int fd, Event::Kind kind, std::uint64_t offset = 0, std::uint64_t length = 0,
          const void* data = nullptr) {
    std::string name;
    if (watchedName(fd, name))
        events.push_back(Event{kind, name, offset, length,
                               data && length ? *static_cast<const unsigned char*>(data)
                                              : static_cast<unsigned char>(0)});
}

} // namespace

extern "C" ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) {
    const long n = ::syscall(SYS_pwrite64, fd, buf, count, offset);
    if (n > 0)
        note(fd, Event::Write, static_cast<std::uint64_t>(offset), static_cast<std::uint64_t>(n),
             buf);
    return n;
}

extern "C" ssize_t write(int fd, const void* buf, size_t count) {
    // Where the bytes land: the file position before the write.
    const long at = ::syscall(SYS_lseek, fd, 0, SEEK_CUR);
    const long n = ::syscall(SYS_write, fd, buf, count);
    if (n > 0 && at >= 0)
        note(fd, Event::Write, static_cast<std::uint64_t>(at), static_cast<std::uint64_t>(n), buf);
    return n;
}

extern "C" int fdatasync(int fd) {
    const long rc = ::syscall(SYS_fdatasync, fd);
    if (rc == 0)
        note(fd, Event::Sync);
    return static_cast<int>(rc);
}

extern "C" int fsync(int fd) {
    const long rc = ::syscall(SYS_fsync, fd);
    if (rc == 0)
        note(fd, Event::Sync);
    return static_cast<int>(rc);
}

extern "C" int ftruncate(int fd, off_t length) {
    const long rc = ::syscall(SYS_ftruncate, fd, length);
    if (rc == 0)
        note(fd, Event::Truncate, static_cast<std::uint64_t>(length));
    return static_cast<int>(rc);
}

extern "C" int unlink(const char* path) {
    const long rc = ::syscall(SYS_unlinkat, AT_FDCWD, path, 0);
    const std::string p(path);
    if (rc == 0 && !watched.empty() && p.rfind(watched + "/", 0) == 0)
        events.push_back(Event{Event::Unlink, p.substr(watched.size() + 1)});
    return static_cast<int>(rc);
}

namespace {

using namespace testutil;

std::string describe(const Event& e) {
    std::ostringstream o;
    switch (e.kind) {
    case Event::Write:
        o << "write " << e.file << " @" << e.offset << " +" << e.length << " first "
          << int(e.first);
        break;
    case Event::Sync:
        o << "sync " << e.file;
        break;
    case Event::Truncate:
        o << "truncate " << e.file << " to " << e.offset;
        break;
    case Event::Unlink:
        o << "unlink " << e.file;
        break;
    }
    return o.str();
}

std::string trace() {
    std::string out;
    for (const Event& e : events)
        out += "\n  " + describe(e);
    return out;
}

bool touches(const Event& e, const std::string& file, std::uint64_t from, std::uint64_t to) {
    return e.kind == Event::Write && e.file == file && e.offset < to && e.offset + e.length > from;
}

int nextSync(const std::string& file, int after) {
    for (int i = after + 1; i < static_cast<int>(events.size()); ++i)
        if (events[static_cast<std::size_t>(i)].kind == Event::Sync &&
            events[static_cast<std::size_t>(i)].file == file)
            return i;
    return -1;
}

// Body, sync, kind byte, sync: the body (every byte after the kind byte) is written and synced
// while the record still reads as free, then the kind byte alone, then synced; no journal.
void expectBodySyncKindSync(const std::string& file, std::uint64_t at, std::uint64_t size,
                            unsigned char kind) {
    SCOPED_TRACE(file + " record at " + std::to_string(at) + trace());
    int lastBody = -1, kindWrite = -1;
    std::vector<bool> covered(size - 1, false);
    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
        const Event& e = events[static_cast<std::size_t>(i)];
        EXPECT_NE(e.file, file + ".journal") << "a new record needs no journal";
        if (touches(e, file, at + 1, at + size)) {
            EXPECT_EQ(kindWrite, -1) << "body written after the kind byte";
            lastBody = i;
            for (std::uint64_t b = std::max(e.offset, at + 1);
                 b < std::min(e.offset + e.length, at + size); ++b)
                covered[b - at - 1] = true;
        }
        if (touches(e, file, at, at + 1) && e.first != 0) {
            EXPECT_EQ(e.offset, at);
            EXPECT_EQ(e.length, 1u) << "the kind byte is written alone";
            EXPECT_EQ(e.first, kind);
            kindWrite = i;
        }
    }
    ASSERT_NE(lastBody, -1) << "no body written";
    EXPECT_EQ(std::count(covered.begin(), covered.end(), false), 0) << "body not written whole";
    ASSERT_NE(kindWrite, -1) << "no kind byte written";
    const int bodySync = nextSync(file, lastBody);
    EXPECT_TRUE(bodySync != -1 && bodySync < kindWrite) << "no sync between body and kind byte";
    EXPECT_NE(nextSync(file, kindWrite), -1) << "the kind byte is not synced";
}

// Journal, sync of the journal and its folder entry, overwrite, sync, journal removed.
void expectJournaledOverwrite(const std::string& file, std::uint64_t at, std::uint64_t size) {
    SCOPED_TRACE(file + " record at " + std::to_string(at) + trace());
    const std::string journal = file + ".journal";
    int lastJournalWrite = -1, firstOverwrite = -1, lastOverwrite = -1, removal = -1;
    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
        const Event& e = events[static_cast<std::size_t>(i)];
        if (e.kind == Event::Write && e.file == journal) {
            EXPECT_EQ(firstOverwrite, -1) << "journal written after the overwrite began";
            lastJournalWrite = i;
        }
        if (touches(e, file, at, at + size)) {
            if (firstOverwrite == -1)
                firstOverwrite = i;
            lastOverwrite = i;
        }
        if (e.kind == Event::Unlink && e.file == journal)
            removal = i;
    }
    ASSERT_NE(lastJournalWrite, -1) << "no journal written";
    ASSERT_NE(firstOverwrite, -1) << "nothing overwritten";
    ASSERT_NE(removal, -1) << "the journal is not removed";
    const int journalSync = nextSync(journal, lastJournalWrite);
    EXPECT_TRUE(journalSync != -1 && journalSync < firstOverwrite)
        << "the journal is not synced before the overwrite";
    const int folderSync = nextSync(".", lastJournalWrite);
    EXPECT_TRUE(folderSync != -1 && folderSync < firstOverwrite)
        << "the journal's folder entry is not synced before the overwrite";
    const int overwriteSync = nextSync(file, lastOverwrite);
    EXPECT_TRUE(overwriteSync != -1 && overwriteSync < removal)
        << "the overwrite is not synced before the journal is removed";
}

// The kind byte alone, synced; nothing else of the record and no journal.
void expectKindByteOnly(const std::string& file, std::uint64_t at, std::uint64_t size,
                        unsigned char kind) {
    SCOPED_TRACE(file + " record at " + std::to_string(at) + trace());
    int kindWrite = -1;
    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
        const Event& e = events[static_cast<std::size_t>(i)];
        EXPECT_NE(e.file, file + ".journal");
        if (touches(e, file, at, at + size)) {
            EXPECT_EQ(e.offset, at);
            EXPECT_EQ(e.length, 1u);
            EXPECT_EQ(e.first, kind);
            kindWrite = i;
        }
    }
    ASSERT_NE(kindWrite, -1);
    EXPECT_NE(nextSync(file, kindWrite), -1) << "the kind byte is not synced";
}

EntryForm form(int no) {
    EntryForm f;
    f.no = std::to_string(no);
    f.accountCode = "411128";
    f.depositCode = "420";
    f.description1 = "Uraian baru";
    f.year = "2014";
    f.amount = "2500";
    f.date = "1 Maret 2014";
    f.signerName = "Ani";
    return f;
}

// The save sequence as ssp-tool add runs it: a valid NPWP, and `replace` as the answer to
// "Data SSP akan diedit?".
SaveResult save(SSPFile& file, const EntryForm& form, bool replace) {
    SaveCallbacks answer;
    answer.confirmReplace = [replace] { return replace; };
    return saveEntry(file, "012345678901234", form, answer);
}

enum class Way { BodySyncKindSync, Journaled, KindByteOnly };

struct WriteCase {
    const char* name;
    const char* file;
    std::function<Bytes()> fixture;
    std::function<void(const std::string& path)> change;
    Way way;
    std::uint64_t record, size; // the record written and the file's record size
    unsigned char kind;         // the kind byte it gets
};

const Bytes freeRecord = ssp::ofKind(0).b;

// Every way a record is written, for each of the three record files.
const WriteCase Cases[] = {
    {"EntryAppended", "a.dssp",
     [] {
         return concat({ssp::taxpayer().b, ssp::entry(1).b});
     },
     [](const std::string& p) {
         SSPFile f;
         f.open(p);
         ASSERT_EQ(save(f, form(2), false), SaveResult::Saved);
     },
     Way::BodySyncKindSync, 2, ssp::Size, 3},
    // Two free records and a third: the new entry takes the first.
    {"EntryIntoTheFirstFreeRecord", "a.dssp",
     [] {
         return concat({ssp::taxpayer().b, freeRecord, ssp::entry(1).b, freeRecord, freeRecord});
     },
     [](const std::string& p) {
         SSPFile f;
         f.open(p);
         ASSERT_EQ(save(f, form(2), false), SaveResult::Saved);
     },
     Way::BodySyncKindSync, 1, ssp::Size, 3},
    {"EntryReplaced", "a.dssp",
     [] {
         return concat({ssp::taxpayer().b, ssp::entry(1).b, ssp::entry(2).b});
     },
     [](const std::string& p) {
         SSPFile f;
         f.open(p);
         ASSERT_EQ(save(f, form(1), true), SaveResult::Replaced);
     },
     Way::Journaled, 1, ssp::Size, 3},
    {"EntryDeleted", "a.dssp",
     [] {
         return concat({ssp::taxpayer().b, ssp::entry(1).b, ssp::entry(2).b});
     },
     [](const std::string& p) {
         SSPFile f;
         f.open(p);
         ASSERT_TRUE(f.deleteEntry(2));
     },
     Way::KindByteOnly, 2, ssp::Size, 0},
    {"TaxpayerChanged", "a.dssp",
     [] {
         return concat({ssp::entry(1).b, ssp::taxpayer().b});
     },
     [](const std::string& p) {
         SSPFile f;
         f.open(p);
         f.positionForTaxpayer();
         ASSERT_EQ(f.PosRec, 1);
         f.RecSSP.NamaWP.assign("PT Baru");
         f.write();
     },
     Way::Journaled, 1, ssp::Size, 1},
    {"SignerAdded", "a.dssp",
     [] {
         return concat({ssp::taxpayer().b, freeRecord, freeRecord});
     },
     [](const std::string& p) {
         SSPFile f;
         f.open(p);
         ASSERT_TRUE(f.addSigner("Budi"));
     },
     Way::BodySyncKindSync, 3, ssp::Size, 4},
    {"CodeAppended", "Setor.kset", [] { return tmap::code("411128", "420").b; },
     [](const std::string& p) { storeCode("411211", "100", "", "", "", p); }, Way::BodySyncKindSync,
     1, tmap::Size, 3},
    {"CodeIntoTheFirstFreeRecord", "Setor.kset",
     [] {
         const Bytes none(tmap::Size, 0);
         return concat({tmap::code("411128", "420").b, none, none, tmap::code("411211", "100").b});
     },
     [](const std::string& p) { storeCode("411121", "100", "", "", "", p); }, Way::BodySyncKindSync,
     1, tmap::Size, 3},
    {"CodeReplaced", "Setor.kset",
     [] {
         return concat({tmap::code("411128", "420").b, tmap::code("411211", "100").b});
     },
     [](const std::string& p) { storeCode("411211", "100", "Uraian baru", "", "", p); },
     Way::Journaled, 1, tmap::Size, 3},
    {"ThicknessChanged", "Setor.kset",
     [] {
         return concat({tmap::code("411128", "420").b, tmap::settings("3").b});
     },
     [](const std::string& p) { storeThickness("5", p); }, Way::Journaled, 1, tmap::Size, 9},
    {"HistoryAppended", "sejarah.dsj", [] { return his::entry("a.dssp", 41000).b; },
     [](const std::string& p) { TambahH("b.dssp", 41001, p); }, Way::BodySyncKindSync, 1, his::Size,
     3},
    {"HistoryRenewed", "sejarah.dsj",
     [] {
         return concat({his::entry("a.dssp", 41000).b, his::entry("b.dssp", 41000).b});
     },
     [](const std::string& p) { simpanhis("b.dssp", 41001, p); }, Way::Journaled, 1, his::Size, 3},
};

class WriteOrder : public ::testing::TestWithParam<WriteCase> {};

INSTANTIATE_TEST_SUITE_P(Writers, WriteOrder, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(WriteOrder, ReachesTheDiskInTheSafeOrder) {
    const WriteCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.file(c.file);
    const Bytes before = c.fixture();
    writeFile(path, before);

    events.clear();
    watched = std::filesystem::canonical(dir.path()).string();
    c.change(dir.file(c.file));
    watched.clear();

    const std::uint64_t at = c.record * c.size;
    switch (c.way) {
    case Way::BodySyncKindSync:
        expectBodySyncKindSync(c.file, at, c.size, c.kind);
        break;
    case Way::Journaled:
        expectJournaledOverwrite(c.file, at, c.size);
        break;
    case Way::KindByteOnly:
        expectKindByteOnly(c.file, at, c.size, c.kind);
        break;
    }
    // Only that record changed, and it holds its new kind.
    const Bytes after = readFile(path);
    ASSERT_GE(after.size(), at + c.size);
    EXPECT_EQ(after[at], c.kind);
    for (std::uint64_t r = 0; r * c.size < before.size(); ++r) {
        if (r != c.record) {
            EXPECT_EQ(slice(after, r * c.size, c.size), slice(before, r * c.size, c.size))
                << "record " << r << " changed";
        }
    }
}

} // namespace
