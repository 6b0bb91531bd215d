// Which rollback journals count: only a whole journal of the data file's owner, not writable by
// anyone else, beside the file's real path and written for its inode. Every other journal is
// judged the same way by readers (the file's own bytes, with a warning naming the journal) and
// writers (refused, naming the journal, both files unchanged); an import's journal puts back
// the file's old length and the free records' kind bytes.
#include "RecordBytes.h"
#include "data/FileIO.h"
#include "data/HistoryFile.h"
#include "data/SSPFile.h"
#include "data/SafeWrite.h"
#include "data/TaxCodeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace testutil;
namespace fs = std::filesystem;

namespace {

// Collects the readers' warnings for one test.
struct Warnings {
    std::vector<std::string> seen;
    Warnings() {
        safewrite::setJournalWarning([this](const std::string& w) { seen.push_back(w); });
    }
    ~Warnings() { safewrite::setJournalWarning({}); }
};

std::vector<std::string> folderNames(const fs::path& dir) {
    std::vector<std::string> all;
    for (const auto& e : fs::directory_iterator(dir))
        all.push_back(e.path().filename().string());
    std::sort(all.begin(), all.end());
    return all;
}

struct Fixture {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    std::string journalName = name + ".journal";
    Record old = ssp::entry(7).str(ssp::Uraian1, 50, "lama");
    Record now = ssp::entry(7).str(ssp::Uraian1, 50, "baru");
    Fixture() { writeFile(name, joined({ssp::taxpayer(), now})); }
    Bytes validJournal() const { return journal::build(name, {{ssp::Size, old.b}}); }
};

} // namespace

TEST(JournalTrust, AJournalThatDoesNotCountIsNeverAppliedByReadersNorWriters) {
    struct Case {
        const char* what;
        std::function<void(const Fixture&)> plant;
        const char* reason; // in the writer's message and the reader's warning
        bool needsRoot = false;
    };
    const std::vector<Case> cases = {
        {"another user's journal",
         [](const Fixture& f) {
             writeFile(f.journalName, f.validJournal());
             ASSERT_EQ(::chown(f.journalName.c_str(), 65534, 65534), 0);
         },
         "bukan milik pemilik file data", true},
        {"writable by the group",
         [](const Fixture& f) {
             writeFile(f.journalName, f.validJournal());
             ::chmod(f.journalName.c_str(), 0660);
         },
         "dapat ditulis oleh pengguna lain"},
        {"writable by everyone",
         [](const Fixture& f) {
             writeFile(f.journalName, f.validJournal());
             ::chmod(f.journalName.c_str(), 0666);
         },
         "dapat ditulis oleh pengguna lain"},
        {"a link to a whole journal",
         [](const Fixture& f) {
             writeFile(f.dir.file("elsewhere"), f.validJournal());
             fs::create_symlink(f.dir.file("elsewhere"), f.journalName);
         },
         "tautan simbolik"},
        {"a FIFO", [](const Fixture& f) { ::mkfifo(f.journalName.c_str(), 0600); },
         "bukan file biasa"},
        {"a folder", [](const Fixture& f) { fs::create_directory(f.journalName); },
         "bukan file biasa"},
        {"an offset whose sum with the length overflows",
         [](const Fixture& f) {
             writeFile(f.journalName,
                       journal::build(f.name, {{~std::uint64_t(0) - 7, Bytes(ssp::Size, 'X')}}));
         },
         "ke luar file data"},
        {"old bytes reaching past the end of the file",
         [](const Fixture& f) {
             writeFile(f.journalName,
                       journal::build(f.name, {{ssp::Size, Bytes(2 * ssp::Size, 'X')}}));
         },
         "ke luar file data"},
        {"an old length past the end of the file",
         [](const Fixture& f) {
             writeFile(f.journalName, journal::build(f.name, {}, 10 * ssp::Size));
         },
         "melewati akhir file data"},
        {"bytes after the last range",
         [](const Fixture& f) {
             Bytes j = journal::build(f.name, {{ssp::Size, f.old.b}});
             // A second range's bytes that the count does not announce, checksum made right.
             Bytes body(j.begin(), j.end() - 8);
             body.push_back('Z');
             std::uint64_t h = 14695981039346656037ull;
             for (unsigned char c : body)
                 h = (h ^ c) * 1099511628211ull;
             for (int i = 0; i < 8; ++i)
                 body.push_back(static_cast<unsigned char>(h >> (8 * i)));
             writeFile(f.journalName, body);
         },
         "susunan jurnal"},
    };
    for (const Case& c : cases) {
        if (c.needsRoot && ::geteuid() != 0)
            continue; // only root can give a file to another user
        Fixture f;
        c.plant(f);
        const Bytes dataBefore = readFile(f.name);
        const bool journalIsFile = fs::is_regular_file(fs::symlink_status(f.journalName));
        const Bytes journalBefore = journalIsFile ? readFile(f.journalName) : Bytes{};

        Warnings warnings;
        SSPFile reader;
        reader.openReadOnly(f.name);
        const auto entries = reader.listEntries();
        ASSERT_EQ(entries.size(), 1u) << c.what;
        EXPECT_EQ(entries[0].Uraian1.str(), "baru") << c.what; // the file's own bytes
        ASSERT_EQ(warnings.seen.size(), 1u) << c.what;
        EXPECT_NE(warnings.seen[0].find("\"" + f.journalName + "\""), std::string::npos)
            << warnings.seen[0];
        EXPECT_NE(warnings.seen[0].find(c.reason), std::string::npos) << warnings.seen[0];

        SSPFile writer;
        try {
            writer.open(f.name);
            ADD_FAILURE() << c.what << ": the writer went on";
        } catch (const UntrustedJournal& e) {
            EXPECT_EQ(e.message(), "File jurnal \"" + f.journalName + "\" tidak dipercaya (" +
                                       e.reason() + "); file data tidak diubah.");
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.what;
        }
        EXPECT_EQ(readFile(f.name), dataBefore) << c.what;
        if (journalIsFile) {
            EXPECT_EQ(readFile(f.journalName), journalBefore) << c.what;
        }
        EXPECT_TRUE(fs::exists(fs::symlink_status(f.journalName))) << c.what;
    }
}

TEST(JournalTrust, AJournalOfAnotherInodeOrCutShortIsIgnoredAndClearedByTheNextWriter) {
    struct Case {
        const char* what;
        std::function<Bytes(const Fixture&)> make;
    };
    const std::vector<Case> cases = {
        {"a journal of the file that was at this name before",
         [](const Fixture& f) {
             writeFile(f.dir.file("other"), readFile(f.name));
             return journal::build(f.dir.file("other"), {{ssp::Size, f.old.b}});
         }},
        {"a journal write cut short",
         [](const Fixture& f) {
             Bytes j = f.validJournal();
             j.resize(j.size() - 100);
             return j;
         }},
        {"a wrong checksum",
         [](const Fixture& f) {
             return journal::build(f.name, {{ssp::Size, f.old.b}}, journal::NoLength, false);
         }},
        {"a length claiming more than was written",
         [](const Fixture& f) {
             return journal::build(f.name, {{ssp::Size, f.old.b, ~std::uint64_t(0) - 3}});
         }},
    };
    for (const Case& c : cases) {
        Fixture f;
        writeFile(f.journalName, c.make(f));
        fs::remove(f.dir.file("other"));
        const Bytes dataBefore = readFile(f.name);
        Warnings warnings;
        SSPFile reader;
        reader.openReadOnly(f.name);
        ASSERT_EQ(reader.listEntries().size(), 1u) << c.what;
        EXPECT_EQ(reader.listEntries()[0].Uraian1.str(), "baru") << c.what;
        EXPECT_TRUE(warnings.seen.empty()) << c.what;
        SSPFile writer;
        writer.open(f.name);
        EXPECT_EQ(readFile(f.name), dataBefore) << c.what;
        EXPECT_EQ(folderNames(f.dir.path()), std::vector<std::string>{"a.dssp"}) << c.what;
    }
}

TEST(JournalTrust, OneJournalPerFileWhateverNameOpensIt) {
    // An edit through other/x.dssp was killed: the record is half new, the journal holds the
    // old bytes. A save through the link t.dssp must roll it back first, so that a later writer
    // through other/x.dssp cannot undo that save.
    TempDir dir;
    fs::create_directory(dir.path() / "other");
    const std::string real = dir.file("other/x.dssp"), link = dir.file("t.dssp");
    fs::create_symlink("other/x.dssp", link);
    fs::create_symlink("other", dir.path() / "linkedFolder");
    const Record old = ssp::entry(7).str(ssp::Uraian1, 50, "lama");
    writeFile(real, joined({ssp::taxpayer(), ssp::entry(7).str(ssp::Uraian1, 50, "setengah")}));
    writeFile(real + ".journal", journal::build(real, {{ssp::Size, old.b}}));

    for (const std::string& name : {link, dir.file("linkedFolder/x.dssp")}) {
        SSPFile reader;
        reader.openReadOnly(name);
        EXPECT_EQ(reader.listEntries().at(0).Uraian1.str(), "lama") << name;
    }
    {
        SSPFile writer;
        writer.open(link);
        EXPECT_FALSE(fs::exists(real + ".journal"));
        ASSERT_TRUE(writer.findEntry(7));
        writer.RecSSP.Uraian1.assign("disimpan");
        writer.write();
    }
    EXPECT_EQ(folderNames(dir.path() / "other"), std::vector<std::string>{"x.dssp"});
    {
        SSPFile writer;
        writer.open(real);
        ASSERT_TRUE(writer.findEntry(7));
        EXPECT_EQ(writer.RecSSP.Uraian1.str(), "disimpan");
    }
    fileio::File opened(link, fileio::Mode::ReadOnly);
    EXPECT_EQ(safewrite::journalName(opened), fs::canonical(real).string() + ".journal");
}

TEST(JournalTrust, AnImportJournalPutsBackTheOldLengthAndTheFreeRecords) {
    TempDir dir;
    const std::string name = dir.file("a.dssp");
    const Record freeRecord = ssp::ofKind(0).str(ssp::Uraian1, 50, "bebas");
    const Bytes before = joined({ssp::taxpayer(), freeRecord, ssp::entry(1)});
    // Killed after the import's records were written: the free record holds entry 2, entries
    // 3 and 4 were appended.
    writeFile(name, joined({ssp::taxpayer(), ssp::entry(2), ssp::entry(1), ssp::entry(3),
                            ssp::entry(4)}));
    writeFile(name + ".journal", journal::build(name, {{ssp::Size, Bytes{0}}}, before.size()));
    SSPFile reader;
    reader.openReadOnly(name);
    const auto shown = reader.listEntries();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].NoSSP, 1);
    SSPFile writer;
    writer.open(name);
    const Bytes after = readFile(name);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[ssp::Size], 0); // the reused record is free again
    EXPECT_TRUE(
        std::equal(before.begin() + 2 * ssp::Size, before.end(), after.begin() + 2 * ssp::Size));
    EXPECT_EQ(folderNames(dir.path()), std::vector<std::string>{"a.dssp"});
}

TEST(JournalTrust, NewRecordsGoIntoFreeRecordsThenAtTheEndAsOneUnit) {
    TempDir dir;
    const std::string name = dir.file("a.dssp");
    writeFile(name, joined({ssp::taxpayer(), ssp::ofKind(0), ssp::entry(1), ssp::ofKind(0)}));
    SSPFile file;
    file.open(name);
    std::vector<TSSP> records(3);
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].Jenis = 3;
        records[i].NoSSP = static_cast<std::uint16_t>(10 + i);
    }
    EXPECT_EQ(file.writeNewRecords(records), (std::vector<std::int32_t>{1, 3, 4}));
    const Bytes after = readFile(name);
    ASSERT_EQ(after.size(), 5 * ssp::Size);
    for (auto [record, no] : {std::pair{1, 10}, {3, 11}, {4, 12}}) {
        EXPECT_EQ(after[record * ssp::Size + ssp::Jenis], 3);
        EXPECT_EQ(le16(after, record * ssp::Size + ssp::NoSSP), no);
    }
    EXPECT_EQ(folderNames(dir.path()), std::vector<std::string>{"a.dssp"});
}

TEST(NewFiles, NoFileIsWrittenThroughALinkPlantedAtItsName) {
    // Every way the data layer makes or replaces a whole file.
    struct Case {
        const char* what;
        std::function<void(const std::string& target)> write;
    };
    const std::vector<Case> cases = {
        {"replaceContents (exports, Simpan Sebagai, the history trim)",
         [](const std::string& t) {
             fileio::replaceContents(t, Bytes{'o', 'k'});
         }},
        {"a new data file (Baru)",
         [](const std::string& t) {
             SSPFile f;
             f.create(t);
         }},
        {"a new tax-code file", [](const std::string& t) { ensureTaxCodeFile(t); }},
        {"a new history file", [](const std::string& t) { (void)Tampil1(t); }},
    };
    for (const Case& c : cases) {
        for (const bool dangling : {false, true}) {
            TempDir dir;
            const std::string secret = dir.file("secret.txt"), target = dir.file("out");
            if (!dangling)
                writeFile(secret, Bytes{'s', 'e', 'c', 'r', 'e', 't'});
            fs::create_symlink(secret, target);
            try {
                c.write(target);
            } catch (const FileError&) {
                // Refusing is fine too; writing through the link is not.
            }
            if (dangling)
                EXPECT_FALSE(fs::exists(fs::symlink_status(secret))) << c.what;
            else
                EXPECT_EQ(readFile(secret), (Bytes{'s', 'e', 'c', 'r', 'e', 't'})) << c.what;
            for (const auto& e : fs::directory_iterator(dir.path()))
                EXPECT_EQ(e.path().filename().string().find(".XXXX"), std::string::npos);
        }
    }
}
