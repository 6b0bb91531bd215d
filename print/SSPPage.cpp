#include "print/SSPPage.h"

#include "text/Characters.h"
#include "text/Text.h"

#include <cmath>
#include <initializer_list>
#include <vector>

std::uint8_t TebalGaris = 0;

float scaleFactor(int dpi) {
    return static_cast<float>(static_cast<long double>(dpi) / 300.0L);
}

int Skala(int v, float factor) {
    return static_cast<int>(
        std::trunc(static_cast<long double>(v) * static_cast<long double>(factor)));
}

namespace {

const std::string Ellipsis = "\xE2\x80\xA6"; // U+2026

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Nearest whole number, halves to the even neighbour.
int roundHalfEven(long double v) {
    long double floorOf = std::floor(v);
    long double rest = v - floorOf;
    long long n = static_cast<long long>(floorOf);
    if (rest > 0.5L)
        return static_cast<int>(n + 1);
    if (rest < 0.5L)
        return static_cast<int>(n);
    return static_cast<int>(n % 2 == 0 ? n : n + 1);
}

// The stamp picture is named after the NPWP; only a real NPWP (15 digits) names a file, so a
// pasted text can never point outside the working directory.
bool fifteenDigits(const std::string& s) {
    if (s.size() != 15)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool nil(const std::string& amount) {
    return amount.empty() || amount == "0";
}

// One page being drawn: the frame values and the conversions.
class PageOf {
public:
    PageOf(PageDevice& printer, float factor) : c(printer), factor(factor) {
        L = s(100);
        T = s(100);
        R = s(2350);
        B = s(3220);
    }

    int s(int v) const { return Skala(v, factor); }

    void character(int size, bool bold = false, bool italic = false) {
        c.setFontSize(size);
        c.setBold(bold);
        c.setItalic(italic);
    }

    void write(int x, int y, const std::string& text, int size, bool bold = false,
               bool italic = false) {
        character(size, bold, italic);
        c.text(x, y, text);
    }

    // Centred on the middle between the signature divider and the right edge.
    void writeRightColumn(int y, const std::string& text) {
        int w = c.textWidth(text);
        long double half = static_cast<long double>(R - L) / 2;
        int x = L + static_cast<int>(std::trunc(half)) + roundHalfEven((R - half - w) / 2);
        c.text(x, y, text);
    }

    // Centred within the frame.
    void writeCentred(int y, const std::string& text) {
        int w = c.textWidth(text);
        int x = L + roundHalfEven(static_cast<long double>(R - L - w) / 2);
        c.text(x, y, text);
    }

    // A row of digit boxes: for every group an underline, a line left of every box and a
    // closing line; then one character of `text` per box in 12 pt regular.
    void box(int y, const std::vector<int>& xs, std::initializer_list<int> group,
             const std::string& text, bool npwpLine = false) {
        std::size_t i = 0;
        bool first = true;
        for (int n : group) {
            int xf = xs[i];
            int xl = xs[i + n - 1];
            c.line(xf - s(20), y + s(70), xl + s(50), y + s(70));
            for (int k = 0; k < n; ++k) {
                int x = xs[i + k] - s(20);
                if (npwpLine && first && k == 1)
                    x = xf + s(50);
                c.line(x, y, x, y + s(70));
            }
            c.line(xl + s(50), y, xl + s(50), y + s(70));
            i += static_cast<std::size_t>(n);
            first = false;
        }
        character(12);
        const std::vector<std::string_view> characters = utf8Characters(text);
        for (std::size_t k = 0; k < xs.size() && k < characters.size(); ++k)
            c.text(xs[k], y, std::string(characters[k]));
    }

    // Positions base + m * step for the given multipliers.
    std::vector<int> position(int base, int step, std::initializer_list<int> ms) const {
        std::vector<int> out;
        for (int m : ms)
            out.push_back(base + m * s(step));
        return out;
    }

    void yearBoxes(int y, const std::string& text) {
        int b[5];
        for (int k = 1; k <= 4; ++k)
            b[k] = L + s(1770) + k * s(95);
        c.line(b[1] - s(20), y + s(70), b[4] + s(50), y + s(70));
        for (int k = 1; k <= 4; ++k)
            c.line(b[k] - s(20), y, b[k] - s(20), y + s(70));
        int closingLine = L + s(1770) + 5 * s(95) - s(50);
        c.line(closingLine, y, closingLine, y + s(70));
        character(12);
        const std::vector<std::string_view> characters = utf8Characters(text);
        for (std::size_t k = 0; k < 4 && k < characters.size(); ++k)
            c.text(b[k + 1] + 5, y, std::string(characters[k]));
    }

    // The blocks of the form, top to bottom; each moves the row cursor Y on.
    // The header: three cells, the logo and ministry lines, the title, and the copy number with its
    // caption.
    void drawHeader(const PageState& sheet);
    // The taxpayer: NPWP boxes, name and address.
    void drawTaxpayerBlock(const PageInputs& contents);
    // The tax object: NOP boxes and address.
    void drawTaxObjectBlock(const PageInputs& contents);
    // The account and deposit codes and the description lines.
    void drawCodeBlock(const PageInputs& contents);
    // The month grid with its marks and the tax-year boxes.
    void drawTaxPeriodBlock(const PageInputs& contents);
    // The assessment-number boxes.
    void drawAssessmentBlock(const PageInputs& contents);
    // The amount and the amount in words.
    void drawAmountBlock(const std::string& amountWords, const std::string& words);
    // Both signature columns and the stamp-and-signature picture.
    void drawSignatureBlock(const PageInputs& contents);
    // The closing texts and the rest of the frame.
    void drawClosingBlock();

    PageDevice& c;
    float factor;
    int L = 0, T = 0, R = 0, B = 0;
    int Y = 0; // the row cursor
};

void PageOf::drawHeader(const PageState& sheet) {
    c.line(L, T, R, T);
    c.line(L + s(1000), T, L + s(1000), s(400));
    c.line(L + s(1760), T, L + s(1760), s(400));
    write(L + s(330), s(185), "KEMENTERIAN KEUANGAN R.I.", 10);
    write(L + s(330), s(265), "DIREKTORAT JENDERAL PAJAK", 10);
    write(s(1130), s(150), "SURAT SETORAN PAJAK", 14);
    write(s(1310), s(225), "(SSP)", 30);
    write(s(1880), s(200), "LEMBAR", 12);
    write(s(2210), s(120), sheet.NoLembar, 36);
    c.line(R - s(30), s(130), R - s(170), s(130));
    c.line(R - s(30), s(280), R - s(170), s(280));
    c.line(R - s(30), s(130), R - s(30), s(280));
    c.line(R - s(170), s(130), R - s(170), s(280));
    if (sheet.NoLembar == "1" || sheet.NoLembar == "2") {
        write(s(1880), s(320), sheet.KetLembar1, 12);
    } else if (sheet.NoLembar == "3" || sheet.NoLembar == "4") {
        write(s(1880), s(290), sheet.KetLembar1, 12);
        write(s(1880), s(340), sheet.KetLembar2, 12);
    } else if (sheet.NoLembar == "5") {
        write(s(1880), s(290), sheet.KetLembar1, 10);
        write(s(1880), s(340), sheet.KetLembar2, 12);
    }
    c.line(L, T + s(300), R, T + s(300));
}

void PageOf::drawTaxpayerBlock(const PageInputs& contents) {
    Y = s(450);
    write(L + s(50), Y, "NPWP", 12, true);
    write(L + s(330), Y, ":", 12, true);
    write(L + s(50), Y + s(80), "Diisi sesuai dengan Nomor Pokok Wajib Pajak yang dimiliki", 8,
          false, true);
    box(Y, position(L + s(350), 70, {1, 2, 4, 5, 6, 8, 9, 10, 12, 14, 15, 16, 18, 19, 20}),
        {2, 3, 3, 1, 3, 3}, contents.NPWP, true);
    Y += s(180);
    write(L + s(50), Y, "NAMA WP", 12, true);
    write(L + s(330), Y, ":", 12, true);
    write(L + s(420), Y, contents.NamaWP, 12);
    Y += s(100);
    write(L + s(50), Y, "ALAMAT", 12, true);
    write(L + s(330), Y, ":", 12, true);
    write(L + s(420), Y, contents.Alamat1, 12);
    Y += s(80);
    write(L + s(420), Y, contents.Alamat2, 12);
    Y += s(70);
    c.line(L, Y, R, Y);
}

void PageOf::drawTaxObjectBlock(const PageInputs& contents) {
    Y += s(100);
    write(L + s(50), Y, "NOP", 12, true);
    write(L + s(330), Y, ":", 12, true);
    write(L + s(50), Y + s(80), "Diisi sesuai dengan Nomor Objek Pajak", 8);
    box(Y,
        position(L + s(350), 70, {1, 2, 4, 5, 7, 8, 9, 11, 12, 13, 15, 16, 17, 19, 20, 21, 22, 24}),
        {2, 2, 3, 3, 3, 4, 1}, contents.NOP);
    Y += s(180);
    write(L + s(50), Y, "Alamat OP", 12, true);
    write(L + s(330), Y, ":", 12, true);
    write(L + s(420), Y, contents.AlamatOP1, 12);
    Y += s(80);
    write(L + s(420), Y, contents.AlamatOP2, 12);
    Y += s(70);
    c.line(L, Y, R, Y);
    c.line(L + s(1100), Y, L + s(1100), Y + s(350));
}

void PageOf::drawCodeBlock(const PageInputs& contents) {
    Y += s(50);
    write(L + s(100), Y, "Kode Akun Pajak", 12);
    write(L + s(670), Y, "Kode Jenis Setoran", 12);
    write(L + s(1500), Y, "Uraian Pembayaran", 12);
    int U = Y + s(30);
    for (const std::string* description :
         {&contents.Uraian1, &contents.Uraian2, &contents.Uraian3}) {
        U += s(60);
        write(L + s(1120), U, *description, 12);
    }
    Y += s(150);
    box(Y, position(L + s(50), 90, {0, 1, 2, 3, 4, 5}), {6}, contents.KodeAkun);
    box(Y, position(L + s(750), 90, {0, 1, 2}), {3}, contents.KodeSetor);
    Y += s(150);
    c.line(L, Y, R, Y);
}

void PageOf::drawTaxPeriodBlock(const PageInputs& contents) {
    const int G = L + 12 * s(150) - s(20);
    static const char* const monthName[12] = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun",
                                              "Jul", "Ags", "Sep", "Okt", "Nov", "Des"};
    Y += s(20);
    write(L + s(800), Y, "Masa Pajak", 12);
    write(R - s(300), Y, "Tahun", 12);
    Y += s(70);
    c.line(L, Y, G, Y);
    character(12);
    for (int m = 1; m <= 12; ++m)
        c.text(L + s(20) + (m - 1) * s(150), Y + 10, monthName[m - 1]);
    for (int m = 1; m <= 12; ++m)
        c.line(L + m * s(150) - s(20), Y, L + m * s(150) - s(20), Y + s(190));
    for (int m = 1; m <= 12; ++m)
        if (contents.Bulan[static_cast<std::size_t>(m - 1)] == "X")
            c.text(L - s(120) + m * s(150), Y + s(110), "X");
    c.line(G, Y - s(90), G, Y + s(260));
    Y += s(90);
    c.line(L, Y, G, Y);
    Y += s(100);
    c.line(L, Y, G, Y);
    Y -= s(100);
    yearBoxes(Y, contents.Tahun);
    Y += s(100);
    write(L + s(1800), Y, "Diisi Tahun Terutangnya Pajak", 8, false, true);
    Y += s(20);
    write(L + s(20), Y,
          "Beri tanda silang (x) pada kolom bulan sesuai dengan pembayaran untuk masa yang "
          "berkenaan",
          8, false, true);
    Y += s(50);
    c.line(L, Y, R, Y);
}

void PageOf::drawAssessmentBlock(const PageInputs& contents) {
    Y += s(50);
    write(L + s(20), Y, "Nomor Ketetapan", 12, true);
    write(L + s(550), Y, ":", 12, true);
    box(Y, position(L + s(600), 70, {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 13, 14, 15, 17, 18}),
        {5, 3, 2, 3, 2}, contents.No_Ketetapan);
    Y += s(80);
    write(L + s(20), Y, "Diisi sesuai Nomor Ketetapan : STP, SKPKB, SKPKBT", 8, false, true);
    Y += s(50);
    c.line(L, Y, R, Y);
}

void PageOf::drawAmountBlock(const std::string& amountWords, const std::string& words) {
    Y += s(20);
    write(L + s(20), Y, "Jumlah Pembayaran    :", 12, true);
    write(L + s(600), Y, amountWords, 12, true);
    write(L + s(1750), Y, "Diisi dengan rupiah penuh", 10, false, true);
    Y += s(70);
    write(L + 20, Y, "Terbilang :", 10, true);
    if (words.empty()) {
        c.text(L + s(300), Y, "N i h i l");
    } else {
        int W = Y;
        for (const std::string& line : wrapWords(
                 words, L + s(1800), [this](const std::string& t) { return c.textWidth(t); })) {
            c.text(L + s(300), W, line);
            W += s(60);
        }
    }
    Y += s(200);
    c.line(L, Y, R, Y);
}

void PageOf::drawSignatureBlock(const PageInputs& contents) {
    const int D = L + (L + R) / 2; // (L + R) / 2 truncated, both positive
    Y += s(20);
    write(L + s(100), Y, "Diterima oleh Kantor Penerima Pembayaran", 10, true);
    write(L + s(1580), Y, "Wajib Pajak/Penyetor", 10, true);
    Y += s(50);
    write(L + s(200), Y, "Tanggal " + repeat(Ellipsis, 9), 10, true);
    writeRightColumn(Y, contents.Kota + ", Tanggal " + contents.Tanggal);
    Y += s(50);
    write(L + s(300), Y, "Cap dan tanda tangan", 8, false, true);
    write(L + s(1600), Y, "  Cap dan tanda tangan", 8, false, true);
    Y += s(230);
    write(L + s(100), Y, "Nama Jelas : " + repeat(Ellipsis, 18), 10, true);
    writeRightColumn(Y, contents.TTD);
    if (fifteenDigits(contents.NPWP)) {
        try {
            std::unique_ptr<Picture> stamp = c.renderStampHolder(contents.NPWP + ".png");
            if (stamp)
                c.copyRect(
                    Rect{L + s(1470), T + s(2500), stamp->width() * s(10), stamp->height() * s(24)},
                    *stamp, Rect{0, 0, stamp->width(), stamp->height()});
        } catch (...) {
            // The page goes on without the stamp picture.
        }
    }
    Y += s(70);
    c.line(D, Y, D, Y - s(420));
    c.line(L, Y, R, Y);
}

void PageOf::drawClosingBlock() {
    Y += s(20);
    character(10);
    writeCentred(Y, "\"Terima Kasih Telah Membayar Pajak - Pajak Untuk Pembangunan Bangsa\"");
    Y += s(70);
    character(10, true);
    writeCentred(Y, "Ruang Validasi Kantor Penerima Pembayaran");
    write(L + s(10), B - s(50), "F.2.0.32.01", 8);
    c.line(L, B, R, B);
    c.line(L, T, L, B);
    c.line(R, T, R, B);
}

} // namespace

std::string amountText(const std::string& amount) {
    if (nil(amount))
        return "N i h i l";
    return TitikRibuan(amount) + ",-";
}

std::string wordsText(const std::string& amount) {
    if (nil(amount))
        return {};
    return upperAscii(Terbilang(StrToFloat(amount))) + " RUPIAH";
}

std::vector<std::string> wrapWords(const std::string& words, int limit,
                                   const std::function<int(const std::string&)>& width) {
    std::vector<std::string> piece;
    std::string rest = words;
    for (std::size_t pos; (pos = rest.find(' ')) != std::string::npos;) {
        piece.push_back(rest.substr(0, pos + 1));
        rest.erase(0, pos + 1);
    }
    piece.push_back(rest);

    std::vector<std::string> lines;
    std::string line;
    for (const std::string& p : piece) {
        line += p + " ";
        if (width(line) > limit) {
            lines.push_back(line.substr(0, line.size() - p.size() - 1));
            line = p;
        }
    }
    lines.push_back(line);
    return lines;
}

void Button2Click(PageDevice& printer, const PageInputs& contents, const PageState& sheet,
                  std::uint8_t lineThickness) {
    // The logo is loaded before the job begins: without it nothing of this copy is printed.
    std::unique_ptr<Picture> logo = printer.loadBitmap(LogoFileName);
    // Everything that can fail is worked out before the job begins too, so a failure never
    // leaves half a page in the printing system.
    const std::string amountWords = amountText(contents.Nilai);
    const std::string words = wordsText(contents.Nilai);

    PageOf page(printer, sheet.FaktorSkala);
    page.Y = page.T;
    printer.beginJob();
    printer.stretchDraw(Rect{page.L + page.s(15), page.T + page.s(25), page.s(400), page.s(390)},
                        *logo);
    logo.reset();
    printer.setFontFamily("Times New Roman");
    printer.setPenWidth(lineThickness);

    page.drawHeader(sheet);
    page.drawTaxpayerBlock(contents);
    page.drawTaxObjectBlock(contents);
    page.drawCodeBlock(contents);
    page.drawTaxPeriodBlock(contents);
    page.drawAssessmentBlock(contents);
    page.drawAmountBlock(amountWords, words);
    page.drawSignatureBlock(contents);
    page.drawClosingBlock();

    printer.endJob();
}
