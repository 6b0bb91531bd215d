// Every drawing operation of the printed page, in order, against the page's layout tables:
// each text with its position, size, bold and italic, each line, the logo and the stamp
// picture with their rectangles. The expected page is written out here from the tables (the
// frame L, T, R, B, the row cursor steps, the digit boxes, the month grid, the centring), at
// 300 and 600 dpi, so that an element moved by a single unit, two elements swapped, or an
// element missing or added fails and is named.
#include "RecordingCanvas.h"
#include "SamplePage.h"
#include "print/SSPPage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string Ellipsis = "\xE2\x80\xA6"; // U+2026

std::string times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// One operation as a line of text, so that a difference reads as the element it is.
std::string describe(const Op& op) {
    std::ostringstream o;
    switch (op.kind) {
    case Op::LoadBitmap:
        o << "load bitmap " << op.text;
        break;
    case Op::LoadStamp:
        o << "load stamp " << op.text;
        break;
    case Op::Begin:
        o << "begin job";
        break;
    case Op::End:
        o << "end job";
        break;
    case Op::Family:
        o << "font family " << op.text;
        break;
    case Op::Pen:
        o << "pen " << op.x1;
        break;
    case Op::Line:
        o << "line (" << op.x1 << ", " << op.y1 << ") to (" << op.x2 << ", " << op.y2 << ")";
        break;
    case Op::Text:
        o << "text (" << op.x1 << ", " << op.y1 << ") " << op.size << " pt"
          << (op.bold ? " bold" : "") << (op.italic ? " italic" : "") << " \"" << op.text << "\"";
        break;
    case Op::Stretch:
        o << "stretch (" << op.dest.left << ", " << op.dest.top << ", " << op.dest.right << ", "
          << op.dest.bottom << ")";
        break;
    case Op::Copy:
        o << "copy (" << op.src.left << ", " << op.src.top << ", " << op.src.right << ", "
          << op.src.bottom << ") to (" << op.dest.left << ", " << op.dest.top << ", "
          << op.dest.right << ", " << op.dest.bottom << ")";
        break;
    }
    return o.str();
}

// Nearest whole number of n / 2, halves to the even neighbour.
int halfRoundedEven(int n) {
    int q = n / 2; // n >= 0 on this page
    if (n % 2 == 0)
        return q;
    return q % 2 == 0 ? q : q + 1;
}

struct PageCase {
    int dpi;
    std::string sheet; // NoLembar
    std::string amount;
    bool stamp; // the stamp picture can be read
    std::string amountText;
    std::string words; // upper-cased words + " RUPIAH", empty for "N i h i l"
};

// The page the layout tables describe for one case, built operation by operation.
class ExpectedPage {
public:
    ExpectedPage(const PageCase& pc, const PageInputs& in, int charWidth, int thickness)
        : k(pc.dpi / 300), pc(pc), in(in), charWidth(charWidth), thickness(thickness) {}

    std::vector<std::string> build() {
        const int L = u(100), T = u(100), R = u(2350), B = u(3220);
        add(Op{Op::LoadBitmap, 0, 0, 0, 0, "logopajak.bmp"});
        add(Op{Op::Begin});
        Op logo{Op::Stretch};
        logo.dest = Rect{L + u(15), T + u(25), u(400), u(390)};
        add(logo);
        add(Op{Op::Family, 0, 0, 0, 0, "Times New Roman"});
        add(Op{Op::Pen, thickness});

        // Header.
        line(L, T, R, T);
        line(L + u(1000), T, L + u(1000), u(400));
        line(L + u(1760), T, L + u(1760), u(400));
        text(L + u(330), u(185), "KEMENTERIAN KEUANGAN R.I.", 10);
        text(L + u(330), u(265), "DIREKTORAT JENDERAL PAJAK", 10);
        text(u(1130), u(150), "SURAT SETORAN PAJAK", 14);
        text(u(1310), u(225), "(SSP)", 30);
        text(u(1880), u(200), "LEMBAR", 12);
        text(u(2210), u(120), pc.sheet, 36);
        line(R - u(30), u(130), R - u(170), u(130));
        line(R - u(30), u(280), R - u(170), u(280));
        line(R - u(30), u(130), R - u(30), u(280));
        line(R - u(170), u(130), R - u(170), u(280));
        if (pc.sheet == "1" || pc.sheet == "2") {
            text(u(1880), u(320), Caption1, 12);
        } else if (pc.sheet == "3" || pc.sheet == "4") {
            text(u(1880), u(290), Caption1, 12);
            text(u(1880), u(340), Caption2, 12);
        } else if (pc.sheet == "5") {
            text(u(1880), u(290), Caption1, 10);
            text(u(1880), u(340), Caption2, 12);
        }
        line(L, T + u(300), R, T + u(300));

        // Taxpayer.
        int Y = u(450);
        text(L + u(50), Y, "NPWP", 12, Bold);
        text(L + u(330), Y, ":", 12, Bold);
        text(L + u(50), Y + u(80), "Diisi sesuai dengan Nomor Pokok Wajib Pajak yang dimiliki", 8,
             Italic);
        boxes(Y, positions(L + u(350), 70, {1, 2, 4, 5, 6, 8, 9, 10, 12, 14, 15, 16, 18, 19, 20}),
              {2, 3, 3, 1, 3, 3}, in.NPWP, true);
        Y += u(180);
        text(L + u(50), Y, "NAMA WP", 12, Bold);
        text(L + u(330), Y, ":", 12, Bold);
        text(L + u(420), Y, in.NamaWP, 12);
        Y += u(100);
        text(L + u(50), Y, "ALAMAT", 12, Bold);
        text(L + u(330), Y, ":", 12, Bold);
        text(L + u(420), Y, in.Alamat1, 12);
        Y += u(80);
        text(L + u(420), Y, in.Alamat2, 12);
        Y += u(70);
        line(L, Y, R, Y);

        // Tax object.
        Y += u(100);
        text(L + u(50), Y, "NOP", 12, Bold);
        text(L + u(330), Y, ":", 12, Bold);
        text(L + u(50), Y + u(80), "Diisi sesuai dengan Nomor Objek Pajak", 8);
        boxes(Y,
              positions(L + u(350), 70,
                        {1, 2, 4, 5, 7, 8, 9, 11, 12, 13, 15, 16, 17, 19, 20, 21, 22, 24}),
              {2, 2, 3, 3, 3, 4, 1}, in.NOP);
        Y += u(180);
        text(L + u(50), Y, "Alamat OP", 12, Bold);
        text(L + u(330), Y, ":", 12, Bold);
        text(L + u(420), Y, in.AlamatOP1, 12);
        Y += u(80);
        text(L + u(420), Y, in.AlamatOP2, 12);
        Y += u(70);
        line(L, Y, R, Y);
        line(L + u(1100), Y, L + u(1100), Y + u(350));

        // Codes and descriptions.
        Y += u(50);
        text(L + u(100), Y, "Kode Akun Pajak", 12);
        text(L + u(670), Y, "Kode Jenis Setoran", 12);
        text(L + u(1500), Y, "Uraian Pembayaran", 12);
        int U = Y + u(30);
        for (const std::string* d : {&in.Uraian1, &in.Uraian2, &in.Uraian3}) {
            U += u(60);
            text(L + u(1120), U, *d, 12);
        }
        Y += u(150);
        boxes(Y, positions(L + u(50), 90, {0, 1, 2, 3, 4, 5}), {6}, in.KodeAkun);
        boxes(Y, positions(L + u(750), 90, {0, 1, 2}), {3}, in.KodeSetor);
        Y += u(150);
        line(L, Y, R, Y);

        // Tax period: the month grid and the tax year.
        const int G = L + 12 * u(150) - u(20);
        const char* const month[12] = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun",
                                       "Jul", "Ags", "Sep", "Okt", "Nov", "Des"};
        Y += u(20);
        text(L + u(800), Y, "Masa Pajak", 12);
        text(R - u(300), Y, "Tahun", 12);
        Y += u(70);
        line(L, Y, G, Y);
        for (int m = 1; m <= 12; ++m)
            text(L + u(20) + (m - 1) * u(150), Y + 10, month[m - 1], 12);
        for (int m = 1; m <= 12; ++m)
            line(L + m * u(150) - u(20), Y, L + m * u(150) - u(20), Y + u(190));
        for (int m = 1; m <= 12; ++m)
            if (in.Bulan[static_cast<std::size_t>(m - 1)] == "X")
                text(L - u(120) + m * u(150), Y + u(110), "X", 12);
        line(G, Y - u(90), G, Y + u(260));
        Y += u(90);
        line(L, Y, G, Y);
        Y += u(100);
        line(L, Y, G, Y);
        Y -= u(100);
        {
            int b[5];
            for (int i = 1; i <= 4; ++i)
                b[i] = L + u(1770) + i * u(95);
            line(b[1] - u(20), Y + u(70), b[4] + u(50), Y + u(70));
            for (int i = 1; i <= 4; ++i)
                line(b[i] - u(20), Y, b[i] - u(20), Y + u(70));
            const int closing = L + u(1770) + 5 * u(95) - u(50);
            line(closing, Y, closing, Y + u(70));
            for (std::size_t i = 0; i < 4 && i < in.Tahun.size(); ++i)
                text(b[i + 1] + 5, Y, in.Tahun.substr(i, 1), 12);
        }
        Y += u(100);
        text(L + u(1800), Y, "Diisi Tahun Terutangnya Pajak", 8, Italic);
        Y += u(20);
        text(L + u(20), Y,
             "Beri tanda silang (x) pada kolom bulan sesuai dengan pembayaran untuk masa yang "
             "berkenaan",
             8, Italic);
        Y += u(50);
        line(L, Y, R, Y);

        // Assessment.
        Y += u(50);
        text(L + u(20), Y, "Nomor Ketetapan", 12, Bold);
        text(L + u(550), Y, ":", 12, Bold);
        boxes(Y, positions(L + u(600), 70, {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 13, 14, 15, 17, 18}),
              {5, 3, 2, 3, 2}, in.No_Ketetapan);
        Y += u(80);
        text(L + u(20), Y, "Diisi sesuai Nomor Ketetapan : STP, SKPKB, SKPKBT", 8, Italic);
        Y += u(50);
        line(L, Y, R, Y);

        // Amount and amount in words.
        Y += u(20);
        text(L + u(20), Y, "Jumlah Pembayaran    :", 12, Bold);
        text(L + u(600), Y, pc.amountText, 12, Bold);
        text(L + u(1750), Y, "Diisi dengan rupiah penuh", 10, Italic);
        Y += u(70);
        text(L + 20, Y, "Terbilang :", 10, Bold);
        if (pc.words.empty()) {
            text(L + u(300), Y, "N i h i l", 10, Bold);
        } else {
            int W = Y;
            for (const std::string& l : wrapped(pc.words, L + u(1800))) {
                text(L + u(300), W, l, 10, Bold);
                W += u(60);
            }
        }
        Y += u(200);
        line(L, Y, R, Y);

        // Signatures.
        const int D = L + (L + R) / 2;
        Y += u(20);
        text(L + u(100), Y, "Diterima oleh Kantor Penerima Pembayaran", 10, Bold);
        text(L + u(1580), Y, "Wajib Pajak/Penyetor", 10, Bold);
        Y += u(50);
        text(L + u(200), Y, "Tanggal " + times(Ellipsis, 9), 10, Bold);
        const std::string dateLine = in.Kota + ", Tanggal " + in.Tanggal;
        text(rightColumn(L, R, dateLine), Y, dateLine, 10, Bold);
        Y += u(50);
        text(L + u(300), Y, "Cap dan tanda tangan", 8, Italic);
        text(L + u(1600), Y, "  Cap dan tanda tangan", 8, Italic);
        Y += u(230);
        text(L + u(100), Y, "Nama Jelas : " + times(Ellipsis, 18), 10, Bold);
        text(rightColumn(L, R, in.TTD), Y, in.TTD, 10, Bold);
        add(Op{Op::LoadStamp, 0, 0, 0, 0, in.NPWP + ".png"});
        if (pc.stamp) {
            Op stamp{Op::Copy};
            stamp.dest = Rect{L + u(1470), T + u(2500), 211 * u(10), 118 * u(24)};
            stamp.src = Rect{0, 0, 211, 118};
            add(stamp);
        }
        Y += u(70);
        line(D, Y, D, Y - u(420));
        line(L, Y, R, Y);

        // Closing.
        const std::string thanks =
            "\"Terima Kasih Telah Membayar Pajak - Pajak Untuk Pembangunan Bangsa\"";
        const std::string validation = "Ruang Validasi Kantor Penerima Pembayaran";
        Y += u(20);
        text(L + halfRoundedEven(R - L - width(thanks)), Y, thanks, 10);
        Y += u(70);
        text(L + halfRoundedEven(R - L - width(validation)), Y, validation, 10, Bold);
        text(L + u(10), B - u(50), "F.2.0.32.01", 8);
        line(L, B, R, B);
        line(L, T, L, B);
        line(R, T, R, B);
        add(Op{Op::End});
        return out;
    }

    static inline const std::string Caption1 = "Untuk Arsip WP", Caption2 = "KET DUA";

private:
    enum Style { Regular, Bold, Italic };
    int k;
    const PageCase& pc;
    const PageInputs& in;
    int charWidth, thickness;
    std::vector<std::string> out;

    int u(int v) const { return v * k; }
    int width(const std::string& s) const { return static_cast<int>(s.size()) * charWidth; }
    void add(const Op& op) { out.push_back(describe(op)); }
    void line(int x1, int y1, int x2, int y2) { add(Op{Op::Line, x1, y1, x2, y2}); }
    void text(int x, int y, const std::string& t, int size, Style style = Regular) {
        add(Op{Op::Text, x, y, 0, 0, t, size, style == Bold, style == Italic});
    }
    std::vector<int> positions(int base, int step, std::initializer_list<int> ms) const {
        std::vector<int> v;
        for (int m : ms)
            v.push_back(base + m * u(step));
        return v;
    }
    // For every group an underline, a line left of each box and a closing line; then one
    // character per box in 12 pt regular.
    void boxes(int y, const std::vector<int>& xs, std::initializer_list<int> groups,
               const std::string& s, bool npwp = false) {
        std::size_t i = 0;
        bool firstGroup = true;
        for (int n : groups) {
            const int xf = xs[i], xl = xs[i + static_cast<std::size_t>(n) - 1];
            line(xf - u(20), y + u(70), xl + u(50), y + u(70));
            for (int j = 0; j < n; ++j) {
                // Within the first NPWP group the line between its boxes is at x1 + 50.
                const int x = npwp && firstGroup && j == 1
                                  ? xf + u(50)
                                  : xs[i + static_cast<std::size_t>(j)] - u(20);
                line(x, y, x, y + u(70));
            }
            line(xl + u(50), y, xl + u(50), y + u(70));
            i += static_cast<std::size_t>(n);
            firstGroup = false;
        }
        for (std::size_t j = 0; j < xs.size() && j < s.size(); ++j)
            text(xs[j], y, s.substr(j, 1), 12);
    }
    // Centred on the middle between the signature divider and the right edge.
    int rightColumn(int L, int R, const std::string& s) const {
        const int half = (R - L) / 2; // R - L is even at 300 and 600 dpi
        return L + half + halfRoundedEven(R - half - width(s));
    }
    // Pieces up to and including each blank, each added with one more blank; a line is closed
    // before the piece that makes it wider than `limit`.
    std::vector<std::string> wrapped(const std::string& words, int limit) const {
        std::vector<std::string> pieces;
        std::size_t from = 0;
        for (std::size_t blank; (blank = words.find(' ', from)) != std::string::npos;
             from = blank + 1)
            pieces.push_back(words.substr(from, blank + 1 - from));
        pieces.push_back(words.substr(from));
        std::vector<std::string> lines;
        std::string l;
        for (const std::string& p : pieces) {
            l += p + " ";
            if (width(l) > limit) {
                lines.push_back(l.substr(0, l.size() - p.size() - 1));
                l = p;
            }
        }
        lines.push_back(l);
        return lines;
    }
};

const std::string LongWords = "SEMBILAN RATUS DELAPAN PULUH TUJUH MILYAR ENAM RATUS LIMA PULUH "
                              "EMPAT JUTA TIGA RATUS DUA PULUH SATU RIBU SEMBILAN RATUS DELAPAN "
                              "PULUH TUJUH RUPIAH";

const PageCase Cases[] = {
    {300, "1", "987654321987", true, "987.654.321.987,-", LongWords},
    {600, "1", "987654321987", true, "987.654.321.987,-", LongWords},
    {300, "3", "1000000", true, "1.000.000,-", "SATU JUTA RUPIAH"},
    {600, "5", "1000000", false, "1.000.000,-", "SATU JUTA RUPIAH"},
    {300, "5", "", false, "N i h i l", ""},
    {600, "3", "0", true, "N i h i l", ""},
};

class WholePage : public ::testing::TestWithParam<PageCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, WholePage, ::testing::ValuesIn(Cases), [](const auto& info) {
    return std::to_string(info.param.dpi) + "dpi_sheet" + info.param.sheet + "_case" +
           std::to_string(info.index);
});

TEST_P(WholePage, EveryOperationAsTheLayoutTablesGiveIt) {
    const PageCase& pc = GetParam();
    PageInputs in = samplePage();
    in.Nilai = pc.amount;
    // Marks on March and October; a lower-case x and a longer text mark nothing.
    in.Bulan = {"", "", "X", "x", "", "", "", "XX", "", "X", "", ""};
    RecordingCanvas canvas;
    canvas.stampReadable = pc.stamp;
    const int thickness = 3;
    Button2Click(
        canvas, in,
        PageState{scaleFactor(pc.dpi), pc.sheet, ExpectedPage::Caption1, ExpectedPage::Caption2},
        thickness);

    std::vector<std::string> drawn;
    for (const Op& op : canvas.ops)
        drawn.push_back(describe(op));
    const std::vector<std::string> expected =
        ExpectedPage(pc, in, canvas.charWidthOf, thickness).build();

    // The first difference names the element; the counts show a missing or added one.
    std::size_t i = 0;
    while (i < drawn.size() && i < expected.size() && drawn[i] == expected[i])
        ++i;
    if (i < drawn.size() || i < expected.size())
        ADD_FAILURE() << "operation " << i << " of " << expected.size() << " expected:\n  "
                      << (i < expected.size() ? expected[i] : "(none)") << "\ndrawn:\n  "
                      << (i < drawn.size() ? drawn[i] : "(none)") << "\n(" << drawn.size()
                      << " operations drawn)";
    // The long amount's words take two lines at 300 dpi and one at 600 dpi.
    if (pc.words == LongWords) {
        int wordLines = 0;
        for (const Op& op : canvas.ops)
            wordLines += op.kind == Op::Text && op.size == 10 && op.bold && op.x1 == 4 * pc.dpi / 3;
        EXPECT_EQ(wordLines, pc.dpi == 300 ? 2 : 1);
    }
}

} // namespace
