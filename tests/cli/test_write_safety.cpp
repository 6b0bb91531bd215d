// ssp-tool's writes where other users and failures are about: a journal planted by another user
// in a shared folder, links planted at export targets, the amounts the window can produce,
// hostile CSV files, and write errors injected with strace into the .xlsx and the import.
#include "RecordBytes.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testutil;
namespace fs = std::filesystem;

namespace {

void writeText(const std::string& name, const std::string& text) {
    writeFile(name, Bytes(text.begin(), text.end()));
}

// Runs a shell command line; its exit status.
int shell(const std::string& line) {
    const int rc = std::system(line.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : 200;
}

std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

std::vector<std::string> addArgs(const std::string& amount) {
    return {"add",  "a.dssp", "--akun", "411128",    "--setor",      "420",     "--tahun",
            "2014", "--ttd",  "Budi",   "--tanggal", "3 Maret 2014", "--nilai", amount};
}

struct Folder {
    TempDir dir;
    std::string path = fs::canonical(dir.path()).string();
    std::string file(const std::string& name) const { return path + "/" + name; }
    ToolRun run(const std::vector<std::string>& args) const { return runTool(path, args); }
};

} // namespace

TEST(SharedFolder, AJournalPlantedByAnotherUserIsNeitherShownNorRolledIn) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as a second user (setpriv)";
    Folder f;
    ::chmod(f.path.c_str(), 01777); // shared and sticky, as /tmp
    const Record own = ssp::entry(7).str(ssp::Uraian1, 50, "milik sendiri").f64(ssp::Nilai, 5);
    const Record hacked = ssp::entry(7).str(ssp::Uraian1, 50, "HACKED").f64(ssp::Nilai, 5);
    writeFile(f.file("a.dssp"), joined({ssp::taxpayer(), own}));
    writeFile(f.file("bait"), journal::build(f.file("a.dssp"), {{ssp::Size, hacked.b}}));
    const std::string journalName = f.file("a.dssp.journal");
    ASSERT_EQ(shell("setpriv --reuid=65534 --regid=65534 --clear-groups cp " + f.file("bait") +
                    " " + journalName),
              0);
    struct stat st {};
    ASSERT_EQ(::stat(journalName.c_str(), &st), 0);
    ASSERT_EQ(st.st_uid, 65534u);
    const Bytes data = readFile(f.file("a.dssp")), planted = readFile(journalName);

    const ToolRun list = f.run({"list", "a.dssp"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_NE(list.out.find("milik sendiri"), std::string::npos) << list.out;
    EXPECT_EQ(list.out.find("HACKED"), std::string::npos) << list.out;
    EXPECT_EQ(list.err, "Peringatan: file jurnal \"" + journalName +
                            "\" diabaikan (bukan milik pemilik file data); yang ditampilkan isi "
                            "file data itu sendiri.\n");

    for (const auto& args : {addArgs("5"), std::vector<std::string>{"delete", "a.dssp", "7"}}) {
        const ToolRun write = f.run(args);
        EXPECT_EQ(write.status, 1) << args[0];
        EXPECT_EQ(write.err, "File jurnal \"" + journalName +
                                 "\" tidak dipercaya (bukan milik pemilik file data); file data "
                                 "tidak diubah.\n");
        EXPECT_EQ(readFile(f.file("a.dssp")), data) << args[0];
        EXPECT_EQ(readFile(journalName), planted) << args[0];
    }
}

TEST(SharedFolder, AnExportReplacesALinkAtItsNameInsteadOfWritingThroughIt) {
    Folder f;
    writeFile(f.file("a.dssp"),
              joined({ssp::taxpayer(), ssp::entry({.no = 1, .year = 2013, .amount = 5000})}));
    // A 1x1 24-bit BMP.
    writeFile(f.file("logopajak.bmp"),
              Bytes{'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40,  0,   0,   0, 1, 0,
                    0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,   0,   0,   0, 0, 0,
                    0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 255, 255, 255, 0});
    const std::vector<std::vector<std::string>> exports = {
        {"report", "a.dssp", "--from", "2012", "--to", "2014", "--csv", "keluar"},
        {"report", "a.dssp", "--from", "2012", "--to", "2014", "--xlsx", "keluar"},
        {"print", "a.dssp", "--entry", "1", "--copies", "1", "--pdf", "keluar"},
    };
    for (const auto& args : exports) {
        writeText(f.file("secret.txt"), "rahasia");
        fs::remove(f.file("keluar"));
        fs::create_symlink("secret.txt", f.file("keluar"));
        const ToolRun r = f.run(args);
        EXPECT_EQ(r.status, 0) << args[0] << " " << args[6] << ": " << r.err;
        const Bytes secret = readFile(f.file("secret.txt"));
        EXPECT_EQ(std::string(secret.begin(), secret.end()), "rahasia") << args[6];
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(f.file("keluar")))) << args[6];
        EXPECT_GT(fs::file_size(f.file("keluar")), 0u) << args[6];
    }
}

TEST(Amounts, AddAndImportTakeExactlyWhatTheWindowCanProduce) {
    struct Case {
        std::string text;
        std::optional<double> stored; // nothing: refused
    };
    const std::vector<Case> cases = {
        {"1500000", 1500000},
        {"1.500.000", 1500000},
        {"Rp 1.500.000,00", 1500000},
        {"2500000,-", 2500000},
        {"", 0},
        {"999999999999999", 999999999999999.0},
        {"-5", std::nullopt},
        {"1.5", std::nullopt},
        {"1,5", std::nullopt},
        {"1e400", std::nullopt},
        {"1E3", std::nullopt},
        {"1000000000000000", std::nullopt}, // 16 digits
        {"12abc", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Case& c : cases) {
        for (const bool viaImport : {false, true}) {
            Folder f;
            writeFile(f.file("a.dssp"), joined({ssp::taxpayer(), ssp::entry(1)}));
            const Bytes before = readFile(f.file("a.dssp"));
            ToolRun r;
            if (viaImport) {
                writeText(f.file("in.csv"), "akun;setor;tahun;nilai;ttd\n"
                                            "411128;420;2014;1000;Ani\n"
                                            "411128;420;2014;\"" +
                                                c.text + "\";Ani\n");
                r = f.run({"import", "a.dssp", "in.csv"});
            } else
                r = f.run(addArgs(c.text));
            const std::string what = (viaImport ? "import " : "add ") + c.text;
            const Bytes after = readFile(f.file("a.dssp"));
            if (!c.stored) {
                EXPECT_EQ(r.status, 1) << what;
                EXPECT_NE(r.err.find("Jumlah Pembayaran \"" + c.text + "\""), std::string::npos)
                    << what << ": " << r.err;
                if (viaImport) {
                    EXPECT_EQ(r.err.rfind("Baris 3, kolom nilai: ", 0), 0u) << r.err;
                }
                EXPECT_EQ(after, before) << what; // nothing written
                continue;
            }
            ASSERT_EQ(r.status, 0) << what << ": " << r.err;
            EXPECT_EQ(leDouble(after, after.size() - ssp::Size + ssp::Nilai), *c.stored) << what;
        }
    }
}

TEST(HostileCsv, LongLinesManyRowsAndHugeTextsAreRefusedCheaplyAndQuotedShortly) {
    struct Case {
        const char* what;
        std::function<std::string()> csv;
        const char* mentions;
    };
    const std::string header = "akun,setor,tahun,nilai,ttd,bulan\n";
    const std::string row = "411128,420,2014,1000,Ani,1\n";
    const std::vector<Case> cases = {
        {"a line of 300 KiB", [&] { return header + row + std::string(300 << 10, 'x') + "\n"; },
         "65536 byte"},
        {"a quoted field never closed", [&] { return header + "\"" + std::string(200 << 10, 'y'); },
         "65536 byte"},
        {"a header name of 60 KiB", [&] { return std::string(60 << 10, 'h') + "\n" + row; },
         "judul \"hhhh"},
        {"a month list of 60 KiB",
         [&] { return header + "411128,420,2014,1000,Ani," + std::string(60 << 10, '9') + "\n"; },
         "Baris 2, kolom bulan"},
        {"an amount of 60 KiB",
         [&] { return header + "411128,420,2014," + std::string(60 << 10, '7') + ",Ani,1\n"; },
         "Baris 2, kolom nilai"},
        {"more rows than numbers",
         [&] {
             std::string all = header;
             for (int i = 0; i < 65536; ++i)
                 all += row;
             return all;
         },
         "lebih dari 65535 baris data"},
    };
    for (const Case& c : cases) {
        Folder f;
        writeFile(f.file("a.dssp"), joined({ssp::taxpayer()}));
        writeText(f.file("in.csv"), c.csv());
        const ToolRun r = f.run({"import", "a.dssp", "in.csv"});
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.what << ": " << r.err;
        EXPECT_LT(r.err.size(), 400u) << c.what; // at most 80 characters of the bad input
        EXPECT_EQ(readFile(f.file("a.dssp")), ssp::taxpayer().b) << c.what;
    }
}

namespace {
// Runs ssp-tool under strace with `inject` ("write:error=ENOSPC:when=3"); the exit status and
// the system call that failed ("" when the injection did not happen).
std::pair<int, std::string> injected(const Folder& f, const std::string& inject,
                                     const std::vector<std::string>& args) {
    // The sanitizers' leak check cannot run in a traced process (it aborts), so a sanitized
    // build's program runs without it here; the address and undefined checks stay on.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanOptions =
        std::string(asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
    std::string line =
        "cd " + quoted(f.path) + " && ASAN_OPTIONS=" + quoted(asanOptions) +
        " strace -f -qq -o strace.log -e trace=" + inject.substr(0, inject.find(':')) +
        " -e inject=" + inject + " " + toolPath();
    for (const std::string& a : args)
        line += " " + quoted(a);
    line += " >/dev/null 2>/dev/null";
    const int status = shell(line);
    const Bytes log = readFile(f.file("strace.log"));
    fs::remove(f.file("strace.log"));
    const std::string text(log.begin(), log.end());
    const auto at = text.find("(INJECTED)");
    if (at == std::string::npos)
        return {status, ""};
    const auto start = text.rfind('\n', at);
    return {status, text.substr(start == std::string::npos ? 0 : start + 1,
                                at - (start == std::string::npos ? 0 : start + 1))};
}

bool haveStrace() {
    return shell("strace -qq -o /dev/null true >/dev/null 2>&1") == 0;
}
} // namespace

TEST(InjectedErrors, EveryFailedWriteOfTheWorkbookGivesStatus1AndKeepsTheEarlierFile) {
    if (!haveStrace())
        GTEST_SKIP() << "strace cannot trace here";
    Folder f;
    Bytes data = ssp::taxpayer().b;
    for (std::uint16_t n = 1; n <= 40; ++n) {
        const Record e = ssp::entry({.no = n, .year = 2013, .amount = 1000.0 * n});
        data.insert(data.end(), e.b.begin(), e.b.end());
    }
    writeFile(f.file("a.dssp"), data);
    const std::vector<std::string> args = {"report", "a.dssp", "--from", "2012",
                                           "--to",   "2014",   "--xlsx", "laporan.xlsx"};
    int failures = 0, n = 1;
    for (; n < 400; ++n) {
        writeText(f.file("laporan.xlsx"), "lama");
        const auto [status, call] =
            injected(f, "write:error=ENOSPC:when=" + std::to_string(n), args);
        if (call.empty()) {
            EXPECT_EQ(status, 0);
            break;
        }
        const Bytes out = readFile(f.file("laporan.xlsx"));
        // A failed write of the report to standard output or of a message is a failure of its
        // own; the workbook may then be whole. Debian's python3 reads it with python3-openpyxl.
        const bool stream = call.find(" write(1,") != std::string::npos ||
                            call.find(" write(2,") != std::string::npos;
        if (status == 1 && !stream) {
            ++failures;
            EXPECT_TRUE(std::string(out.begin(), out.end()) == "lama")
                << call << ": status 1, and the earlier file is gone";
        } else if (std::string(out.begin(), out.end()) != "lama") {
            EXPECT_EQ(shell("/usr/bin/python3 -c 'import openpyxl,sys; "
                            "openpyxl.load_workbook(sys.argv[1])' " +
                            quoted(f.file("laporan.xlsx")) + " 2>/dev/null"),
                      0)
                << call << ": a broken workbook was kept";
        }
        EXPECT_TRUE(status == 1 || stream) << call << ": a failed write gave status 0";
    }
    EXPECT_GT(failures, 3);
    EXPECT_LT(n, 400);
    for (const auto& e : fs::directory_iterator(f.path))
        EXPECT_EQ(e.path().filename().string().find("laporan.xlsx."), std::string::npos);
}

TEST(InjectedErrors, AFailedImportWritesNothingAtAnyStep) {
    if (!haveStrace())
        GTEST_SKIP() << "strace cannot trace here";
    // Each step of the import that can fail: the journal, the records, their sync, the syncs of
    // the folder and the journal's removal.
    const std::vector<std::string> injections = {
        "write:error=ENOSPC:when=1",  "pwrite64:error=ENOSPC:when=1", "fdatasync:error=EIO:when=1",
        "fdatasync:error=EIO:when=2", "fsync:error=EIO:when=1",       "fsync:error=EIO:when=2",
        "unlink:error=EACCES:when=1",
    };
    std::string csv = "akun,setor,tahun,nilai,ttd\n";
    for (int i = 0; i < 3; ++i)
        csv += "411128,420,2014," + std::to_string(1000 + i) + ",Ani\n";
    for (const std::string& inject : injections) {
        Folder f;
        writeFile(f.file("a.dssp"), joined({ssp::taxpayer(), ssp::entry(1)}));
        writeText(f.file("in.csv"), csv);
        const Bytes before = readFile(f.file("a.dssp"));
        const auto [status, call] = injected(f, inject, {"import", "a.dssp", "in.csv"});
        EXPECT_FALSE(call.empty()) << inject;
        EXPECT_EQ(status, 1) << inject;
        EXPECT_EQ(readFile(f.file("a.dssp")), before) << inject;
        // The next import finds the file as it was, and leaves no journal.
        const ToolRun again = f.run({"import", "a.dssp", "in.csv"});
        EXPECT_EQ(again.status, 0) << inject << ": " << again.err;
        EXPECT_EQ(again.out, "2\n3\n4\n") << inject;
        EXPECT_EQ(readFile(f.file("a.dssp")).size(), 5 * ssp::Size) << inject;
        EXPECT_FALSE(fs::exists(f.file("a.dssp.journal"))) << inject;
    }
}
