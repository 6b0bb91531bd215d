// File errors: which file and the system's reason, and that a failed write leaves whole
// records only.
#include "RecordBytes.h"
#include "data/HistoryFile.h"
#include "data/SSPFile.h"
#include "data/TaxCodeFile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testutil;

namespace {
// Runs `op` and returns the FileError it throws (fails the test when it throws nothing).
FileError errorOf(const std::function<void()>& op) {
    try {
        op();
    } catch (const FileError& e) {
        return e;
    }
    ADD_FAILURE() << "no FileError";
    return FileError("", "");
}

// Every operation that opens a file, for each of the three files.
struct Opener {
    const char* what;
    std::function<void(const std::string&)> run;
};
const std::vector<Opener> openers = {
    {"SSPFile::open", [](const std::string& n) { SSPFile().open(n); }},
    {"SSPFile::openReadOnly", [](const std::string& n) { SSPFile().openReadOnly(n); }},
    {"listCodes", [](const std::string& n) { listCodes(n); }},
    {"readThickness", [](const std::string& n) { readThickness(n); }},
    {"storeCode", [](const std::string& n) { storeCode("1", "2", "", "", "", n); }},
    {"readTaxCodeFileReadOnly", [](const std::string& n) { readTaxCodeFileReadOnly(n); }},
    {"simpanhis", [](const std::string& n) { simpanhis("a.dssp", 1.0, n); }},
    {"readHistory", [](const std::string& n) { readHistory(n); }},
};

bool isRoot() {
    return ::geteuid() == 0;
}
} // namespace

TEST(FileErrors, MissingFileNamesTheFileAndTheReason) {
    TempDir dir;
    std::string name = dir.file("hilang.dssp");
    for (const Opener& op : openers) {
        FileError e = errorOf([&] { op.run(name); });
        EXPECT_EQ(e.fileName(), name) << op.what;
        EXPECT_EQ(e.reason(), std::strerror(ENOENT)) << op.what;
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << op.what;
    }
}

TEST(FileErrors, DirectoryIsNoDataFile) {
    TempDir dir;
    std::string name = dir.file("folder.dssp");
    ASSERT_EQ(::mkdir(name.c_str(), 0755), 0);
    for (const Opener& op : openers) {
        FileError e = errorOf([&] { op.run(name); });
        EXPECT_EQ(e.fileName(), name) << op.what;
        EXPECT_EQ(e.reason(), std::strerror(EISDIR)) << op.what;
    }
    EXPECT_THROW(SSPFile().create(name), FileError);
    EXPECT_THROW(Tampil1(name), FileError);
    // Something of that name exists, so nothing is created; the operations on it still fail.
    EXPECT_NO_THROW(ensureTaxCodeFile(name));
    EXPECT_TRUE(std::filesystem::is_directory(name));
}

TEST(FileErrors, UnreadableFile) {
    TempDir dir;
    std::string name = dir.file("rahasia.dssp");
    writeFile(name, ssp::entry(1).b);
    ::chmod(name.c_str(), 0);
    ::chmod(dir.path().c_str(), 0755);
    // Permissions do not bind root: check as an ordinary user in a child process.
    pid_t pid = ::fork();
    if (pid == 0) {
        if (isRoot() && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(90);
        int failed = 0;
        for (const Opener& op : openers) {
            try {
                op.run(name);
                ++failed;
            } catch (const FileError& e) {
                if (e.fileName() != name || e.reason() != std::strerror(EACCES))
                    ++failed;
            }
        }
        ::_exit(failed);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "operations that did not report EACCES";
}

TEST(FileErrors, ReadOnlyOpenNeverWrites) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    writeFile(name, ssp::entry(1).b);
    SSPFile f;
    f.openReadOnly(name);
    EXPECT_EQ(f.NoBaru(), 2);
    f.PosRec = 1;
    FileError e = errorOf([&] { f.write(); });
    EXPECT_EQ(e.fileName(), name);
    EXPECT_EQ(readFile(name), ssp::entry(1).b);
}

TEST(FileErrors, WriteBeyondTheEndIsRefused) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    writeFile(name, ssp::entry(1).b);
    SSPFile f;
    f.open(name);
    for (std::int32_t pos : {2, -1}) {
        f.PosRec = pos;
        EXPECT_THROW(f.write(), FileError);
    }
    EXPECT_EQ(readFile(name).size(), 744u);
}

TEST(FileErrors, FailedOpenKeepsThePreviousFile) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    writeFile(name, ssp::entry(1).b);
    SSPFile f;
    f.open(name);
    EXPECT_THROW(f.open(dir.file("hilang.dssp")), FileError);
    EXPECT_TRUE(f.isOpen());
    EXPECT_EQ(f.fileName(), name);
    EXPECT_EQ(f.NoBaru(), 2);
}

TEST(FileErrors, OperationsOnAClosedFileThrow) {
    SSPFile f;
    EXPECT_THROW(f.recordCount(), FileError);
    EXPECT_THROW(f.NoBaru(), FileError);
    EXPECT_THROW(f.write(), FileError);
}

namespace {
// Runs `append` in a child whose file size limit lets only `room` more bytes be written
// (SIGXFSZ ignored, so the write fails with EFBIG). Returns the child's exit status:
// 0 = FileError naming `name` with the reason EFBIG.
int appendWithLimit(const std::string& name, std::uint64_t room,
                    const std::function<void()>& append) {
    pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        struct stat st {};
        ::stat(name.c_str(), &st);
        rlimit lim{static_cast<rlim_t>(st.st_size + room), static_cast<rlim_t>(st.st_size + room)};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        int status = 3;
        try {
            append();
            status = 1; // no error reported
        } catch (const FileError& e) {
            status = (e.fileName() == name && e.reason() == std::strerror(EFBIG)) ? 0 : 2;
        } catch (...) {
        }
        ::_exit(status);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}
} // namespace

TEST(FileErrors, FailedAppendLeavesTheOldFile) {
    TempDir dir;
    struct Case {
        const char* what;
        std::string name;
        Bytes content;
        std::function<void(const std::string&)> append;
    };
    std::vector<Case> cases = {
        {"entry", dir.file("a.dssp"), concat({ssp::entry(1).b, ssp::entry(2).b}),
         [](const std::string& n) {
             SSPFile f;
             f.open(n);
             f.positionForNewEntry();
             f.RecSSP.Jenis = 3;
             f.RecSSP.NoSSP = 3;
             f.write();
         }},
        {"signer", dir.file("b.dssp"), concat({ssp::entry(1).b, Bytes(100, 7)}),
         [](const std::string& n) {
             SSPFile f;
             f.open(n);
             f.addSigner("Ani");
         }},
        {"code", dir.file("Setor.kset"), tmap::code("411128", "420").b,
         [](const std::string& n) { storeCode("411121", "100", "x", "y", "z", n); }},
        {"settings", dir.file("S2.kset"), tmap::code("411128", "420").b,
         [](const std::string& n) { storeThickness("5", n); }},
        {"history", dir.file("sejarah.dsj"), his::entry("a.dssp", 1).b,
         [](const std::string& n) { simpanhis("b.dssp", 2, n); }},
    };
    for (const Case& c : cases) {
        writeFile(c.name, c.content);
        // Room for part of the record: the write is short, then fails.
        EXPECT_EQ(appendWithLimit(c.name, 100, [&] { c.append(c.name); }), 0) << c.what;
        EXPECT_EQ(readFile(c.name), c.content) << c.what;
    }
}

TEST(FileErrors, HistoryTrimFailureKeepsTheOldHistory) {
    TempDir dir;
    std::string name = dir.file("sejarah.dsj");
    Bytes all;
    for (int i = 0; i < 17; ++i) {
        Bytes r = his::entry("f" + std::to_string(i) + ".dssp", i).b;
        all.insert(all.end(), r.begin(), r.end());
    }
    writeFile(name, all);
    // The trimmed content (15 records) fits nowhere when no byte may be written.
    pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        int status = 1;
        try {
            Tampil1(name);
        } catch (const FileError& e) {
            status = e.fileName() == name ? 0 : 2;
        }
        ::_exit(status);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(name), all);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1); // no temporary file left behind
}
