// The report window and `ssp-tool report` read the same file the same way: for every filter
// and period the tool's total line equals the window's total, its lines are the window's rows,
// and both CSV exports are the same file with the ten titled columns.
#include "FileBytes.h"
#include "Panggung.h"

#include "ui/Unit1.h"
#include "ui/Unit6.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// One 744-byte SSP entry, written field by field at the record's offsets.
QByteArray entri(quint16 no, qint32 tahun, double nilai, const char* akun, const char* setor,
                 std::initializer_list<int> bulan, const char* uraian) {
    using namespace filebytes;
    QByteArray r(744, '\0');
    r[0] = 3;
    putNum(r, 2, no);
    putText(r, 46, "1 Maret 2014");
    putText(r, 72, uraian);
    putText(r, 605, "Ani");
    putText(r, 655, akun);
    putText(r, 662, setor);
    for (int m : bulan)
        r[666 + m - 1] = 1;
    putNum(r, 680, tahun);
    putNum(r, 704, nilai);
    return r;
}

struct Alat {
    int status;
    QStringList baris;
};

Alat jalankan(const QStringList& args) {
    QProcess p;
    p.start(SSP_TOOL, args);
    p.waitForFinished(30000);
    QString out = QString::fromUtf8(p.readAllStandardOutput());
    QStringList baris = out.split('\n');
    if (!baris.isEmpty() && baris.last().isEmpty())
        baris.removeLast();
    return {p.exitCode(), baris};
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
        filebytes::tulis(nama("tanpajudul1.dssp"),
                         entri(1, 2012, 1000000, "411128", "420", {1, 2}, "Sewa, gedung") +
                             entri(2, 2013, 1000000, "411128", "420", {3}, "PPh \"Final\"") +
                             entri(3, 2013, 2500, "411121", "100", {1}, "Gaji") +
                             entri(4, 2014, 7500, "411128", "", {1, 12}, "Lain") +
                             entri(5, 2013, 123456789, "411128", "420", {1}, "Besar"));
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
