// The Qt back end: text placed by the top-left of its cell, pen widths in device pixels, the
// logo stretched, the stamp picture in its white holder, and whole pages into images and PDF.
#include "SamplePage.h"
#include "print/QtCanvas.h"

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// A 24-bit BMP of one colour, written byte by byte.
void writeBmp(const std::string& name, int w, int h, std::uint8_t r, std::uint8_t g,
              std::uint8_t b) {
    const int lines = (w * 3 + 3) / 4 * 4;
    const std::uint32_t data = static_cast<std::uint32_t>(lines * h);
    std::vector<std::uint8_t> f;
    auto u16 = [&f](std::uint32_t v) {
        f.push_back(v & 0xFF);
        f.push_back((v >> 8) & 0xFF);
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    f.push_back('B');
    f.push_back('M');
    u32(54 + data);
    u32(0);
    u32(54);
    u32(40);
    u32(static_cast<std::uint32_t>(w));
    u32(static_cast<std::uint32_t>(h));
    u16(1);
    u16(24);
    u32(0);
    u32(data);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < lines; ++x)
            f.push_back(x < w * 3 ? (x % 3 == 0 ? b : x % 3 == 1 ? g : r) : 0);
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
}

QImage canvas(int dpi, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    img.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    img.fill(Qt::white);
    return img;
}

bool dark(const QImage& img, int x, int y) {
    return qGray(img.pixel(x, y)) < 128;
}

class QtBackEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(dir.path().toStdString());
    }
    void TearDown() override { std::filesystem::current_path(previousDir); }
    QTemporaryDir dir;
    std::filesystem::path previousDir;
};

TEST_F(QtBackEnd, TextByTopLeftCornerAndPenInDevicePixels) {
    QImage img = canvas(300, 800, 800);
    QtDocumentDevice dev(&img);
    dev.beginJob();
    dev.setFontFamily("Times New Roman");
    dev.setFontSize(30);
    dev.text(100, 100, "H");
    const int width = dev.textWidth("HHHH");
    dev.setPenWidth(9);
    dev.line(50, 500, 400, 500);
    dev.setPenWidth(0);
    dev.line(50, 600, 400, 600);
    dev.finish();

    // 30 pt at 300 dpi is 125 pixels; "H" stands on the baseline at 100 + ascent.
    const int ascent = QFontMetrics(QFont("Times New Roman", 30), &img).ascent();
    int top = 10000, bottom = -1, left = 10000;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (dark(img, x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
    EXPECT_GE(top, 100);
    EXPECT_LE(top, 100 + ascent / 3);
    EXPECT_NEAR(bottom, 100 + ascent, 2);
    EXPECT_GE(left, 100);
    EXPECT_LE(left, 110);
    EXPECT_GT(width, 4 * 60);
    EXPECT_LT(width, 4 * 125);

    int thickness = 0, tipis = 0;
    for (int y = 480; y < 520; ++y)
        thickness += dark(img, 200, y);
    for (int y = 590; y < 610; ++y)
        tipis += dark(img, 200, y);
    EXPECT_EQ(thickness, 9);
    EXPECT_EQ(tipis, 1); // below 1 draws as 1
}

TEST_F(QtBackEnd, PicturesLoadOrFailAsTold) {
    QtDocumentDevice dev(nullptr);
    try {
        dev.loadBitmap("logopajak.bmp");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("logopajak.bmp"), std::string::npos);
    }
    std::ofstream("logopajak.bmp") << "not a picture";
    EXPECT_THROW(dev.loadBitmap("logopajak.bmp"), std::runtime_error);
    writeBmp("logopajak.bmp", 3, 2, 0, 0, 255);
    auto logo = dev.loadBitmap("logopajak.bmp");
    EXPECT_EQ(logo->width(), 3);
    EXPECT_EQ(logo->height(), 2);

    EXPECT_EQ(dev.renderStampHolder("012345678901234.png"), nullptr);
    std::ofstream("012345678901234.png") << "not a picture";
    EXPECT_EQ(dev.renderStampHolder("012345678901234.png"), nullptr);
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save("012345678901234.png", "PNG"));
    auto cap = dev.renderStampHolder("012345678901234.png");
    ASSERT_NE(cap, nullptr);
    const QImage& holder = static_cast<const QtPicture&>(*cap).image;
    EXPECT_EQ(holder.size(), QSize(211, 118));
    EXPECT_EQ(QColor(holder.pixel(0, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(holder.pixel(192, 117)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(holder.pixel(193, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(holder.pixel(210, 117)), QColor(Qt::white));
}

TEST_F(QtBackEnd, WholePageOnAnImage) {
    writeBmp("logopajak.bmp", 16, 16, 0, 0, 255);
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save("012345678901234.png", "PNG"));

    // 150 dpi: FaktorSkala 0.5, an A4 page of 1240 x 1754 pixels.
    QImage img = canvas(150, 1240, 1754);
    QtDocumentDevice dev(&img);
    Button2Click(dev, samplePage(), PageState{scaleFactor(150), "3", "Untuk Dilaporkan Oleh", "B"},
                 2);
    dev.finish();
    EXPECT_EQ(dev.pageCount(), 1);
    EXPECT_TRUE(dark(img, 50, 800));   // left edge of the frame
    EXPECT_TRUE(dark(img, 1175, 800)); // right edge
    EXPECT_TRUE(dark(img, 600, 50));   // top edge
    EXPECT_FALSE(dark(img, 600, 30));
    EXPECT_EQ(QColor(img.pixel(128, 128)), QColor(0, 0, 255)); // the logo fills (57, 62)-(200, 195)
    // The stamp holder fills (785, 1300)-(1055, 1416): picture left, white holder right.
    EXPECT_EQ(QColor(img.pixel(800, 1350)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(img.pixel(1050, 1350)), QColor(Qt::white));
}

TEST_F(QtBackEnd, PdfOfSeveralCopies) {
    writeBmp("logopajak.bmp", 16, 16, 0, 0, 255);
    std::vector<std::string> message;
    PrintHooks hooks;
    hooks.message = [&message](const std::string& s) { message.push_back(s); };

    ASSERT_TRUE(printPdf("tiga.pdf", {3, 2, 1}, 300, samplePage(), hooks));
    EXPECT_TRUE(message.empty());
    QFile f("tiga.pdf");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray contents = f.readAll();
    EXPECT_TRUE(contents.startsWith("%PDF"));
    EXPECT_TRUE(contents.contains("/Count 3"));

    PageInputs wrong = samplePage();
    wrong.NPWP = "0123";
    EXPECT_FALSE(printPdf("salah.pdf", {1}, 300, wrong, hooks));
    EXPECT_EQ(message, std::vector<std::string>{"NPWP harus 15 Angka"});
    EXPECT_FALSE(QFile::exists("salah.pdf"));

    std::filesystem::remove("logopajak.bmp");
    EXPECT_THROW(printPdf("tanpalogo.pdf", {1, 2}, 300, samplePage(), hooks), std::runtime_error);
    EXPECT_FALSE(QFile::exists("tanpalogo.pdf"));
}

TEST_F(QtBackEnd, PrinterPrintingToAFileKeepsEveryCopy) {
    writeBmp("logopajak.bmp", 16, 16, 0, 0, 255);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("cetak.pdf");
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    int dialog = 0;
    QtPrinterPort port(printer, [&dialog](QPrinter*) { return ++dialog > 0; });
    std::vector<std::string> message;
    PrintHooks hooks;
    hooks.message = [&message](const std::string& s) { message.push_back(s); };
    runPrintCommand(6, port, samplePage(), hooks);
    EXPECT_EQ(dialog, 1);
    EXPECT_TRUE(message.empty());
    EXPECT_EQ(PageSheet.FaktorSkala, printer.logicalDpiX() / 300.0f);
    QFile f("cetak.pdf");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("/Count 4"));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
