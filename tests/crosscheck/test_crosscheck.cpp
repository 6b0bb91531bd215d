// The report window and `ssp-tool report` read the same file the same way: for every filter
// and period the tool's total line equals the window's total, its lines are the window's rows,
// and both CSV exports are the same file with the ten titled columns.
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit6.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// One 744-byte SSP entry, written field by field at the record's offsets.
QByteArray entri(quint16 no, qint32 tahun, double nilai, const char* akun, const char* setor,
                 std::initializer_list<int> bulan, const char* uraian) {
    QByteArray r(744, '\0');
    auto teks = [&r](int off, const char* s) {
        r[off] = char(std::strlen(s));
        std::memcpy(r.data() + off + 1, s, std::strlen(s));
    };
    r[0] = 3;
    std::memcpy(r.data() + 2, &no, 2);
    teks(46, "1 Maret 2014");
    teks(72, uraian);
    teks(605, "Ani");
    teks(655, akun);
    teks(662, setor);
    for (int m : bulan)
        r[666 + m - 1] = 1;
    std::memcpy(r.data() + 680, &tahun, 4);
    std::memcpy(r.data() + 704, &nilai, 8);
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

QByteArray baca(const QString& nama) {
    QFile f(nama);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestCrosscheck : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QStringList pesan_;
    QString fileCsv_;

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
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir::setCurrent(dir_.path()));
        QFile f(dir_.filePath("tanpajudul1.dssp"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(entri(1, 2012, 1000000, "411128", "420", {1, 2}, "Sewa, gedung"));
        f.write(entri(2, 2013, 1000000, "411128", "420", {3}, "PPh \"Final\""));
        f.write(entri(3, 2013, 2500, "411121", "100", {1}, "Gaji"));
        f.write(entri(4, 2014, 7500, "411128", "", {1, 12}, "Lain"));
        f.write(entri(5, 2013, 123456789, "411128", "420", {1}, "Besar"));
        f.close();
        auto& h = seams::hooks();
        h.pesan = [this](const QString& t) { pesan_ << t; };
        h.laporGalat = [this](const QString& a, const QString& s) { pesan_ << a + " | " + s; };
        h.pilihFileSimpan = [this](const QString&, const QString&) { return fileCsv_; };
        buatJendela();
        Form1->show();
        Form9->close();
        Form1->mnLap->trigger();
        QVERIFY(Form6->isVisible());
    }
    void cleanupTestCase() {
        hapusJendela();
        seams::hooks() = {};
    }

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
        QCOMPARE(pesan_, QStringList());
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
        QCOMPARE(pesan_, QStringList());
        bandingkan(jalankan({"report", "tanpajudul1.dssp", "--month", bulan, "--year", tahun}),
                   QTest::currentDataTag());
    }

    void csvSama() {
        Form6->ComboBox1->setEditText("2012");
        Form6->ComboBox2->setEditText("2014");
        Form6->ComboBox3->setEditText("Semua");
        Form6->ComboBox4->setEditText("Semua");
        Form6->Button1->click();
        fileCsv_ = dir_.filePath("jendela.csv");
        Form6->Button3->click();
        pesan_.clear();
        QVERIFY(jalankan({"report", "tanpajudul1.dssp", "--from", "2012", "--to", "2014", "--csv",
                          dir_.filePath("alat.csv")})
                    .status == 0);
        const QByteArray jendela = baca(dir_.filePath("jendela.csv"));
        QCOMPARE(jendela, baca(dir_.filePath("alat.csv")));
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
