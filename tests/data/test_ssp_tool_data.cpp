// ssp-tool list, next, taxpayer, codes and history, run as a program on files made byte by
// byte.
#include "RecordBytes.h"
#include "ToolRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testutil;

namespace {

// One error sentence on standard error, status 1, nothing on standard output.
void expectFailure(const ToolRun& r, const std::string& mentions) {
    EXPECT_EQ(r.status, 1);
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
    expectFailure(runTool(cwd, {"list"}), "ssp-tool list");
    expectFailure(runTool(cwd, {"list", "a", "b"}), "ssp-tool list");
    expectFailure(runTool(cwd, {"history", "x"}), "ssp-tool history");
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
