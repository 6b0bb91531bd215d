// The nine print commands on a fake printer: copy orders, job titles, copy sheets, the checks
// and paper tests with their messages, the dialog, and a missing logo.
#include "RecordingCanvas.h"
#include "SamplePage.h"
#include "print/PrintCommands.h"
#include "text/Titles.h"

#include <gtest/gtest.h>

namespace {

struct Trace {
    std::vector<std::string> message;
    int taxpayerData = 0;
    PrintHooks hooks() {
        PrintHooks h;
        h.message = [this](const std::string& s) { message.push_back(s); };
        h.showTaxpayerWindow = [this] { ++taxpayerData; };
        return h;
    }
};

// One printed page: its copy number and the caption texts at x 1880 below "LEMBAR".
struct Hal {
    std::string no;
    std::vector<std::string> caption;
    bool operator==(const Hal&) const = default;
};

std::vector<Hal> page(const RecordingCanvas& c) {
    std::vector<Hal> out;
    for (const Op& op : c.ops) {
        if (op.kind == Op::Begin)
            out.push_back({});
        if (op.kind == Op::Text && op.x1 == 2210 && op.y1 == 120)
            out.back().no = op.text;
        if (op.kind == Op::Text && op.x1 == 1880 && op.y1 > 200 && op.y1 < 400)
            out.back().caption.push_back(op.text);
    }
    return out;
}

const Hal sheet[6] = {{},
                      {"1", {"Untuk Arsip WP"}},
                      {"2", {"Untuk KPPN"}},
                      {"3", {"Untuk Dilaporkan Oleh", "Wajib Pajak ke KPP"}},
                      {"4", {"Untuk Bank Persepsi/", "Kantor Pos dan Giro"}},
                      {"5", {"Untuk Arsip Wajib Pungut", "Atau Pihak Lain"}}};

TEST(PrintCommands, NineCommandsPrintTheirCopiesInOrder) {
    const std::vector<std::vector<int>> order = {
        {1}, {2}, {3}, {4}, {5}, {4, 3, 2, 1}, {5, 4, 3, 2, 1}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}};
    const std::vector<std::string> caption = {
        "Cetak Hal 1",       "Cetak Hal 2",        "Cetak Hal 3",
        "Cetak Hal 4",       "Cetak Hal 5",        "Cetak Hal 4 s/d 1",
        "Cetak Hal 5 s/d 1", "Cetak Hal 1 s/d 4 ", "Cetak Hal 1 s/d 5"};
    ASSERT_EQ(PrintCommandList.size(), 9u);
    for (int p = 1; p <= 9; ++p) {
        FakePrinter printer;
        Trace j;
        runPrintCommand(p, printer, samplePage(), j.hooks());
        EXPECT_EQ(PrintCommandList[p - 1].caption, caption[p - 1]);
        std::vector<std::string> title;
        std::vector<Hal> hal;
        for (int n : order[p - 1]) {
            title.push_back(std::string(JudulAplikasi) + " Hal " + std::to_string(n));
            hal.push_back(sheet[n]);
        }
        EXPECT_EQ(printer.title, title) << "command " << p;
        EXPECT_EQ(page(printer.canvas), hal) << "command " << p;
        EXPECT_EQ(printer.dialogShown, 1);
        EXPECT_TRUE(j.message.empty());
    }
}

TEST(PrintCommands, CopyOneAfterCopyThreeShowsOneCaptionLine) {
    FakePrinter printer;
    Trace j;
    runPrintCommand(3, printer, samplePage(), j.hooks());
    runPrintCommand(1, printer, samplePage(), j.hooks());
    EXPECT_EQ(PageSheet.KetLembar2, "Wajib Pajak ke KPP");
    EXPECT_EQ(PageSheet.NoLembar, "1");
    EXPECT_EQ(page(printer.canvas).back(), sheet[1]);
}

TEST(PrintCommands, ChecksBeforeTheDialog) {
    struct Case {
        std::string npwp, signerName, message;
        int taxpayerData;
    } cases[] = {{"01234567890123", "Budi", "NPWP harus 15 Angka", 1},
                 {"0123456789012345", "Budi", "NPWP harus 15 Angka", 1},
                 {"01234567890123", "", "NPWP harus 15 Angka", 1},
                 {"012345678901234", "", "Tanda Tangan Masih Kosong", 0}};
    for (const Case& ks : cases) {
        FakePrinter printer;
        Trace j;
        PageInputs contents = samplePage();
        contents.NPWP = ks.npwp;
        contents.TTD = ks.signerName;
        contents.Nilai = "bukan angka"; // the amount is not checked here
        runPrintCommand(6, printer, contents, j.hooks());
        EXPECT_EQ(j.message, std::vector<std::string>{ks.message}) << ks.npwp;
        EXPECT_EQ(j.taxpayerData, ks.taxpayerData) << ks.npwp;
        EXPECT_EQ(printer.dialogShown, 0);
        EXPECT_TRUE(printer.canvas.ops.empty());
    }
}

// The NPWP check counts characters, not bytes: a pasted text with letters of two or three
// bytes is measured as the edit shows it.
TEST(PrintCommands, NpwpCheckCountsCharactersNotBytes) {
    const std::string e2 = "\xC3\xA9";     // é, two bytes
    const std::string e3 = "\xE2\x82\xAC"; // €, three bytes
    struct Case {
        std::string npwp;
        bool accepted;
    } cases[] = {{"01234567890123" + e2, true},      // 15 characters, 16 bytes
                 {"0123456789012" + e3, false},      // 14 characters, 16 bytes
                 {"012345678901" + e3, false},       // 13 characters, 15 bytes
                 {"0123456789012" + e2 + e2, true}}; // 15 characters, 17 bytes
    for (const Case& ks : cases) {
        Trace j;
        PageInputs contents = samplePage();
        contents.NPWP = ks.npwp;
        EXPECT_EQ(CekCetak(contents, j.hooks()), ks.accepted) << ks.npwp;
        EXPECT_EQ(j.message.empty(), ks.accepted) << ks.npwp;
    }
}

TEST(PrintCommands, CancelledDialogPrintsNothingSilently) {
    FakePrinter printer;
    printer.confirmation = false;
    Trace j;
    runPrintCommand(9, printer, samplePage(), j.hooks());
    EXPECT_EQ(printer.dialogShown, 1);
    EXPECT_TRUE(j.message.empty());
    EXPECT_TRUE(printer.canvas.ops.empty());
    EXPECT_TRUE(printer.title.empty());
}

TEST(PrintCommands, PaperTestsUseTheHorizontalResolution) {
    const std::string length_ = "Panjang kertas kurang dari 27,9 cm (Letter)";
    const std::string width = "Lebar kertas kurang dari 21 cm (A4)";
    struct Case {
        int dpi, height, widthPx;
        std::string message; // empty: prints
    } cases[] = {{300, 3220, 2350, ""},      {300, 3219, 2350, length_}, {300, 3220, 2349, width},
                 {300, 3000, 2000, length_}, {600, 6440, 4700, ""},      {600, 6439, 4700, length_},
                 {600, 6440, 4699, width},   {600, 3300, 4960, length_}, // 600 across, 300 down
                 {300, 3300, 2550, ""}};                                 // Letter at 300 dpi
    for (const Case& ks : cases) {
        FakePrinter printer;
        printer.dpi = ks.dpi;
        printer.height = ks.height;
        printer.width = ks.widthPx;
        Trace j;
        runPrintCommand(1, printer, samplePage(), j.hooks());
        EXPECT_EQ(PageSheet.FaktorSkala, ks.dpi / 300.0f);
        if (ks.message.empty()) {
            EXPECT_TRUE(j.message.empty()) << ks.dpi << " " << ks.height << " " << ks.widthPx;
            EXPECT_EQ(page(printer.canvas).size(), 1u);
        } else {
            EXPECT_EQ(j.message, std::vector<std::string>{ks.message})
                << ks.dpi << " " << ks.height << " " << ks.widthPx;
            EXPECT_TRUE(printer.canvas.ops.empty());
        }
    }
}

TEST(PrintCommands, MissingLogoEndsTheRun) {
    FakePrinter printer;
    printer.canvas.logoLeft = 1; // the logo disappears after the first copy
    Trace j;
    try {
        runPrintCommand(6, printer, samplePage(), j.hooks());
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("logopajak.bmp"), std::string::npos);
    }
    EXPECT_EQ(page(printer.canvas), std::vector<Hal>{sheet[4]});
    int load = 0;
    for (const Op& op : printer.canvas.ops)
        load += op.kind == Op::LoadBitmap;
    EXPECT_EQ(load, 2); // copy 3 failed; copies 2 and 1 were never tried
    EXPECT_TRUE(j.message.empty());
}

} // namespace
