// The writer lock, the rollback journal and record-by-record reading of the record files.
#include "RecordBytes.h"
#include "data/FileIO.h"
#include "data/HistoryFile.h"
#include "data/SSPFile.h"
#include "data/SafeWrite.h"
#include "data/TaxCodeFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace testutil;

namespace {
// A journal as a crash in the middle of an overwrite of `dataFile` leaves it: the old bytes
// at `offset`.
Bytes journalOf(const std::string& dataFile, std::uint64_t offset, const Bytes& old,
                bool intact = true) {
    return journal::build(dataFile, {{offset, old}}, journal::NoLength, intact);
}

std::vector<std::string> names(const TempDir& dir) {
    std::vector<std::string> all;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        all.push_back(e.path().filename().string());
    std::sort(all.begin(), all.end());
    return all;
}
} // namespace

TEST(WriterLock, ASecondWriterIsRefusedAndReadersAreNot) {
    TempDir dir;
    const std::string name = dir.file("a.dssp");
    writeFile(name, joined({ssp::entry(1), ssp::entry(2)}));
    SSPFile first;
    first.open(name);
    SSPFile second;
    try {
        second.open(name);
        FAIL() << "opened twice for writing";
    } catch (const FileInUse& e) {
        EXPECT_EQ(e.message(), "File \"" + name + "\" sedang dibuka di jendela lain.");
    }
    EXPECT_THROW(second.create(name), FileInUse);
    EXPECT_EQ(readFile(name).size(), 2 * ssp::Size); // "Baru" did not empty it
    SSPFile reader;
    reader.openReadOnly(name);
    EXPECT_EQ(reader.listEntries().size(), 2u);
    first.close();
    second.open(name); // free once the first writer let go
}

TEST(WriterLock, SharedFilesWaitForTheOperationInProgress) {
    TempDir dir;
    const std::string kset = dir.file("Setor.kset");
    ensureTaxCodeFile(kset);
    int fd = ::open(kset.c_str(), O_RDWR);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0); // another instance in the middle of an operation
    std::atomic<bool> stored{false};
    std::thread t([&] {
        storeCode("411128", "420", "a", "b", "c", kset);
        stored = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(stored);
    ::close(fd);
    t.join();
    EXPECT_TRUE(stored);
    EXPECT_EQ(listCodes(kset).size(), 1u);
}

TEST(Journal, AnOverwriteLeavesNoJournalAndChangesOnlyTheRecord) {
    TempDir dir;
    const std::string name = dir.file("a.dssp");
    writeFile(name, joined({ssp::taxpayer(), ssp::entry(1)}));
    SSPFile f;
    f.open(name);
    ASSERT_TRUE(f.findEntry(1));
    f.RecSSP.Uraian1.assign("baru");
    f.write();
    Bytes want = joined({ssp::taxpayer(), ssp::entry(1).str(ssp::Uraian1, 50, "baru")});
    EXPECT_EQ(readFile(name), want);
    // No journal: beside the file only the folder of its backup copy, made before the write.
    EXPECT_EQ(names(dir), (std::vector<std::string>{"a.dssp", "cadangan"}));
}

TEST(Journal, TheNextWriterRollsALeftoverJournalBackAndReadersShowItSo) {
    struct Case {
        const char* what;
        bool intact;
    };
    for (const Case c : {Case{"complete journal", true}, Case{"torn journal", false}}) {
        TempDir dir;
        const std::string name = dir.file("a.dssp");
        Record old = ssp::entry(7).str(ssp::Uraian1, 50, "lama").f64(ssp::Nilai, 100);
        Record torn = ssp::entry(7).str(ssp::Uraian1, 50, "baru").f64(ssp::Nilai, 100);
        writeFile(name, joined({ssp::taxpayer(), torn}));
        writeFile(name + ".journal", journalOf(name, ssp::Size, old.b, c.intact));
        // A torn journal was never followed by an overwrite: the record is as it stands.
        const Bytes want = joined({ssp::taxpayer(), c.intact ? old : torn});

        SSPFile reader;
        reader.openReadOnly(name);
        ASSERT_EQ(reader.listEntries().size(), 1u) << c.what;
        EXPECT_EQ(reader.listEntries()[0].Uraian1.str(), c.intact ? "lama" : "baru") << c.what;
        EXPECT_TRUE(std::filesystem::exists(name + ".journal")) << c.what;

        SSPFile writer;
        writer.open(name);
        EXPECT_EQ(readFile(name), want) << c.what;
        EXPECT_EQ(names(dir), std::vector<std::string>{"a.dssp"}) << c.what;
    }
}

TEST(Journal, TaxCodeAndHistoryFilesAreRolledBackByTheirNextOperation) {
    TempDir dir;
    const std::string kset = dir.file("Setor.kset"), dsj = dir.file("sejarah.dsj");
    Record oldCode = tmap::code("411128", "420", "lama");
    writeFile(kset, tmap::code("411128", "420", "baru").b);
    writeFile(kset + ".journal", journalOf(kset, 0, oldCode.b));
    EXPECT_EQ(readTaxCodeFileReadOnly(kset).codes.at(0).Uraian1.str(), "lama");
    ASSERT_EQ(listCodes(kset).size(), 1u);
    EXPECT_EQ(readFile(kset), oldCode.b);

    Record oldHis = his::entry("a.dssp", 100);
    writeFile(dsj, his::entry("b.dssp", 200).b);
    writeFile(dsj + ".journal", journalOf(dsj, 0, oldHis.b));
    EXPECT_EQ(readHistory(dsj).at(0).NamaFile, "a.dssp");
    simpanhis("c.dssp", 300, dsj);
    Bytes f = readFile(dsj);
    EXPECT_TRUE(std::equal(oldHis.b.begin(), oldHis.b.end(), f.begin()));
    EXPECT_EQ(names(dir), (std::vector<std::string>{"Setor.kset", "sejarah.dsj"}));
}

TEST(RecordByRecord, AHugeSparseTaxCodeFileIsNotCopiedIntoMemory) {
    TempDir dir;
    const std::string kset = dir.file("Setor.kset");
    writeFile(kset, tmap::code("411128", "420").b);
    ASSERT_EQ(::truncate(kset.c_str(), 400L << 20), 0); // 400 MB of free records
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    EXPECT_EQ(readTaxCodeFileReadOnly(kset).codes.size(), 1u);
    EXPECT_EQ(listCodes(kset).size(), 1u);
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "KiB more at the peak";
}

// The private temporary file that ssp-tool print (PDF on standard output) and the xlsx exports
// write through: in $TMPDIR, only for this user, read back whole, gone afterwards; a failure
// names the file the user asked for, not the temporary name.
TEST(PrivateTempFile, LivesInTheTemporaryFolderOnlyForThisUserAndGoesAway) {
    TempDir dir;
    std::string path;
    {
        const ScopedEnvironment tmpdir("TMPDIR", dir.path().string());
        fileio::PrivateTempFile temp("ssp-pdf", "-");
        path = temp.path();
        EXPECT_EQ(std::filesystem::path(path).parent_path(), dir.path());
        EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("ssp-pdf-", 0), 0u);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        writeFile(path, Bytes{'%', 'P', 'D', 'F'});
        EXPECT_EQ(temp.contents(), (std::vector<unsigned char>{'%', 'P', 'D', 'F'}));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(names(dir).empty());

    const ScopedEnvironment tmpdir("TMPDIR", dir.file("tidak-ada"));
    try {
        fileio::PrivateTempFile temp("ssp-xlsx", "laporan.xlsx");
        ADD_FAILURE() << "created in a folder that does not exist";
    } catch (const FileError& e) {
        EXPECT_EQ(e.fileName(), "laporan.xlsx");
    }
}
