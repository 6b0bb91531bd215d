// ssp-tool print end to end: a data file made byte by byte, the PDF read back with poppler's
// tools (or its page count from the file itself when they are missing).
#include "RecordBytes.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testutil::Record;

Record taxpayerName(const std::string& npwp) {
    return testutil::ssp::taxpayer({.npwp = npwp,
                                    .city = "Bandung",
                                    .name = "PT Contoh Sejahtera",
                                    .address1 = "Jl. Merdeka 17",
                                    .nop = "327301000100200030"});
}

Record entryBytes(std::uint16_t no, const std::string& signerName, double amount) {
    return testutil::ssp::entry({.no = no,
                                 .year = 2013,
                                 .amount = amount,
                                 .month = {10},
                                 .date_ = "14 November 2013",
                                 .description1 = "PPh Final PP46",
                                 .signerName = signerName});
}

std::string readBack(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void writeBmp(const fs::path& p) {
    // 1 x 1 pixel, 24 bits, blue.
    const std::uint8_t b[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40,  0, 0, 0, 1, 0,
                              0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,   0, 0, 0, 0, 0,
                              0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 255, 0, 0, 0};
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b), sizeof b);
}

class ToolPrint : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("ssp-print-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeBmp(dir / "logopajak.bmp");
        makeData("012345678901234", "Budi Santoso");
    }
    void TearDown() override { fs::remove_all(dir); }

    void makeData(const std::string& npwp, const std::string& signerName) {
        testutil::writeFile((dir / "wp.dssp").string(),
                            testutil::concat({taxpayerName(npwp).b, entryBytes(3, "Lain", 5).b,
                                              entryBytes(7, signerName, 1000000.0).b}));
    }

    testutil::ToolRun run(const std::string& arguments_) {
        return testutil::runToolLine(dir.string(), "print wp.dssp " + arguments_);
    }

    static bool ada(const char* program) {
        return std::system(("command -v " + std::string(program) + " > /dev/null").c_str()) == 0;
    }

    std::string output(const std::string& cmd) {
        std::string full = "cd '" + dir.string() + "' && " + cmd + " > hasil.txt 2>/dev/null";
        EXPECT_EQ(std::system(full.c_str()), 0) << cmd;
        return readBack(dir / "hasil.txt");
    }

    int pageCount(const std::string& pdf) {
        if (ada("pdfinfo")) {
            std::smatch m;
            std::string info = output("pdfinfo " + pdf);
            if (std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")))
                return std::stoi(m[1]);
            return -1;
        }
        std::smatch m;
        std::string contents = readBack(dir / pdf);
        if (std::regex_search(contents, m, std::regex("/Count (\\d+)")))
            return std::stoi(m[1]);
        return -1;
    }

    // x of the first word `word` on page 1, in points, from pdftotext -bbox.
    double xWords(const std::string& pdf, const std::string& word) {
        std::string html = output("pdftotext -f 1 -l 1 -bbox " + pdf + " -");
        std::smatch m;
        if (!std::regex_search(html, m, std::regex("xMin=\"([0-9.]+)\"[^>]*>" + word + "</word>")))
            return -1;
        return std::stod(m[1]);
    }

    fs::path dir;
};

TEST_F(ToolPrint, CopiesInListOrderOnA4) {
    const std::string data = readBack(dir / "wp.dssp");
    struct {
        const char* list;
        std::vector<std::string> sheet; // caption of each page, in order
    } cases[] = {
        {"4,3,2,1",
         {"Untuk Bank Persepsi/", "Untuk Dilaporkan Oleh", "Untuk KPPN", "Untuk Arsip WP"}},
        {"1-5",
         {"Untuk Arsip WP", "Untuk KPPN", "Untuk Dilaporkan Oleh", "Untuk Bank Persepsi/",
          "Untuk Arsip Wajib Pungut"}},
        {"5-1",
         {"Untuk Arsip Wajib Pungut", "Untuk Bank Persepsi/", "Untuk Dilaporkan Oleh", "Untuk KPPN",
          "Untuk Arsip WP"}},
        {"2,4-5", {"Untuk KPPN", "Untuk Bank Persepsi/", "Untuk Arsip Wajib Pungut"}},
    };
    for (const auto& ks : cases) {
        testutil::ToolRun h =
            run("--entry 7 --copies " + std::string(ks.list) + " --pdf hasil.pdf");
        ASSERT_EQ(h.status, 0) << h.err;
        EXPECT_EQ(h.err, "");
        EXPECT_EQ(pageCount("hasil.pdf"), static_cast<int>(ks.sheet.size())) << ks.list;
        if (ada("pdftotext")) {
            for (std::size_t i = 0; i < ks.sheet.size(); ++i) {
                std::string n = std::to_string(i + 1);
                std::string hal = output("pdftotext -f " + n + " -l " + n + " hasil.pdf -");
                EXPECT_NE(hal.find(ks.sheet[i]), std::string::npos) << ks.list << " page " << n;
                EXPECT_NE(hal.find("1.000.000,-"), std::string::npos);
            }
        }
    }
    if (ada("pdfinfo")) {
        EXPECT_NE(output("pdfinfo hasil.pdf").find("595 x 842"), std::string::npos);
    }
    // Read only: the data file is unchanged and no tax-code file appears.
    EXPECT_EQ(readBack(dir / "wp.dssp"), data);
    EXPECT_FALSE(fs::exists(dir / "Setor.kset"));
}

TEST_F(ToolPrint, TitlePositionsFromThePaperCorner) {
    if (!ada("pdftotext"))
        GTEST_SKIP() << "pdftotext not installed";
    for (const char* dpi : {"300", "600"}) {
        testutil::ToolRun h = run("--entry 7 --copies 1 --pdf hasil.pdf --dpi " + std::string(dpi));
        ASSERT_EQ(h.status, 0) << h.err;
        EXPECT_NEAR(xWords("hasil.pdf", "SURAT"), 1130.0 / 300 * 72, 0.5) << dpi;
        EXPECT_NEAR(xWords("hasil.pdf", "KEMENTERIAN"), 430.0 / 300 * 72, 0.5) << dpi;
    }
}

TEST_F(ToolPrint, ChecksAndErrorsGiveOneSentenceAndTheirStatus) {
    struct {
        std::string npwp, signerName, arguments_, message;
        int status = 1; // 2: a value the option never takes
    } cases[] = {
        {"01234567890123", "Budi", "--entry 7 --copies 1 --pdf x.pdf", "NPWP harus 15 Angka\n"},
        {"012345678901234", "", "--entry 7 --copies 1 --pdf x.pdf", "Tanda Tangan Masih Kosong\n"},
        {"012345678901234", "Budi", "--entry 8 --copies 1 --pdf x.pdf", ""},
        {"012345678901234", "Budi", "--entry 7 --copies 0,6 --pdf x.pdf", "", 2},
        {"012345678901234", "Budi", "--entry 7 --copies 1- --pdf x.pdf", "", 2},
        {"012345678901234", "Budi", "--entry 7 --copies 1 --pdf wp.dssp", ""},
        {"012345678901234", "Budi", "--entry 7 --copies 1 --pdf x.pdf --dpi 0", "", 2},
    };
    for (const auto& ks : cases) {
        makeData(ks.npwp, ks.signerName);
        const std::string data = readBack(dir / "wp.dssp");
        testutil::ToolRun h = run(ks.arguments_);
        EXPECT_EQ(h.status, ks.status) << ks.arguments_;
        if (!ks.message.empty()) {
            EXPECT_EQ(h.err, ks.message) << ks.arguments_;
        } else {
            EXPECT_EQ(std::count(h.err.begin(), h.err.end(), '\n'), 1) << h.err;
        }
        EXPECT_FALSE(fs::exists(dir / "x.pdf")) << ks.arguments_;
        EXPECT_EQ(readBack(dir / "wp.dssp"), data) << ks.arguments_;
    }
}

// The pages are drawn by a program of their own beside the tool; a tool copied away from it says
// which program is missing and prints nothing.
TEST_F(ToolPrint, WithoutItsPrintProgramTheToolSaysSoAndPrintsNothing) {
    fs::create_directories(dir / "bin");
    fs::copy_file(testutil::toolPath(), dir / "bin" / "ssp-tool");
    const int status = std::system(("cd '" + dir.string() +
                                    "' && bin/ssp-tool print wp.dssp --entry 7 --copies 1 "
                                    "--pdf x.pdf 2> err.txt")
                                       .c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string err = readBack(dir / "err.txt");
    EXPECT_NE(err.find("Program pencetak \""), std::string::npos) << err;
    EXPECT_NE(err.find("ssp-print\" tidak dapat dijalankan: File atau folder tidak ditemukan."),
              std::string::npos)
        << err;
    EXPECT_FALSE(fs::exists(dir / "x.pdf"));
}

TEST_F(ToolPrint, EntryListIntoOnePdfInTheGivenOrder) {
    const struct {
        const char* entries;
        std::vector<std::string> signer; // the signer of each page, in order
    } cases[] = {
        {"7,3", {"Budi Santoso", "Budi Santoso", "Lain", "Lain"}},
        {"3,7", {"Lain", "Lain", "Budi Santoso", "Budi Santoso"}},
        {"7,3,7", {"Budi Santoso", "Budi Santoso", "Lain", "Lain", "Budi Santoso", "Budi Santoso"}},
        {"3-3", {"Lain", "Lain"}},
    };
    for (const auto& c : cases) {
        testutil::ToolRun h =
            run("--entry " + std::string(c.entries) + " --copies 4,1 --pdf hasil.pdf");
        ASSERT_EQ(h.status, 0) << c.entries << ": " << h.err;
        EXPECT_EQ(pageCount("hasil.pdf"), static_cast<int>(c.signer.size())) << c.entries;
        if (ada("pdftotext")) {
            for (std::size_t i = 0; i < c.signer.size(); ++i) {
                const std::string n = std::to_string(i + 1);
                const std::string page = output("pdftotext -f " + n + " -l " + n + " hasil.pdf -");
                EXPECT_NE(page.find(c.signer[i]), std::string::npos) << c.entries << " page " << n;
                // The copies of each entry in the order of --copies.
                EXPECT_NE(page.find(i % 2 ? "Untuk Arsip WP" : "Untuk Bank Persepsi/"),
                          std::string::npos)
                    << c.entries << " page " << n;
            }
        }
    }
}

TEST_F(ToolPrint, EntryListErrorsPrintNothing) {
    // Entry 3 without a signer: a list holding it stops before any page is written.
    testutil::writeFile((dir / "wp.dssp").string(),
                        testutil::concat({taxpayerName("012345678901234").b, entryBytes(3, "", 5).b,
                                          entryBytes(7, "Budi", 1000000.0).b}));
    const struct {
        const char* entries;
        const char* message; // nullptr: any one sentence
    } cases[] = {
        {"7,3", "Tanda Tangan Masih Kosong\n"},
        {"7,5", "Data SSP nomor 5 tidak ada di \"wp.dssp\".\n"},
        {"3-7", "Data SSP nomor 4 tidak ada di \"wp.dssp\".\n"},
        {"7,,3", nullptr},
        {",7", nullptr},
        {"7,", nullptr},
        {"0,7", nullptr},
        {"7,65536", nullptr},
        {"7-", nullptr},
        {"-7", nullptr},
        {"7;3", nullptr},
        {"7 3", nullptr},
        {"+7", nullptr},
        {"satu", nullptr},
        {"''", nullptr},
    };
    const std::string data = readBack(dir / "wp.dssp");
    for (const auto& c : cases) {
        testutil::ToolRun h =
            run("--entry '" + std::string(c.entries) + "' --copies 1 --pdf x.pdf");
        // A list that is no list is a usage error; a number the file lacks is a failure.
        EXPECT_EQ(h.status, c.message ? 1 : 2) << c.entries;
        if (c.message) {
            EXPECT_EQ(h.err, c.message) << c.entries;
        } else {
            EXPECT_EQ(std::count(h.err.begin(), h.err.end(), '\n'), 1) << c.entries << h.err;
        }
        EXPECT_FALSE(fs::exists(dir / "x.pdf")) << c.entries;
    }
    EXPECT_EQ(readBack(dir / "wp.dssp"), data);
}

TEST_F(ToolPrint, MissingLogoIsAnErrorNamingTheFile) {
    fs::remove(dir / "logopajak.bmp");
    testutil::ToolRun h = run("--entry 7 --copies 4,3,2,1 --pdf x.pdf");
    EXPECT_EQ(h.status, 1);
    EXPECT_NE(h.err.find("logopajak.bmp"), std::string::npos) << h.err;
    EXPECT_FALSE(fs::exists(dir / "x.pdf"));
}

} // namespace

// The PDF for standard output goes through a private temporary file, which is gone afterwards.
TEST_F(ToolPrint, PdfOnStandardOutputLeavesNoTemporaryFile) {
    const fs::path temporary = dir / "tmp";
    fs::create_directories(temporary);
    const testutil::ScopedEnvironment tmpdir("TMPDIR", temporary.string());
    const testutil::ToolRun r = run("--entry 7 --copies 1 --pdf -");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("%PDF", 0), 0u);
    // (The toolkit may leave its runtime folder there; that is not ours.)
    for (const auto& e : fs::directory_iterator(temporary))
        EXPECT_NE(e.path().filename().string().rfind("ssp-", 0), 0u) << e.path();
}
