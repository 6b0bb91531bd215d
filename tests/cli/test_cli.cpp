// ssp-tool's commands read their arguments one way, fail when their output cannot be written,
// and give every failure as one Indonesian sentence, without the system's English words.
#include "RecordBytes.h"
#include "ToolRun.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testutil;
namespace fs = std::filesystem;

namespace {

const std::string AddUsage =
    "Pemakaian: ssp-tool add FILE [--no N] --akun A --setor S [--uraian1 T] [--uraian2 T] "
    "[--uraian3 T] [--bulan 1,2,12] --tahun Y [--ketetapan K] --nilai V [--tanggal T] --ttd NAMA "
    "[--ganti].";
const std::string PrintUsage =
    "Pemakaian: ssp-tool print FILE --entry NOMOR --copies DAFTAR --pdf KELUARAN.pdf "
    "[--dpi RESOLUSI] (NOMOR misalnya 12 atau 1,3,5-7; DAFTAR misalnya 4,3,2,1 atau 1-5 atau "
    "5-1).";
const std::string ReportUsage =
    "Pemakaian: ssp-tool report FILE --from TAHUN1 --to TAHUN2 [--akun KODE] [--setor KODE] "
    "[--csv KELUARAN.csv], atau ssp-tool report FILE --month BULAN --year TAHUN [--akun KODE] "
    "[--setor KODE] [--csv KELUARAN.csv], atau ssp-tool report FILE --year TAHUN --matrix "
    "[--csv KELUARAN.csv]; --xlsx KELUARAN.xlsx menulis lembar kerja Excel.";

// 1 x 1 pixel, 24 bits.
const Bytes Logo = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40,  0, 0, 0, 1, 0,
                    0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,   0, 0, 0, 0, 0,
                    0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 255, 0, 0, 0};

// A data file of the taxpayer and `count` entries of 2013 with long descriptions.
void dataFile(const std::string& name, int count) {
    Bytes all = ssp::taxpayer().b;
    for (int no = 1; no <= count; ++no) {
        const Bytes e = ssp::entry({.no = static_cast<std::uint16_t>(no),
                                    .year = 2013,
                                    .description1 = std::string(50, 'u')})
                            .b;
        all.insert(all.end(), e.begin(), e.end());
    }
    writeFile(name, all);
}

// Runs ssp-tool in `cwd` with standard output going to `outputPath`; returns the exit status
// (200 when it did not exit) and what it wrote to standard error.
std::pair<int, std::string> runWithOutputTo(const TempDir& dir, const std::string& outputPath,
                                            const std::vector<std::string>& args) {
    const std::string errName = dir.file("stderr.txt");
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outputPath.c_str(), O_WRONLY);
        const int err = ::open(errName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (::chdir(dir.path().c_str()) != 0 || out < 0 || err < 0)
            ::_exit(120);
        ::dup2(out, 1);
        ::dup2(err, 2);
        std::vector<char*> argv{const_cast<char*>(toolPath())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(toolPath(), argv.data());
        ::_exit(121);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const Bytes err = readFile(errName);
    fs::remove(errName);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 200, std::string(err.begin(), err.end())};
}

// The system's English texts for the error numbers.
std::vector<std::string> systemTexts() {
    std::vector<std::string> texts;
    for (int code = 1; code < 134; ++code)
        texts.emplace_back(std::strerror(code));
    return texts;
}

// One sentence on standard error, status 1, and none of the system's English words.
void expectIndonesianFailure(const ToolRun& r, const std::string& mentions,
                             const std::string& what) {
    EXPECT_EQ(r.status, 1) << what;
    EXPECT_EQ(r.out, "") << what;
    ASSERT_FALSE(r.err.empty()) << what;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << what << ": " << r.err;
    EXPECT_NE(r.err.find(mentions), std::string::npos) << what << ": " << r.err;
    for (const std::string& english : systemTexts())
        EXPECT_EQ(r.err.find(english), std::string::npos) << what << ": " << r.err;
    EXPECT_EQ(r.err.find("[ERROR]"), std::string::npos) << what << ": " << r.err;
}

std::string joined(const std::vector<std::string>& args) {
    std::string s;
    for (const std::string& a : args)
        s += (s.empty() ? "" : " ") + a;
    return s;
}

} // namespace

TEST(SspToolCommands, EveryUsageErrorIsTheCommandsUsageSentence) {
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"add"}, AddUsage},
        {{"add", "--akun", "1"}, AddUsage},
        {{"add", "a.dssp", "--akun"}, "Pilihan --akun memerlukan nilai. " + AddUsage},
        {{"add", "a.dssp", "--bogus", "1"}, "Pilihan \"--bogus\" tidak dikenal. " + AddUsage},
        {{"add", "a.dssp", "--akun", "411128"}, "Pilihan --setor harus diisi. " + AddUsage},
        {{"backups"}, "Pemakaian: ssp-tool backups FILE."},
        {{"codes", "a.kset", "b.kset"}, "Pemakaian: ssp-tool codes [FILE]."},
        {{"delete", "a.dssp"}, "Pemakaian: ssp-tool delete FILE NOMOR."},
        {{"deleted", "a.dssp", "b.dssp"}, "Pemakaian: ssp-tool deleted FILE."},
        {{"history", "x"}, "Pemakaian: ssp-tool history (tanpa argumen)."},
        {{"import", "a.dssp"}, "Pemakaian: ssp-tool import FILE CSV."},
        {{"list"}, "Pemakaian: ssp-tool list FILE."},
        {{"next", "a.dssp", "b.dssp"}, "Pemakaian: ssp-tool next FILE."},
        {{"print", "--entry", "1"}, PrintUsage},
        {{"print", "a.dssp", "--entry", "1", "--copies", "1"},
         "Pilihan --pdf harus diisi. " + PrintUsage},
        {{"report", "a.dssp"}, ReportUsage},
        {{"report", "a.dssp", "--from", "2012", "--to", "2013", "lagi"},
         "Pilihan \"lagi\" tidak dikenal. " + ReportUsage},
        {{"report", "a.dssp", "--from", "2012", "--month", "1"}, ReportUsage},
        {{"restore", "a.dssp"},
         "Pemakaian: ssp-tool restore FILE NOMOR [--as NOMOR_BARU] [--rekaman REKAMAN]."},
        {{"restore", "a.dssp", "1", "--as"},
         "Pilihan --as memerlukan nilai. Pemakaian: ssp-tool restore FILE NOMOR [--as "
         "NOMOR_BARU] [--rekaman REKAMAN]."},
        {{"taxpayer"}, "Pemakaian: ssp-tool taxpayer FILE."},
        {{"terbilang", "1", "2"},
         "Pemakaian: ssp-tool terbilang NILAI (misalnya 1234.05 atau -2500)."},
        {{"bogus"}, "Perintah \"bogus\" tidak dikenal; lihat ssp-tool --help."},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const ToolRun r = runTool(dir.path().string(), c.args);
        EXPECT_EQ(r.status, 1) << joined(c.args);
        EXPECT_EQ(r.out, "") << joined(c.args);
        EXPECT_EQ(r.err, c.err + "\n") << joined(c.args);
    }
    EXPECT_TRUE(fs::is_empty(dir.path())); // a usage error touches no file
}

TEST(SspToolCommands, EveryCommandThatPrintsFailsWhenItsOutputCannotBeWritten) {
    TempDir dir;
    dataFile(dir.file("a.dssp"), 3);
    writeFile(dir.file("Setor.kset"),
              concat({tmap::code("411128", "420").b, tmap::settings("2").b}));
    writeFile(dir.file("sejarah.dsj"), his::entry("a.dssp", 1).b);
    const std::string csv = "akun,setor,tahun,nilai,ttd\n411128,420,2014,1000,Ani\n";
    writeFile(dir.file("baru.csv"), Bytes(csv.begin(), csv.end()));
    writeFile(dir.file("b.dssp"), concat({ssp::taxpayer().b, ssp::entry({.kind = 0, .no = 4}).b}));
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},
        {"--version"},
        {"add", "a.dssp", "--akun", "411128", "--setor", "420", "--tahun", "2014", "--nilai", "5",
         "--ttd", "Ani", "--tanggal", "1 Maret 2014"},
        {"backups", "a.dssp"}, // the copy the add made
        {"codes"},
        {"deleted", "b.dssp"},
        {"history"},
        {"import", "a.dssp", "baru.csv"},
        {"list", "a.dssp"},
        {"next", "a.dssp"},
        {"report", "a.dssp", "--from", "2000", "--to", "2030"},
        {"restore", "b.dssp", "4"},
        {"taxpayer", "a.dssp"},
        {"terbilang", "1500"},
    };
    for (const auto& args : commands) {
        const auto [status, err] = runWithOutputTo(dir, "/dev/full", args);
        const std::string lastLine = err.substr(err.find_last_of('\n', err.size() - 2) + 1);
        if (args[0] == "add" || args[0] == "import") {
            // Saved, and said so with a status of its own: a script must not run it again.
            EXPECT_EQ(status, 3) << joined(args);
            EXPECT_TRUE(lastLine.starts_with("Data SSP nomor ")) << err;
            EXPECT_TRUE(lastLine.ends_with(" sudah disimpan, tetapi hasilnya tidak dapat ditulis "
                                           "ke keluaran standar; jangan diulang.\n"))
                << joined(args) << ": " << err;
            continue;
        }
        EXPECT_EQ(status, 1) << joined(args);
        EXPECT_EQ(lastLine, "Hasil tidak dapat ditulis ke keluaran standar.\n")
            << joined(args) << ": " << err;
        // The same command with room for its output succeeds.
        if (args[0] != "add" && args[0] != "import" && args[0] != "restore") {
            EXPECT_EQ(runWithOutputTo(dir, "/dev/null", args).first, 0) << joined(args);
        }
    }
}

class SspToolMessages : public ::testing::Test {
protected:
    void SetUp() override {
        dataFile(dir.file("a.dssp"), 100);
        writeFile(dir.file("logopajak.bmp"), Logo);
        for (const char* folder : {"folder.dssp", "folder.csv", "sejarah.dsj", "locked"})
            fs::create_directory(dir.file(folder));
        dataFile(dir.file("locked/a.dssp"), 1);
        ::chmod(dir.file("locked").c_str(), 0);
        ::chmod(dir.path().c_str(), 0755); // others may enter the test's folder itself
    }
    void TearDown() override { ::chmod(dir.file("locked").c_str(), 0755); }

    ToolRun run(const std::vector<std::string>& args, bool asNobody = false) {
        return runTool(dir.path().string(), args, asNobody);
    }

    TempDir dir;
};

TEST_F(SspToolMessages, FileErrorsAreIndonesian) {
    const std::vector<std::string> report = {"report", "a.dssp", "--from", "2012", "--to", "2013"};
    auto reportTo = [&](const std::string& option, const std::string& file) {
        std::vector<std::string> args = report;
        args.insert(args.end(), {option, file});
        return args;
    };
    auto print = [](const std::string& data, const std::string& pdf) {
        return std::vector<std::string>{"print",    data, "--entry", "1",
                                        "--copies", "1",  "--pdf",   pdf};
    };
    const std::vector<std::string> add = {"--akun",  "411128", "--setor",   "420",
                                          "--tahun", "2014",   "--nilai",   "5",
                                          "--ttd",   "Ani",    "--tanggal", "1 Maret 2014"};
    std::vector<std::string> addToFolder = {"add", "folder.dssp"};
    addToFolder.insert(addToFolder.end(), add.begin(), add.end());
    const struct {
        std::vector<std::string> args;
        std::string mentions;
        bool asNobody = false;
    } cases[] = {
        {{"list", "hilang.dssp"}, "hilang.dssp"},
        {{"list", "folder.dssp"}, "folder.dssp"},
        {{"list", "a.dssp/b.dssp"}, "a.dssp/b.dssp"},
        {{"list", "locked/a.dssp"}, "locked/a.dssp", true},
        {{"next", "hilang.dssp"}, "hilang.dssp"},
        {{"taxpayer", "folder.dssp"}, "folder.dssp"},
        {{"codes", "folder.dssp"}, "folder.dssp"},
        {{"codes"}, "Setor.kset"},
        {{"history"}, "sejarah.dsj"},
        {{"report", "hilang.dssp", "--from", "2012", "--to", "2013"}, "hilang.dssp"},
        {{"report", "folder.dssp", "--from", "2012", "--to", "2013"}, "folder.dssp"},
        {{"report", "locked/a.dssp", "--from", "2012", "--to", "2013"}, "locked/a.dssp", true},
        {reportTo("--csv", "hilang/x.csv"), "hilang/x.csv"},
        {reportTo("--csv", "folder.csv"), "folder.csv"},
        {reportTo("--xlsx", "hilang/x.xlsx"), "hilang/x.xlsx"},
        {reportTo("--xlsx", "folder.csv"), "folder.csv"},
        {print("hilang.dssp", "x.pdf"), "hilang.dssp"},
        {print("folder.dssp", "x.pdf"), "folder.dssp"},
        {print("a.dssp", "hilang/x.pdf"), "hilang/x.pdf"},
        {print("a.dssp", "folder.csv"), "folder.csv"},
        {{"import", "a.dssp", "hilang.csv"}, "hilang.csv"},
        {{"import", "a.dssp", "folder.csv"}, "folder.csv"},
        {addToFolder, "folder.dssp"},
        {{"delete", "folder.dssp", "1"}, "folder.dssp"},
        {{"delete", "locked/a.dssp", "1"}, "locked/a.dssp", true},
    };
    for (const auto& c : cases)
        expectIndonesianFailure(run(c.args, c.asNobody), c.mentions, joined(c.args));
    EXPECT_FALSE(fs::exists(dir.file("x.pdf")));
    EXPECT_FALSE(fs::exists(dir.file("hilang")));
}

TEST_F(SspToolMessages, AFullDiskForAnExportIsIndonesian) {
    // The process's file-size limit stands in for a full disk: a write past it fails (EFBIG)
    // as a write onto a full disk fails. The exports are larger than the limit, the messages
    // on standard error smaller.
    const std::vector<std::vector<std::string>> cases = {
        {"report", "a.dssp", "--from", "2012", "--to", "2013", "--csv", "penuh.csv"},
        {"report", "a.dssp", "--from", "2012", "--to", "2013", "--xlsx", "penuh.xlsx"},
        {"print", "a.dssp", "--entry", "1", "--copies", "1", "--pdf", "penuh.pdf"},
    };
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    for (const auto& args : cases) {
        rlimit small = old;
        small.rlim_cur = 4096;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const ToolRun r = run(args);
        ::setrlimit(RLIMIT_FSIZE, &old);
        expectIndonesianFailure(r, args.back(), joined(args));
        EXPECT_FALSE(fs::exists(dir.file(args.back()))) << joined(args);
    }
    ::signal(SIGXFSZ, oldHandler);
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find("penuh."), std::string::npos)
            << e.path(); // no temporary file is left behind
}

TEST_F(SspToolMessages, ADeviceGivenAsAnExportIsRefusedAndStaysADevice) {
    // A device node of the test's own (the same device as /dev/full), so that nothing of the
    // system's /dev can be touched.
    const std::string device = dir.file("perangkat");
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0)
        GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
    const std::vector<std::vector<std::string>> cases = {
        {"report", "a.dssp", "--from", "2012", "--to", "2013", "--csv", "perangkat"},
        {"report", "a.dssp", "--from", "2012", "--to", "2013", "--xlsx", "perangkat"},
        {"print", "a.dssp", "--entry", "1", "--copies", "1", "--pdf", "perangkat"},
    };
    for (const auto& args : cases) {
        expectIndonesianFailure(run(args), "perangkat", joined(args));
        struct stat st {};
        ASSERT_EQ(::lstat(device.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << joined(args) << ": the device was replaced";
    }
}
