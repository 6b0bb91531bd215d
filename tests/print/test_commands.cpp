// The nine print commands on a fake printer: copy orders, job titles, copy sheets, the checks
// and paper tests with their messages, the dialog, and a missing logo.
#include "RecordingCanvas.h"
#include "print/PrintCommands.h"
#include "text/Judul.h"

#include <gtest/gtest.h>

namespace {

PageInputs sah() {
    PageInputs isi;
    isi.NPWP = "012345678901234";
    isi.TTD = "Budi Santoso";
    isi.Nilai = "1000";
    return isi;
}

struct Jejak {
    std::vector<std::string> pesan;
    int dataWP = 0;
    CetakHooks hooks() {
        CetakHooks h;
        h.pesan = [this](const std::string& s) { pesan.push_back(s); };
        h.tampilkanDataWP = [this] { ++dataWP; };
        return h;
    }
};

// One printed page: its copy number and the caption texts at x 1880 below "LEMBAR".
struct Hal {
    std::string no;
    std::vector<std::string> ket;
    bool operator==(const Hal&) const = default;
};

std::vector<Hal> halaman(const RecordingCanvas& c) {
    std::vector<Hal> out;
    for (const Op& op : c.ops) {
        if (op.kind == Op::Begin)
            out.push_back({});
        if (op.kind == Op::Text && op.x1 == 2210 && op.y1 == 120)
            out.back().no = op.text;
        if (op.kind == Op::Text && op.x1 == 1880 && op.y1 > 200 && op.y1 < 400)
            out.back().ket.push_back(op.text);
    }
    return out;
}

const Hal lembar[6] = {{},
                       {"1", {"Untuk Arsip WP"}},
                       {"2", {"Untuk KPPN"}},
                       {"3", {"Untuk Dilaporkan Oleh", "Wajib Pajak ke KPP"}},
                       {"4", {"Untuk Bank Persepsi/", "Kantor Pos dan Giro"}},
                       {"5", {"Untuk Arsip Wajib Pungut", "Atau Pihak Lain"}}};

TEST(PrintCommands, NineCommandsPrintTheirCopiesInOrder) {
    const std::vector<std::vector<int>> urutan = {
        {1}, {2}, {3}, {4}, {5}, {4, 3, 2, 1}, {5, 4, 3, 2, 1}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}};
    const std::vector<std::string> caption = {
        "Cetak Hal 1",       "Cetak Hal 2",        "Cetak Hal 3",
        "Cetak Hal 4",       "Cetak Hal 5",        "Cetak Hal 4 s/d 1",
        "Cetak Hal 5 s/d 1", "Cetak Hal 1 s/d 4 ", "Cetak Hal 1 s/d 5"};
    ASSERT_EQ(DaftarPerintahCetak.size(), 9u);
    for (int p = 1; p <= 9; ++p) {
        FakePrinter printer;
        Jejak j;
        cetakPerintah(p, printer, sah(), j.hooks());
        EXPECT_EQ(DaftarPerintahCetak[p - 1].caption, caption[p - 1]);
        std::vector<std::string> judul;
        std::vector<Hal> hal;
        for (int n : urutan[p - 1]) {
            judul.push_back(std::string(JudulAplikasi) + " Hal " + std::to_string(n));
            hal.push_back(lembar[n]);
        }
        EXPECT_EQ(printer.judul, judul) << "command " << p;
        EXPECT_EQ(halaman(printer.canvas), hal) << "command " << p;
        EXPECT_EQ(printer.dialogDitampilkan, 1);
        EXPECT_TRUE(j.pesan.empty());
    }
}

TEST(PrintCommands, CopyOneAfterCopyThreeShowsOneCaptionLine) {
    FakePrinter printer;
    Jejak j;
    cetakPerintah(3, printer, sah(), j.hooks());
    cetakPerintah(1, printer, sah(), j.hooks());
    EXPECT_EQ(Lembar.KetLembar2, "Wajib Pajak ke KPP");
    EXPECT_EQ(Lembar.NoLembar, "1");
    EXPECT_EQ(halaman(printer.canvas).back(), lembar[1]);
}

TEST(PrintCommands, ChecksBeforeTheDialog) {
    struct Kasus {
        std::string npwp, ttd, pesan;
        int dataWP;
    } kasus[] = {{"01234567890123", "Budi", "NPWP harus 15 Angka", 1},
                 {"0123456789012345", "Budi", "NPWP harus 15 Angka", 1},
                 {"01234567890123", "", "NPWP harus 15 Angka", 1},
                 {"012345678901234", "", "Tanda Tangan Masih Kosong", 0}};
    for (const Kasus& ks : kasus) {
        FakePrinter printer;
        Jejak j;
        PageInputs isi = sah();
        isi.NPWP = ks.npwp;
        isi.TTD = ks.ttd;
        isi.Nilai = "bukan angka"; // the amount is not checked here
        cetakPerintah(6, printer, isi, j.hooks());
        EXPECT_EQ(j.pesan, std::vector<std::string>{ks.pesan}) << ks.npwp;
        EXPECT_EQ(j.dataWP, ks.dataWP) << ks.npwp;
        EXPECT_EQ(printer.dialogDitampilkan, 0);
        EXPECT_TRUE(printer.canvas.ops.empty());
    }
}

// The NPWP check counts characters, not bytes: a pasted text with letters of two or three
// bytes is measured as the edit shows it.
TEST(PrintCommands, NpwpCheckCountsCharactersNotBytes) {
    const std::string e2 = "\xC3\xA9";     // é, two bytes
    const std::string e3 = "\xE2\x82\xAC"; // €, three bytes
    struct Kasus {
        std::string npwp;
        bool diterima;
    } kasus[] = {{"01234567890123" + e2, true},      // 15 characters, 16 bytes
                 {"0123456789012" + e3, false},      // 14 characters, 16 bytes
                 {"012345678901" + e3, false},       // 13 characters, 15 bytes
                 {"0123456789012" + e2 + e2, true}}; // 15 characters, 17 bytes
    for (const Kasus& ks : kasus) {
        Jejak j;
        PageInputs isi = sah();
        isi.NPWP = ks.npwp;
        EXPECT_EQ(CekCetak(isi, j.hooks()), ks.diterima) << ks.npwp;
        EXPECT_EQ(j.pesan.empty(), ks.diterima) << ks.npwp;
    }
}

TEST(PrintCommands, CancelledDialogPrintsNothingSilently) {
    FakePrinter printer;
    printer.konfirmasi = false;
    Jejak j;
    cetakPerintah(9, printer, sah(), j.hooks());
    EXPECT_EQ(printer.dialogDitampilkan, 1);
    EXPECT_TRUE(j.pesan.empty());
    EXPECT_TRUE(printer.canvas.ops.empty());
    EXPECT_TRUE(printer.judul.empty());
}

TEST(PrintCommands, PaperTestsUseTheHorizontalResolution) {
    const std::string panjang = "Panjang kertas kurang dari 27,9 cm (Letter)";
    const std::string lebar = "Lebar kertas kurang dari 21 cm (A4)";
    struct Kasus {
        int dpi, tinggi, lebarPx;
        std::string pesan; // empty: prints
    } kasus[] = {{300, 3220, 2350, ""},      {300, 3219, 2350, panjang}, {300, 3220, 2349, lebar},
                 {300, 3000, 2000, panjang}, {600, 6440, 4700, ""},      {600, 6439, 4700, panjang},
                 {600, 6440, 4699, lebar},   {600, 3300, 4960, panjang}, // 600 across, 300 down
                 {300, 3300, 2550, ""}};                                 // Letter at 300 dpi
    for (const Kasus& ks : kasus) {
        FakePrinter printer;
        printer.dpi = ks.dpi;
        printer.tinggi = ks.tinggi;
        printer.lebar = ks.lebarPx;
        Jejak j;
        cetakPerintah(1, printer, sah(), j.hooks());
        EXPECT_EQ(Lembar.FaktorSkala, ks.dpi / 300.0f);
        if (ks.pesan.empty()) {
            EXPECT_TRUE(j.pesan.empty()) << ks.dpi << " " << ks.tinggi << " " << ks.lebarPx;
            EXPECT_EQ(halaman(printer.canvas).size(), 1u);
        } else {
            EXPECT_EQ(j.pesan, std::vector<std::string>{ks.pesan})
                << ks.dpi << " " << ks.tinggi << " " << ks.lebarPx;
            EXPECT_TRUE(printer.canvas.ops.empty());
        }
    }
}

TEST(PrintCommands, MissingLogoEndsTheRun) {
    FakePrinter printer;
    printer.canvas.logoTersisa = 1; // the logo disappears after the first copy
    Jejak j;
    try {
        cetakPerintah(6, printer, sah(), j.hooks());
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("logopajak.bmp"), std::string::npos);
    }
    EXPECT_EQ(halaman(printer.canvas), std::vector<Hal>{lembar[4]});
    int muat = 0;
    for (const Op& op : printer.canvas.ops)
        muat += op.kind == Op::LoadBitmap;
    EXPECT_EQ(muat, 2); // copy 3 failed; copies 2 and 1 were never tried
    EXPECT_TRUE(j.pesan.empty());
}

} // namespace
