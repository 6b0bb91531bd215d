// ssp-tool list, next, taxpayer, codes and history, run as a program on files made byte by
// byte.
#include "RecordBytes.h"
#include "ToolRun.h"

#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testutil;

namespace {

// One error sentence on standard error, status 1 (2 for a usage error), nothing on standard
// output.
void expectFailure(const ToolRun& r, const std::string& mentions, int status = 1) {
    EXPECT_EQ(r.status, status) << r.err;
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find(mentions), std::string::npos) << r.err;
}

std::string snapshot(const TempDir& dir) {
    std::string all;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        if (e.is_directory()) {
            all += e.path().filename().string() + "/|";
            continue;
        }
        Bytes b = readFile(e.path().string());
        all += e.path().filename().string() + ":" + std::string(b.begin(), b.end()) + "|";
    }
    return all;
}
} // namespace

TEST(SspToolData, ListShowsTheTableColumnsHighestNumberFirst) {
    TempDir dir;
    namespace o = testutil::ssp;
    Record e10 = ssp::entry(10);
    e10.i32(o::Tahun, 2014)
        .str(o::Tanggal, 25, "15 Maret 2014")
        .f64(o::Nilai, 1000000)
        .str(o::KodeAkun, 6, "411128")
        .str(o::KodeSetor, 3, "420")
        .str(o::Uraian1, 50, "Sewa\tgedung")
        .str(o::No_Ketetapan, 15, "KET/1")
        .u8(o::Bulan + 2, 1)
        .u8(o::Bulan + 3, 1)
        .u8(o::Bulan + 11, 7) // neither 0 nor 1: shown as stored
        .str(o::Uraian2, 50, "baris\ndua")
        .str(o::Uraian3, 50, "Caf\xC3") // a character split by an older program
        .str(o::TTD, 30, "Budi");
    Record e7 = ssp::entry(7);
    e7.i32(o::Tahun, 2013).f64(o::Nilai, 2500);
    writeFile(dir.file("data.dssp"),
              concat({ssp::entry(2).b, ssp::signer("X").b, e10.b, ssp::ofKind(0).b, e7.b}));
    ToolRun r = runTool(dir.path().string(), {"list", "data.dssp"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::string z12 = "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0";
    EXPECT_EQ(r.out,
              "10\t2014\t15 Maret 2014\t1.000.000\t411128\t420\tSewa gedung\tKET/1\t"
              "0\t0\t1\t1\t0\t0\t0\t0\t0\t0\t0\t7\t1000000\tbaris dua\tCaf\xEF\xBF\xBD\tBudi\n"
              "7\t2013\t\t2.500\t\t\t\t\t" +
                  z12 + "\t2500\t\t\t\n" + "2\t0\t\t0\t\t\t\t\t" + z12 + "\t0\t\t\t\n");
}

TEST(SspToolData, EmptyFileGivesNoLinesAndNumberOne) {
    TempDir dir;
    writeFile(dir.file("kosong.dssp"), {});
    for (const char* cmd : {"list", "taxpayer"}) {
        ToolRun r = runTool(dir.path().string(), {cmd, "kosong.dssp"});
        EXPECT_EQ(r.status, 0) << cmd;
        EXPECT_EQ(r.out, "") << cmd;
        EXPECT_EQ(r.err, "") << cmd;
    }
    ToolRun r = runTool(dir.path().string(), {"next", "kosong.dssp"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1\n");
}

TEST(SspToolData, NextNumber) {
    TempDir dir;
    writeFile(dir.file("a.dssp"), concat({ssp::entry(3).b, ssp::entry(12).b, ssp::ofKind(2).b}));
    ToolRun r = runTool(dir.path().string(), {"next", "a.dssp"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "13\n");
    writeFile(dir.file("penuh.dssp"), ssp::entry(65535).b);
    expectFailure(runTool(dir.path().string(), {"next", "penuh.dssp"}), "habis");
}

TEST(SspToolData, TaxpayerFieldsThenSigners) {
    TempDir dir;
    namespace o = testutil::ssp;
    Record tp = ssp::taxpayer();
    Record second = ssp::ofKind(1);
    second.str(o::NPWP, 15, "999");
    writeFile(dir.file("a.dssp"),
              concat({ssp::signer("Ani").b, tp.b, second.b, ssp::signer("Budi\tS").b}));
    ToolRun r = runTool(dir.path().string(), {"taxpayer", "a.dssp"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "NPWP\t012345678901234\nKota\tBandung\nNamaWP\tPT Maju\nAlamat1\tJl. A\n"
                     "AlamatOP1\tJl. B\nAlamat2\tRT 1\nAlamatOP2\tRT 2\nTTD\tAni\nNOP\tNOP-9\n"
                     "Signer\tAni\nSigner\tBudi S\n");
    writeFile(dir.file("b.dssp"), ssp::signer("Ani").b);
    r = runTool(dir.path().string(), {"taxpayer", "b.dssp"});
    EXPECT_EQ(r.out, "Signer\tAni\n");
}

TEST(SspToolData, CodesAndThickness) {
    TempDir dir;
    Record freed = tmap::code("1", "1");
    freed.u8(tmap::Jenis, 0);
    writeFile(dir.file("Setor.kset"),
              concat({tmap::code("411128", "420", "PPh", "Final", "Sewa").b, freed.b,
                      tmap::settings("300").b, tmap::code("411121", "100").b, tmap::settings("2").b,
                      Bytes(20, 3)}));
    ToolRun r = runTool(dir.path().string(), {"codes"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "1\t411128\t420\tPPh\tFinal\tSewa\n2\t411121\t100\t\t\t\nTebalGaris\t44\n");
    writeFile(dir.file("lain.kset"), tmap::settings("ab").b);
    r = runTool(dir.path().string(), {"codes", "lain.kset"});
    EXPECT_EQ(r.out, "TebalGaris\t1\n");
    writeFile(dir.file("Setor.kset"), tmap::code("1", "2").b);
    r = runTool(dir.path().string(), {"codes"});
    EXPECT_EQ(r.out, "1\t1\t2\t\t\t\n");
}

TEST(SspToolData, HistoryNewestFirstWithoutTrimming) {
    TempDir dir;
    Bytes all;
    for (int i = 0; i < 17; ++i) {
        Bytes r = his::entry("f" + std::to_string(i) + ".dssp", 100 + (i * 7) % 17).b;
        all.insert(all.end(), r.begin(), r.end());
    }
    Bytes freed = his::entry("hapus.dssp", 999, 0).b;
    all.insert(all.end(), freed.begin(), freed.end());
    writeFile(dir.file("sejarah.dsj"), all);
    ToolRun r = runTool(dir.path().string(), {"history"});
    EXPECT_EQ(r.status, 0);
    std::string expected;
    for (int t = 16; t >= 0; --t)
        for (int i = 0; i < 17; ++i)
            if ((i * 7) % 17 == t)
                expected += "f" + std::to_string(i) + ".dssp\n";
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(readFile(dir.file("sejarah.dsj")), all);
}

TEST(SspToolData, ErrorsAreOneSentenceWithStatusOne) {
    TempDir dir;
    std::string cwd = dir.path().string();
    ::mkdir(dir.file("folder.dssp").c_str(), 0755);
    expectFailure(runTool(cwd, {"list", "hilang.dssp"}), "hilang.dssp");
    expectFailure(runTool(cwd, {"list", "folder.dssp"}), "folder.dssp");
    expectFailure(runTool(cwd, {"next", "hilang.dssp"}), "hilang.dssp");
    expectFailure(runTool(cwd, {"taxpayer", "folder.dssp"}), "folder.dssp");
    expectFailure(runTool(cwd, {"codes"}), "Setor.kset");
    expectFailure(runTool(cwd, {"history"}), "sejarah.dsj");
    expectFailure(runTool(cwd, {"list"}), "ssp-tool list", 2);
    expectFailure(runTool(cwd, {"list", "a", "b"}), "ssp-tool list", 2);
    expectFailure(runTool(cwd, {"history", "x"}), "ssp-tool history", 2);
    // No file was created by any of them.
    EXPECT_EQ(snapshot(dir), "folder.dssp/|");
}

TEST(SspToolData, ReadsFilesItCannotWriteAndNeverWrites) {
    TempDir dir;
    writeFile(dir.file("a.dssp"), concat({ssp::entry(1).b, ssp::signer("Ani").b, Bytes(10, 9)}));
    writeFile(dir.file("Setor.kset"), concat({tmap::code("1", "2").b, tmap::settings("x").b}));
    writeFile(dir.file("sejarah.dsj"), his::entry("a.dssp", 1).b);
    for (const char* f : {"a.dssp", "Setor.kset", "sejarah.dsj"})
        ::chmod(dir.file(f).c_str(), 0444);
    std::string before = snapshot(dir);
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{"list", "a.dssp"},
                                               {"next", "a.dssp"},
                                               {"taxpayer", "a.dssp"},
                                               {"codes"},
                                               {"history"}}) {
        ToolRun r = runTool(dir.path().string(), args);
        EXPECT_EQ(r.status, 0) << args[0] << r.err;
        EXPECT_FALSE(r.out.empty()) << args[0];
    }
    EXPECT_EQ(snapshot(dir), before);
}

TEST(SspToolData, UnreadableFileGivesNoPartialListing) {
    TempDir dir;
    writeFile(dir.file("a.dssp"), ssp::entry(1).b);
    ::chmod(dir.file("a.dssp").c_str(), 0);
    ::chmod(dir.path().c_str(), 0755);
    expectFailure(runTool(dir.path().string(), {"list", "a.dssp"}, true), "a.dssp");
}

// --- Write commands --------------------------------------------------------------------------

namespace {
// A data file holding the taxpayer record (NPWP of 15 digits) and `entries`.
void dataFile(const TempDir& dir, const std::vector<Record>& entries = {}) {
    Bytes all = ssp::taxpayer().b;
    for (const Record& r : entries)
        all.insert(all.end(), r.b.begin(), r.b.end());
    writeFile(dir.file("a.dssp"), all);
}

std::vector<std::string> addArgs(std::vector<std::string> extra) {
    std::vector<std::string> a = {"add",   "a.dssp",  "--akun",    "411128",      "--setor",
                                  "420",   "--tahun", "2014",      "--nilai",     "1500000",
                                  "--ttd", "Budi",    "--tanggal", "3 Maret 2014"};
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
}

std::string fieldAt(const Bytes& file, std::size_t record, std::size_t off, std::size_t cap) {
    const std::size_t at = record * ssp::Size + off;
    return std::string(file.begin() + static_cast<long>(at) + 1,
                       file.begin() + static_cast<long>(at) + 1 +
                           std::min<std::size_t>(file[at], cap));
}
} // namespace

TEST(SspToolWrite, AddSavesTheFormIntoTheFirstFreeRecordOrAppends) {
    TempDir dir;
    Record freed = ssp::entry(7);
    freed.u8(ssp::Jenis, 0);
    dataFile(dir, {ssp::entry(2), freed, ssp::entry(5)});
    ToolRun r =
        runTool(dir.path().string(),
                addArgs({"--uraian1", "Sewa gedung", "--bulan", "3,4", "--ketetapan", "K1"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "6\n"); // NoBaru
    Bytes f = readFile(dir.file("a.dssp"));
    ASSERT_EQ(f.size(), 4 * ssp::Size); // into the free record, the file keeps its size
    EXPECT_EQ(f[2 * ssp::Size], 3);
    EXPECT_EQ(f[2 * ssp::Size + ssp::NoSSP], 6);
    EXPECT_EQ(fieldAt(f, 2, ssp::Uraian1, 50), "Sewa gedung");
    EXPECT_EQ(fieldAt(f, 2, ssp::KodeAkun, 6), "411128");
    EXPECT_EQ(fieldAt(f, 2, ssp::Tanggal, 25), "3 Maret 2014");
    EXPECT_EQ(fieldAt(f, 2, ssp::No_Ketetapan, 15), "K1");
    EXPECT_EQ(fieldAt(f, 2, ssp::TTD, 30), "Budi");
    EXPECT_EQ(f[2 * ssp::Size + ssp::Bulan + 2], 1);
    EXPECT_EQ(f[2 * ssp::Size + ssp::Bulan + 3], 1);
    EXPECT_EQ(f[2 * ssp::Size + ssp::Bulan + 4], 0);
    r = runTool(dir.path().string(), addArgs({}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "7\n");
    EXPECT_EQ(readFile(dir.file("a.dssp")).size(), 5 * ssp::Size); // appended
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.dssp.journal")));
}

TEST(SspToolWrite, AnExistingNumberIsReplacedOnlyWithGanti) {
    TempDir dir;
    dataFile(dir, {ssp::entry(3)});
    const Bytes before = readFile(dir.file("a.dssp"));
    expectFailure(runTool(dir.path().string(), addArgs({"--no", "3"})), "--replace");
    EXPECT_EQ(readFile(dir.file("a.dssp")), before);
    ToolRun r =
        runTool(dir.path().string(), addArgs({"--no", "3", "--ganti", "--uraian1", "baru"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "3\n");
    Bytes f = readFile(dir.file("a.dssp"));
    ASSERT_EQ(f.size(), before.size()); // in place
    EXPECT_EQ(fieldAt(f, 1, ssp::Uraian1, 50), "baru");
    EXPECT_EQ(snapshot(dir).find(".journal"), std::string::npos);
}

TEST(SspToolWrite, AddChecksAsTheSaveCommandDoes) {
    struct Case {
        std::vector<Record> records;
        std::vector<std::string> extra;
        std::string mentions;
        int status = 1;
    };
    Record shortNpwp = ssp::taxpayer();
    shortNpwp.str(ssp::NPWP, 15, "12345");
    const std::vector<Case> cases = {
        {{shortNpwp}, {}, "NPWP harus 15 Angka"}, {{}, {"--ttd", ""}, "Tanda Tangan Masih Kosong"},
        {{}, {"--tahun", "20x4"}, "Tahun"},       {{}, {"--nilai", "1.5e"}, "Jumlah Pembayaran"},
        {{}, {"--bulan", "13"}, "Bulan", 2},      {{}, {"--no", "70000"}, "65535"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        if (c.records.empty())
            dataFile(dir);
        else
            writeFile(dir.file("a.dssp"), c.records[0].b);
        const std::string before = snapshot(dir);
        expectFailure(runTool(dir.path().string(), addArgs(c.extra)), c.mentions, c.status);
        EXPECT_EQ(snapshot(dir), before) << c.mentions;
    }
}

TEST(SspToolWrite, DeleteFreesTheEntryInPlace) {
    TempDir dir;
    dataFile(dir, {ssp::entry(4), ssp::entry(9)});
    Bytes want = readFile(dir.file("a.dssp"));
    want[1 * ssp::Size] = 0; // only the kind byte changes
    ToolRun r = runTool(dir.path().string(), {"delete", "a.dssp", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readFile(dir.file("a.dssp")), want);
    expectFailure(runTool(dir.path().string(), {"delete", "a.dssp", "4"}), "4");
    EXPECT_EQ(readFile(dir.file("a.dssp")), want);
}

TEST(SspToolWrite, ImportChecksEveryRowFirst) {
    TempDir dir;
    dataFile(dir, {ssp::entry(2)});
    const Bytes before = readFile(dir.file("a.dssp"));
    writeFile(dir.file("bad.csv"), [] {
        std::string t = "akun,setor,tahun,nilai,ttd,bulan\n411128,420,2014,100,Ani,\"1,2\"\n"
                        "411128,420,2014,1x0,Ani,3\n";
        return Bytes(t.begin(), t.end());
    }());
    expectFailure(runTool(dir.path().string(), {"import", "a.dssp", "bad.csv"}),
                  "Baris 3, kolom nilai");
    EXPECT_EQ(readFile(dir.file("a.dssp")), before);

    writeFile(dir.file("ok.csv"), [] {
        std::string t = "\xEF\xBB\xBF"
                        "Akun;Setor;Tahun;Nilai;TTD;Bulan;Uraian1;Tanggal\r\n"
                        "411128;420;2014;100;Ani;1,2;\"Sewa; gedung\";1 Maret 2014\r\n"
                        "411121;100;2013;;Budi;;;2 Maret 2014\r\n";
        return Bytes(t.begin(), t.end());
    }());
    ToolRun r = runTool(dir.path().string(), {"import", "a.dssp", "ok.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "3\n4\n");
    Bytes f = readFile(dir.file("a.dssp"));
    ASSERT_EQ(f.size(), 4 * ssp::Size);
    EXPECT_EQ(fieldAt(f, 2, ssp::Uraian1, 50), "Sewa; gedung");
    EXPECT_EQ(f[2 * ssp::Size + ssp::Bulan], 1);
    EXPECT_EQ(f[2 * ssp::Size + ssp::Bulan + 1], 1);
    EXPECT_EQ(fieldAt(f, 3, ssp::TTD, 30), "Budi");
    EXPECT_EQ(fieldAt(f, 3, ssp::Tanggal, 25), "2 Maret 2014");
}

TEST(SspToolWrite, AFileOpenInAnotherWindowIsRefused) {
    TempDir dir;
    dataFile(dir, {ssp::entry(1)});
    const std::string before = snapshot(dir);
    // Another instance holds the file: its writer lock, released when it ends.
    int fd = ::open(dir.file("a.dssp").c_str(), O_RDWR);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    for (const std::vector<std::string>& args :
         {addArgs({}), std::vector<std::string>{"delete", "a.dssp", "1"}}) {
        ToolRun r = runTool(dir.path().string(), args);
        expectFailure(r, "sedang dibuka di jendela lain");
        EXPECT_NE(r.err.find("a.dssp"), std::string::npos);
    }
    // Reading never waits for the lock.
    ToolRun list = runTool(dir.path().string(), {"list", "a.dssp"});
    EXPECT_EQ(list.status, 0);
    ::close(fd);
    EXPECT_EQ(snapshot(dir), before);
    EXPECT_EQ(runTool(dir.path().string(), addArgs({})).status, 0);
}

TEST(SspToolWrite, ReadCommandsShowALeftoverJournalRolledBack) {
    TempDir dir;
    Record old = ssp::entry(5);
    old.str(ssp::Uraian1, 50, "lama").f64(ssp::Nilai, 100);
    Record half = old; // a torn overwrite: the new text, the old amount
    half.str(ssp::Uraian1, 50, "baru");
    dataFile(dir, {half});
    // The journal of the overwrite: the old bytes of record 1.
    const Bytes j = journal::build(dir.file("a.dssp"), {{ssp::Size, old.b}});
    writeFile(dir.file("a.dssp.journal"), j);
    ToolRun list = runTool(dir.path().string(), {"list", "a.dssp"});
    ASSERT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("lama"), std::string::npos) << list.out;
    EXPECT_EQ(list.out.find("baru"), std::string::npos) << list.out;
    EXPECT_TRUE(std::filesystem::exists(dir.file("a.dssp.journal"))); // readers change nothing
    // The next writer rolls it back before anything else.
    ToolRun add = runTool(dir.path().string(), addArgs({}));
    ASSERT_EQ(add.status, 0) << add.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.dssp.journal")));
    Bytes f = readFile(dir.file("a.dssp"));
    EXPECT_TRUE(std::equal(old.b.begin(), old.b.end(), f.begin() + ssp::Size));
}

TEST(SspToolWrite, ControlCharactersNeverReachTheTerminal) {
    TempDir dir;
    Record e = ssp::entry(1);
    e.str(ssp::Uraian1, 50,
          std::string("a\x1b]0;judul\x07"
                      "b\x08\x00"
                      "c\xc2\x9b"
                      "d",
                      17));
    dataFile(dir, {e});
    ToolRun r = runTool(dir.path().string(), {"list", "a.dssp"});
    ASSERT_EQ(r.status, 0);
    for (char c : r.out)
        EXPECT_FALSE((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') || c == 0x7f)
            << "control character " << int(c);
    EXPECT_EQ(r.out.find("\xc2\x9b"), std::string::npos);
    EXPECT_NE(r.out.find("a\xEF\xBF\xBD]0;judul\xEF\xBF\xBD"
                         "b"),
              std::string::npos)
        << r.out;
}

// Every stored text of an entry, as ssp-tool list shows it: no control character, TAB or line
// break of a text reaches the output, so each entry stays one line of 24 fields.
TEST(SspToolWrite, NoTextFieldBreaksTheListing) {
    const struct {
        const char* name;
        std::size_t offset, capacity;
    } fields[] = {{"Tanggal", ssp::Tanggal, 25},
                  {"Uraian1", ssp::Uraian1, 50},
                  {"Uraian2", ssp::Uraian2, 50},
                  {"Uraian3", ssp::Uraian3, 50},
                  {"TTD", ssp::TTD, 30},
                  {"KodeAkun", ssp::KodeAkun, 6},
                  {"KodeSetor", ssp::KodeSetor, 3},
                  {"No_Ketetapan", ssp::No_Ketetapan, 19}};
    const std::string hostile("\t\x1b\n\x07\r\x7f", 6);
    for (const auto& field : fields) {
        TempDir dir;
        Record e = ssp::entry(1);
        e.str(field.offset, field.capacity,
              hostile.substr(0, std::min(field.capacity, hostile.size())));
        dataFile(dir, {e, ssp::entry(2)});
        ToolRun r = runTool(dir.path().string(), {"list", "a.dssp"});
        ASSERT_EQ(r.status, 0) << field.name;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << field.name;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\t'), 2 * 23) << field.name;
        for (char c : r.out)
            EXPECT_FALSE((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') ||
                         c == 0x7f)
                << field.name << ": control character " << int(c);
    }
}

TEST(SspToolWrite, PicturesAreReadOnlyFromRegularFiles) {
    TempDir dir;
    dataFile(dir, {ssp::entry(1).str(ssp::TTD, 30, "Budi")});
    // FIFOs under the picture names: opening one for reading would wait for a writer.
    ASSERT_EQ(::mkfifo(dir.file("logopajak.bmp").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(dir.file("012345678901234.png").c_str(), 0644), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(60); // a hang ends as a kill, not as a stuck test
        if (::chdir(dir.path().c_str()) != 0)
            ::_exit(120);
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(toolPath(), toolPath(), "print", "a.dssp", "--entry", "1", "--copies", "1", "--pdf",
                "keluar.pdf", static_cast<char*>(nullptr));
        ::_exit(121);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ssp-tool print hung on a FIFO";
    EXPECT_LE(WEXITSTATUS(status), 1);
    // Whatever it decided, no partial PDF and no temporary file is left behind on failure.
    if (WEXITSTATUS(status) != 0) {
        EXPECT_FALSE(std::filesystem::exists(dir.file("keluar.pdf")));
    }
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find("keluar.pdf."), std::string::npos);
}
