// One rule for the NPWP's 15 characters, checked through every command that applies it: the
// window's "Simpan  SSP" and "Cetak Hal 1" (the NPWP loaded from the file, and typed),
// `ssp-tool add`, `ssp-tool import` and `ssp-tool print` on the same stored bytes give the same
// answer. A byte that starts no
// well-formed character counts as one character, as the window shows it as one replacement
// character.
#include "FileBytes.h"
#include "PrintFixtures.h"
#include "Stage.h"
#include "ToolRun.h"

#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace filebytes;

namespace {

const QString Refused = "NPWP harus 15 Angka";

// A data file holding only the taxpayer with this NPWP and the signer the saves use.
QByteArray taxpayerFile(const std::string& npwp) {
    return taxpayerName(npwp) + signerBytes("Budi Santoso");
}

testutil::ToolRun tool(const std::vector<std::string>& args) {
    return testutil::runTool(".", args);
}

} // namespace

class TestNpwpLength : public QObject, public Stage {
    Q_OBJECT

    int printDialogs = 0;

    // The window's save of a new number with the form otherwise ready; what it showed.
    QStringList saveInWindow() {
        Form1->Button3->click(); // "No/SSP Baru": the save asks nothing
        Form1->ComboBox3->setEditText("Budi Santoso");
        message.clear();
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        return message;
    }
    // "Cetak Hal 1" up to the print dialog (which is cancelled): what it showed before;
    // printDialogs counts whether the dialog was reached.
    QStringList printInWindow() {
        message.clear();
        printDialogs = 0;
        Form1->mnCetak1->trigger();
        Form2->hide();
        return message;
    }

private slots:
    void init() {
        setUpStage();
        seams::hooks().printDialog = [this](QPrinter*) {
            ++printDialogs;
            return false; // cancelled
        };
    }
    void cleanup() { tearDownStage(); }

    // The table every command is checked against: the NPWP's bytes and whether a save and a
    // print go ahead.
    void agree_data() {
        QTest::addColumn<QByteArray>("npwp");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("15 digits") << QByteArray("012345678901234") << true;
        QTest::newRow("14 digits") << QByteArray("01234567890123") << false;
        QTest::newRow("16 digits, in the edit only") << QByteArray("0123456789012345") << false;
        QTest::newRow("14 digits and the byte 0x80") << QByteArray("01234567890123\x80") << true;
        QTest::newRow("13 digits and a letter cut after E2 82")
            << QByteArray("0123456789012\xE2\x82") << true;
        QTest::newRow("14 digits and e acute") << QByteArray("01234567890123\xC3\xA9") << true;
        // 15 bytes, 8 characters: counting bytes would take it.
        QTest::newRow("7 e acute and a digit") << QByteArray("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                                             "\xC3\xA9\xC3\xA9\xC3\xA9"
                                                             "1")
                                               << false;
        // 30 bytes: more than the file's NPWP field holds, so only typed into the window.
        QTest::newRow("15 e acute, in the edit only") << QString(15, QChar(0xE9)).toUtf8() << true;
    }

    void agree() {
        QFETCH(QByteArray, npwp);
        QFETCH(bool, accepted);
        const std::string bytes = npwp.toStdString();
        const bool storable = npwp.size() <= 15;
        const QStringList expected =
            accepted ? QStringList{"Data Sudah di Simpan"} : QStringList{Refused};

        const QStringList printMessage = accepted ? QStringList() : QStringList{Refused};

        // The window, with the NPWP as the file holds it.
        write(name("tanpajudul1.dssp"), taxpayerFile(storable ? bytes : "012345678901234"));
        startReady();
        if (storable) {
            QCOMPARE(saveInWindow(), expected);
            QCOMPARE(Form2->isVisible(), !accepted);
            QCOMPARE(readBack(name("tanpajudul1.dssp")).size() / RecSSP, accepted ? 3 : 2);
            Form2->hide();
            QCOMPARE(printInWindow(), printMessage);
            QCOMPARE(printDialogs, accepted ? 1 : 0);
        }

        // The window, with the same text typed (what the edit shows for the stored bytes).
        Form2->Edit1->setText(QString::fromUtf8(npwp));
        QCOMPARE(saveInWindow(), expected);
        QCOMPARE(printInWindow(), printMessage);
        QCOMPARE(printDialogs, accepted ? 1 : 0);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        if (!storable)
            return;

        // ssp-tool add on the same bytes.
        write(name("add.dssp"), taxpayerFile(bytes));
        const testutil::ToolRun add =
            tool({"add", "add.dssp", "--akun", "411128", "--setor", "420", "--tahun", "2014",
                  "--nilai", "1500000", "--ttd", "Budi Santoso", "--tanggal", "3 Maret 2014"});
        QCOMPARE(add.status, accepted ? 0 : 1);
        if (accepted)
            QCOMPARE(QString::fromStdString(add.out), QString("1\n"));
        else
            QCOMPARE(QString::fromStdString(add.err), Refused + "\n");
        QCOMPARE(readBack(name("add.dssp")).size() / RecSSP, accepted ? 3 : 2);

        // ssp-tool import of one row into a file with the same taxpayer.
        write(name("import.dssp"), taxpayerFile(bytes));
        const testutil::ToolRun imported = testutil::runToolWithInput(
            ".", {"import", "import.dssp", "-"},
            "akun,setor,tahun,nilai,ttd\n411128,420,2014,1500000,Budi Santoso\n");
        QCOMPARE(imported.status, accepted ? 0 : 1);
        if (!accepted)
            QCOMPARE(QString::fromStdString(imported.err),
                     "Baris 2, kolom npwp: " + Refused + "; tidak ada data yang disimpan.\n");
        QCOMPARE(readBack(name("import.dssp")).size() / RecSSP, accepted ? 3 : 2);

        // ssp-tool print of an entry of a file with the same taxpayer (and the logo it draws).
        QVERIFY(printtest::writeLogo(dir->path()));
        write(name("print.dssp"),
              taxpayerFile(bytes) + entryBytes({.no = 1, .signerName = "Budi Santoso"}));
        const testutil::ToolRun print =
            tool({"print", "print.dssp", "--entry", "1", "--copies", "1", "--pdf", "hasil.pdf"});
        QVERIFY2(print.status == (accepted ? 0 : 1), print.err.c_str());
        QCOMPARE(QFileInfo::exists(name("hasil.pdf")), accepted);
        if (!accepted)
            QCOMPARE(QString::fromStdString(print.err), Refused + "\n");
    }
};

QTEST_MAIN(TestNpwpLength)
#include "test_npwp_length.moc"
