// The SSP page drawn onto a recording canvas, at 300 dpi (k = 1) and at 600 dpi (k = 2): unit
// positions double, the few device-pixel terms stay.
#include "RecordingCanvas.h"
#include "SamplePage.h"
#include "print/SSPPage.h"

#include <gtest/gtest.h>

namespace {

PageState testSheet(int k, const std::string& no = "1",
                    const std::string& caption1 = "Untuk Arsip WP",
                    const std::string& caption2 = "LAMA") {
    return PageState{static_cast<float>(k), no, caption1, caption2};
}

class PageOf : public ::testing::TestWithParam<int> {
protected:
    int k = GetParam();
    int u(int v) const { return v * k; }
    RecordingCanvas c;
    void image(const PageInputs& contents, const PageState& st, std::uint8_t thickness = 3) {
        Button2Click(c, contents, st, thickness);
    }
    void image(const PageInputs& contents = samplePage()) { image(contents, testSheet(k)); }

    // Regular 12 pt texts of one row, as (x, text).
    std::vector<std::pair<int, std::string>> contentBox(int y) const {
        std::vector<std::pair<int, std::string>> out;
        for (const Op& op : c.textsAtRow(y))
            if (op.size == 12 && !op.bold && !op.italic)
                out.emplace_back(op.x1, op.text);
        return out;
    }
    void checkBoxes(int y, const std::vector<int>& xs300, const std::string& text) {
        auto got = contentBox(u(y));
        ASSERT_EQ(got.size(), std::min(xs300.size(), text.size())) << "row " << y;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, u(xs300[i])) << "row " << y << " box " << i;
            EXPECT_EQ(got[i].second, text.substr(i, 1));
        }
    }
    // Box lines (x - 20 per box, closing line, underline) of groups given by their positions.
    void checkLine(int y, const std::vector<std::vector<int>>& group) {
        for (const auto& g : group) {
            EXPECT_TRUE(c.hasLine(u(g.front() - 20), u(y + 70), u(g.back() + 50), u(y + 70)))
                << "underline at " << g.front();
            for (int x : g)
                EXPECT_TRUE(c.hasLine(u(x - 20), u(y), u(x - 20), u(y + 70))) << "box " << x;
            EXPECT_TRUE(c.hasLine(u(g.back() + 50), u(y), u(g.back() + 50), u(y + 70)));
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Dpi, PageOf, ::testing::Values(1, 2),
                         [](const auto& info) { return std::to_string(info.param * 300) + "dpi"; });

TEST_P(PageOf, FrameHeaderAndLogo) {
    image();
    const Op* first = nullptr;
    for (const Op& op : c.ops)
        if (op.kind == Op::Line && !first)
            first = &op;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::vector<int>({first->x1, first->y1, first->x2, first->y2}),
              std::vector<int>({u(100), u(100), u(2350), u(100)}));
    EXPECT_TRUE(c.hasLine(u(1100), u(100), u(1100), u(400)));
    EXPECT_TRUE(c.hasLine(u(1860), u(100), u(1860), u(400)));
    EXPECT_TRUE(c.hasLine(u(100), u(400), u(2350), u(400)));
    EXPECT_TRUE(c.hasLine(u(100), u(3220), u(2350), u(3220)));
    EXPECT_TRUE(c.hasLine(u(100), u(100), u(100), u(3220)));
    EXPECT_TRUE(c.hasLine(u(2350), u(100), u(2350), u(3220)));
    // Copy box.
    EXPECT_TRUE(c.hasLine(u(2320), u(130), u(2180), u(130)));
    EXPECT_TRUE(c.hasLine(u(2320), u(280), u(2180), u(280)));
    EXPECT_TRUE(c.hasLine(u(2320), u(130), u(2320), u(280)));
    EXPECT_TRUE(c.hasLine(u(2180), u(130), u(2180), u(280)));

    struct {
        const char* text;
        int x, y, size;
    } header[] = {{"KEMENTERIAN KEUANGAN R.I.", 430, 185, 10},
                  {"DIREKTORAT JENDERAL PAJAK", 430, 265, 10},
                  {"SURAT SETORAN PAJAK", 1130, 150, 14},
                  {"(SSP)", 1310, 225, 30},
                  {"LEMBAR", 1880, 200, 12},
                  {"1", 2210, 120, 36}};
    for (const auto& h : header) {
        Op op = c.texts(h.text).front();
        EXPECT_EQ(op.x1, u(h.x)) << h.text;
        EXPECT_EQ(op.y1, u(h.y)) << h.text;
        EXPECT_EQ(op.size, h.size) << h.text;
        EXPECT_FALSE(op.bold || op.italic) << h.text;
    }
    int i = c.indexOf(Op::Stretch);
    ASSERT_GE(i, 0);
    EXPECT_EQ(c.ops[i].dest, (Rect{u(115), u(125), u(400), u(390)}));
}

TEST_P(PageOf, DigitBoxes) {
    PageInputs contents = samplePage();
    contents.NOP = "1234567890"; // boxes 11 to 18 stay empty
    contents.KodeAkun = "41112"; // the sixth box stays empty
    contents.Tahun = "20135";    // the fifth digit has no box
    contents.No_Ketetapan = "98765432109876";
    image(contents);

    const std::vector<int> npwp = {520,  590,  730,  800,  870,  1010, 1080, 1150,
                                   1290, 1430, 1500, 1570, 1710, 1780, 1850};
    checkBoxes(450, npwp, contents.NPWP);
    // The first NPWP group's middle line is at x1 + 50.
    EXPECT_TRUE(c.hasLine(u(500), u(450), u(500), u(520)));
    EXPECT_TRUE(c.hasLine(u(570), u(450), u(570), u(520)));
    EXPECT_TRUE(c.hasLine(u(640), u(450), u(640), u(520)));
    EXPECT_TRUE(c.hasLine(u(500), u(520), u(640), u(520)));
    checkLine(
        450, {{730, 800, 870}, {1010, 1080, 1150}, {1290}, {1430, 1500, 1570}, {1710, 1780, 1850}});

    const std::vector<int> nop = {520,  590,  730,  800,  940,  1010, 1080, 1220, 1290,
                                  1360, 1500, 1570, 1640, 1780, 1850, 1920, 1990, 2130};
    checkBoxes(980, nop, contents.NOP);
    checkLine(980, {{520, 590},
                    {730, 800},
                    {940, 1010, 1080},
                    {1220, 1290, 1360},
                    {1500, 1570, 1640},
                    {1780, 1850, 1920, 1990},
                    {2130}});

    auto code = contentBox(u(1510));
    std::erase_if(code, [this](const auto& t) { return t.first >= u(1200); }); // description 2
    ASSERT_EQ(code.size(), 8u); // five account digits, three deposit digits
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(code[i].first, u(150 + 90 * i));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(code[5 + i].first, u(850 + 90 * i));
    // Pitch 90, cell 70: the closing line is 50 right of the last position.
    checkLine(1510, {{150, 240, 330, 420, 510, 600}, {850, 940, 1030}});

    const std::vector<int> assessment = {700,  770,  840,  910,  980,  1120, 1190, 1260,
                                         1400, 1470, 1610, 1680, 1750, 1890, 1960};
    checkBoxes(2060, assessment, contents.No_Ketetapan);
    checkLine(2060, {{700, 770, 840, 910, 980},
                     {1120, 1190, 1260},
                     {1400, 1470},
                     {1610, 1680, 1750},
                     {1890, 1960}});

    // Tax year: digits 5 device pixels right of bk, box lines at bk - 20.
    auto year = contentBox(u(1840));
    ASSERT_EQ(year.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(year[i].first, u(1965 + 95 * i) + 5);
        EXPECT_EQ(year[i].second, contents.Tahun.substr(i, 1));
        EXPECT_TRUE(c.hasLine(u(1945 + 95 * i), u(1840), u(1945 + 95 * i), u(1910)));
    }
    EXPECT_TRUE(c.hasLine(u(2295), u(1840), u(2295), u(1910)));
    EXPECT_TRUE(c.hasLine(u(1945), u(1910), u(2300), u(1910)));
}

TEST_P(PageOf, MonthGridMarksOnlyExactX) {
    PageInputs contents = samplePage();
    contents.Bulan = {"X", "x", " X", "", "", "", "", "", "", "", "XX", "X"};
    image(contents);
    auto name = c.textsAtRow(u(1750) + 10); // 10 device pixels below the grid's top line
    ASSERT_EQ(name.size(), 12u);
    EXPECT_EQ(name[0].text, "Jan");
    EXPECT_EQ(name[0].x1, u(120));
    EXPECT_EQ(name[7].text, "Ags");
    EXPECT_EQ(name[11].x1, u(1770));
    auto x = c.texts("X");
    ASSERT_EQ(x.size(), 2u);
    EXPECT_EQ(std::make_pair(x[0].x1, x[0].y1), std::make_pair(u(130), u(1860)));
    EXPECT_EQ(std::make_pair(x[1].x1, x[1].y1), std::make_pair(u(1780), u(1860)));
    for (int m = 1; m <= 12; ++m)
        EXPECT_TRUE(c.hasLine(u(80 + 150 * m), u(1750), u(80 + 150 * m), u(1940)));
    EXPECT_TRUE(c.hasLine(u(1880), u(1660), u(1880), u(2010)));
    EXPECT_TRUE(c.hasLine(u(100), u(1750), u(1880), u(1750)));
    EXPECT_TRUE(c.hasLine(u(100), u(1840), u(1880), u(1840)));
    EXPECT_TRUE(c.hasLine(u(100), u(1940), u(1880), u(1940)));
}

TEST_P(PageOf, CopyCaptionLayouts) {
    struct Case {
        std::string no;
        int y1, size1, y2; // y2 = 0: no second line
    } cases[] = {{"1", 320, 12, 0},   {"2", 320, 12, 0},   {"3", 290, 12, 340},
                 {"4", 290, 12, 340}, {"5", 290, 10, 340}, {"6", 0, 0, 0}};
    for (const Case& row : cases) {
        c.ops.clear();
        image(samplePage(), testSheet(k, row.no, "KET SATU", "KET DUA"));
        auto first = c.texts("KET SATU");
        auto second = c.texts("KET DUA");
        if (row.y1 == 0) {
            EXPECT_TRUE(first.empty() && second.empty()) << row.no;
            continue;
        }
        ASSERT_EQ(first.size(), 1u) << row.no;
        EXPECT_EQ(first[0].x1, u(1880));
        EXPECT_EQ(first[0].y1, u(row.y1)) << row.no;
        EXPECT_EQ(first[0].size, row.size1) << row.no;
        if (row.y2 == 0) {
            EXPECT_TRUE(second.empty()) << row.no;
        } else {
            ASSERT_EQ(second.size(), 1u) << row.no;
            EXPECT_EQ(second[0].y1, u(row.y2));
            EXPECT_EQ(second[0].size, 12);
        }
    }
}

TEST_P(PageOf, AmountAndWords) {
    struct Case {
        std::string amount, amountWords, word;
    } cases[] = {{"", "N i h i l", "N i h i l"},
                 {"0", "N i h i l", "N i h i l"},
                 {"00", "00,-", "NOL  RUPIAH "},
                 {"1000000", "1.000.000,-", "SATU  JUTA  RUPIAH "}};
    for (const Case& row : cases) {
        c.ops.clear();
        PageInputs contents = samplePage();
        contents.Nilai = row.amount;
        image(contents);
        auto lines = c.textsAtRow(u(2210));
        ASSERT_EQ(lines.size(), 3u) << row.amount;
        EXPECT_EQ(lines[0].text, "Jumlah Pembayaran    :");
        EXPECT_EQ(lines[1].text, row.amountWords);
        EXPECT_EQ(lines[1].x1, u(700));
        EXPECT_TRUE(lines[1].bold);
        EXPECT_EQ(lines[1].size, 12);
        auto words = c.textsAtRow(u(2280));
        ASSERT_EQ(words.size(), 2u) << row.amount;
        EXPECT_EQ(words[0].text, "Terbilang :");
        EXPECT_EQ(words[0].x1, u(100) + 20); // 20 device pixels right of L
        EXPECT_EQ(words[1].text, row.word);
        EXPECT_EQ(words[1].x1, u(400));
        EXPECT_TRUE(words[1].bold);
        EXPECT_EQ(words[1].size, 10);
    }
}

TEST_P(PageOf, LongAmountInWordsWrapsAtTheWidthLimit) {
    PageInputs contents = samplePage();
    contents.Nilai = "987654321987654";
    image(contents);
    const std::string word = wordsText(contents.Nilai);
    const int limit = u(100) + u(1800);
    std::vector<Op> lines;
    for (const Op& op : c.ops)
        if (op.kind == Op::Text && op.x1 == u(400) && op.y1 >= u(2280) && op.y1 < u(2480))
            lines.push_back(op);
    ASSERT_GE(lines.size(), 2u);
    std::string all_;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].y1, u(2280) + static_cast<int>(i) * u(60));
        EXPECT_LE(c.textWidth(lines[i].text), limit + c.charWidthOf * 2) << lines[i].text;
        if (i > 0) {
            // The word that begins a continued line is followed by one blank only.
            std::size_t spaces = lines[i].text.find(' ');
            ASSERT_NE(spaces, std::string::npos);
            EXPECT_NE(lines[i].text[spaces + 1], ' ') << lines[i].text;
        }
        all_ += lines[i].text;
    }
    // Nothing lost: the words in order, two blanks apart except after a line's first word.
    std::string without, original;
    for (char ch : all_)
        if (ch != ' ')
            without += ch;
    for (char ch : word)
        if (ch != ' ')
            original += ch;
    EXPECT_EQ(without, original);
    EXPECT_EQ(lines[0].text.substr(0, 20), "SEMBILAN  RATUS  DEL");
}

TEST_P(PageOf, CentringRoundsHalvesToEven) {
    PageInputs contents = samplePage();
    const std::string dateLine = "Bandung, Tanggal 14 November 2013";
    const std::string validation = "Ruang Validasi Kantor Penerima Pembayaran";
    // (width, x at 300 dpi, x at 600 dpi)
    struct {
        int w, x300, x600;
    } right[] = {{659, 1508, 3346}, {658, 1509, 3346}, {660, 1507, 3345}, {661, 1507, 3344}},
      centre[] = {{1001, 724, 1950}, {999, 726, 1950}, {1003, 724, 1948}, {1000, 725, 1950}};
    for (const auto& row : right) {
        c.ops.clear();
        c.specialWidth = {{dateLine, row.w}};
        image(contents);
        Op op = c.text1(dateLine);
        EXPECT_EQ(op.x1, k == 1 ? row.x300 : row.x600) << "w " << row.w;
        EXPECT_EQ(op.y1, u(2550));
        EXPECT_TRUE(op.bold);
    }
    for (const auto& row : centre) {
        c.ops.clear();
        c.specialWidth = {{validation, row.w}};
        image(contents);
        Op op = c.text1(validation);
        EXPECT_EQ(op.x1, k == 1 ? row.x300 : row.x600) << "w " << row.w;
        EXPECT_EQ(op.y1, u(2990));
    }
    // Signer: 12 bytes of 20 pixels.
    Op signerName = c.text1("Budi Santoso");
    EXPECT_EQ(signerName.y1, u(2830));
    EXPECT_EQ(signerName.x1, k == 1 ? 1225 + 492 : 2450 + 1105);
    // The city may be empty: the date line then starts with ", Tanggal ".
    c.ops.clear();
    contents.Kota.clear();
    image(contents);
    EXPECT_EQ(c.texts(", Tanggal 14 November 2013").size(), 1u);
}

TEST_P(PageOf, TextStylesOfTheBlocks) {
    image();
    Op npwp = c.text1("NPWP");
    EXPECT_EQ(std::make_tuple(npwp.x1, npwp.y1, npwp.size, npwp.bold),
              std::make_tuple(u(150), u(450), 12, true));
    Op diisi = c.text1("Diisi sesuai dengan Nomor Pokok Wajib Pajak yang dimiliki");
    EXPECT_EQ(std::make_tuple(diisi.y1, diisi.size, diisi.italic),
              std::make_tuple(u(530), 8, true));
    Op nop = c.text1("Diisi sesuai dengan Nomor Objek Pajak");
    EXPECT_EQ(std::make_tuple(nop.y1, nop.size, nop.italic), std::make_tuple(u(1060), 8, false));
    EXPECT_EQ(c.text1("PT Contoh").x1, u(520));
    EXPECT_EQ(c.text1("Tahun 2013").y1, u(1570));
    EXPECT_EQ(c.text1("Tahun").x1, u(2050));
    Op dateCaption = c.text1("Tanggal \xE2\x80\xA6\xE2\x80\xA6\xE2\x80\xA6\xE2\x80\xA6\xE2\x80\xA6"
                             "\xE2\x80\xA6\xE2\x80\xA6\xE2\x80\xA6\xE2\x80\xA6");
    EXPECT_EQ(std::make_tuple(dateCaption.x1, dateCaption.y1), std::make_tuple(u(300), u(2550)));
    Op stampCaption = c.text1("  Cap dan tanda tangan");
    EXPECT_EQ(std::make_tuple(stampCaption.x1, stampCaption.y1, stampCaption.size),
              std::make_tuple(u(1700), u(2600), 8));
    Op thanks = c.text1("\"Terima Kasih Telah Membayar Pajak - Pajak Untuk Pembangunan Bangsa\"");
    EXPECT_EQ(thanks.text.size(), 68u);
    EXPECT_FALSE(thanks.bold);
    Op form = c.text1("F.2.0.32.01");
    EXPECT_EQ(std::make_tuple(form.x1, form.y1, form.size), std::make_tuple(u(110), u(3170), 8));
    EXPECT_TRUE(c.hasLine(u(1325), u(2900), u(1325), u(2480)));
    EXPECT_TRUE(c.hasLine(u(1200), u(1310), u(1200), u(1660)));
}

TEST_P(PageOf, StampPictureAndOrderOfOperations) {
    image(samplePage(), testSheet(k), 7);
    ASSERT_GE(c.ops.size(), 5u);
    EXPECT_EQ(c.ops[0].kind, Op::LoadBitmap);
    EXPECT_EQ(c.ops[0].text, "logopajak.bmp");
    EXPECT_EQ(c.ops[1].kind, Op::Begin);
    EXPECT_EQ(c.ops[2].kind, Op::Stretch);
    EXPECT_EQ(c.ops[3].kind, Op::Family);
    EXPECT_EQ(c.ops[3].text, "Times New Roman");
    EXPECT_EQ(c.ops[4].kind, Op::Pen);
    EXPECT_EQ(c.ops[4].x1, 7); // device pixels, the same at every resolution
    EXPECT_EQ(c.ops[5].kind, Op::Line);
    EXPECT_EQ(c.ops.back().kind, Op::End);

    int cap = c.indexOf(Op::Copy);
    ASSERT_GE(cap, 0);
    EXPECT_EQ(c.ops[cap].dest, (Rect{u(1570), u(2600), 211 * u(10), 118 * u(24)}));
    EXPECT_EQ(c.ops[cap].src, (Rect{0, 0, 211, 118}));
    EXPECT_EQ(c.ops[c.indexOf(Op::LoadStamp)].text, "012345678901234.png");

    const std::vector<std::string> order = {"KEMENTERIAN KEUANGAN R.I.",
                                            "NPWP",
                                            "NOP",
                                            "Kode Akun Pajak",
                                            "Masa Pajak",
                                            "Nomor Ketetapan",
                                            "Jumlah Pembayaran    :",
                                            "Terbilang :",
                                            "Diterima oleh Kantor Penerima Pembayaran",
                                            "Budi Santoso"};
    int before = -1;
    for (const std::string& t : order) {
        int i = c.indexOf(Op::Text, t);
        EXPECT_GT(i, before) << t;
        before = i;
    }
    EXPECT_GT(cap, before);
    EXPECT_LT(cap, c.indexOf(Op::Text, "\"Terima Kasih Telah Membayar Pajak - Pajak Untuk "
                                       "Pembangunan Bangsa\""));
}

TEST_P(PageOf, StampOnlyForARealNpwpAndOnlyWhenReadable) {
    PageInputs contents = samplePage();
    contents.NPWP = "../../etc/pass1"; // 15 characters, not digits
    image(contents);
    EXPECT_EQ(c.indexOf(Op::LoadStamp), -1);
    EXPECT_EQ(c.indexOf(Op::Copy), -1);
    EXPECT_EQ(c.ops.back().kind, Op::End);

    c.ops.clear();
    c.stampReadable = false;
    image();
    EXPECT_GE(c.indexOf(Op::LoadStamp), 0);
    EXPECT_EQ(c.indexOf(Op::Copy), -1);
    EXPECT_EQ(c.ops.back().kind, Op::End);
}

TEST_P(PageOf, MissingLogoPrintsNothing) {
    c.logoLeft = 0;
    try {
        image();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("logopajak.bmp"), std::string::npos);
    }
    ASSERT_EQ(c.ops.size(), 1u);
    EXPECT_EQ(c.ops[0].kind, Op::LoadBitmap);
}

TEST(Skala, TruncatesEachTermAndKeepsPixelTerms) {
    EXPECT_EQ(scaleFactor(300), 1.0f);
    EXPECT_EQ(scaleFactor(600), 2.0f);
    EXPECT_EQ(Skala(3220, scaleFactor(600)), 6440);
    EXPECT_EQ(Skala(100, scaleFactor(360)), 120);
    EXPECT_EQ(Skala(350, scaleFactor(297)), 346);
    EXPECT_EQ(Skala(-5, 1.5f), -7); // toward zero
}

TEST(Skala, FirstNpwpGroupLineIsXOnePlusFifty) {
    // At 297 dpi x1 + 50 (563) and x2 - 20 (564) differ.
    RecordingCanvas c;
    Button2Click(c, samplePage(), PageState{scaleFactor(297), "1", "A", "B"}, 1);
    const int y = Skala(450, scaleFactor(297));
    EXPECT_TRUE(c.hasLine(563, y, 563, y + 69));
    EXPECT_FALSE(c.hasLine(564, y, 564, y + 69));
}

TEST(Terbilang, WrapsBeforeThePieceThatOverflows) {
    auto width = [](const std::string& t) { return static_cast<int>(t.size()) * 10; };
    // A line exactly at the limit stays; the piece that begins a continued line keeps one blank.
    EXPECT_EQ(wrapWords("AA BB CC RUPIAH", 70, width),
              (std::vector<std::string>{"AA  ", "BB CC  ", "RUPIAH"}));
    EXPECT_EQ(wrapWords("SATU JUTA RUPIAH", 1900, width),
              (std::vector<std::string>{"SATU  JUTA  RUPIAH "}));
    EXPECT_EQ(wordsText("1000000"), "SATU JUTA RUPIAH");
    EXPECT_EQ(wordsText("0"), "");
    EXPECT_EQ(amountText("1234"), "1.234,-");
}

} // namespace
