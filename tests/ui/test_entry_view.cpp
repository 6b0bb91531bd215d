// One stored entry, four ways of showing it: the main window's table and the entry form after a
// click on the row, the print preview, `ssp-tool list` and `ssp-tool print`. Awkward stored
// values (amounts that are no whole rupiah, too large, not a number, negative; a month flag of 2;
// texts that are not valid UTF-8) must come out the same way everywhere, as entryCell and
// formFromEntry give them.
#include "FileBytes.h"
#include "Panggung.h"
#include "ToolRun.h"

#include "data/EntryView.h"
#include "ui/Forms.h"
#include "ui/ModelTabelSSP.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit9.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

using namespace filebytes;
using namespace testutil::ssp;

namespace {

constexpr int NoEntri = 7;

QByteArray wajibPajak() {
    QByteArray r(RecSSP, '\0');
    r[Jenis] = 1;
    putText(r, NPWP, "012345678901234");
    putText(r, Kota, "Bandung");
    putText(r, NamaWP, "PT Contoh Sejahtera");
    return r;
}

// The entry's record as the file holds it.
TSSP rekam(const QByteArray& bytes) {
    TSSP r;
    std::memcpy(&r, bytes.constData(), sizeof r);
    return r;
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

class TestEntryView : public QObject, public Panggung {
    Q_OBJECT

    QString pdfPratinjau;

    struct Hasil {
        int status = -1;
        QByteArray out, err;
    };
    Hasil jalankan(const QString& program, const QStringList& argumen) {
        QProcess p;
        p.setWorkingDirectory(dir->path());
        p.start(program, argumen);
        Hasil h;
        if (!p.waitForFinished(120000))
            return h;
        h.out = p.readAllStandardOutput();
        h.err = p.readAllStandardError();
        h.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return h;
    }

    // The text of page `halaman` of `pdf` (pdftotext -raw).
    QString teksHalaman(const QString& pdf, int halaman) {
        const Hasil h = jalankan("pdftotext", {"-raw", "-f", QString::number(halaman), "-l",
                                               QString::number(halaman), pdf, "-"});
        return QString::fromUtf8(h.out);
    }

    void tulisLogo() {
        QImage logo(60, 60, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        QVERIFY(logo.save(nama("logopajak.bmp"), "BMP"));
    }

private slots:
    void init() {
        pasangPanggung();
        pdfPratinjau = nama("pratinjau.pdf");
        seams::hooks().pratinjauCetak = [this](QPrintPreviewDialog* d) {
            // What the preview draws, as it draws it when printing: A4 pages at 300 dpi from
            // the paper's corner, as ssp-tool print writes them.
            QPrinter pdf(QPrinter::HighResolution);
            pdf.setOutputFormat(QPrinter::PdfFormat);
            pdf.setOutputFileName(pdfPratinjau);
            pdf.setResolution(300);
            pdf.setFullPage(true);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0)));
            emit d->paintRequested(&pdf);
        };
    }
    void cleanup() { bongkarPanggung(); }

    void samaDiManaMana_data() {
        QTest::addColumn<double>("nilai");
        QTest::addColumn<QByteArray>("bulan");   // the twelve stored flag bytes
        QTest::addColumn<QByteArray>("uraian1"); // stored bytes
        QTest::addColumn<QByteArray>("ttd");     // stored bytes
        QTest::addColumn<QString>("kolomNilai"); // the table's "Nilai"
        QTest::addColumn<QString>("bayar");      // the table's "Bayar"
        QTest::addColumn<QString>("edit13");     // the amount edit after the click
        QTest::addColumn<QString>("jumlah");     // the amount as printed
        const QByteArray maret("\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00", 12);
        const QByteArray biasa("Uraian biasa");
        const QByteArray budi("Budi Santoso");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("12.5") << 12.5 << maret << biasa << budi << "1.2.5"
                              << "12.5"
                              << "12"
                              << "12,-";
        QTest::newRow("0.4") << 0.4 << maret << biasa << budi << "0.4"
                             << "0.4"
                             << "0"
                             << "N i h i l";
        QTest::newRow("1e15") << 1e15 << maret << biasa << budi << "Nilai Terlalu Besar"
                              << "1E15"
                              << ""
                              << "N i h i l";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << maret << biasa << budi
                             << "Nilai Terlalu Besar"
                             << "NAN"
                             << ""
                             << "N i h i l";
        QTest::newRow("+inf") << inf << maret << biasa << budi << "Nilai Terlalu Besar"
                              << "INF"
                              << ""
                              << "N i h i l";
        QTest::newRow("-inf") << -inf << maret << biasa << budi << "Nilai Terlalu Besar"
                              << "-INF"
                              << ""
                              << "N i h i l";
        QTest::newRow("negatif") << -2500.0 << maret << biasa << budi << "-2.500"
                                 << "-2500"
                                 << ""
                                 << "N i h i l";
        QTest::newRow("bulan 2") << 1000000.0
                                 << QByteArray("\x00\x00\x02\x01\x00\x00\x00\x00\x00\x00\x00\xff",
                                               12)
                                 << biasa << budi << "1.000.000"
                                 << "1000000"
                                 << "1000000"
                                 << "1.000.000,-";
        QTest::newRow("UTF-8 rusak") << 5000.0 << maret << QByteArray("Bayar \xff\xfe masa")
                                     << QByteArray("Budi \xc3") << "5.000"
                                     << "5000"
                                     << "5000"
                                     << "5.000,-";
    }
    void samaDiManaMana() {
        QFETCH(double, nilai);
        QFETCH(QByteArray, bulan);
        QFETCH(QByteArray, uraian1);
        QFETCH(QByteArray, ttd);
        QByteArray e =
            entri({.no = NoEntri, .tahun = 2013, .nilai = nilai, .tanggal = "14 November 2013"});
        std::memcpy(e.data() + Bulan, bulan.constData(), 12);
        putText(e, Uraian1, uraian1.toStdString());
        putText(e, TTD, ttd.toStdString());
        tulis(nama("tanpajudul1.dssp"), wajibPajak() + e);
        tulisLogo();
        const TSSP rec = rekam(e);
        const ShownForm form = formFromEntry(rec);

        // The rule itself, for this value.
        QTEST(qs(entryCell(rec, ColNilai)), "kolomNilai");
        QTEST(qs(entryCell(rec, ColBayar)), "bayar");
        QTEST(qs(form.Nilai), "edit13");
        QCOMPARE(form.nilaiTepat, qs(form.Nilai) == qs(form.NilaiTersimpan));
        for (int m = 0; m < 12; ++m)
            QCOMPARE(qs(form.Bulan[static_cast<std::size_t>(m)]), bulan[m] == 1 ? "X" : "");
        for (int k = 0; k < EntryColumnCount; ++k)
            QCOMPARE(qs(entryCell(rec, k)).toStdString(), entryCell(rec, k)); // valid UTF-8

        // The window: the table's row and the form after a click on it.
        mulaiSiap();
        QCOMPARE(Form1->ModelSSP->rowCount(), 1);
        for (int k = 0; k < EntryColumnCount; ++k)
            QCOMPARE(Form1->ModelSSP->data(Form1->ModelSSP->index(0, k)).toString(),
                     qs(entryCell(rec, k)));
        QTableView* t = Form1->StringGrid2;
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                          t->visualRect(Form1->ModelSSP->index(0, ModelTabelSSP::KNo)).center());
        QCOMPARE(Form1->Label1->text(), qs(form.NoSSP));
        QCOMPARE(Form1->ComboBox1->currentText(), qs(form.KodeAkun));
        QCOMPARE(Form1->ComboBox2->currentText(), qs(form.KodeSetor));
        QCOMPARE(Form1->Edit7->text(), qs(form.Uraian1));
        QCOMPARE(Form1->Edit8->text(), qs(form.Uraian2));
        QCOMPARE(Form1->Edit9->text(), qs(form.Uraian3));
        QCOMPARE(Form1->Edit6->text(), qs(form.No_Ketetapan));
        QCOMPARE(Form1->Edit12->text(), qs(form.Tahun));
        QCOMPARE(Form1->Edit13->text(), qs(form.Nilai));
        QCOMPARE(Form1->Edit15->text(), qs(form.Tanggal));
        for (int m = 1; m <= 12; ++m)
            QCOMPARE(Form1->tombolBulan(m)->text(),
                     qs(form.Bulan[static_cast<std::size_t>(m - 1)]));
        QCOMPARE(Form1->ComboBox3->currentText(), qs(form.TTD));
        QCOMPARE(pesan,
                 form.nilaiTepat ? QStringList() : QStringList{qs(amountNotExactMessage(form))});

        // ssp-tool list: the same 24 texts.
        const Hasil daftar =
            jalankan(QString::fromUtf8(testutil::toolPath()), {"list", "tanpajudul1.dssp"});
        QCOMPARE(daftar.status, 0);
        QStringList kolom;
        for (int k = ColNo; k < EntryColumnCount; ++k)
            kolom << Form1->ModelSSP->data(Form1->ModelSSP->index(0, k)).toString();
        QCOMPARE(QString::fromUtf8(daftar.out), kolom.join('\t') + '\n');

        // The preview and ssp-tool print: the same page, with the amount as the form has it.
        pesan.clear();
        Form1->mnPratinjau->trigger();
        QVERIFY2(galat.isEmpty(), qPrintable(galat.join('\n')));
        QCOMPARE(pesan, QStringList());
        const Hasil cetak =
            jalankan(QString::fromUtf8(testutil::toolPath()),
                     {"print", "tanpajudul1.dssp", "--entry", QString::number(NoEntri), "--copies",
                      "1", "--pdf", "alat.pdf"});
        QCOMPARE(cetak.status, 0);
        QCOMPARE(QString::fromUtf8(cetak.err),
                 form.nilaiTepat ? QString() : qs(amountNotExactMessage(form)) + '\n');
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) tidak ada: halaman tidak dibandingkan");
        const QString halamanAlat = teksHalaman(nama("alat.pdf"), 1);
        QCOMPARE(teksHalaman(pdfPratinjau, 1), halamanAlat);
        QFETCH(QString, jumlah);
        QVERIFY2(halamanAlat.contains("Jumlah Pembayaran : " + jumlah + "\n") ||
                     halamanAlat.contains("Jumlah Pembayaran : " + jumlah + " "),
                 qPrintable(halamanAlat));
        QVERIFY2(halamanAlat.contains(qs(form.Uraian1)), qPrintable(halamanAlat));
        QVERIFY2(halamanAlat.contains(qs(form.TTD)), qPrintable(halamanAlat));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEntryView t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_entry_view.moc"
