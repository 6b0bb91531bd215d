// ssp-tool's commands read their arguments one way, fail when their output cannot be written,
// and give every failure as one Indonesian sentence, without the system's English words.
#include "RecordBytes.h"
#include "ToolRun.h"
#include "cli/CommandLine.h"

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

TEST(SspToolCommands, EveryUsageErrorExitsTwoAndSpeaksOfTheCommandLine) {
    const std::vector<std::string> add = {"add",       "a.dssp", "--account", "411128",
                                          "--deposit", "420",    "--year",    "2014",
                                          "--amount",  "5",      "--signer",  "Ani"};
    auto addWith = [&](const std::string& extra) {
        std::vector<std::string> args = add;
        args.push_back(extra);
        return args;
    };
    const struct {
        std::vector<std::string> args;
        std::string detail;
    } cases[] = {
        {{"add"}, "Argumen FILE tidak ada."},
        {{"add", "a.dssp", "--akun"}, "Pilihan --account memerlukan nilai."},
        {{"add", "a.dssp", "--bogus", "1"}, "Pilihan \"--bogus\" tidak dikenal."},
        {{"add", "a.dssp", "--akun", "411128"}, "Pilihan --deposit harus diisi."},
        {addWith("--months=13"),
         "Bulan \"13\" pada --months salah; pakai bulan 1 sd 12 dipisah koma, mis. 1,2,12."},
        {addWith("--replace=ya"), "Pilihan --replace tidak memerlukan nilai."},
        {{"backups"}, "Argumen FILE tidak ada."},
        {{"codes", "a.kset", "b.kset"}, "Argumen \"b.kset\" berlebih."},
        {{"delete", "a.dssp"}, "Argumen NOMOR tidak ada."},
        {{"delete", "a.dssp", "satu"}, "Nomor SSP \"satu\" harus bilangan bulat 0 sd 65535."},
        {{"deleted", "a.dssp", "b.dssp"}, "Argumen \"b.dssp\" berlebih."},
        {{"history", "x"}, "Argumen \"x\" berlebih."},
        {{"import", "a.dssp"}, "Argumen CSV tidak ada."},
        {{"list"}, "Argumen FILE tidak ada."},
        {{"next", "a.dssp", "b.dssp"}, "Argumen \"b.dssp\" berlebih."},
        {{"overview", "--from=2013", "--to=2014"}, "Argumen FILE_ATAU_FOLDER tidak ada."},
        {{"overview", "a.dssp", "--from=2013"}, "Pilihan --to harus diisi."},
        {{"overview", "--from=2013", "--to=2014", "a.dssp", "--csv=-", "--xlsx=-"},
         "Hanya satu keluaran boleh ditulis ke keluaran standar (\"-\")."},
        {{"print", "--entry", "1"}, "Argumen FILE tidak ada."},
        {{"print", "a.dssp", "--entry", "1", "--copies", "1"}, "Pilihan --pdf harus diisi."},
        {{"print", "a.dssp", "--entry=x", "--copies=1", "--pdf=x.pdf"},
         "Daftar nomor SSP \"x\" pada --entry salah; pakai nomor 1 sd 65535 dipisah koma, atau "
         "rentang seperti 5-7."},
        {{"print", "a.dssp", "--entry=1,0", "--copies=1", "--pdf=x.pdf"},
         "Daftar nomor SSP \"1,0\" pada --entry salah; pakai nomor 1 sd 65535 dipisah koma, atau "
         "rentang seperti 5-7."},
        {{"print", "a.dssp", "--entry=1", "--copies=6", "--pdf=x.pdf"},
         "Daftar lembar \"6\" pada --copies salah; pakai nomor 1 sd 5 dipisah koma, atau rentang "
         "seperti 1-5 atau 5-1."},
        {{"print", "a.dssp", "--entry=1", "--copies=1", "--pdf=x.pdf", "--dpi=1"},
         "Resolusi \"1\" pada --dpi harus bilangan bulat 72 sd 2400."},
        {{"report", "a.dssp"},
         "Pilih total tahunan (--from dan --to) atau total bulanan (--month dan --year)."},
        {{"report", "a.dssp", "--from", "2012", "--to", "2013", "lagi"},
         "Argumen \"lagi\" berlebih."},
        {{"report", "a.dssp", "--from", "2012", "--month", "1"},
         "--from/--to (total tahunan) dan --month/--year (total bulanan) tidak dapat dipakai "
         "bersama."},
        {{"report", "a.dssp", "--from=2023"}, "Pilihan --to harus diisi bersama --from."},
        {{"report", "a.dssp", "--year=2023"}, "Pilihan --month harus diisi bersama --year."},
        {{"report", "a.dssp", "--from=dua", "--to=2013"},
         "Tahun \"dua\" pada --from bukan bilangan bulat."},
        {{"report", "a.dssp", "--from=2014", "--to=2013"},
         "Tahun --from (2014) lebih besar dari tahun --to (2013)."},
        {{"report", "a.dssp", "--month=13", "--year=2013"},
         "Bulan \"13\" pada --month harus 1 sd 12."},
        {{"report", "a.dssp", "--month=1", "--year=x"},
         "Tahun \"x\" pada --year bukan bilangan bulat."},
        {{"report", "a.dssp", "--from=1", "--to=2", "--csv=-", "--xlsx=-"},
         "Hanya satu keluaran boleh ditulis ke keluaran standar (\"-\")."},
        {{"report", "a.dssp", "--matrix"}, "--matrix memerlukan --year TAHUN."},
        {{"report", "a.dssp", "--year=2013", "--matrix", "--akun=411128"},
         "--matrix tidak dapat dipakai bersama --account."},
        {{"report", "a.dssp", "--year=2013", "--matrix", "--semicolon"},
         "--semicolon hanya berlaku bersama --csv."},
        {{"restore", "a.dssp"}, "Argumen NOMOR tidak ada."},
        {{"restore", "a.dssp", "1", "--as"}, "Pilihan --as memerlukan nilai."},
        {{"restore", "a.dssp", "x"}, "Nomor SSP \"x\" harus bilangan bulat 1 sd 65535."},
        {{"restore", "a.dssp", "1", "--as=0"},
         "Nomor baru \"0\" pada --as harus bilangan bulat 1 sd 65535."},
        {{"restore", "a.dssp", "1", "--rekaman", "x"},
         "Rekaman \"x\" pada --record harus bilangan bulat 0 atau lebih."},
        {{"taxpayer"}, "Argumen FILE tidak ada."},
        {{"terbilang", "1", "2"}, "Argumen \"2\" berlebih."},
        {{"terbilang", "satu"}, "Nilai \"satu\" bukan angka yang sah."},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const ToolRun r = runTool(dir.path().string(), c.args);
        const std::string& name = c.args[0];
        EXPECT_EQ(r.status, 2) << joined(c.args);
        EXPECT_EQ(r.out, "") << joined(c.args);
        EXPECT_TRUE(r.err.starts_with(c.detail + " Pemakaian: ssp-tool " + name + " "))
            << joined(c.args) << ": " << r.err;
        EXPECT_TRUE(r.err.ends_with("; lihat ssp-tool " + name + " --help.\n"))
            << joined(c.args) << ": " << r.err;
        EXPECT_EQ(r.err.find("daftar"), std::string::npos) << r.err; // not the window's lists
    }
    for (const auto& args : std::vector<std::vector<std::string>>{{"bogus"}, {"help", "bogus"}}) {
        const ToolRun r = runTool(dir.path().string(), args);
        EXPECT_EQ(r.status, 2) << joined(args);
        EXPECT_EQ(r.err, "Perintah \"bogus\" tidak dikenal; lihat ssp-tool --help.\n");
    }
    EXPECT_TRUE(fs::is_empty(dir.path())); // a usage error touches no file
}

TEST(SspToolCommands, EveryCommandsHelpAnswersBothWays) {
    TempDir dir;
    for (const Command& c : commandTable()) {
        const std::string help = commandHelp(c);
        const std::vector<std::vector<std::string>> asks = {{c.name, "--help"},
                                                            {c.name, "-h"},
                                                            {"help", c.name},
                                                            {c.name, "x", "--bogus", "--help"}};
        for (const auto& args : asks) {
            const ToolRun r = runTool(dir.path().string(), args);
            EXPECT_EQ(r.status, 0) << joined(args);
            EXPECT_EQ(r.out, help) << joined(args);
            EXPECT_EQ(r.err, "") << joined(args);
        }
        EXPECT_NE(generalHelp().find(usageLine(c) + "\n"), std::string::npos) << c.name;
    }
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"--help"}, {"help"}}) {
        const ToolRun r = runTool(dir.path().string(), args);
        EXPECT_EQ(r.status, 0) << joined(args);
        EXPECT_EQ(r.out, generalHelp()) << joined(args);
    }
    EXPECT_TRUE(fs::is_empty(dir.path()));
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

TEST(SspToolStreams, ADashIsStandardInputForImportAndStandardOutputForTheExports) {
    TempDir dir;
    dataFile(dir.file("a.dssp"), 3);
    writeFile(dir.file("logopajak.bmp"), Logo);
    const std::string cwd = dir.path().string();
    const std::vector<std::string> report = {"report", "a.dssp", "--from=2012", "--to=2014"};
    auto with = [](std::vector<std::string> args, const std::string& option) {
        args.push_back(option);
        return args;
    };
    // The CSV on standard output is the file's content, and nothing else is printed.
    ASSERT_EQ(runTool(cwd, with(report, "--csv=laporan.csv")).status, 0);
    const ToolRun csv = runTool(cwd, with(report, "--csv=-"));
    EXPECT_EQ(csv.status, 0) << csv.err;
    const Bytes file = readFile(dir.file("laporan.csv"));
    EXPECT_EQ(csv.out, std::string(file.begin(), file.end()));
    const ToolRun xlsx = runTool(cwd, with(report, "--xlsx=-"));
    EXPECT_EQ(xlsx.status, 0) << xlsx.err;
    EXPECT_TRUE(xlsx.out.starts_with("PK\x03\x04")) << xlsx.out.substr(0, 20);
    EXPECT_NE(xlsx.out.find("xl/worksheets/sheet1.xml"), std::string::npos);
    const ToolRun pdf =
        runTool(cwd, {"print", "a.dssp", "--entry=2", "--copies=1", "--pdf=-", "--dpi=72"});
    EXPECT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_TRUE(pdf.out.starts_with("%PDF-")) << pdf.out.substr(0, 20);
    EXPECT_NE(pdf.out.find("%%EOF"), std::string::npos);
    for (const char* name : {"-", "--"})
        EXPECT_FALSE(fs::exists(dir.file(name))) << name;

    // Import reads the rows from standard input.
    const ToolRun imported = runToolWithInput(cwd, {"import", "a.dssp", "-"},
                                              "akun,setor,tahun,nilai,ttd\n"
                                              "411128,420,2014,1000,Ani\n"
                                              "411129,421,2014,2000,Ani\n");
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "4\n5\n");
    EXPECT_EQ(runTool(cwd, {"next", "a.dssp"}).out, "6\n");
}

TEST(SspToolStreams, TheMonthlyMatrixAndTheOverviewWriteTheirExportsToFilesOrStandardOutput) {
    TempDir dir;
    dataFile(dir.file("a.dssp"), 3);
    const std::string cwd = dir.path().string();
    const struct {
        std::vector<std::string> args; // without the export option
        std::string csvStart;          // how the CSV begins
        const char* csvOption = nullptr;
    } cases[] = {
        {{"report", "a.dssp", "--year=2013", "--matrix"},
         "Kode Akun Pajak,Kode Jenis Setoran,Jan,"},
        {{"report", "a.dssp", "--matrix", "--year", "2013"},
         "\xEF\xBB\xBFKode Akun Pajak;Kode Jenis Setoran;Jan;",
         "--semicolon"},
        {{"overview", "a.dssp", "--from=2013", "--to=2013"}, "File,NPWP,"},
        {{"overview", "--from", "2013", "--to=2013", "a.dssp"}, "File,NPWP,"},
        {{"overview", "--from=2013", "a.dssp", "--to", "2013"}, "File,NPWP,"},
    };
    std::string overviewListing;
    for (const auto& c : cases) {
        auto with = [&](const std::string& option) {
            std::vector<std::string> args = c.args;
            args.push_back(option);
            if (c.csvOption && option.starts_with("--csv"))
                args.push_back(c.csvOption);
            return args;
        };
        const ToolRun listing = runTool(cwd, c.args);
        EXPECT_EQ(listing.status, 0) << joined(c.args) << ": " << listing.err;
        if (c.args[0] == "overview") {
            // The options before, between or after the files: the same overview.
            EXPECT_NE(listing.out.find("a.dssp\t"), std::string::npos) << listing.out;
            if (overviewListing.empty())
                overviewListing = listing.out;
            EXPECT_EQ(listing.out, overviewListing) << joined(c.args);
        }
        ASSERT_EQ(runTool(cwd, with("--csv=ekspor.csv")).status, 0) << joined(c.args);
        const Bytes file = readFile(dir.file("ekspor.csv"));
        const ToolRun csv = runTool(cwd, with("--csv=-"));
        EXPECT_EQ(csv.status, 0) << joined(c.args) << ": " << csv.err;
        EXPECT_EQ(csv.out, std::string(file.begin(), file.end())) << joined(c.args);
        EXPECT_TRUE(csv.out.starts_with(c.csvStart)) << joined(c.args) << ": " << csv.out;
        const ToolRun xlsx = runTool(cwd, with("--xlsx=-"));
        EXPECT_EQ(xlsx.status, 0) << joined(c.args) << ": " << xlsx.err;
        EXPECT_TRUE(xlsx.out.starts_with("PK\x03\x04")) << joined(c.args);
        EXPECT_NE(xlsx.out.find("xl/worksheets/sheet1.xml"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(dir.file("-")));
    // Several files, with an option between them: one line each, then the total line.
    dataFile(dir.file("b.dssp"), 2);
    const ToolRun two =
        runTool(cwd, {"overview", "a.dssp", "--from=2013", "b.dssp", "--to", "2013"});
    EXPECT_EQ(two.status, 0) << two.err;
    EXPECT_TRUE(two.out.starts_with("a.dssp\t")) << two.out;
    EXPECT_NE(two.out.find("\nb.dssp\t"), std::string::npos) << two.out;
    EXPECT_NE(two.out.find("\nJumlah\t\t\t5\t"), std::string::npos) << two.out;
}

TEST(SspToolFolder, DirReadsTheProgramsFilesInTheFolderAndOtherNamesBesideTheUser) {
    TempDir work, here;
    writeFile(work.file("Setor.kset"),
              concat({tmap::code("411128", "420").b, tmap::settings("2").b}));
    writeFile(work.file("sejarah.dsj"), his::entry("pajak.dssp", 1).b);
    writeFile(work.file("logopajak.bmp"), Logo);
    dataFile(here.file("a.dssp"), 2);
    const std::string cwd = here.path().string(), folder = work.path().string();
    const struct {
        std::vector<std::string> args, inFolder; // the same command run inside the folder
    } cases[] = {
        {{"history", "--dir=" + folder}, {"history"}},
        {{"codes", "--dir", folder}, {"codes"}},
    };
    for (const auto& c : cases) {
        const ToolRun fromHere = runTool(cwd, c.args);
        const ToolRun inside = runTool(folder, c.inFolder);
        EXPECT_EQ(fromHere.status, 0) << joined(c.args) << ": " << fromHere.err;
        EXPECT_FALSE(fromHere.out.empty()) << joined(c.args);
        EXPECT_EQ(fromHere.out, inside.out) << joined(c.args);
        // Without --dir the folder of the user has no such files.
        EXPECT_EQ(runTool(cwd, c.inFolder).status, 1) << joined(c.inFolder);
    }
    // The data file and the PDF stay beside the user; the logo comes from the folder.
    const ToolRun print = runTool(cwd, {"print", "a.dssp", "--entry=1", "--copies=1",
                                        "--pdf=ssp.pdf", "--dpi=72", "--dir=" + folder});
    EXPECT_EQ(print.status, 0) << print.err;
    EXPECT_TRUE(fs::exists(here.file("ssp.pdf")));
    EXPECT_FALSE(fs::exists(work.file("ssp.pdf")));
    EXPECT_EQ(runTool(cwd, {"print", "a.dssp", "--entry=1", "--copies=1", "--pdf=x.pdf"}).status,
              1); // no logo here
    // A folder that is not there is named.
    const ToolRun missing = runTool(cwd, {"history", "--dir=hilang"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("\"hilang\""), std::string::npos) << missing.err;
}
