// The report window and `ssp-tool report` read the same file the same way: for every filter
// and period the tool's total line equals the window's total, its lines are the window's rows,
// and both CSV exports are the same file with the ten titled columns.
#include "FileBytes.h"
#include "Stage.h"
#include "ToolRun.h"

#include "ui/Unit1.h"
#include "ui/Unit6.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// One SSP entry with the fields the report shows; every entry is dated "1 Maret 2014".
QByteArray entryBytes(const testutil::ssp::Fields& f) {
    testutil::ssp::Fields contents = f;
    contents.date_ = "1 Maret 2014";
    return filebytes::entryBytes(contents);
}

struct ToolResult {
    int status;
    QStringList lines;
};

// ssp-tool in the working folder; its status and its output lines.
ToolResult run(const QStringList& args) {
    std::vector<std::string> arguments_;
    for (const QString& a : args)
        arguments_.push_back(a.toStdString());
    const testutil::ToolRun r = testutil::runTool(".", arguments_);
    QStringList lines = QString::fromStdString(r.out).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return {r.status, lines};
}

} // namespace

class TestCrosscheck : public QObject, public Stage {
    Q_OBJECT

    // The window's rows, one TAB-joined line each, as the tool prints them.
    QStringList windowRows() const {
        QStringList result;
        for (int r = 0; r < Form6->StringGrid1->rowCount(); ++r) {
            QStringList cell;
            for (int c = 0; c < Form6->StringGrid1->columnCount(); ++c) {
                QTableWidgetItem* it = Form6->StringGrid1->item(r, c);
                cell << (it ? it->text() : QString());
            }
            result << cell.join('\t');
        }
        return result;
    }
    static QStringList withoutTotal(QStringList lines) {
        lines.removeLast();
        return lines;
    }
    void compareWith(const ToolResult& toolRun, const QString& mention) {
        QCOMPARE(errors, QStringList());
        QCOMPARE(toolRun.status, 0);
        QVERIFY2(!toolRun.lines.isEmpty(), qPrintable(mention));
        QCOMPARE(toolRun.lines.last(), "Total\t" + Form6->Edit1->text());
        QStringList window = windowRows();
        // The window may hold a column 0 that the listing leaves out: compare the ten columns.
        QStringList tool = withoutTotal(toolRun.lines);
        QVERIFY2(!tool.isEmpty(), qPrintable(mention)); // every case counts at least one entry
        QCOMPARE(tool.size(), window.size());
        for (int i = 0; i < tool.size(); ++i)
            QVERIFY2(window[i].endsWith(tool[i]), qPrintable(window[i] + " / " + tool[i]));
    }

private slots:
    // One program start serves every case: the report window stays open between them.
    void initTestCase() {
        setUpStage();
        filebytes::write(
            name("tanpajudul1.dssp"),
            entryBytes({.no = 1, .year = 2012, .month = {1, 2}, .description1 = "Sewa, gedung"}) +
                entryBytes({.no = 2, .year = 2013, .month = {3}, .description1 = "PPh \"Final\""}) +
                entryBytes({.no = 3,
                            .year = 2013,
                            .amount = 2500,
                            .account = "411121",
                            .deposit = "100",
                            .month = {1},
                            .description1 = "Gaji"}) +
                entryBytes({.no = 4,
                            .year = 2014,
                            .amount = 7500,
                            .deposit = "",
                            .month = {1, 12},
                            .description1 = "Lain"}) +
                entryBytes({.no = 5,
                            .year = 2013,
                            .amount = 123456789,
                            .month = {1},
                            .description1 = "Besar"}));
        startReady();
        Form1->mnLap->trigger();
        QVERIFY(Form6->isVisible());
    }
    void cleanupTestCase() { tearDownStage(); }

    void yearly_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("until");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("deposit");
        QTest::newRow("semua") << "2012"
                               << "2014"
                               << "Semua"
                               << "Semua";
        QTest::newRow("satu tahun, satu akun") << "2013"
                                               << "2013"
                                               << "411128"
                                               << "Semua";
        QTest::newRow("akun dan setoran") << "2012"
                                          << "2014"
                                          << "411128"
                                          << "420";
        QTest::newRow("setoran kosong") << "2012"
                                        << "2014"
                                        << "semua"
                                        << "";
    }
    void yearly() {
        QFETCH(QString, from);
        QFETCH(QString, until);
        QFETCH(QString, account);
        QFETCH(QString, deposit);
        Form6->ComboBox1->setEditText(from);
        Form6->ComboBox2->setEditText(until);
        Form6->ComboBox3->setEditText(account);
        Form6->ComboBox4->setEditText(deposit);
        Form6->Button1->click();
        QCOMPARE(message, QStringList());
        compareWith(run({"report", "tanpajudul1.dssp", "--from", from, "--to", until, "--akun",
                         account, "--setor", deposit}),
                    QTest::currentDataTag());
    }

    void monthly_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::newRow("Januari 2013") << "1"
                                      << "2013";
        QTest::newRow("Maret 2013") << "3"
                                    << "2013";
        QTest::newRow("Desember 2014") << "12"
                                       << "2014";
    }
    void monthly() {
        QFETCH(QString, month);
        QFETCH(QString, year);
        Form6->ComboBox3->setEditText("Semua");
        Form6->ComboBox4->setEditText("Semua");
        Form6->ComboBox5->setCurrentText(month);
        Form6->ComboBox6->setCurrentText(year);
        QCOMPARE(Form6->ComboBox6->currentText(), year);
        Form6->Button2->click();
        QCOMPARE(message, QStringList());
        compareWith(run({"report", "tanpajudul1.dssp", "--month", month, "--year", year}),
                    QTest::currentDataTag());
    }

    void csvIdentical() {
        Form6->ComboBox1->setEditText("2012");
        Form6->ComboBox2->setEditText("2014");
        Form6->ComboBox3->setEditText("Semua");
        Form6->ComboBox4->setEditText("Semua");
        Form6->Button1->click();
        chosenFile = name("jendela.csv");
        Form6->Button3->click();
        QCOMPARE(message, QStringList{"Laporan Sudah di Ekspor"});
        message.clear();
        QVERIFY(run({"report", "tanpajudul1.dssp", "--from", "2012", "--to", "2014", "--csv",
                     name("alat.csv")})
                    .status == 0);
        const QByteArray window = filebytes::readBack(name("jendela.csv"));
        QCOMPARE(window, filebytes::readBack(name("alat.csv")));
        // The ten columns of the list, the months and Nomor Ketetapan; a description holding a
        // comma or quotes stays one field.
        const QList<QByteArray> lines = window.split('\n');
        QCOMPARE(lines[0].trimmed(),
                 QByteArray("No,Tahun,Tanggal,Nilai,Kode Akun Pajak,Kode Jenis Setoran,Uraian,"
                            "Uraian2,Uraian3,TTD,Masa Pajak,Nomor Ketetapan"));
        QVERIFY(window.contains("1,2012,1 Maret 2014,1000000,411128,420,\"Sewa, gedung\""));
        QVERIFY(window.contains("\"PPh \"\"Final\"\"\""));
    }
};

QTEST_MAIN(TestCrosscheck)
#include "test_crosscheck.moc"
