// The taxpayer window's name and second tax-object line take 50 typed characters while their
// fields hold 75 bytes: a stored text of 75 bytes is shown whole, printed whole and stored
// again byte for byte by "Simpan", while typing stays limited to 50.
#include "FileBytes.h"
#include "Stage.h"
#include "WindowTestMain.h"

#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

using namespace filebytes;
using namespace testutil::ssp;

namespace {

// 75 bytes each, the whole capacity of the fields.
const std::string LongName =
    "PT Perusahaan Dagang Umum Sentosa Makmur Sejahtera Bersama Indonesia Raya X";
const std::string LongAddress =
    "Kompleks Pergudangan Sentra Niaga Blok C Nomor 17 RT 003 RW 011 Kel. Jatiwa";

// A taxpayer whose name and object address fill their fields.
QByteArray taxpayerName() {
    return bytes(taxpayer({.npwp = "012345678901234",
                           .city = "Bandung",
                           .name = LongName,
                           .objectAddress2 = LongAddress}));
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

class TestTypingLimit : public QObject, public Stage {
    Q_OBJECT

    QLineEdit* readyToType(QLineEdit* e) {
        Form2->show();
        e->setFocus();
        e->end(false);
        return e;
    }

private slots:
    void init() {
        setUpStage();
        QCOMPARE(LongName.size(), std::size_t{75});
        QCOMPARE(LongAddress.size(), std::size_t{75});
        write(name("tanpajudul1.dssp"), taxpayerName() + entryBytes(1));
        startReady();
    }
    void cleanup() { tearDownStage(); }

    // Shown whole, taken whole by the page, stored again byte for byte.
    void storedTextWhole() {
        QCOMPARE(Form2->Edit2->text(), qs(LongName));
        QCOMPARE(Form2->Edit6->text(), qs(LongAddress));
        const PageInputs contents = Form1->pageContents();
        QCOMPARE(contents.NamaWP, LongName);
        QCOMPARE(contents.AlamatOP2, LongAddress);

        const QByteArray before = readBack(name("tanpajudul1.dssp"));
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        QCOMPARE(message, QStringList{"Data Wajib Pajak Sudah di Simpan"});
        QCOMPARE(readBack(name("tanpajudul1.dssp")), before);
    }

    // The printed page holds the whole name and address line.
    void printedWhole() {
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(Qt::white);
        QVERIFY(logo.save(name("logopajak.bmp"), "BMP"));
        const QString pdf = name("halaman.pdf");
        seams::hooks().printPreviewDialog = [pdf](QPrintPreviewDialog* d) {
            QPrinter p(QPrinter::HighResolution);
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            emit d->paintRequested(&p);
        };
        Form1->mnPratinjau->trigger();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) tidak ada");
        QProcess p;
        p.start("pdftotext", {"-raw", "-f", "1", "-l", "1", pdf, "-"});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains(qs(LongName)), qPrintable(text));
        QVERIFY2(text.contains(qs(LongAddress)), qPrintable(text));
    }

    // Typing stops at 50 characters; a longer stored text can be shortened, not lengthened.
    void typingStaysLimited_data() {
        QTest::addColumn<QString>("edit");
        QTest::newRow("Edit2") << "Edit2";
        QTest::newRow("Edit6") << "Edit6";
    }
    void typingStaysLimited() {
        QFETCH(QString, edit);
        QLineEdit* e = readyToType(Form2->findChild<QLineEdit*>(edit));
        QVERIFY(e);
        const QString whole = e->text();
        QCOMPARE(whole.size(), 75);
        QTest::keyClicks(e, "xyz");
        QCOMPARE(e->text(), whole);
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text(), whole.left(74));
        QTest::keyClick(e, Qt::Key_Q);
        QCOMPARE(e->text(), whole.left(74));

        e->selectAll();
        QTest::keyClicks(e, QString(60, 'a'));
        QCOMPARE(e->text(), QString(50, 'a'));

        // Pasted text is cut to what fits.
        e->clear();
        QTest::keyClicks(e, QString(45, 'b'));
        QApplication::clipboard()->setText(QString(20, 'c'));
        e->paste();
        QCOMPARE(e->text(), QString(45, 'b') + QString(5, 'c'));
        e->paste();
        QCOMPARE(e->text(), QString(45, 'b') + QString(5, 'c'));

        // A text the program sets is whole again.
        e->setText(whole);
        QCOMPARE(e->text(), whole);
    }
};

int main(int argc, char** argv) {
    return runWindowTest<TestTypingLimit>(argc, argv);
}

#include "test_typing_limit.moc"
