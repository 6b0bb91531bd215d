// ssp-tool's automatic backups (every write command, import) and the deleted entries: backups,
// deleted and restore, run as a program.
#include "RecordBytes.h"
#include "ToolRun.h"

#include <ctime>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testutil;
namespace fs = std::filesystem;
namespace o = testutil::ssp;

namespace {

std::string today() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return buf;
}

std::vector<std::string> copyNames(const TempDir& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir.path() / "cadangan", ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<std::string> AddArgs = {"--akun",  "411128", "--setor",   "420",
                                          "--tahun", "2014",   "--nilai",   "5",
                                          "--ttd",   "Ani",    "--tanggal", "1 Maret 2014"};

std::vector<std::string> add(const std::string& file) {
    std::vector<std::string> args = {"add", file};
    args.insert(args.end(), AddArgs.begin(), AddArgs.end());
    return args;
}

void expectFailure(const ToolRun& r, const std::string& mentions, int status = 1) {
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find(mentions), std::string::npos) << r.err;
}

} // namespace

TEST(SspToolBackup, EveryWriteCommandCopiesTheFileBeforeTheDaysFirstWrite) {
    // Each write command on a file that holds records: the copy holds the bytes from before.
    const std::vector<std::vector<std::string>> commands = {
        add("a.dssp"),
        {"delete", "a.dssp", "1"},
        {"restore", "a.dssp", "5"},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0]);
        TempDir dir;
        const Bytes before =
            concat({o::taxpayer().b, o::entry({.no = 1}).b, o::entry({.kind = 0, .no = 5}).b});
        writeFile(dir.file("a.dssp"), before);
        const ToolRun r = runTool(dir.path().string(), args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(readFile(dir.file("a.dssp")), before);
        EXPECT_EQ(copyNames(dir), std::vector<std::string>{"a-" + today() + ".dssp"});
        EXPECT_EQ(readFile(dir.file("cadangan/a-" + today() + ".dssp")), before);
        // A second write the same day keeps that copy.
        ASSERT_EQ(runTool(dir.path().string(), add("a.dssp")).status, 0);
        EXPECT_EQ(readFile(dir.file("cadangan/a-" + today() + ".dssp")), before);
        // backups lists it: path, date, number of entries.
        const ToolRun list = runTool(dir.path().string(), {"backups", "a.dssp"});
        EXPECT_EQ(list.status, 0);
        EXPECT_EQ(list.out, "./cadangan/a-" + today() + ".dssp\t" + today() + "\t1\n");
    }
}

TEST(SspToolBackup, ImportKeepsAStampedCopyAndAFailedImportNone) {
    TempDir dir;
    const Bytes before = concat({o::taxpayer().b, o::entry({.no = 1}).b});
    writeFile(dir.file("a.dssp"), before);
    const std::string bad = "akun,setor,tahun,nilai,ttd\n411128,420,dua,1000,Ani\n";
    writeFile(dir.file("bad.csv"), Bytes(bad.begin(), bad.end()));
    EXPECT_EQ(runTool(dir.path().string(), {"import", "a.dssp", "bad.csv"}).status, 1);
    EXPECT_FALSE(fs::exists(dir.file("cadangan")));
    const std::string good = "akun,setor,tahun,nilai,ttd\n411128,420,2014,1000,Ani\n";
    writeFile(dir.file("ok.csv"), Bytes(good.begin(), good.end()));
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(runTool(dir.path().string(), {"import", "a.dssp", "ok.csv"}).status, 0);
    const auto names = copyNames(dir);
    ASSERT_EQ(names.size(), 2u); // one per import, and no daily copy beside them
    for (const std::string& name : names)
        EXPECT_TRUE(name.starts_with("a-" + today() + "-") && name.size() == 24) << name;
    EXPECT_EQ(readFile(dir.file("cadangan/" + names[0])), before);
    EXPECT_EQ(readFile(dir.file("cadangan/" + names[1])).size(), 3 * o::Size);
    const ToolRun list = runTool(dir.path().string(), {"backups", "a.dssp"});
    EXPECT_NE(list.out.find("\t2\n"), std::string::npos) << list.out;       // entries 1 and 2
    EXPECT_NE(list.out.find(today() + " "), std::string::npos) << list.out; // date and time
}

TEST(SspToolBackup, ACopyThatCannotBeWrittenStopsTheCommand) {
    TempDir dir;
    ::chmod(dir.path().c_str(), 0777);
    const Bytes before = concat({o::taxpayer().b, o::entry({.no = 1}).b});
    writeFile(dir.file("a.dssp"), before);
    ::chmod(dir.file("a.dssp").c_str(), 0666);
    // A folder the user may not write into (another user's), and a file in place of it.
    fs::create_directory(dir.file("cadangan"));
    ::chmod(dir.file("cadangan").c_str(), 0755);
    ToolRun r = runTool(dir.path().string(), add("a.dssp"), /*asNobody=*/true);
    expectFailure(r, "cadangan \"./cadangan/a-" + today() + ".dssp\" tidak dapat dibuat");
    EXPECT_NE(r.err.find("Akses ditolak"), std::string::npos) << r.err;
    EXPECT_EQ(readFile(dir.file("a.dssp")), before);
    fs::remove(dir.file("cadangan"));
    writeFile(dir.file("cadangan"), {1});
    for (const auto& args :
         std::vector<std::vector<std::string>>{add("a.dssp"), {"delete", "a.dssp", "1"}}) {
        expectFailure(runTool(dir.path().string(), args), "tidak dapat dibuat");
        EXPECT_EQ(readFile(dir.file("a.dssp")), before);
    }
}

TEST(SspToolBackup, BackupsOfAFileWithoutCopiesOrWithoutItself) {
    TempDir dir;
    EXPECT_EQ(runTool(dir.path().string(), {"backups", "a.dssp"}).out, "");
    fs::create_directory(dir.file("cadangan"));
    writeFile(dir.file("cadangan/a-2026-01-02.dssp"), o::entry({.no = 1}).b);
    writeFile(dir.file("cadangan/a-2026-01-03-101112.dssp"), {1, 2}); // not even a record
    const ToolRun r = runTool(dir.path().string(), {"backups", "a.dssp"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "./cadangan/a-2026-01-03-101112.dssp\t2026-01-03 10:11:12\t0\n"
                     "./cadangan/a-2026-01-02.dssp\t2026-01-02\t1\n");
}

TEST(SspToolDeleted, ListsAndRestoresDeletedEntries) {
    TempDir dir;
    Record e7 = o::entry({.no = 7, .year = 2013, .amount = 2500});
    writeFile(dir.file("a.dssp"), concat({o::taxpayer().b, o::entry({.no = 1}).b, e7.b}));
    const Bytes original = readFile(dir.file("a.dssp"));
    ASSERT_EQ(runTool(dir.path().string(), {"delete", "a.dssp", "7"}).status, 0);
    const std::string z12 = "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0";
    ToolRun r = runTool(dir.path().string(), {"deleted", "a.dssp"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "7\t2013\t1 Maret 2013\t2.500\t411128\t420\tUraian 7\t\t" + z12 +
                         "\t2500\t\t\tAni\t2\n");
    r = runTool(dir.path().string(), {"restore", "a.dssp", "7"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "7\n");
    EXPECT_EQ(readFile(dir.file("a.dssp")), original);
    EXPECT_EQ(runTool(dir.path().string(), {"deleted", "a.dssp"}).out, "");
}

TEST(SspToolDeleted, RestoreErrors) {
    TempDir dir;
    Record signerWithEntry = o::entry({.kind = 0, .no = 3, .amount = 9});
    signerWithEntry.str(o::NamaTTD, 30, "Budi");
    Bytes taxpayerSigner = o::taxpayer().b;
    taxpayerSigner[o::Jenis] = 0; // a deleted signer that never held an entry
    writeFile(dir.file("a.dssp"),
              concat({o::taxpayer().b, o::entry({.no = 1}).b, o::entry({.kind = 0, .no = 1}).b,
                      o::entry({.kind = 0, .no = 3}).b, o::entry({.kind = 0, .no = 3}).b,
                      signerWithEntry.b, taxpayerSigner}));
    const ToolRun list = runTool(dir.path().string(), {"deleted", "a.dssp"});
    // Entry 1 (the live one's twin) and the signer without an entry are not listed; entry 3's
    // two copies are one; the signer's entry 3 is another.
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 2) << list.out;
    const Bytes before = readFile(dir.file("a.dssp"));
    // A number or a record that is no number is a usage error (status 2).
    const struct {
        std::vector<std::string> args;
        std::string mentions;
        int status = 1;
    } cases[] = {
        {{"restore", "a.dssp", "3"}, "Ada 2 data SSP terhapus nomor 3 (rekaman 3, 5)"},
        {{"restore", "a.dssp", "1"}, "Tidak ada data SSP terhapus nomor 1"},
        {{"restore", "a.dssp", "0"}, "harus bilangan bulat 1 sd 65535", 2},
        {{"restore", "a.dssp", "3", "--rekaman", "3", "--as", "1"},
         "Nomor SSP 1 sudah dipakai; pulihkan dengan --as 2 (nomor berikutnya)."},
        {{"restore", "a.dssp", "3", "--rekaman", "4"}, "nomor 3 di rekaman 4"},
        {{"restore", "a.dssp", "3", "--rekaman", "x"}, "Rekaman \"x\"", 2},
        {{"restore", "a.dssp", "3", "--as", "70000"}, "Nomor baru \"70000\"", 2},
        {{"restore", "tidakada.dssp", "3"}, "tidakada.dssp"},
        {{"restore", "a.dssp"}, "Pemakaian: ssp-tool restore FILE NOMOR", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        expectFailure(runTool(dir.path().string(), c.args), c.mentions, c.status);
        EXPECT_EQ(readFile(dir.file("a.dssp")), before);
    }
    ToolRun r = runTool(dir.path().string(), {"restore", "a.dssp", "3", "--rekaman", "5"});
    EXPECT_EQ(r.status, 0) << r.err;
    r = runTool(dir.path().string(), {"restore", "a.dssp", "3", "--as", "2"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2\n");
    const Bytes after = readFile(dir.file("a.dssp"));
    EXPECT_EQ(after[3 * o::Size + o::Jenis], 3);
    EXPECT_EQ(le16(after, 3 * o::Size + o::NoSSP), 2);
    EXPECT_EQ(after[5 * o::Size + o::Jenis], 3);
    EXPECT_EQ(le16(after, 5 * o::Size + o::NoSSP), 3);
}
