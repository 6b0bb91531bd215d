// "Pratinjau Cetak": the checks before the preview, and the preview's pages against the PDF that
// `ssp-tool print` makes of the same entry. The preview window is run through its seam, which
// renders the preview's paint requests into a 300 dpi PDF; both PDFs are rasterised with
// pdftoppm and compared page by page.
#include "EntryTable.h"
#include "FileBytes.h"
#include "PrintFixtures.h"
#include "Stage.h"
#include "ToolRun.h"
#include "WindowTestMain.h"

#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace filebytes;
using namespace testutil::ssp;

namespace {

// The taxpayer record: identity and a 15-digit NPWP.
QByteArray fullTaxpayer(const std::string& npwp) {
    return bytes(taxpayer({.npwp = npwp,
                           .city = "Bandung",
                           .name = "PT Contoh Sejahtera",
                           .address1 = "Jl. Merdeka 17",
                           .objectAddress1 = "Jl. Merdeka 17",
                           .address2 = "Kecamatan Sukajadi",
                           .nop = "327301000100200030"}));
}

// An entry with every field the page prints.
QByteArray fullEntry(std::uint16_t no) {
    return entryBytes({.no = no,
                       .year = 2013,
                       .amount = 12345678,
                       .month = {3, 10},
                       .date_ = "14 November 2013",
                       .description2 = "Masa Maret dan Oktober",
                       .description3 = "Baris ketiga",
                       .signerName = "Budi Santoso",
                       .assessmentNo = "00012/206/13"});
}

} // namespace

class TestPreview : public QObject, public Stage {
    Q_OBJECT

    int previewsRun = 0; // preview windows run
    int shownPages = -1; // pages the preview window itself shows
    QString title;       // caption of the preview window
    QString previewPdf;  // the preview's paint request rendered at 300 dpi
    int previewPdfPages = -1;

    // Starts the program on a data file holding the taxpayer and entry 7, and loads entry 7
    // into the entry form by a click on its row.
    void begin(const std::string& npwp = "012345678901234") {
        write(name("tanpajudul1.dssp"), fullTaxpayer(npwp) + entryBytes(3) + fullEntry(7));
        write(name("Setor.kset"), bytes(testutil::tmap::settings("3")));
        Stage::begin();
        Form9->close();
        QCOMPARE(Form1->SspModel->rowCount(), 2);
        clickEntryRow(0);
        QCOMPARE(Form1->Label1->text(), QString("7"));
    }

    // The pages of `pdf` rasterised in grey at 100 dpi.
    QList<QImage> page(const QString& pdf, const QString& prefix) {
        QList<QImage> result;
        if (printtest::runProgram("pdftoppm", {"-r", "100", "-gray", pdf, prefix}, dir->path())
                .status != 0)
            return result;
        QDir d(dir->path());
        for (const QString& f : d.entryList({prefix + "-*.pgm"}, QDir::Files, QDir::Name))
            result << QImage(d.filePath(f));
        return result;
    }

private slots:
    void init() {
        setUpStage();
        previewsRun = 0;
        shownPages = -1;
        previewPdfPages = -1;
        title.clear();
        previewPdf = name("pratinjau.pdf");
        auto& h = seams::hooks();
        h.printDialog = [](QPrinter*) { return true; };
        h.printPreviewDialog = [this](QPrintPreviewDialog* d) {
            ++previewsRun;
            title = d->windowTitle();
            d->show();
            QCoreApplication::processEvents();
            if (auto* w = d->findChild<QPrintPreviewWidget*>())
                shownPages = w->pageCount();
            printtest::drawPreviewToPdf(d, previewPdf);
            d->close();
        };
    }
    void cleanup() { tearDownStage(); }

    void menuAfterPrintCommands() {
        begin();
        const QList<QAction*> contents = Form1->mnCetak->actions();
        const qsizetype i = contents.indexOf(Form1->MenuItem4);
        QVERIFY(i >= 0);
        QCOMPARE(contents.size(), i + 2);
        QCOMPARE(contents[i + 1], Form1->mnPratinjau);
        QCOMPARE(Form1->mnPratinjau->text(), QString("Pratinjau Cetak"));
        QCOMPARE(Form1->mnPratinjau->objectName(), QString("mnPratinjau"));
    }

    // The preview's five pages are the pages ssp-tool prints for the same entry: same count,
    // and the same picture on every page.
    void sameAsSspToolPrint() {
        QVERIFY(printtest::writeLogo(dir->path()));
        QImage stamp(193, 118, QImage::Format_RGB32);
        stamp.fill(Qt::darkRed);
        QVERIFY(stamp.save(name("012345678901234.png"), "PNG"));
        begin();
        Form1->mnPratinjau->trigger();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join("\n")));
        QVERIFY2(message.isEmpty(), qPrintable(message.join("\n")));
        QCOMPARE(previewsRun, 1);
        QCOMPARE(title, QString("Temboraya SSP v4 Hal 1 s/d 5"));
        QCOMPARE(shownPages, 5);

        const testutil::ToolRun toolRun = testutil::runTool(
            dir->path().toStdString(),
            {"print", "tanpajudul1.dssp", "--entry", "7", "--copies", "1-5", "--pdf", "alat.pdf"});
        QCOMPARE(toolRun.status, 0);
        QVERIFY(QFileInfo(name("alat.pdf")).size() > 0);
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty() ||
            QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("pdftoppm dan pdfinfo (poppler-utils) tidak ada: halaman tidak dibandingkan");
        QCOMPARE(printtest::pdfPageCount(previewPdf), 5);
        QCOMPARE(printtest::pdfPageCount(name("alat.pdf")), 5);
        const QList<QImage> a = page(previewPdf, "p");
        const QList<QImage> b = page(name("alat.pdf"), "t");
        QCOMPARE(a.size(), 5);
        QCOMPARE(b.size(), 5);
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(a[k].size(), b[k].size());
            QVERIFY2(a[k] == b[k], qPrintable(QString("halaman %1 berbeda").arg(k + 1)));
        }
        // The pages are the five copies, not one page five times.
        for (int k = 1; k < 5; ++k)
            QVERIFY(a[k] != a[0]);
    }

    void checksBeforePreview_data() {
        QTest::addColumn<QString>("npwp");
        QTest::addColumn<QString>("signerName");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("taxpayerData");
        QTest::newRow("NPWP 14") << "01234567890123"
                                 << "Budi"
                                 << "NPWP harus 15 Angka" << true;
        QTest::newRow("NPWP 16") << "0123456789012345"
                                 << "Budi"
                                 << "NPWP harus 15 Angka" << true;
        QTest::newRow("tanpa tanda tangan") << "012345678901234"
                                            << ""
                                            << "Tanda Tangan Masih Kosong" << false;
    }
    void checksBeforePreview() {
        QFETCH(QString, npwp);
        QFETCH(QString, signerName);
        QVERIFY(printtest::writeLogo(dir->path()));
        begin();
        Form2->Edit1->setMaxLength(16);
        Form2->Edit1->setText(npwp);
        Form1->ComboBox3->setEditText(signerName);
        Form1->mnPratinjau->trigger();
        QTEST(message.join("|"), "sentence");
        QTEST(Form2->isVisible(), "taxpayerData");
        QCOMPARE(previewsRun, 0);
        QVERIFY(errors.isEmpty());
    }

    // Without the logo the preview reports exactly what printing reports, and is not shown.
    void withoutLogoSameAsPrint() {
        begin();
        Form1->mnCetak1->trigger();
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0].contains("logopajak.bmp"));
        Form1->mnPratinjau->trigger();
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors[1], errors[0]);
        QCOMPARE(previewsRun, 0);
        QVERIFY(message.isEmpty());
    }
};

int main(int argc, char** argv) {
    return runWindowTest<TestPreview>(argc, argv);
}

#include "test_preview.moc"
