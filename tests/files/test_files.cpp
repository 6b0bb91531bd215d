// The File menu and the recent-files window, the tax-code window, the report window and the
// information window, driven through their real controls on the offscreen platform. Every
// case starts the program in a fresh working directory; dialogs, messages, answers, the clock
// and the browser go through the seams.
#include "FileBytes.h"
#include "Panggung.h"

#include "ui/Forms.h"
#include "ui/ModelTabelSSP.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>

using namespace filebytes;

class TestFiles : public QObject, public Panggung {
    Q_OBJECT

    // The data file "tanpajudul1.dssp" with two entries, as the program starts on it.
    QByteArray fileAwal() const { return entri(1, 2014, 1000) + entri(2, 2014, 2000); }
    QByteArray fileSejarah() const { return baca(nama("sejarah.dsj")); }
    void majukanJam() { sekarang = sekarang.addSecs(60); }
    double waktu(const QDateTime& t) const {
        // Days since 30 December 1899, the fraction the time of day.
        return QDate(1899, 12, 30).daysTo(t.date()) + t.time().msecsSinceStartOfDay() / 86400000.0;
    }
    QString judul(const QString& file) const { return "Temboraya SSP v4 (" + file + ")"; }
    // The names the recent-files list shows, top to bottom.
    QStringList daftarSejarah() const {
        QStringList out;
        for (int r = 0; r < Form9->StringGrid1->rowCount(); ++r)
            out << Form9->StringGrid1->item(r, 1)->text();
        return out;
    }
    // A double click as the window system delivers it: press, release, double click, release.
    void dobelKlik(QTableWidget* g, int row, int col) {
        g->setCurrentCell(row, col);
        const QRect r = g->visualItemRect(g->item(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    QString sel(QTableWidget* g, int row, int col) const {
        const QTableWidgetItem* it = g->item(row, col);
        return it ? it->text() : QString();
    }
    // Everything in the working directory, to see that nothing half-written was left behind.
    QStringList isiFolder() const {
        return QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Saves an entry through the entry form of the main window.
    void simpanSSP() {
        Form2->Edit1->setText("012345678901234");
        Form1->ComboBox3->setEditText("Budi Santoso");
        Form1->Button3->click(); // "No/SSP Baru"
        Form1->Button1->click(); // "Simpan  SSP"
    }

private slots:
    void init() { pasangPanggung(); }
    void cleanup() { bongkarPanggung(); }

    // --- "Buka File" --------------------------------------------------------------------

    void bukaFileEkstensiBesar() {
        tulis(nama("tanpajudul1.dssp"), fileAwal());
        tulis(nama("Pajak2014.DSSP"), wajibPajak("098765432109876") + entri(4, 2013, 5) +
                                          penandaTangan("Citra") + entri(7, 2013, 6));
        mulaiSiap();
        fileDipilih = "Pajak2014.DSSP";
        Form1->mnBuka->trigger();
        QVERIFY(saringan.last().contains("*.dssp"));
        QCOMPARE(Form1->NamaFileData, std::string("Pajak2014.DSSP"));
        QCOMPARE(Form1->NamaFileBuka, std::string("Pajak2014.DSSP"));
        QCOMPARE(Form1->FileSSP.fileName(), std::string("Pajak2014.DSSP"));
        QCOMPARE(Form1->windowTitle(), judul("Pajak2014.DSSP"));
        QCOMPARE(Form1->ModelSSP->rowCount(), 2);
        QCOMPARE(Form1->Label1->text(), QString("8")); // the next free number
        QCOMPARE(Form2->Edit1->text(), QString("098765432109876"));
        QCOMPARE(Form1->ComboBox3->count(), 1);
        QCOMPARE(Form1->ComboBox3->itemText(0), QString("Citra"));
        const QByteArray h = fileSejarah();
        QCOMPARE(h.size(), RecSejarah);
        QCOMPARE(h[0], char(3));
        QCOMPARE(namaSejarah(h, 0), std::string("Pajak2014.DSSP"));
        QCOMPARE(waktuSejarah(h, 0), waktu(sekarang));
        QVERIFY(pesan.isEmpty());
        QVERIFY(galat.isEmpty());
    }

    void bukaFileDitolak_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pesanDiharap");
        QTest::newRow("ekstensi lain") << "pajak.txt"
                                       << "File tidak bisa dibuka";
        QTest::newRow("file yang dipakai") << "tanpajudul1.dssp"
                                           << "";
        QTest::newRow("batal") << ""
                               << "";
    }
    void bukaFileDitolak() {
        QFETCH(QString, file);
        QFETCH(QString, pesanDiharap);
        tulis(nama("tanpajudul1.dssp"), fileAwal());
        tulis(nama("pajak.txt"), entri(9, 2014, 1));
        mulaiSiap();
        // An entry written behind the program's back shows whether the table was rebuilt.
        tulis(nama("tanpajudul1.dssp"), fileAwal() + entri(3, 2014, 3));
        fileDipilih = file;
        Form1->mnBuka->trigger();
        QCOMPARE(pesan, pesanDiharap.isEmpty() ? QStringList() : QStringList{pesanDiharap});
        QCOMPARE(Form1->NamaFileData, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->NamaFileBuka, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->windowTitle(), judul("tanpajudul1.dssp"));
        QCOMPARE(Form1->ModelSSP->rowCount(), 2); // not rebuilt
        QCOMPARE(fileSejarah().size(), 0);        // not recorded
        QVERIFY(galat.isEmpty());
    }

    // A file that cannot be opened leaves the file in use open and everything shown as it was.
    void bukaFileGagalTetapPakaiFileLama() {
        tulis(nama("tanpajudul1.dssp"), fileAwal() + wajibPajak("111111111111111"));
        QVERIFY(QDir(dir->path()).mkdir("rusak.dssp")); // a folder, not a data file
        mulaiSiap();
        fileDipilih = "rusak.dssp";
        Form1->mnBuka->trigger();
        QCOMPARE(galat.size(), 1);
        QCOMPARE(Form1->NamaFileData, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->NamaFileBuka, std::string("tanpajudul1.dssp"));
        QVERIFY(Form1->FileSSP.isOpen());
        QCOMPARE(Form1->FileSSP.fileName(), std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->windowTitle(), judul("tanpajudul1.dssp"));
        QCOMPARE(Form1->ModelSSP->rowCount(), 2);
        QCOMPARE(Form2->Edit1->text(), QString("111111111111111"));
        QCOMPARE(fileSejarah().size(), 0);
        // The file in use still takes saves.
        simpanSSP();
        QCOMPARE(baca(nama("tanpajudul1.dssp")).size(), 4 * RecSSP);
    }

    // --- "Baru" ---------------------------------------------------------------------------

    void baruMembuatFileKosong() {
        tulis(nama("tanpajudul1.dssp"), fileAwal());
        tulis(nama("sejarah.dsj"), sejarah("lama.dssp", 41000.5));
        mulaiSiap();
        Form1->Label1->setText("9");
        fileDipilih = "pajak";
        Form1->mnsimpan1->trigger();
        QVERIFY(QFileInfo::exists(nama("pajak.dssp")));
        QCOMPARE(QFileInfo(nama("pajak.dssp")).size(), 0);
        QVERIFY(!QFileInfo::exists(nama("pajak")));
        QCOMPARE(Form1->NamaFileData, std::string("pajak.dssp"));
        QCOMPARE(Form1->NamaFileBuka, std::string("pajak.dssp"));
        QCOMPARE(Form1->FileSSP.fileName(), std::string("pajak.dssp"));
        QCOMPARE(Form1->ModelSSP->rowCount(), 0);
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form1->isEnabled());
        QCOMPARE(Form1->Label1->text(), QString("1"));
        QCOMPARE(Form1->windowTitle(), judul("pajak.dssp"));
        const QByteArray h = fileSejarah();
        QCOMPARE(h.size(), 2 * RecSejarah);
        QCOMPARE(namaSejarah(h, 1), std::string("pajak.dssp"));
        QCOMPARE(waktuSejarah(h, 1), waktu(sekarang));
        Form2->close();
        Form1->mnHis->trigger();
        QCOMPARE(daftarSejarah(), (QStringList{"pajak.dssp", "lama.dssp"}));
        QVERIFY(pesan.isEmpty());
        QVERIFY(galat.isEmpty());
    }

    void baruPadaFileAda_data() {
        QTest::addColumn<QString>("jawab");
        QTest::newRow("Ya") << "Ya";
        QTest::newRow("Tidak") << "Tidak";
    }
    void baruPadaFileAda() {
        QFETCH(QString, jawab);
        const QByteArray isiLama = wajibPajak("222222222222222") + entri(5, 2014, 50);
        tulis(nama("tanpajudul1.dssp"), fileAwal() + wajibPajak("111111111111111"));
        tulis(nama("lama.dssp"), isiLama);
        mulaiSiap();
        jawaban = jawab;
        fileDipilih = "lama"; // the extension is added, then the file is found
        Form1->mnsimpan1->trigger();
        QCOMPARE(pertanyaan, QStringList{"File akan ditimpa?"});
        if (jawab == "Ya") {
            QCOMPARE(QFileInfo(nama("lama.dssp")).size(), 0);
            QCOMPARE(Form1->NamaFileBuka, std::string("lama.dssp"));
            QCOMPARE(Form1->windowTitle(), judul("lama.dssp"));
            QCOMPARE(Form1->ModelSSP->rowCount(), 0);
            QVERIFY(Form2->isVisible());
            QCOMPARE(Form2->Edit1->text(), QString());
            QCOMPARE(Form1->Label1->text(), QString("1"));
            QCOMPARE(namaSejarah(fileSejarah(), 0), std::string("lama.dssp"));
        } else {
            QCOMPARE(baca(nama("lama.dssp")), isiLama);
            QCOMPARE(Form1->NamaFileData, std::string("tanpajudul1.dssp"));
            QCOMPARE(Form1->NamaFileBuka, std::string("tanpajudul1.dssp"));
            QCOMPARE(Form1->FileSSP.fileName(), std::string("tanpajudul1.dssp"));
            QCOMPARE(Form1->windowTitle(), judul("tanpajudul1.dssp"));
            QCOMPARE(Form1->ModelSSP->rowCount(), 2);
            QVERIFY(!Form2->isVisible());
            QCOMPARE(fileSejarah().size(), 0);
        }
        QVERIFY(galat.isEmpty());
    }

    // A new file that cannot be created leaves the file in use in use.
    void baruGagal() {
        tulis(nama("tanpajudul1.dssp"), fileAwal());
        mulaiSiap();
        fileDipilih = "tidakada/pajak";
        Form1->mnsimpan1->trigger();
        QCOMPARE(galat.size(), 1);
        QCOMPARE(Form1->NamaFileData, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->FileSSP.fileName(), std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->ModelSSP->rowCount(), 2);
        QVERIFY(!Form2->isVisible());
        QCOMPARE(fileSejarah().size(), 0);
    }

    // Without a data file (the default file could not be opened at start-up) the commands that
    // need one say so instead of failing.
    void tanpaFileData() {
        tulis(nama("tanpajudul1.dssp"), fileAwal());
        mulaiSiap();
        Form1->FileSSP.close();
        Form1->NamaFileBuka.clear();
        Form1->mnLap->trigger();
        QCOMPARE(pesan, QStringList{"Data File tidak ada, silahkan membuat file terlebih dahulu."});
        QVERIFY(!Form6->isVisible());
        QVERIFY(Form1->isEnabled());
        // Opening a file works again.
        tulis(nama("lain.dssp"), entri(1, 2014, 1));
        fileDipilih = "lain.dssp";
        Form1->mnBuka->trigger();
        QVERIFY(Form1->FileSSP.isOpen());
        QCOMPARE(Form1->ModelSSP->rowCount(), 1);
        QVERIFY(galat.isEmpty());
    }

    // --- "Simpan Sebagai" ---------------------------------------------------------------

    void simpanSebagaiSalinan() {
        const QByteArray isi = fileAwal() + wajibPajak("012345678901234");
        tulis(nama("tanpajudul1.dssp"), isi);
        mulaiSiap();
        fileDipilih = "salinan";
        Form1->MnSimpa2->trigger();
        QCOMPARE(baca(nama("salinan.dssp")), isi);
        QCOMPARE(Form1->NamaFileData, std::string("salinan.dssp"));
        QCOMPARE(Form1->NamaFileBuka, std::string("salinan.dssp"));
        QCOMPARE(Form1->windowTitle(), judul("salinan.dssp"));
        QCOMPARE(Form1->ModelSSP->rowCount(), 2);
        QCOMPARE(namaSejarah(fileSejarah(), 0), std::string("salinan.dssp"));
        QCOMPARE(isiFolder(),
                 (QStringList{"Setor.kset", "salinan.dssp", "sejarah.dsj", "tanpajudul1.dssp"}));
        // Later saves go into the copy only.
        simpanSSP();
        QVERIFY(pesan.contains("Data Sudah di Simpan"));
        QCOMPARE(baca(nama("tanpajudul1.dssp")), isi);
        const QByteArray salinan = baca(nama("salinan.dssp"));
        QCOMPARE(salinan.size(), 4 * RecSSP);
        QCOMPARE(salinan.left(3 * RecSSP), isi);
        QCOMPARE(salinan[3 * RecSSP], char(3));
        QCOMPARE(angkaDi<std::uint16_t>(salinan, 3 * RecSSP + 2), std::uint16_t(3));
        QVERIFY(galat.isEmpty());
    }

    void simpanSebagaiNamaSama() {
        const QByteArray isi = fileAwal();
        tulis(nama("tanpajudul1.dssp"), isi);
        mulaiSiap();
        fileDipilih = "tanpajudul1";
        Form1->MnSimpa2->trigger();
        QCOMPARE(baca(nama("tanpajudul1.dssp")), isi);
        QCOMPARE(Form1->NamaFileBuka, std::string("tanpajudul1.dssp"));
        QCOMPARE(isiFolder(), (QStringList{"Setor.kset", "sejarah.dsj", "tanpajudul1.dssp"}));
        QVERIFY(galat.isEmpty());
    }

    // A copy that cannot be made leaves nothing behind and the file in use in use.
    void simpanSebagaiGagal_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder tidak ada") << "tidakada/salinan";
        QTest::newRow("target sebuah folder") << "folder.dssp";
    }
    void simpanSebagaiGagal() {
        QFETCH(QString, target);
        const QByteArray isi = fileAwal();
        tulis(nama("tanpajudul1.dssp"), isi);
        QVERIFY(QDir(dir->path()).mkdir("folder.dssp"));
        mulaiSiap();
        const QStringList sebelum = isiFolder();
        fileDipilih = target;
        Form1->MnSimpa2->trigger();
        QCOMPARE(galat.size(), 1);
        QCOMPARE(isiFolder(), sebelum);
        QVERIFY(QFileInfo(nama("folder.dssp")).isDir());
        QVERIFY(QDir(nama("folder.dssp")).isEmpty());
        QCOMPARE(Form1->NamaFileData, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->NamaFileBuka, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->FileSSP.fileName(), std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->windowTitle(), judul("tanpajudul1.dssp"));
        QCOMPARE(fileSejarah().size(), 0);
        simpanSSP();
        QCOMPARE(baca(nama("tanpajudul1.dssp")).size(), 3 * RecSSP);
    }

    void simpanSebagaiTanpaFileData() {
        tulis(nama("tanpajudul1.dssp"), fileAwal());
        mulaiSiap();
        QVERIFY(QFile::remove(nama("tanpajudul1.dssp")));
        fileDipilih = "salinan";
        Form1->MnSimpa2->trigger();
        QCOMPARE(pesan, QStringList{"File data tidak ada"});
        QVERIFY(!QFileInfo::exists(nama("salinan.dssp")));
        QCOMPARE(Form1->NamaFileBuka, std::string("tanpajudul1.dssp"));
    }

    // --- Recent-files window --------------------------------------------------------------

    void sejarahFileHilang() {
        tulis(nama("tanpajudul1.dssp"), fileAwal());
        tulis(nama("sejarah.dsj"), sejarah("hilang.dssp", 41700.0));
        mulaiSiap();
        Form1->mnHis->trigger();
        QVERIFY(!Form1->isEnabled());
        QCOMPARE(daftarSejarah(), QStringList{"hilang.dssp"});
        dobelKlik(Form9->StringGrid1, 0, 1);
        QCOMPARE(pesan, QStringList{"File tidak dapat dibuka"});
        QVERIFY(Form9->isVisible());
        // The file in use stays in use.
        QCOMPARE(Form1->FileSSP.fileName(), std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->NamaFileData, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->windowTitle(), judul("tanpajudul1.dssp"));
        QCOMPARE(Form1->ModelSSP->rowCount(), 2);
        Form9->close();
        QVERIFY(Form1->isEnabled());
    }

    void sejarahDobelKlikMembuka() {
        tulis(nama("tanpajudul1.dssp"), fileAwal());
        tulis(nama("lain.dssp"), entri(3, 2014, 1) + penandaTangan("Dewi"));
        tulis(nama("sejarah.dsj"),
              sejarah("tanpajudul1.dssp", 41700.0) + sejarah("lain.dssp", 41701.0));
        mulaiSiap();
        Form1->mnHis->trigger();
        QCOMPARE(daftarSejarah(), (QStringList{"lain.dssp", "tanpajudul1.dssp"}));
        dobelKlik(Form9->StringGrid1, 0, 1);
        QVERIFY(pesan.isEmpty());
        QVERIFY(!Form9->isVisible());
        QVERIFY(Form1->isEnabled());
        QCOMPARE(Form1->NamaFileData, std::string("lain.dssp"));
        QCOMPARE(Form1->FileSSP.fileName(), std::string("lain.dssp"));
        QCOMPARE(Form1->windowTitle(), judul("lain.dssp"));
        QCOMPARE(Form1->ModelSSP->rowCount(), 1);
        QCOMPARE(Form1->Label1->text(), QString("4"));
        QCOMPARE(Form1->ComboBox3->itemText(0), QString("Dewi"));
        const QByteArray h = fileSejarah();
        QCOMPARE(h.size(), 2 * RecSejarah); // renewed in place
        QCOMPARE(waktuSejarah(h, 1), waktu(sekarang));
    }

    // A, then B, then A: two records, A's time renewed in place, A listed first.
    void sejarahABA() {
        tulis(nama("A.dssp"), QByteArray());
        tulis(nama("B.dssp"), QByteArray());
        mulaiSiap();
        for (const char* f : {"A.dssp", "B.dssp", "A.dssp"}) {
            majukanJam();
            fileDipilih = f;
            Form1->mnBuka->trigger();
        }
        const QByteArray h = fileSejarah();
        QCOMPARE(h.size(), 2 * RecSejarah);
        QCOMPARE(namaSejarah(h, 0), std::string("A.dssp"));
        QCOMPARE(namaSejarah(h, 1), std::string("B.dssp"));
        QCOMPARE(waktuSejarah(h, 0), waktu(sekarang));
        Form1->mnHis->trigger();
        QCOMPARE(daftarSejarah(), (QStringList{"A.dssp", "B.dssp"}));
    }

    // Every showing trims the history file to its 15 newest entries.
    void sejarahDipangkas() {
        QByteArray h;
        for (int i = 0; i < 17; ++i)
            h += sejarah("f" + std::to_string(i) + ".dssp", 41000.0 + i);
        tulis(nama("sejarah.dsj"), h);
        buatJendela();
        Form1->show();
        QCOMPARE(daftarSejarah().size(), 17);
        QCOMPARE(daftarSejarah().first(), QString("f16.dssp"));
        QCOMPARE(fileSejarah().size(), 15 * RecSejarah);
        QCOMPARE(namaSejarah(fileSejarah(), 0), std::string("f16.dssp"));
        Form9->close();
        Form1->mnHis->trigger();
        QCOMPARE(daftarSejarah().size(), 15);
        QCOMPARE(daftarSejarah().last(), QString("f2.dssp"));
    }

    void sejarahTombol() {
        mulaiSiap();
        Form1->mnHis->trigger();
        fileDipilih = "baru";
        Form9->Button2->click(); // "Baru"
        QVERIFY(!Form9->isVisible());
        QCOMPARE(Form1->NamaFileBuka, std::string("baru.dssp"));
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form1->isEnabled()); // the taxpayer window is open
        Form2->close();
        tulis(nama("lain.dssp"), entri(1, 2014, 1));
        Form1->mnHis->trigger();
        fileDipilih = "lain.dssp";
        Form9->Button1->click(); // "Buka File"
        QVERIFY(!Form9->isVisible());
        QVERIFY(Form1->isEnabled());
        QCOMPARE(Form1->NamaFileBuka, std::string("lain.dssp"));
        QCOMPARE(Form1->ModelSSP->rowCount(), 1);
        QVERIFY(galat.isEmpty());
    }

    // --- Tax-code window ------------------------------------------------------------------

    void kodeSimpanDuaKali() {
        mulaiSiap();
        Form1->Button19->click();
        QVERIFY(Form7->isVisible());
        QVERIFY(!Form1->isEnabled());
        QCOMPARE(Form7->windowTitle(),
                 QString("Temboraya SSP 4.5 - Pengelola Surat Setoran Pajak SSP"));
        QCOMPARE(Form7->StringGrid1->rowCount(), 0);
        Form7->Edit3->setText("Pertama");
        Form7->Button1->click();
        Form7->Edit3->setText("Kedua");
        Form7->Edit4->setText("baris dua");
        Form7->Button1->click();
        QCOMPARE(pesan, (QStringList{"Data Sudah di Simpan", "Data Sudah di Simpan"}));
        const QByteArray f = baca(nama("Setor.kset"));
        QCOMPARE(f.size(), RecKode);
        QCOMPARE(f[0], char(3));
        QCOMPARE(teksDi(f, KAkun), std::string("411128"));
        QCOMPARE(teksDi(f, KSetor), std::string("420"));
        QCOMPARE(teksDi(f, KUraian1), std::string("Kedua"));
        QCOMPARE(teksDi(f, KUraian2), std::string("baris dua"));
        QCOMPARE(Form7->StringGrid1->rowCount(), 1);
        QCOMPARE(sel(Form7->StringGrid1, 0, 1), QString("1"));
        QCOMPARE(sel(Form7->StringGrid1, 0, 4), QString("Kedua"));
        Form7->close();
        QVERIFY(Form1->isEnabled());
    }

    void kodeKosongDitolak() {
        mulaiSiap();
        Form1->Button19->click();
        Form7->Edit3->clear();
        Form7->Button1->click();
        QCOMPARE(pesan, QStringList{"data tidak boleh kosong"});
        QCOMPARE(QFileInfo(nama("Setor.kset")).size(), 0);
    }

    void kodeHapusLaluSimpanMemakaiTempatKosong() {
        tulis(nama("Setor.kset"), kode("411121", "100", "Satu") + kode("411122", "200", "Dua") +
                                      kode("411123", "300", "Tiga"));
        mulaiSiap();
        Form1->Button19->click();
        QCOMPARE(Form7->StringGrid1->rowCount(), 3);
        Form7->StringGrid1->setCurrentCell(1, 2);
        Form7->MenuItem1->trigger(); // "Hapus"
        QCOMPARE(baca(nama("Setor.kset"))[RecKode], char(0));
        QCOMPARE(Form7->StringGrid1->rowCount(), 2);
        QCOMPARE(sel(Form7->StringGrid1, 1, 2), QString("411123"));
        QCOMPARE(sel(Form7->StringGrid1, 1, 1), QString("2"));
        Form7->Edit1->setText("411124");
        Form7->Edit2->setText("401");
        Form7->Edit3->setText("Baru");
        Form7->Button1->click();
        const QByteArray f = baca(nama("Setor.kset"));
        QCOMPARE(f.size(), 3 * RecKode);
        QCOMPARE(f[RecKode], char(3));
        QCOMPARE(teksDi(f, RecKode + KAkun), std::string("411124"));
        QCOMPARE(sel(Form7->StringGrid1, 1, 2), QString("411124"));
        QCOMPARE(sel(Form7->StringGrid1, 2, 2), QString("411123"));
    }

    void kodeHapusSetelahDiurutkan() {
        tulis(nama("Setor.kset"), kode("411121", "100", "Satu") + kode("411129", "200", "Dua") +
                                      kode("411125", "300", "Tiga"));
        mulaiSiap();
        Form1->Button19->click();
        QHeaderView* header = Form7->StringGrid1->horizontalHeader();
        const int x = header->sectionViewportPosition(2) + header->sectionSize(2) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        // Sorted by account code, descending: 411129, 411125, 411121.
        QCOMPARE(sel(Form7->StringGrid1, 0, 2), QString("411129"));
        QCOMPARE(sel(Form7->StringGrid1, 1, 2), QString("411125"));
        Form7->StringGrid1->setCurrentCell(1, 4);
        Form7->MenuItem1->trigger();
        const QByteArray f = baca(nama("Setor.kset"));
        QCOMPARE(f[0], char(3));
        QCOMPARE(f[RecKode], char(3));
        QCOMPARE(f[2 * RecKode], char(0)); // 411125 / 300
        QCOMPARE(Form7->StringGrid1->rowCount(), 2);
        QCOMPARE(sel(Form7->StringGrid1, 0, 2), QString("411121")); // file order again
    }

    void kodeEnterPadaDaftarKosong() {
        mulaiSiap();
        Form1->Button19->click();
        Form1->Edit7->setText("tetap");
        QTest::keyClick(Form7->StringGrid1, Qt::Key_Return);
        QVERIFY(Form7->isVisible());
        QCOMPARE(Form1->Edit7->text(), QString("tetap"));
        QVERIFY(!Form1->isEnabled());
    }

    void kodeHanyaAngka() {
        mulaiSiap();
        Form1->Button19->click();
        for (QLineEdit* e : {Form7->Edit1, Form7->Edit2}) {
            e->clear();
            e->setFocus();
            QTest::keyClicks(e, "4a1-b2");
            QCOMPARE(e->text(), QString("412"));
            QTest::keyClick(e, Qt::Key_Backspace);
            QCOMPARE(e->text(), QString("41"));
            QTest::keyClick(e, Qt::Key_Home);
            QTest::keyClick(e, Qt::Key_Delete);
            QCOMPARE(e->text(), QString("1"));
        }
    }

    void kodeDipilih_data() {
        QTest::addColumn<bool>("enter");
        QTest::newRow("dobel klik") << false;
        QTest::newRow("Enter") << true;
    }
    void kodeDipilih() {
        QFETCH(bool, enter);
        tulis(nama("Setor.kset"),
              kode("411121", "100", "Satu") + kode("411211", "999", "Dua", "baris 2", "baris 3"));
        mulaiSiap();
        Form1->Button19->click();
        if (enter) {
            Form7->StringGrid1->setCurrentCell(1, 3);
            QTest::keyClick(Form7->StringGrid1, Qt::Key_Return);
        } else {
            dobelKlik(Form7->StringGrid1, 1, 3);
        }
        QCOMPARE(Form1->ComboBox1->currentText(), QString("411211"));
        QCOMPARE(Form1->ComboBox2->currentText(), QString("999")); // not in its list
        QCOMPARE(Form1->Edit7->text(), QString("Dua"));
        QCOMPARE(Form1->Edit8->text(), QString("baris 2"));
        QCOMPARE(Form1->Edit9->text(), QString("baris 3"));
        QVERIFY(!Form7->isVisible());
        QVERIFY(Form1->isEnabled());
    }

    void kodeIsianTetapAntarTampilan() {
        mulaiSiap();
        Form1->Button19->click();
        Form7->Edit1->setText("411211");
        Form7->Edit4->setText("catatan");
        Form7->close();
        Form1->Button19->click();
        QCOMPARE(Form7->Edit1->text(), QString("411211"));
        QCOMPARE(Form7->Edit2->text(), QString("420"));
        QCOMPARE(Form7->Edit4->text(), QString("catatan"));
    }

    // --- Report window ----------------------------------------------------------------------

    void laporanPilihanDanTahunan() {
        tulis(nama("tanpajudul1.dssp"),
              entri(1, 2013, 1000000, "411128", "420") + entri(2, 2012, 1000000, "411121", "100") +
                  entri(3, 2014, 7, "411128", "420") + entri(4, 2013, 5, "411128", "402"));
        mulaiSiap();
        Form1->mnLap->trigger();
        QVERIFY(Form6->isVisible());
        QVERIFY(!Form1->isEnabled());
        QCOMPARE(Form6->windowTitle(),
                 QString("Temboraya SSP 4.5 - Pengelola Surat Setoran Pajak SSP"));
        auto items = [](QComboBox* c) {
            QStringList out;
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
            return out;
        };
        QCOMPARE(items(Form6->ComboBox1), (QStringList{"2013", "2012", "2014"}));
        QCOMPARE(items(Form6->ComboBox6), (QStringList{"2013", "2012", "2014"}));
        QCOMPARE(items(Form6->ComboBox3), (QStringList{"Semua", "411128", "411121"}));
        QCOMPARE(items(Form6->ComboBox4), (QStringList{"Semua", "420", "100", "402"}));
        for (QComboBox* c : {Form6->ComboBox1, Form6->ComboBox2, Form6->ComboBox3, Form6->ComboBox4,
                             Form6->ComboBox6})
            QCOMPARE(c->currentText(), QString());
        QCOMPARE(Form6->ComboBox5->currentText(), QString("1"));

        // Empty year fields.
        Form6->Button1->click();
        QCOMPARE(pesan, QStringList{"Data Tahun Salah, isikan sesuai daftar"});
        Form6->ComboBox1->setEditText("2012");
        Form6->ComboBox2->setEditText("2013");
        Form6->ComboBox3->setCurrentIndex(0); // "Semua"
        Form6->ComboBox4->setEditText("semua");
        Form6->Button1->click();
        QCOMPARE(Form6->Edit1->text(), QString("2.000.005"));
        QCOMPARE(Form6->StringGrid1->rowCount(), 3);
        QCOMPARE(sel(Form6->StringGrid1, 0, 1), QString("1"));
        QCOMPARE(sel(Form6->StringGrid1, 1, 1), QString("2"));
        QCOMPARE(sel(Form6->StringGrid1, 2, 1), QString("4"));
        QCOMPARE(sel(Form6->StringGrid1, 0, 4), QString("1.000.000"));
        QCOMPARE(sel(Form6->StringGrid1, 0, 2), QString("2013"));

        // Only deposit type 420: the two entries of 1000000 in 2012..2013 minus the 402 one.
        Form6->ComboBox4->setEditText("420");
        Form6->Button1->click();
        QCOMPARE(Form6->Edit1->text(), QString("1.000.000"));
        QCOMPARE(Form6->StringGrid1->rowCount(), 1);

        // First year after the last: message, nothing recomputed.
        Form6->ComboBox1->setEditText("2014");
        Form6->ComboBox2->setEditText("2013");
        Form6->Button1->click();
        QCOMPARE(pesan.last(), QString("Tahun awal lebih besar dari tahun akhir"));
        QCOMPARE(Form6->Edit1->text(), QString("1.000.000"));
        QCOMPARE(Form6->StringGrid1->rowCount(), 1);

        Form6->close();
        QVERIFY(Form1->isEnabled());
    }

    void laporanTotalDuaTahun() {
        tulis(nama("tanpajudul1.dssp"),
              entri(1, 2012, 1000000) + entri(2, 2013, 1000000) + entri(3, 2011, 5));
        mulaiSiap();
        Form1->mnLap->trigger();
        Form6->ComboBox1->setEditText("2012");
        Form6->ComboBox2->setEditText("2013");
        Form6->ComboBox3->setEditText("SeMuA");
        Form6->ComboBox4->setCurrentIndex(0);
        Form6->Button1->click();
        QCOMPARE(Form6->Edit1->text(), QString("2.000.000"));
        QCOMPARE(Form6->StringGrid1->rowCount(), 2);
        QCOMPARE(sel(Form6->StringGrid1, 0, 2), QString("2012"));
        QCOMPARE(sel(Form6->StringGrid1, 1, 2), QString("2013"));
        QVERIFY(pesan.isEmpty());
    }

    void laporanBulanan() {
        // Entry 1 marks January and February; entry 2 only February; entry 3 is of 2013.
        tulis(nama("tanpajudul1.dssp"), entri(1, 2014, 300, "411128", "420", 0b11) +
                                            entri(2, 2014, 20, "411128", "420", 0b10) +
                                            entri(3, 2013, 1, "411128", "420", 0b11));
        mulaiSiap();
        Form1->mnLap->trigger();
        Form6->Button2->click(); // no year chosen
        QCOMPARE(pesan, QStringList{"Data Tahun atau bulan Salah, isikan sesuai daftar"});
        QCOMPARE(Form6->Edit1->text(), QString());
        Form6->ComboBox6->setCurrentIndex(0); // 2014
        Form6->ComboBox3->setEditText("semua");
        Form6->ComboBox4->setEditText("Semua");
        Form6->ComboBox5->setCurrentIndex(0); // January
        Form6->Button2->click();
        QCOMPARE(Form6->Edit1->text(), QString("300"));
        QCOMPARE(Form6->StringGrid1->rowCount(), 1);
        Form6->ComboBox5->setCurrentIndex(1); // February
        Form6->Button2->click();
        QCOMPARE(Form6->Edit1->text(), QString("320"));
        QCOMPARE(Form6->StringGrid1->rowCount(), 2);
    }

    void laporanEksporCsv() {
        tulis(nama("tanpajudul1.dssp"),
              entri(1, 2012, 1000000, "411128", "420") + entri(2, 2013, 2500.5, "411121", "100"));
        mulaiSiap();
        Form1->mnLap->trigger();
        fileDipilih = "laporan";
        Form6->Button3->click(); // no report yet
        QCOMPARE(pesan.size(), 1);
        QVERIFY(!QFileInfo::exists(nama("laporan.csv")));
        Form6->ComboBox1->setEditText("2012");
        Form6->ComboBox2->setEditText("2013");
        Form6->ComboBox3->setEditText("Semua");
        Form6->ComboBox4->setEditText("Semua");
        Form6->Button1->click();
        Form6->Button3->click();
        QVERIFY(galat.isEmpty());
        QCOMPARE(baca(nama("laporan.csv")),
                 QByteArray("No,Tahun,Tanggal,Nilai,Kode Akun Pajak,Kode Jenis Setoran,Uraian,"
                            "Uraian2,Uraian3,TTD\r\n"
                            "1,2012,1 Maret 2012,1000000,411128,420,Uraian 1,,,Ani\r\n"
                            "2,2013,1 Maret 2013,2500.5,411121,100,Uraian 2,,,Ani\r\n"));
        // A write that fails goes to the error report.
        fileDipilih = "tidakada/laporan.csv";
        Form6->Button3->click();
        QCOMPARE(galat.size(), 1);
    }

    // --- Information window ---------------------------------------------------------------

    void informasiDuaKali() {
        mulaiSiap();
        Form1->MenuItem1->trigger();
        QVERIFY(Form3->isVisible());
        QVERIFY(Form1->isEnabled());
        QCOMPARE(Form3->windowTitle(), QString("Donasi"));
        const QString memo1 = Form3->Memo1->toPlainText();
        QVERIFY(!memo1.isEmpty());
        Form3->close();
        Form1->MenuItem1->trigger();
        QCOMPARE(Form3->Memo1->toPlainText(), memo1);
        Form1->MenuItem1->trigger(); // again while open: only brought forward
        QCOMPARE(Form3->Memo1->toPlainText(), memo1);
        QVERIFY(Form1->isEnabled());
        QVERIFY(Form1->Button3->isEnabled());
    }

    void informasiPetunjuk() {
        mulaiSiap();
        Form1->MenuItem1->trigger();
        const QStringList diharap{
            "Petunjuk Pemakaian",
            "1. File--> Baru, buat file baru.",
            "2. Isi Form data Wajib Pajak, setelah selesai klik tombol simpan. Tambahkan ",
            "daftar Tanda Tangan kemudian klik Tambah.",
            "3. Tutup form  data Wajib Pajak.",
            "4. Isi data yang ada pada Form Utama.",
            "5. setelah data yang diisi sudah mencukupi, anda dapat menyimpan maupun ",
            "mencetak dari menu yang telah disediakan.",
            "Untuk mencetak ulang data yang ada, klik mouse kiri maka data yang ada ",
            "ditabel, maka data tersebut akan diisikan ke bagian yang bersesuaian.",
            "Cetaklah SSP anda dari menu  'Cetak_SSP'.",
            "6. Untuk menambah transaksi klik No/SSP Baru.",
            "7. Untuk menghapus data transaksi, klik mouse bagian kiri pada data transaksi ",
            "yang ada pada tabel atas, kemudian klik mouse bagian kanan sampai ada ",
            "pilihan \"Hapus Data Terpilh\". Klik mause bagian kiri, maka data akan terhapus. ",
            "Melalui keyboard, dapat anda lakukan dengan menekan tombol \"Esc\"",
            "Begitu juga untuk menghapus daftar tanda tangan.",
            "8. Untuk memperpanjang daftar data SSP, Klik pada 'Data_SSP' pilih ",
            "'Tampilkan Satu Layar'. Untuk mengembalikan pilih 'Tampilan Semula'.",
            "9. Cara lain dengan klik kanan mouse pada tabel dan pilih menu yang ",
            "bersesuaian.",
            "10. Untuk menambah Kode Akun Pajak, isilah form yang disediakan dan isilah ",
            "form tersebut ( yang uraian minimal diisi baris pertama) kemudian simpan.",
            "11. Untuk menghapus Kode Akun Pajak, klik kiri bagian yang akan dihapus, ",
            "kemudian klik kanan mouse dan pilih hapus.",
            "12. Laporan pajak didapat dengan mengisi form yang tersedia dan sesuaiakan ",
            "dengan kriteria anda, setelah lengkap, klik \"Total Pembayaran\"."};
        QCOMPARE(diharap.size(), 27);
        QCOMPARE(Form3->Memo2->toPlainText().split('\n'), diharap);
        QVERIFY(Form3->Memo2->isReadOnly());
        QVERIFY(Form3->Memo1->isReadOnly());
    }

    void informasiTautan() {
        mulaiSiap();
        Form1->MenuItem1->trigger();
        QCOMPARE(Form3->Label29->text(), QString("temboraya-ssp.id"));
        QCOMPARE(Form1->Label29->text(), QString("temboraya-ssp.id"));
        QCOMPARE(Form3->Label29->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(Form3->Label29, Qt::LeftButton);
        QTest::mouseClick(Form1->Label29, Qt::LeftButton);
        QCOMPARE(tautan,
                 (QList<QUrl>{QUrl("http://temboraya-ssp.id"), QUrl("http://temboraya-ssp.id")}));
        QVERIFY(pesan.isEmpty()); // no browser: nothing said
        QVERIFY(galat.isEmpty());
    }
};

QTEST_MAIN(TestFiles)
#include "test_files.moc"
