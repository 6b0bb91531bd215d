// One stored entry, four ways of showing it: the main window's table and the entry form after a
// click on the row, the print preview, `ssp-tool list` and `ssp-tool print`. Awkward stored
// values (amounts that are no whole rupiah, too large, not a number, negative; a month flag of 2;
// texts that are not valid UTF-8) must come out the same way everywhere, as entryCell and
// formFromEntry give them.
#include "EntryTable.h"
#include "FileBytes.h"
#include "PrintFixtures.h"
#include "Stage.h"
#include "ToolRun.h"
#include "WindowTestMain.h"

#include "data/EntryView.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit9.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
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

constexpr int EntryNo = 7;

// The entry's record as the file holds it.
TSSP asRecord(const QByteArray& bytes) {
    TSSP r;
    std::memcpy(&r, bytes.constData(), sizeof r);
    return r;
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

class TestEntryView : public QObject, public Stage {
    Q_OBJECT

    QString previewPdf;

    // Runs a program in the working folder.
    printtest::ProgramRun run(const QString& program, const QStringList& arguments) {
        return printtest::runProgram(program, arguments, dir->path());
    }

    // The text of page `page` of `pdf` (pdftotext -raw).
    QString pageText(const QString& pdf, int page) {
        const printtest::ProgramRun h = run("pdftotext", {"-raw", "-f", QString::number(page), "-l",
                                                          QString::number(page), pdf, "-"});
        return QString::fromUtf8(h.out);
    }

private slots:
    void init() {
        setUpStage();
        previewPdf = name("pratinjau.pdf");
        seams::hooks().printPreviewDialog = [this](QPrintPreviewDialog* d) {
            printtest::drawPreviewToPdf(d, previewPdf);
        };
    }
    void cleanup() { tearDownStage(); }

    void sameEverywhere_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QByteArray>("month");        // the twelve stored flag bytes
        QTest::addColumn<QByteArray>("description1"); // stored bytes
        QTest::addColumn<QByteArray>("signerName");   // stored bytes
        QTest::addColumn<QString>("nilaiColumn");     // the table's "Nilai"
        QTest::addColumn<QString>("paid");            // the table's "Bayar"
        QTest::addColumn<QString>("edit13");          // the amount edit after the click
        QTest::addColumn<QString>("amountWords");     // the amount as printed
        const QByteArray march("\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00", 12);
        const QByteArray ordinary("Uraian biasa");
        const QByteArray budi("Budi Santoso");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("12.5") << 12.5 << march << ordinary << budi << "1.2.5"
                              << "12.5"
                              << "12"
                              << "12,-";
        QTest::newRow("0.4") << 0.4 << march << ordinary << budi << "0.4"
                             << "0.4"
                             << "0"
                             << "N i h i l";
        QTest::newRow("1e15") << 1e15 << march << ordinary << budi << "Nilai Terlalu Besar"
                              << "1E15"
                              << ""
                              << "N i h i l";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << march << ordinary
                             << budi << "Nilai Terlalu Besar"
                             << "NAN"
                             << ""
                             << "N i h i l";
        QTest::newRow("+inf") << inf << march << ordinary << budi << "Nilai Terlalu Besar"
                              << "INF"
                              << ""
                              << "N i h i l";
        QTest::newRow("-inf") << -inf << march << ordinary << budi << "Nilai Terlalu Besar"
                              << "-INF"
                              << ""
                              << "N i h i l";
        QTest::newRow("negatif") << -2500.0 << march << ordinary << budi << "-2.500"
                                 << "-2500"
                                 << ""
                                 << "N i h i l";
        QTest::newRow("bulan 2") << 1000000.0
                                 << QByteArray("\x00\x00\x02\x01\x00\x00\x00\x00\x00\x00\x00\xff",
                                               12)
                                 << ordinary << budi << "1.000.000"
                                 << "1000000"
                                 << "1000000"
                                 << "1.000.000,-";
        QTest::newRow("UTF-8 rusak") << 5000.0 << march << QByteArray("Bayar \xff\xfe masa")
                                     << QByteArray("Budi \xc3") << "5.000"
                                     << "5000"
                                     << "5000"
                                     << "5.000,-";
    }
    void sameEverywhere() {
        QFETCH(double, amount);
        QFETCH(QByteArray, month);
        QFETCH(QByteArray, description1);
        QFETCH(QByteArray, signerName);
        QByteArray e = entryBytes(
            {.no = EntryNo, .year = 2013, .amount = amount, .date_ = "14 November 2013"});
        std::memcpy(e.data() + Bulan, month.constData(), 12);
        putText(e, Uraian1, description1.toStdString());
        putText(e, TTD, signerName.toStdString());
        write(name("tanpajudul1.dssp"), printtest::pageTaxpayer() + e);
        QVERIFY(printtest::writeLogo(dir->path()));
        const TSSP rec = asRecord(e);
        const ShownForm form = formFromEntry(rec);

        // The rule itself, for this value.
        QTEST(qs(entryCell(rec, ColAmount)), "nilaiColumn");
        QTEST(qs(entryCell(rec, ColAmountPlain)), "paid");
        QTEST(qs(form.Nilai), "edit13");
        QCOMPARE(form.amountExact, qs(form.Nilai) == qs(form.StoredAmount));
        for (int m = 0; m < 12; ++m)
            QCOMPARE(qs(form.Bulan[static_cast<std::size_t>(m)]), month[m] == 1 ? "X" : "");
        for (int k = 0; k < EntryColumnCount; ++k)
            QCOMPARE(qs(entryCell(rec, k)).toStdString(), entryCell(rec, k)); // valid UTF-8

        // The window: the table's row and the form after a click on it.
        startReady();
        QCOMPARE(Form1->SspModel->rowCount(), 1);
        for (int k = 0; k < EntryColumnCount; ++k)
            QCOMPARE(Form1->SspModel->data(Form1->SspModel->index(0, k)).toString(),
                     qs(entryCell(rec, k)));
        clickEntryRow(0);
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
            QCOMPARE(Form1->monthButtons(m)->text(),
                     qs(form.Bulan[static_cast<std::size_t>(m - 1)]));
        QCOMPARE(Form1->ComboBox3->currentText(), qs(form.TTD));
        QCOMPARE(message,
                 form.amountExact ? QStringList() : QStringList{qs(amountNotExactMessage(form))});

        // ssp-tool list: the same 24 texts.
        const printtest::ProgramRun list =
            run(QString::fromUtf8(testutil::toolPath()), {"list", "tanpajudul1.dssp"});
        QCOMPARE(list.status, 0);
        QStringList column;
        for (int k = ColNo; k < EntryColumnCount; ++k)
            column << Form1->SspModel->data(Form1->SspModel->index(0, k)).toString();
        QCOMPARE(QString::fromUtf8(list.out), column.join('\t') + '\n');

        // The preview and ssp-tool print: the same page, with the amount as the form has it.
        message.clear();
        Form1->mnPratinjau->trigger();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(message, QStringList());
        const printtest::ProgramRun printed =
            run(QString::fromUtf8(testutil::toolPath()),
                {"print", "tanpajudul1.dssp", "--entry", QString::number(EntryNo), "--copies", "1",
                 "--pdf", "alat.pdf"});
        QCOMPARE(printed.status, 0);
        QCOMPARE(QString::fromUtf8(printed.err),
                 form.amountExact ? QString() : qs(amountNotExactMessage(form)) + '\n');
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) tidak ada: halaman tidak dibandingkan");
        const QString toolPages = pageText(name("alat.pdf"), 1);
        QCOMPARE(pageText(previewPdf, 1), toolPages);
        QFETCH(QString, amountWords);
        QVERIFY2(toolPages.contains("Jumlah Pembayaran : " + amountWords + "\n") ||
                     toolPages.contains("Jumlah Pembayaran : " + amountWords + " "),
                 qPrintable(toolPages));
        QVERIFY2(toolPages.contains(qs(form.Uraian1)), qPrintable(toolPages));
        QVERIFY2(toolPages.contains(qs(form.TTD)), qPrintable(toolPages));
    }
};

int main(int argc, char** argv) {
    return runWindowTest<TestEntryView>(argc, argv);
}

#include "test_entry_view.moc"
