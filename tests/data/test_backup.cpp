// Automatic backup copies of a data file (folder "cadangan" beside it) and the deleted entries
// that free records still hold.
#include "RecordBytes.h"
#include "data/Backup.h"
#include "data/DeletedEntries.h"
#include "data/SSPFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace testutil;
namespace o = testutil::ssp;
namespace fs = std::filesystem;

namespace {

// The backup clock, set by each test and put back to the system's at the end.
struct ClockFixture : ::testing::Test {
    backup::Moment now{2026, 12, 15, 9, 30, 0};
    TempDir dir;
    void SetUp() override {
        backup::setClock([this] { return now; });
    }
    void TearDown() override { backup::setClock({}); }
    std::string data() const { return dir.file("klien.dssp"); }
    std::string copy(const std::string& name) const {
        return (dir.path() / "cadangan" / name).string();
    }
    std::set<std::string> copies() const {
        std::set<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir.path() / "cadangan", ec))
            names.insert(e.path().filename().string());
        return names;
    }
    // Saves entry `no` as a new entry through the data layer.
    void addEntry(SSPFile& f, std::uint16_t no) {
        f.positionForNewEntry();
        f.RecSSP = TSSP{};
        f.RecSSP.Jenis = kind::Entry;
        f.RecSSP.NoSSP = no;
        f.RecSSP.TTD.assign("Ani");
        f.write();
    }
};

using Backup = ClockFixture;

TEST_F(Backup, FirstWriteOfADayCopiesTheFileAsItWasBefore) {
    const Bytes before = concat({o::taxpayer().b, o::entry({.no = 1}).b});
    writeFile(data(), before);
    SSPFile f;
    f.open(data());
    addEntry(f, 2);
    EXPECT_EQ(copies(), (std::set<std::string>{"klien-2026-12-15.dssp"}));
    EXPECT_EQ(readFile(copy("klien-2026-12-15.dssp")), before);
    // Later writes of the same day, by this or another writer, leave that copy alone.
    f.deleteEntry(1);
    f.close();
    now.hour = 17;
    SSPFile g;
    g.open(data());
    addEntry(g, 3);
    EXPECT_EQ(readFile(copy("klien-2026-12-15.dssp")), before);
    EXPECT_EQ(copies().size(), 1u);
    // The next day's first write keeps the state the day before left.
    const Bytes evening = readFile(data());
    now.day = 16;
    addEntry(g, 4);
    EXPECT_EQ(copies(), (std::set<std::string>{"klien-2026-12-15.dssp", "klien-2026-12-16.dssp"}));
    EXPECT_EQ(readFile(copy("klien-2026-12-16.dssp")), evening);
}

TEST_F(Backup, EveryKindOfWriteIsProtected) {
    // Each writer of the data layer, on a file that holds records: the copy comes first.
    struct Case {
        const char* what;
        std::function<void(SSPFile&)> write;
    };
    const Case cases[] = {
        {"new entry", [this](SSPFile& f) { addEntry(f, 9); }},
        {"delete entry", [](SSPFile& f) { f.deleteEntry(1); }},
        {"add signer", [](SSPFile& f) { f.addSigner("Budi"); }},
        {"delete signer", [](SSPFile& f) { f.deleteSigner("Ani"); }},
        {"taxpayer",
         [](SSPFile& f) {
             f.positionForTaxpayer();
             f.RecSSP.Jenis = kind::Taxpayer;
             f.RecSSP.NamaWP.assign("PT Baru");
             f.write();
         }},
        {"restore",
         [](SSPFile& f) {
             ASSERT_EQ(restoreEntry(f, deletedEntries(f).at(0)), RestoreResult::Restored);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path() / "cadangan");
        const Bytes before = concat({o::taxpayer().b, o::entry({.no = 1}).b, o::signer("Ani").b,
                                     o::entry({.kind = 0, .no = 5}).b});
        writeFile(data(), before);
        SSPFile f;
        f.open(data());
        c.write(f);
        EXPECT_NE(readFile(data()), before);
        EXPECT_EQ(readFile(copy("klien-2026-12-15.dssp")), before);
    }
}

TEST_F(Backup, EmptyingAFileKeepsAStampedCopy) {
    const Bytes before = o::entry({.no = 1}).b;
    writeFile(data(), before);
    SSPFile f;
    f.create(data());
    EXPECT_EQ(readFile(data()).size(), 0u);
    EXPECT_EQ(readFile(copy("klien-2026-12-15-093000.dssp")), before);
}

TEST_F(Backup, AnEmptyOrNewFileNeedsNoCopy) {
    SSPFile f;
    f.create(data());
    addEntry(f, 1);
    EXPECT_FALSE(fs::exists(dir.path() / "cadangan"));
}

TEST_F(Backup, StampedCopiesInOneSecondEachKeepTheirState) {
    writeFile(data(), o::entry({.no = 1}).b);
    SSPFile f;
    f.open(data());
    f.backupWhole();
    addEntry(f, 2);
    f.backupWhole();
    EXPECT_EQ(readFile(copy("klien-2026-12-15-093000.dssp")), o::entry({.no = 1}).b);
    EXPECT_EQ(readFile(copy("klien-2026-12-15-093001.dssp")).size(), 2 * o::Size);
    // A stamped copy of the day counts as the day's copy: the write made no other.
    EXPECT_EQ(copies().size(), 2u);
}

TEST_F(Backup, KeepsTheTenNewestCopies) {
    writeFile(data(), o::entry({.no = 1}).b);
    SSPFile f;
    f.open(data());
    for (int day = 1; day <= 12; ++day) {
        now.day = day;
        addEntry(f, static_cast<std::uint16_t>(day + 1));
    }
    std::set<std::string> expected;
    for (int day = 3; day <= 12; ++day)
        expected.insert(backup::dailyName(data(), {2026, 12, day}));
    EXPECT_EQ(copies(), expected);
    // Newest first, each with its number of entries.
    const auto list = backup::listCopies(data());
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0].name, "klien-2026-12-12.dssp");
    EXPECT_EQ(list[0].dateText(), "2026-12-12");
    EXPECT_EQ(backup::entryCount(list[0]), 12u);
    EXPECT_EQ(backup::entryCount(list[9]), 3u);
}

TEST_F(Backup, OrderPutsADaysStampedCopiesAfterItsDailyCopy) {
    fs::create_directory(dir.path() / "cadangan");
    for (const char* name :
         {"klien-2026-12-14-235959.dssp", "klien-2026-12-15.dssp", "klien-2026-12-15-080000.dssp",
          "klien-2026-12-15-120000.dssp", "klien-2026-12-16.dssp", "klien-lain-2026-12-17.dssp",
          "klien-2026-12-1.dssp", "klien-2026-12-15-1200.dssp"})
        writeFile(copy(name), o::entry({.no = 1}).b);
    std::vector<std::string> names;
    for (const auto& c : backup::listCopies(data()))
        names.push_back(c.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"klien-2026-12-16.dssp", "klien-2026-12-15-120000.dssp",
                                        "klien-2026-12-15-080000.dssp", "klien-2026-12-15.dssp",
                                        "klien-2026-12-14-235959.dssp"}));
}

TEST_F(Backup, ACopyThatCannotBeMadeStopsTheWrite) {
    // Each way the folder can refuse the copy; the data file keeps every byte.
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const std::string elsewhere = dir.file("elsewhere");
    const Case cases[] = {
        {"a file named cadangan",
         [&] {
             writeFile(dir.file("cadangan"), {1, 2, 3});
         }},
        {"a link in place of the folder",
         [&] {
             fs::create_directory(elsewhere);
             fs::create_directory_symlink(elsewhere, dir.path() / "cadangan");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove_all(dir.path() / "cadangan", ec);
        fs::remove(dir.path() / "cadangan", ec);
        fs::remove_all(elsewhere, ec);
        const Bytes before = concat({o::taxpayer().b, o::entry({.no = 1}).b});
        writeFile(data(), before);
        c.prepare();
        SSPFile f;
        f.open(data());
        EXPECT_THROW(addEntry(f, 2), backup::BackupFailed);
        EXPECT_EQ(readFile(data()), before);
        EXPECT_FALSE(fs::exists(fs::path(elsewhere) / "klien-2026-12-15.dssp"));
    }
    // A copy the system refuses (its name is longer than a name may be): the write does not
    // happen either, and the message names the copy.
    const std::string longData = dir.file(std::string(242, 'k') + ".dssp");
    std::error_code ec;
    fs::remove(dir.path() / "cadangan", ec);
    fs::remove_all(dir.path() / "cadangan", ec);
    const Bytes before = o::entry({.no = 1}).b;
    writeFile(longData, before);
    SSPFile f;
    f.open(longData);
    try {
        addEntry(f, 2);
        ADD_FAILURE() << "no BackupFailed";
    } catch (const backup::BackupFailed& e) {
        EXPECT_NE(std::string(e.reason()).find("cadangan"), std::string::npos);
        EXPECT_EQ(e.fileName(), longData);
    }
    EXPECT_EQ(readFile(longData), before);
    // The temporary file (whose name still fits) is gone again.
    EXPECT_TRUE(fs::is_empty(dir.path() / "cadangan"));
}

TEST_F(Backup, NeverFollowsOrTrustsALinkInTheFolder) {
    writeFile(data(), o::entry({.no = 1}).b);
    fs::create_directory(dir.path() / "cadangan");
    // Someone put a link under the day's copy name and an old copy's name.
    const std::string victim = dir.file("victim.txt");
    writeFile(victim, {'v'});
    fs::create_symlink(victim, copy("klien-2026-12-15.dssp"));
    fs::create_symlink(victim, copy("klien-2000-01-01.dssp"));
    SSPFile f;
    f.open(data());
    addEntry(f, 2);
    EXPECT_EQ(readFile(victim), Bytes{'v'});
    EXPECT_TRUE(fs::is_symlink(copy("klien-2000-01-01.dssp")));
    // The copy went under a stamped name instead; links are no copies.
    EXPECT_EQ(readFile(copy("klien-2026-12-15-093000.dssp")), o::entry({.no = 1}).b);
    const auto list = backup::listCopies(data());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "klien-2026-12-15-093000.dssp");
}

TEST_F(Backup, RemovesTheTemporaryFileAKilledCopyLeftBehind) {
    writeFile(data(), o::entry({.no = 1}).b);
    fs::create_directory(dir.path() / "cadangan");
    writeFile(copy(".klien.tmp-AbC123"), {1, 2});
    writeFile(copy(".klien-lain.tmp-AbC123"), {1, 2}); // another data file's: not ours to take
    SSPFile f;
    f.open(data());
    addEntry(f, 2);
    EXPECT_EQ(copies(), (std::set<std::string>{"klien-2026-12-15.dssp", ".klien-lain.tmp-AbC123"}));
}

TEST(BackupNames, FolderAndNames) {
    EXPECT_EQ(backup::folderOf("klien.dssp"), "./cadangan");
    EXPECT_EQ(backup::folderOf("/data/klien.dssp"), "/data/cadangan");
    EXPECT_EQ(backup::folderOf("/data/cadangan/klien-2026-12-15.dssp"), "/data/cadangan");
    EXPECT_EQ(backup::baseName("/data/Klien A.DSSP"), "Klien A");
    EXPECT_EQ(backup::dailyName("x/a.dssp", {2026, 1, 2}), "a-2026-01-02.dssp");
    EXPECT_EQ(backup::stampedName("a.dssp", {2026, 1, 2, 3, 4, 5}), "a-2026-01-02-030405.dssp");
}

// --- Deleted entries ------------------------------------------------------------------------

using Deleted = ClockFixture;

std::vector<std::uint16_t> numbersOf(const std::vector<DeletedEntry>& list) {
    std::vector<std::uint16_t> out;
    for (const DeletedEntry& d : list)
        out.push_back(d.record.NoSSP);
    return out;
}

TEST_F(Deleted, RestoreWritesOnlyTheKindByte) {
    writeFile(data(), concat({o::taxpayer().b, o::entry({.no = 1}).b, o::entry({.no = 2}).b}));
    SSPFile f;
    f.open(data());
    const Bytes before = readFile(data());
    ASSERT_TRUE(f.deleteEntry(2));
    const auto list = deletedEntries(f);
    ASSERT_EQ(numbersOf(list), (std::vector<std::uint16_t>{2}));
    EXPECT_EQ(list[0].position, 2);
    EXPECT_EQ(restoreEntry(f, list[0]), RestoreResult::Restored);
    EXPECT_EQ(readFile(data()), before);
    EXPECT_TRUE(deletedEntries(f).empty());
}

TEST_F(Deleted, ANumberInUseIsRestoredOnlyUnderANewNumber) {
    writeFile(data(), concat({o::entry({.kind = 0, .no = 4, .year = 2013}).b,
                              o::entry({.no = 4, .year = 2020}).b, o::entry({.no = 7}).b}));
    SSPFile f;
    f.open(data());
    const Bytes before = readFile(data());
    const auto list = deletedEntries(f);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(restoreEntry(f, list[0]), RestoreResult::NumberInUse);
    EXPECT_EQ(readFile(data()), before);
    EXPECT_EQ(restoreEntry(f, list[0], 7), RestoreResult::NumberInUse);
    EXPECT_EQ(restoreEntry(f, list[0], static_cast<std::uint16_t>(f.NoBaru())),
              RestoreResult::Restored);
    const Bytes after = readFile(data());
    EXPECT_EQ(after[o::Jenis], 3);
    EXPECT_EQ(le16(after, o::NoSSP), 8);
    // Every other byte of the record is as it was.
    Bytes expected = before;
    expected[o::Jenis] = 3;
    expected[o::NoSSP] = 8;
    EXPECT_EQ(after, expected);
}

TEST_F(Deleted, ListsOnlyRecordsThatHeldAnEntryEachOnce) {
    // A deleted signer appended after the taxpayer record carries the taxpayer's fields; one
    // of zeros carries nothing; a freed signer that carries entry 3's fields shows it once;
    // one that carries a live entry's fields shows nothing.
    Bytes taxpayerSigner = o::taxpayer().b;
    taxpayerSigner[o::Jenis] = 0;
    Record zeroSigner = o::signer("Budi");
    zeroSigner.u8(o::Jenis, 0);
    Record deleted3 = o::entry({.kind = 0, .no = 3, .amount = 500});
    Record signerWith3 = o::entry({.kind = 0, .no = 3, .amount = 500});
    signerWith3.str(o::NamaTTD, 30, "Citra");
    Record signerWithLive = o::entry({.kind = 0, .no = 1});
    signerWithLive.str(o::NamaTTD, 30, "Dedi");
    Record other3 = o::entry({.kind = 0, .no = 3, .amount = 700});
    Record badMonths = o::entry({.kind = 0, .no = 9, .month = {2}, .flag = 7});
    writeFile(data(), concat({o::taxpayer().b, o::entry({.no = 1}).b, taxpayerSigner, zeroSigner.b,
                              deleted3.b, signerWith3.b, signerWithLive.b, other3.b, badMonths.b,
                              o::entry({.kind = 0, .no = 12}).b}));
    SSPFile f;
    f.open(data());
    const auto list = deletedEntries(f);
    ASSERT_EQ(numbersOf(list), (std::vector<std::uint16_t>{12, 3, 3}));
    EXPECT_EQ(list[1].position, 4);
    EXPECT_EQ(list[2].position, 7);
    EXPECT_EQ(static_cast<double>(list[2].record.Nilai), 700); // a copy: the field is packed
}

TEST_F(Deleted, ARecordReusedMeanwhileIsNotRestored) {
    writeFile(data(), concat({o::entry({.no = 1}).b, o::entry({.kind = 0, .no = 2}).b}));
    SSPFile f;
    f.open(data());
    const auto list = deletedEntries(f);
    ASSERT_EQ(list.size(), 1u);
    addEntry(f, 5); // takes the free record
    const Bytes before = readFile(data());
    EXPECT_EQ(restoreEntry(f, list[0]), RestoreResult::Gone);
    EXPECT_EQ(readFile(data()), before);
}

} // namespace
