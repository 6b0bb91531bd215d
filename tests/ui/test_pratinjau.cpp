// "Pratinjau Cetak": the checks before the preview, and the preview's pages against the PDF that
// `ssp-tool print` makes of the same entry. The preview window is run through its seam, which
// renders the preview's paint requests into a 300 dpi PDF; both PDFs are rasterised with
// pdftoppm and compared page by page.
#include "FileBytes.h"
#include "Panggung.h"
#include "ToolRun.h"

#include "ui/Forms.h"
#include "ui/ModelTabelSSP.h"
#include "ui/Seams.h"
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
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace filebytes;
using namespace testutil::ssp;

namespace {

// The taxpayer record: identity and a 15-digit NPWP.
QByteArray wajibPajakLengkap(const std::string& npwp) {
    return bytes(taxpayer({.npwp = npwp,
                           .kota = "Bandung",
                           .namaWP = "PT Contoh Sejahtera",
                           .alamat1 = "Jl. Merdeka 17",
                           .alamatOP1 = "Jl. Merdeka 17",
                           .alamat2 = "Kecamatan Sukajadi",
                           .nop = "327301000100200030"}));
}

// An entry with every field the page prints.
QByteArray entriLengkap(std::uint16_t no) {
    return entri({.no = no,
                  .tahun = 2013,
                  .nilai = 12345678,
                  .bulan = {3, 10},
                  .tanggal = "14 November 2013",
                  .uraian2 = "Masa Maret dan Oktober",
                  .uraian3 = "Baris ketiga",
                  .ttd = "Budi Santoso",
                  .noKetetapan = "00012/206/13"});
}

} // namespace

class TestPratinjau : public QObject, public Panggung {
    Q_OBJECT

    int dibuka = 0;         // preview windows run
    int halamanTampil = -1; // pages the preview window itself shows
    QString judul;          // caption of the preview window
    QString pdfPratinjau;   // the preview's paint request rendered at 300 dpi
    int halamanPdfPratinjau = -1;

    // Starts the program on a data file holding the taxpayer and entry 7, and loads entry 7
    // into the entry form by a click on its row.
    void mulai(const std::string& npwp = "012345678901234") {
        tulis(nama("tanpajudul1.dssp"), wajibPajakLengkap(npwp) + entri(3) + entriLengkap(7));
        tulis(nama("Setor.kset"), bytes(testutil::tmap::settings("3")));
        Panggung::mulai();
        Form9->close();
        QTableView* t = Form1->StringGrid2;
        QCOMPARE(Form1->ModelSSP->rowCount(), 2);
        const QRect r = t->visualRect(Form1->ModelSSP->index(0, ModelTabelSSP::KNo));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(Form1->Label1->text(), QString("7"));
    }

    void tulisLogo() {
        QImage logo(60, 60, QImage::Format_RGB32);
        logo.fill(Qt::white);
        QPainter p(&logo);
        p.fillRect(5, 5, 50, 20, Qt::darkBlue);
        p.fillRect(20, 30, 20, 25, Qt::darkYellow);
        p.end();
        QVERIFY(logo.save(nama("logopajak.bmp"), "BMP"));
    }

    // Runs a program in the working directory; its exit status.
    int jalankan(const QString& program, const QStringList& argumen) {
        QProcess p;
        p.setWorkingDirectory(dir->path());
        p.start(program, argumen);
        if (!p.waitForFinished(120000))
            return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    int jumlahHalaman(const QString& pdf) {
        QProcess p;
        p.start("pdfinfo", {pdf});
        p.waitForFinished(60000);
        const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(p.readAllStandardOutput());
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // The pages of `pdf` rasterised in grey at 100 dpi.
    QList<QImage> halaman(const QString& pdf, const QString& awalan) {
        QList<QImage> hasil;
        if (jalankan("pdftoppm", {"-r", "100", "-gray", pdf, awalan}) != 0)
            return hasil;
        QDir d(dir->path());
        for (const QString& f : d.entryList({awalan + "-*.pgm"}, QDir::Files, QDir::Name))
            hasil << QImage(d.filePath(f));
        return hasil;
    }

private slots:
    void init() {
        pasangPanggung();
        dibuka = 0;
        halamanTampil = -1;
        halamanPdfPratinjau = -1;
        judul.clear();
        pdfPratinjau = nama("pratinjau.pdf");
        auto& h = seams::hooks();
        h.dialogCetak = [](QPrinter*) { return true; };
        h.pratinjauCetak = [this](QPrintPreviewDialog* d) {
            ++dibuka;
            judul = d->windowTitle();
            d->show();
            QCoreApplication::processEvents();
            if (auto* w = d->findChild<QPrintPreviewWidget*>())
                halamanTampil = w->pageCount();
            // What the preview draws, asked of it as it asks when printing: into a PDF of A4
            // pages at 300 dpi whose canvas starts at the paper's corner, as ssp-tool's does.
            QPrinter pdf(QPrinter::HighResolution);
            pdf.setOutputFormat(QPrinter::PdfFormat);
            pdf.setOutputFileName(pdfPratinjau);
            pdf.setResolution(300);
            pdf.setFullPage(true);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0)));
            emit d->paintRequested(&pdf);
            d->close();
        };
    }
    void cleanup() { bongkarPanggung(); }

    void menuSetelahPerintahCetak() {
        mulai();
        const QList<QAction*> isi = Form1->mnCetak->actions();
        const qsizetype i = isi.indexOf(Form1->MenuItem4);
        QVERIFY(i >= 0);
        QCOMPARE(isi.size(), i + 2);
        QCOMPARE(isi[i + 1], Form1->mnPratinjau);
        QCOMPARE(Form1->mnPratinjau->text(), QString("Pratinjau Cetak"));
        QCOMPARE(Form1->mnPratinjau->objectName(), QString("mnPratinjau"));
    }

    // The preview's five pages are the pages ssp-tool prints for the same entry: same count,
    // and the same picture on every page.
    void samaDenganSspToolPrint() {
        tulisLogo();
        QImage cap(193, 118, QImage::Format_RGB32);
        cap.fill(Qt::darkRed);
        QVERIFY(cap.save(nama("012345678901234.png"), "PNG"));
        mulai();
        Form1->mnPratinjau->trigger();
        QVERIFY2(galat.isEmpty(), qPrintable(galat.join("\n")));
        QVERIFY2(pesan.isEmpty(), qPrintable(pesan.join("\n")));
        QCOMPARE(dibuka, 1);
        QCOMPARE(judul, QString("Temboraya SSP v4 Hal 1 s/d 5"));
        QCOMPARE(halamanTampil, 5);

        const testutil::ToolRun alat = testutil::runTool(
            dir->path().toStdString(),
            {"print", "tanpajudul1.dssp", "--entry", "7", "--copies", "1-5", "--pdf", "alat.pdf"});
        QCOMPARE(alat.status, 0);
        QVERIFY(QFileInfo(nama("alat.pdf")).size() > 0);
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty() ||
            QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("pdftoppm dan pdfinfo (poppler-utils) tidak ada: halaman tidak dibandingkan");
        QCOMPARE(jumlahHalaman(pdfPratinjau), 5);
        QCOMPARE(jumlahHalaman(nama("alat.pdf")), 5);
        const QList<QImage> a = halaman(pdfPratinjau, "p");
        const QList<QImage> b = halaman(nama("alat.pdf"), "t");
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

    void cekDataSebelumPratinjau_data() {
        QTest::addColumn<QString>("npwp");
        QTest::addColumn<QString>("ttd");
        QTest::addColumn<QString>("kalimat");
        QTest::addColumn<bool>("dataWP");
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
    void cekDataSebelumPratinjau() {
        QFETCH(QString, npwp);
        QFETCH(QString, ttd);
        tulisLogo();
        mulai();
        Form2->Edit1->setMaxLength(16);
        Form2->Edit1->setText(npwp);
        Form1->ComboBox3->setEditText(ttd);
        Form1->mnPratinjau->trigger();
        QTEST(pesan.join("|"), "kalimat");
        QTEST(Form2->isVisible(), "dataWP");
        QCOMPARE(dibuka, 0);
        QVERIFY(galat.isEmpty());
    }

    // Without the logo the preview reports exactly what printing reports, and is not shown.
    void tanpaLogoSamaDenganCetak() {
        mulai();
        Form1->mnCetak1->trigger();
        QCOMPARE(galat.size(), 1);
        QVERIFY(galat[0].contains("logopajak.bmp"));
        Form1->mnPratinjau->trigger();
        QCOMPARE(galat.size(), 2);
        QCOMPARE(galat[1], galat[0]);
        QCOMPARE(dibuka, 0);
        QVERIFY(pesan.isEmpty());
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestPratinjau t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_pratinjau.moc"
