// The report window and `ssp-tool report` read the same file the same way: for every filter
// and period the tool's total line equals the window's total, its lines are the window's rows,
// and both CSV exports are the same file with the ten titled columns.
#include "FileBytes.h"
#include "Panggung.h"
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
QByteArray entri(const testutil::ssp::Fields& f) {
    testutil::ssp::Fields isi = f;
    isi.tanggal = "1 Maret 2014";
    return filebytes::entri(isi);
}

struct Alat {
    int status;
    QStringList baris;
};

// ssp-tool in the working folder; its status and its output lines.
Alat jalankan(const QStringList& args) {
    std::vector<std::string> argumen;
    for (const QString& a : args)
        argumen.push_back(a.toStdString());
    const testutil::ToolRun r = testutil::runTool(".", argumen);
    QStringList baris = QString::fromStdString(r.out).split('\n');
    if (!baris.isEmpty() && baris.last().isEmpty())
        baris.removeLast();
    return {r.status, baris};
}

} // namespace

class TestCrosscheck : public QObject, public Panggung {
    Q_OBJECT

    // The window's rows, one TAB-joined line each, as the tool prints them.
    QStringList barisJendela() const {
        QStringList hasil;
        for (int r = 0; r < Form6->StringGrid1->rowCount(); ++r) {
            QStringList sel;
            for (int c = 0; c < Form6->StringGrid1->columnCount(); ++c) {
                QTableWidgetItem* it = Form6->StringGrid1->item(r, c);
                sel << (it ? it->text() : QString());
            }
            hasil << sel.join('\t');
        }
        return hasil;
    }
    static QStringList tanpaTotal(QStringList baris) {
        baris.removeLast();
        return baris;
    }
    void bandingkan(const Alat& alat, const QString& sebut) {
        QCOMPARE(galat, QStringList());
        QCOMPARE(alat.status, 0);
        QVERIFY2(!alat.baris.isEmpty(), qPrintable(sebut));
        QCOMPARE(alat.baris.last(), "Total\t" + Form6->Edit1->text());
        QStringList jendela = barisJendela();
        // The window may hold a column 0 that the listing leaves out: compare the ten columns.
        QStringList tool = tanpaTotal(alat.baris);
        QVERIFY2(!tool.isEmpty(), qPrintable(sebut)); // every case counts at least one entry
        QCOMPARE(tool.size(), jendela.size());
        for (int i = 0; i < tool.size(); ++i)
            QVERIFY2(jendela[i].endsWith(tool[i]), qPrintable(jendela[i] + " / " + tool[i]));
    }

private slots:
    // One program start serves every case: the report window stays open between them.
    void initTestCase() {
        pasangPanggung();
        filebytes::tulis(
            nama("tanpajudul1.dssp"),
            entri({.no = 1, .tahun = 2012, .bulan = {1, 2}, .uraian1 = "Sewa, gedung"}) +
                entri({.no = 2, .tahun = 2013, .bulan = {3}, .uraian1 = "PPh \"Final\""}) +
                entri({.no = 3,
                       .tahun = 2013,
                       .nilai = 2500,
                       .akun = "411121",
                       .setor = "100",
                       .bulan = {1},
                       .uraian1 = "Gaji"}) +
                entri({.no = 4,
                       .tahun = 2014,
                       .nilai = 7500,
                       .setor = "",
                       .bulan = {1, 12},
                       .uraian1 = "Lain"}) +
                entri({.no = 5,
                       .tahun = 2013,
                       .nilai = 123456789,
                       .bulan = {1},
                       .uraian1 = "Besar"}));
        mulaiSiap();
        Form1->mnLap->trigger();
        QVERIFY(Form6->isVisible());
    }
    void cleanupTestCase() { bongkarPanggung(); }

    void tahunan_data() {
        QTest::addColumn<QString>("dari");
        QTest::addColumn<QString>("sampai");
        QTest::addColumn<QString>("akun");
        QTest::addColumn<QString>("setor");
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
    void tahunan() {
        QFETCH(QString, dari);
        QFETCH(QString, sampai);
        QFETCH(QString, akun);
        QFETCH(QString, setor);
        Form6->ComboBox1->setEditText(dari);
        Form6->ComboBox2->setEditText(sampai);
        Form6->ComboBox3->setEditText(akun);
        Form6->ComboBox4->setEditText(setor);
        Form6->Button1->click();
        QCOMPARE(pesan, QStringList());
        bandingkan(jalankan({"report", "tanpajudul1.dssp", "--from", dari, "--to", sampai, "--akun",
                             akun, "--setor", setor}),
                   QTest::currentDataTag());
    }

    void bulanan_data() {
        QTest::addColumn<QString>("bulan");
        QTest::addColumn<QString>("tahun");
        QTest::newRow("Januari 2013") << "1"
                                      << "2013";
        QTest::newRow("Maret 2013") << "3"
                                    << "2013";
        QTest::newRow("Desember 2014") << "12"
                                       << "2014";
    }
    void bulanan() {
        QFETCH(QString, bulan);
        QFETCH(QString, tahun);
        Form6->ComboBox3->setEditText("Semua");
        Form6->ComboBox4->setEditText("Semua");
        Form6->ComboBox5->setCurrentText(bulan);
        Form6->ComboBox6->setCurrentText(tahun);
        QCOMPARE(Form6->ComboBox6->currentText(), tahun);
        Form6->Button2->click();
        QCOMPARE(pesan, QStringList());
        bandingkan(jalankan({"report", "tanpajudul1.dssp", "--month", bulan, "--year", tahun}),
                   QTest::currentDataTag());
    }

    void csvSama() {
        Form6->ComboBox1->setEditText("2012");
        Form6->ComboBox2->setEditText("2014");
        Form6->ComboBox3->setEditText("Semua");
        Form6->ComboBox4->setEditText("Semua");
        Form6->Button1->click();
        fileDipilih = nama("jendela.csv");
        Form6->Button3->click();
        QCOMPARE(pesan, QStringList{"Laporan Sudah di Ekspor"});
        pesan.clear();
        QVERIFY(jalankan({"report", "tanpajudul1.dssp", "--from", "2012", "--to", "2014", "--csv",
                          nama("alat.csv")})
                    .status == 0);
        const QByteArray jendela = filebytes::baca(nama("jendela.csv"));
        QCOMPARE(jendela, filebytes::baca(nama("alat.csv")));
        // Ten titled columns; a description holding a comma or quotes stays one field.
        const QList<QByteArray> baris = jendela.split('\n');
        QCOMPARE(baris[0].trimmed(), QByteArray("No,Tahun,Tanggal,Nilai,Kode Akun Pajak,"
                                                "Kode Jenis Setoran,Uraian,Uraian2,Uraian3,TTD"));
        QVERIFY(jendela.contains("1,2012,1 Maret 2014,1000000,411128,420,\"Sewa, gedung\""));
        QVERIFY(jendela.contains("\"PPh \"\"Final\"\"\""));
    }
};

QTEST_MAIN(TestCrosscheck)
#include "test_crosscheck.moc"
