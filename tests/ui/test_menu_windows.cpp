// The File menu and the recent-files window, the tax-code window, the report window and the
// information window, driven through their real controls on the offscreen platform. Every
// case starts the program in a fresh working directory; dialogs, messages, answers, the clock
// and the browser go through the seams.
#include "FileBytes.h"
#include "Stage.h"

#include "data/Report.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QCheckBox>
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

class TestMenuWindows : public QObject, public Stage {
    Q_OBJECT

    // The data file "tanpajudul1.dssp" with two entries, as the program starts on it.
    QByteArray defaultFile() const { return entryBytes(1, 2014, 1000) + entryBytes(2, 2014, 2000); }
    QByteArray historyFile() const { return readBack(name("sejarah.dsj")); }
    void advanceClock() { now = now.addSecs(60); }
    double time(const QDateTime& t) const {
        // Days since 30 December 1899, the fraction the time of day.
        return QDate(1899, 12, 30).daysTo(t.date()) + t.time().msecsSinceStartOfDay() / 86400000.0;
    }
    QString title(const QString& file) const { return "Temboraya SSP v4 (" + file + ")"; }
    // The names the recent-files list shows, top to bottom.
    QStringList historyList() const {
        QStringList out;
        for (int r = 0; r < Form9->StringGrid1->rowCount(); ++r)
            out << Form9->StringGrid1->item(r, 1)->text();
        return out;
    }
    // A double click as the window system delivers it: press, release, double click, release.
    void doubleClick(QTableWidget* g, int row, int col) {
        g->setCurrentCell(row, col);
        const QRect r = g->visualItemRect(g->item(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    QString cell(QTableWidget* g, int row, int col) const {
        const QTableWidgetItem* it = g->item(row, col);
        return it ? it->text() : QString();
    }
    // Everything in the working directory, to see that nothing half-written was left behind.
    QStringList folderContents() const {
        return QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Saves an entry through the entry form of the main window.
    void saveEntry() {
        Form2->Edit1->setText("012345678901234");
        Form1->ComboBox3->setEditText("Budi Santoso");
        Form1->Button3->click(); // "No/SSP Baru"
        Form1->Button1->click(); // "Simpan  SSP"
    }

private slots:
    void init() { setUpStage(); }
    void cleanup() { tearDownStage(); }

    // --- "Buka File" --------------------------------------------------------------------

    void openFileUpperCaseExtension() {
        write(name("tanpajudul1.dssp"), defaultFile());
        write(name("Pajak2014.DSSP"), taxpayerName("098765432109876") + entryBytes(4, 2013, 5) +
                                          signerBytes("Citra") + entryBytes(7, 2013, 6));
        startReady();
        chosenFile = "Pajak2014.DSSP";
        Form1->mnBuka->trigger();
        QVERIFY(filterText.last().contains("*.dssp"));
        QCOMPARE(Form1->NamaFileData, std::string("Pajak2014.DSSP"));
        QCOMPARE(Form1->NamaFileBuka, std::string("Pajak2014.DSSP"));
        QCOMPARE(Form1->FileSSP.fileName(), std::string("Pajak2014.DSSP"));
        QCOMPARE(Form1->windowTitle(), title("Pajak2014.DSSP"));
        QCOMPARE(Form1->SspModel->rowCount(), 2);
        QCOMPARE(Form1->Label1->text(), QString("8")); // the next free number
        QCOMPARE(Form2->Edit1->text(), QString("098765432109876"));
        QCOMPARE(Form1->ComboBox3->count(), 1);
        QCOMPARE(Form1->ComboBox3->itemText(0), QString("Citra"));
        const QByteArray h = historyFile();
        QCOMPARE(h.size(), HistoryRecord);
        QCOMPARE(h[0], char(3));
        QCOMPARE(historyName(h, 0), std::string("Pajak2014.DSSP"));
        QCOMPARE(historyTime(h, 0), time(now));
        QVERIFY(message.isEmpty());
        QVERIFY(errors.isEmpty());
    }

    void openFileRefused_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expectedMessage");
        QTest::newRow("ekstensi lain") << "pajak.txt"
                                       << "File tidak bisa dibuka";
        QTest::newRow("file yang dipakai") << "tanpajudul1.dssp"
                                           << "";
        QTest::newRow("batal") << ""
                               << "";
    }
    void openFileRefused() {
        QFETCH(QString, file);
        QFETCH(QString, expectedMessage);
        write(name("tanpajudul1.dssp"), defaultFile());
        write(name("pajak.txt"), entryBytes(9, 2014, 1));
        startReady();
        // An entry written behind the program's back shows whether the table was rebuilt.
        write(name("tanpajudul1.dssp"), defaultFile() + entryBytes(3, 2014, 3));
        chosenFile = file;
        Form1->mnBuka->trigger();
        QCOMPARE(message, expectedMessage.isEmpty() ? QStringList() : QStringList{expectedMessage});
        QCOMPARE(Form1->NamaFileData, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->NamaFileBuka, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->windowTitle(), title("tanpajudul1.dssp"));
        QCOMPARE(Form1->SspModel->rowCount(), 2); // not rebuilt
        QCOMPARE(historyFile().size(), 0);        // not recorded
        QVERIFY(errors.isEmpty());
    }

    // A file that cannot be opened leaves the file in use open and everything shown as it was.
    void failedOpenKeepsOldFile() {
        write(name("tanpajudul1.dssp"), defaultFile() + taxpayerName("111111111111111"));
        QVERIFY(QDir(dir->path()).mkdir("rusak.dssp")); // a folder, not a data file
        startReady();
        chosenFile = "rusak.dssp";
        Form1->mnBuka->trigger();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(Form1->NamaFileData, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->NamaFileBuka, std::string("tanpajudul1.dssp"));
        QVERIFY(Form1->FileSSP.isOpen());
        QCOMPARE(Form1->FileSSP.fileName(), std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->windowTitle(), title("tanpajudul1.dssp"));
        QCOMPARE(Form1->SspModel->rowCount(), 2);
        QCOMPARE(Form2->Edit1->text(), QString("111111111111111"));
        QCOMPARE(historyFile().size(), 0);
        // The file in use still takes saves.
        saveEntry();
        QCOMPARE(readBack(name("tanpajudul1.dssp")).size(), 4 * RecSSP);
    }

    // --- "Baru" ---------------------------------------------------------------------------

    void newCreatesEmptyFile() {
        write(name("tanpajudul1.dssp"), defaultFile());
        write(name("sejarah.dsj"), history("lama.dssp", 41000.5));
        startReady();
        Form1->Label1->setText("9");
        chosenFile = "pajak";
        Form1->mnsimpan1->trigger();
        QVERIFY(QFileInfo::exists(name("pajak.dssp")));
        QCOMPARE(QFileInfo(name("pajak.dssp")).size(), 0);
        QVERIFY(!QFileInfo::exists(name("pajak")));
        QCOMPARE(Form1->NamaFileData, std::string("pajak.dssp"));
        QCOMPARE(Form1->NamaFileBuka, std::string("pajak.dssp"));
        QCOMPARE(Form1->FileSSP.fileName(), std::string("pajak.dssp"));
        QCOMPARE(Form1->SspModel->rowCount(), 0);
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form1->isEnabled());
        QCOMPARE(Form1->Label1->text(), QString("1"));
        QCOMPARE(Form1->windowTitle(), title("pajak.dssp"));
        const QByteArray h = historyFile();
        QCOMPARE(h.size(), 2 * HistoryRecord);
        QCOMPARE(historyName(h, 1), std::string("pajak.dssp"));
        QCOMPARE(historyTime(h, 1), time(now));
        Form2->close();
        Form1->mnHis->trigger();
        QCOMPARE(historyList(), (QStringList{"pajak.dssp", "lama.dssp"}));
        QVERIFY(message.isEmpty());
        QVERIFY(errors.isEmpty());
    }

    void newOnExistingFile_data() {
        QTest::addColumn<QString>("reply");
        QTest::newRow("Ya") << "Ya";
        QTest::newRow("Tidak") << "Tidak";
    }
    void newOnExistingFile() {
        QFETCH(QString, reply);
        const QByteArray oldContents = taxpayerName("222222222222222") + entryBytes(5, 2014, 50);
        write(name("tanpajudul1.dssp"), defaultFile() + taxpayerName("111111111111111"));
        write(name("lama.dssp"), oldContents);
        startReady();
        answer = reply;
        chosenFile = "lama"; // the extension is added, then the file is found
        Form1->mnsimpan1->trigger();
        QCOMPARE(question, QStringList{"File akan ditimpa?"});
        if (reply == "Ya") {
            QCOMPARE(QFileInfo(name("lama.dssp")).size(), 0);
            QCOMPARE(Form1->NamaFileBuka, std::string("lama.dssp"));
            QCOMPARE(Form1->windowTitle(), title("lama.dssp"));
            QCOMPARE(Form1->SspModel->rowCount(), 0);
            QVERIFY(Form2->isVisible());
            QCOMPARE(Form2->Edit1->text(), QString());
            QCOMPARE(Form1->Label1->text(), QString("1"));
            QCOMPARE(historyName(historyFile(), 0), std::string("lama.dssp"));
        } else {
            QCOMPARE(readBack(name("lama.dssp")), oldContents);
            QCOMPARE(Form1->NamaFileData, std::string("tanpajudul1.dssp"));
            QCOMPARE(Form1->NamaFileBuka, std::string("tanpajudul1.dssp"));
            QCOMPARE(Form1->FileSSP.fileName(), std::string("tanpajudul1.dssp"));
            QCOMPARE(Form1->windowTitle(), title("tanpajudul1.dssp"));
            QCOMPARE(Form1->SspModel->rowCount(), 2);
            QVERIFY(!Form2->isVisible());
            QCOMPARE(historyFile().size(), 0);
        }
        QVERIFY(errors.isEmpty());
    }

    // A new file that cannot be created leaves the file in use in use.
    void newFails() {
        write(name("tanpajudul1.dssp"), defaultFile());
        startReady();
        chosenFile = "tidakada/pajak";
        Form1->mnsimpan1->trigger();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(Form1->NamaFileData, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->FileSSP.fileName(), std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->SspModel->rowCount(), 2);
        QVERIFY(!Form2->isVisible());
        QCOMPARE(historyFile().size(), 0);
    }

    // Without a data file (the default file could not be opened at start-up) the commands that
    // need one say so instead of failing.
    void withoutDataFile() {
        write(name("tanpajudul1.dssp"), defaultFile());
        startReady();
        Form1->FileSSP.close();
        Form1->NamaFileBuka.clear();
        Form1->mnLap->trigger();
        QCOMPARE(message,
                 QStringList{"Data File tidak ada, silahkan membuat file terlebih dahulu."});
        QVERIFY(!Form6->isVisible());
        QVERIFY(Form1->isEnabled());
        // Opening a file works again.
        write(name("lain.dssp"), entryBytes(1, 2014, 1));
        chosenFile = "lain.dssp";
        Form1->mnBuka->trigger();
        QVERIFY(Form1->FileSSP.isOpen());
        QCOMPARE(Form1->SspModel->rowCount(), 1);
        QVERIFY(errors.isEmpty());
    }

    // --- "Simpan Sebagai" ---------------------------------------------------------------

    void saveAsCopy() {
        const QByteArray contents = defaultFile() + taxpayerName("012345678901234");
        write(name("tanpajudul1.dssp"), contents);
        startReady();
        chosenFile = "salinan";
        Form1->MnSimpa2->trigger();
        QCOMPARE(readBack(name("salinan.dssp")), contents);
        QCOMPARE(Form1->NamaFileData, std::string("salinan.dssp"));
        QCOMPARE(Form1->NamaFileBuka, std::string("salinan.dssp"));
        QCOMPARE(Form1->windowTitle(), title("salinan.dssp"));
        QCOMPARE(Form1->SspModel->rowCount(), 2);
        QCOMPARE(historyName(historyFile(), 0), std::string("salinan.dssp"));
        QCOMPARE(folderContents(),
                 (QStringList{"Setor.kset", "salinan.dssp", "sejarah.dsj", "tanpajudul1.dssp"}));
        // Later saves go into the copy only.
        saveEntry();
        QVERIFY(message.contains("Data Sudah di Simpan"));
        QCOMPARE(readBack(name("tanpajudul1.dssp")), contents);
        const QByteArray copyName = readBack(name("salinan.dssp"));
        QCOMPARE(copyName.size(), 4 * RecSSP);
        QCOMPARE(copyName.left(3 * RecSSP), contents);
        QCOMPARE(copyName[3 * RecSSP], char(3));
        QCOMPARE(digitsAt<std::uint16_t>(copyName, 3 * RecSSP + 2), std::uint16_t(3));
        QVERIFY(errors.isEmpty());
    }

    void saveAsSameName() {
        const QByteArray contents = defaultFile();
        write(name("tanpajudul1.dssp"), contents);
        startReady();
        chosenFile = "tanpajudul1";
        Form1->MnSimpa2->trigger();
        QCOMPARE(readBack(name("tanpajudul1.dssp")), contents);
        QCOMPARE(Form1->NamaFileBuka, std::string("tanpajudul1.dssp"));
        QCOMPARE(folderContents(), (QStringList{"Setor.kset", "sejarah.dsj", "tanpajudul1.dssp"}));
        QVERIFY(errors.isEmpty());
    }

    // A copy that cannot be made leaves nothing behind and the file in use in use.
    void saveAsFails_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder tidak ada") << "tidakada/salinan";
        QTest::newRow("target sebuah folder") << "folder.dssp";
    }
    void saveAsFails() {
        QFETCH(QString, target);
        const QByteArray contents = defaultFile();
        write(name("tanpajudul1.dssp"), contents);
        QVERIFY(QDir(dir->path()).mkdir("folder.dssp"));
        startReady();
        const QStringList before = folderContents();
        chosenFile = target;
        Form1->MnSimpa2->trigger();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(folderContents(), before);
        QVERIFY(QFileInfo(name("folder.dssp")).isDir());
        QVERIFY(QDir(name("folder.dssp")).isEmpty());
        QCOMPARE(Form1->NamaFileData, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->NamaFileBuka, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->FileSSP.fileName(), std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->windowTitle(), title("tanpajudul1.dssp"));
        QCOMPARE(historyFile().size(), 0);
        saveEntry();
        QCOMPARE(readBack(name("tanpajudul1.dssp")).size(), 3 * RecSSP);
    }

    void saveAsWithoutDataFile() {
        write(name("tanpajudul1.dssp"), defaultFile());
        startReady();
        QVERIFY(QFile::remove(name("tanpajudul1.dssp")));
        chosenFile = "salinan";
        Form1->MnSimpa2->trigger();
        QCOMPARE(message, QStringList{"File data tidak ada"});
        QVERIFY(!QFileInfo::exists(name("salinan.dssp")));
        QCOMPARE(Form1->NamaFileBuka, std::string("tanpajudul1.dssp"));
    }

    // --- Recent-files window --------------------------------------------------------------

    void historyFileMissing() {
        write(name("tanpajudul1.dssp"), defaultFile());
        write(name("sejarah.dsj"), history("hilang.dssp", 41700.0));
        startReady();
        Form1->mnHis->trigger();
        QVERIFY(!Form1->isEnabled());
        QCOMPARE(historyList(), QStringList{"hilang.dssp"});
        doubleClick(Form9->StringGrid1, 0, 1);
        QCOMPARE(message, QStringList{"File tidak dapat dibuka"});
        QVERIFY(Form9->isVisible());
        // The file in use stays in use.
        QCOMPARE(Form1->FileSSP.fileName(), std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->NamaFileData, std::string("tanpajudul1.dssp"));
        QCOMPARE(Form1->windowTitle(), title("tanpajudul1.dssp"));
        QCOMPARE(Form1->SspModel->rowCount(), 2);
        Form9->close();
        QVERIFY(Form1->isEnabled());
    }

    void historyDoubleClickOpens() {
        write(name("tanpajudul1.dssp"), defaultFile());
        write(name("lain.dssp"), entryBytes(3, 2014, 1) + signerBytes("Dewi"));
        write(name("sejarah.dsj"),
              history("tanpajudul1.dssp", 41700.0) + history("lain.dssp", 41701.0));
        startReady();
        Form1->mnHis->trigger();
        QCOMPARE(historyList(), (QStringList{"lain.dssp", "tanpajudul1.dssp"}));
        doubleClick(Form9->StringGrid1, 0, 1);
        QVERIFY(message.isEmpty());
        QVERIFY(!Form9->isVisible());
        QVERIFY(Form1->isEnabled());
        QCOMPARE(Form1->NamaFileData, std::string("lain.dssp"));
        QCOMPARE(Form1->FileSSP.fileName(), std::string("lain.dssp"));
        QCOMPARE(Form1->windowTitle(), title("lain.dssp"));
        QCOMPARE(Form1->SspModel->rowCount(), 1);
        QCOMPARE(Form1->Label1->text(), QString("4"));
        QCOMPARE(Form1->ComboBox3->itemText(0), QString("Dewi"));
        const QByteArray h = historyFile();
        QCOMPARE(h.size(), 2 * HistoryRecord); // renewed in place
        QCOMPARE(historyTime(h, 1), time(now));
    }

    // A, then B, then A: two records, A's time renewed in place, A listed first.
    void historyABA() {
        write(name("A.dssp"), QByteArray());
        write(name("B.dssp"), QByteArray());
        startReady();
        for (const char* f : {"A.dssp", "B.dssp", "A.dssp"}) {
            advanceClock();
            chosenFile = f;
            Form1->mnBuka->trigger();
        }
        const QByteArray h = historyFile();
        QCOMPARE(h.size(), 2 * HistoryRecord);
        QCOMPARE(historyName(h, 0), std::string("A.dssp"));
        QCOMPARE(historyName(h, 1), std::string("B.dssp"));
        QCOMPARE(historyTime(h, 0), time(now));
        Form1->mnHis->trigger();
        QCOMPARE(historyList(), (QStringList{"A.dssp", "B.dssp"}));
    }

    // Every showing trims the history file to its 15 newest entries.
    void historyTrimmed() {
        QByteArray h;
        for (int i = 0; i < 17; ++i)
            h += history("f" + std::to_string(i) + ".dssp", 41000.0 + i);
        write(name("sejarah.dsj"), h);
        createWindows();
        Form1->show();
        QCOMPARE(historyList().size(), 17);
        QCOMPARE(historyList().first(), QString("f16.dssp"));
        QCOMPARE(historyFile().size(), 15 * HistoryRecord);
        QCOMPARE(historyName(historyFile(), 0), std::string("f16.dssp"));
        Form9->close();
        Form1->mnHis->trigger();
        QCOMPARE(historyList().size(), 15);
        QCOMPARE(historyList().last(), QString("f2.dssp"));
    }

    void historyButtons() {
        startReady();
        Form1->mnHis->trigger();
        chosenFile = "baru";
        Form9->Button2->click(); // "Baru"
        QVERIFY(!Form9->isVisible());
        QCOMPARE(Form1->NamaFileBuka, std::string("baru.dssp"));
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form1->isEnabled()); // the taxpayer window is open
        Form2->close();
        write(name("lain.dssp"), entryBytes(1, 2014, 1));
        Form1->mnHis->trigger();
        chosenFile = "lain.dssp";
        Form9->Button1->click(); // "Buka File"
        QVERIFY(!Form9->isVisible());
        QVERIFY(Form1->isEnabled());
        QCOMPARE(Form1->NamaFileBuka, std::string("lain.dssp"));
        QCOMPARE(Form1->SspModel->rowCount(), 1);
        QVERIFY(errors.isEmpty());
    }

    // --- Tax-code window ------------------------------------------------------------------

    void codeStoredTwice() {
        startReady();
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
        QCOMPARE(message, (QStringList{"Data Sudah di Simpan", "Data Sudah di Simpan"}));
        const QByteArray f = readBack(name("Setor.kset"));
        QCOMPARE(f.size(), CodeRecord);
        QCOMPARE(f[0], char(3));
        QCOMPARE(textAt(f, KsetAkun), std::string("411128"));
        QCOMPARE(textAt(f, KsetSetor), std::string("420"));
        QCOMPARE(textAt(f, KsetUraian1), std::string("Kedua"));
        QCOMPARE(textAt(f, KsetUraian2), std::string("baris dua"));
        QCOMPARE(Form7->StringGrid1->rowCount(), 1);
        QCOMPARE(cell(Form7->StringGrid1, 0, 1), QString("1"));
        QCOMPARE(cell(Form7->StringGrid1, 0, 4), QString("Kedua"));
        Form7->close();
        QVERIFY(Form1->isEnabled());
    }

    void emptyCodeRefused() {
        startReady();
        Form1->Button19->click();
        Form7->Edit3->clear();
        Form7->Button1->click();
        QCOMPARE(message, QStringList{"data tidak boleh kosong"});
        QCOMPARE(QFileInfo(name("Setor.kset")).size(), 0);
    }

    void codeDeleteThenStoreReusesFreeSlot() {
        write(name("Setor.kset"), code("411121", "100", "Satu") + code("411122", "200", "Dua") +
                                      code("411123", "300", "Tiga"));
        startReady();
        Form1->Button19->click();
        QCOMPARE(Form7->StringGrid1->rowCount(), 3);
        Form7->StringGrid1->setCurrentCell(1, 2);
        Form7->MenuItem1->trigger(); // "Hapus"
        QCOMPARE(readBack(name("Setor.kset"))[CodeRecord], char(0));
        QCOMPARE(Form7->StringGrid1->rowCount(), 2);
        QCOMPARE(cell(Form7->StringGrid1, 1, 2), QString("411123"));
        QCOMPARE(cell(Form7->StringGrid1, 1, 1), QString("2"));
        Form7->Edit1->setText("411124");
        Form7->Edit2->setText("401");
        Form7->Edit3->setText("Baru");
        Form7->Button1->click();
        const QByteArray f = readBack(name("Setor.kset"));
        QCOMPARE(f.size(), 3 * CodeRecord);
        QCOMPARE(f[CodeRecord], char(3));
        QCOMPARE(textAt(f, CodeRecord + KsetAkun), std::string("411124"));
        QCOMPARE(cell(Form7->StringGrid1, 1, 2), QString("411124"));
        QCOMPARE(cell(Form7->StringGrid1, 2, 2), QString("411123"));
    }

    void codeDeleteAfterSorting() {
        write(name("Setor.kset"), code("411121", "100", "Satu") + code("411129", "200", "Dua") +
                                      code("411125", "300", "Tiga"));
        startReady();
        Form1->Button19->click();
        QHeaderView* header = Form7->StringGrid1->horizontalHeader();
        const int x = header->sectionViewportPosition(2) + header->sectionSize(2) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        // Sorted by account code, descending: 411129, 411125, 411121.
        QCOMPARE(cell(Form7->StringGrid1, 0, 2), QString("411129"));
        QCOMPARE(cell(Form7->StringGrid1, 1, 2), QString("411125"));
        Form7->StringGrid1->setCurrentCell(1, 4);
        Form7->MenuItem1->trigger();
        const QByteArray f = readBack(name("Setor.kset"));
        QCOMPARE(f[0], char(3));
        QCOMPARE(f[CodeRecord], char(3));
        QCOMPARE(f[2 * CodeRecord], char(0)); // 411125 / 300
        QCOMPARE(Form7->StringGrid1->rowCount(), 2);
        QCOMPARE(cell(Form7->StringGrid1, 0, 2), QString("411121")); // file order again
    }

    void codeEnterOnEmptyList() {
        startReady();
        Form1->Button19->click();
        Form1->Edit7->setText("tetap");
        QTest::keyClick(Form7->StringGrid1, Qt::Key_Return);
        QVERIFY(Form7->isVisible());
        QCOMPARE(Form1->Edit7->text(), QString("tetap"));
        QVERIFY(!Form1->isEnabled());
    }

    void codeDigitsOnly() {
        startReady();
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

    void codeChosen_data() {
        QTest::addColumn<bool>("enter");
        QTest::newRow("dobel klik") << false;
        QTest::newRow("Enter") << true;
    }
    void codeChosen() {
        QFETCH(bool, enter);
        write(name("Setor.kset"),
              code("411121", "100", "Satu") + code("411211", "999", "Dua", "baris 2", "baris 3"));
        startReady();
        Form1->Button19->click();
        if (enter) {
            Form7->StringGrid1->setCurrentCell(1, 3);
            QTest::keyClick(Form7->StringGrid1, Qt::Key_Return);
        } else {
            doubleClick(Form7->StringGrid1, 1, 3);
        }
        QCOMPARE(Form1->ComboBox1->currentText(), QString("411211"));
        QCOMPARE(Form1->ComboBox2->currentText(), QString("999")); // not in its list
        QCOMPARE(Form1->Edit7->text(), QString("Dua"));
        QCOMPARE(Form1->Edit8->text(), QString("baris 2"));
        QCOMPARE(Form1->Edit9->text(), QString("baris 3"));
        QVERIFY(!Form7->isVisible());
        QVERIFY(Form1->isEnabled());
    }

    void codeFieldsKeptBetweenShows() {
        startReady();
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

    void reportChoicesAndYearly() {
        write(name("tanpajudul1.dssp"), entryBytes(1, 2013, 1000000, "411128", "420") +
                                            entryBytes(2, 2012, 1000000, "411121", "100") +
                                            entryBytes(3, 2014, 7, "411128", "420") +
                                            entryBytes(4, 2013, 5, "411128", "402"));
        startReady();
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
        QCOMPARE(message, QStringList{"Data Tahun Salah, isikan sesuai daftar"});
        Form6->ComboBox1->setEditText("2012");
        Form6->ComboBox2->setEditText("2013");
        Form6->ComboBox3->setCurrentIndex(0); // "Semua"
        Form6->ComboBox4->setEditText("semua");
        Form6->Button1->click();
        QCOMPARE(Form6->Edit1->text(), QString("2.000.005"));
        QCOMPARE(Form6->StringGrid1->rowCount(), 3);
        QCOMPARE(cell(Form6->StringGrid1, 0, 1), QString("1"));
        QCOMPARE(cell(Form6->StringGrid1, 1, 1), QString("2"));
        QCOMPARE(cell(Form6->StringGrid1, 2, 1), QString("4"));
        QCOMPARE(cell(Form6->StringGrid1, 0, 4), QString("1.000.000"));
        QCOMPARE(cell(Form6->StringGrid1, 0, 2), QString("2013"));

        // Only deposit type 420: the two entries of 1000000 in 2012..2013 minus the 402 one.
        Form6->ComboBox4->setEditText("420");
        Form6->Button1->click();
        QCOMPARE(Form6->Edit1->text(), QString("1.000.000"));
        QCOMPARE(Form6->StringGrid1->rowCount(), 1);

        // First year after the last: message, nothing recomputed.
        Form6->ComboBox1->setEditText("2014");
        Form6->ComboBox2->setEditText("2013");
        Form6->Button1->click();
        QCOMPARE(message.last(), QString("Tahun awal lebih besar dari tahun akhir"));
        QCOMPARE(Form6->Edit1->text(), QString("1.000.000"));
        QCOMPARE(Form6->StringGrid1->rowCount(), 1);

        Form6->close();
        QVERIFY(Form1->isEnabled());
    }

    void reportTotalTwoYears() {
        write(name("tanpajudul1.dssp"),
              entryBytes(1, 2012, 1000000) + entryBytes(2, 2013, 1000000) + entryBytes(3, 2011, 5));
        startReady();
        Form1->mnLap->trigger();
        Form6->ComboBox1->setEditText("2012");
        Form6->ComboBox2->setEditText("2013");
        Form6->ComboBox3->setEditText("SeMuA");
        Form6->ComboBox4->setCurrentIndex(0);
        Form6->Button1->click();
        QCOMPARE(Form6->Edit1->text(), QString("2.000.000"));
        QCOMPARE(Form6->StringGrid1->rowCount(), 2);
        QCOMPARE(cell(Form6->StringGrid1, 0, 2), QString("2012"));
        QCOMPARE(cell(Form6->StringGrid1, 1, 2), QString("2013"));
        QVERIFY(message.isEmpty());
    }

    void reportMonthly() {
        // Entry 1 marks January and February; entry 2 only February; entry 3 is of 2013.
        write(name("tanpajudul1.dssp"), entryBytes(1, 2014, 300, "411128", "420", 0b11) +
                                            entryBytes(2, 2014, 20, "411128", "420", 0b10) +
                                            entryBytes(3, 2013, 1, "411128", "420", 0b11));
        startReady();
        Form1->mnLap->trigger();
        Form6->Button2->click(); // no year chosen
        QCOMPARE(message, QStringList{"Data Tahun atau bulan Salah, isikan sesuai daftar"});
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

    void reportExportCsv() {
        write(name("tanpajudul1.dssp"), entryBytes(1, 2012, 1000000, "411128", "420") +
                                            entryBytes(2, 2013, 2500.5, "411121", "100"));
        startReady();
        Form1->mnLap->trigger();
        chosenFile = "laporan";
        Form6->Button3->click(); // no report yet
        QCOMPARE(message.size(), 1);
        QVERIFY(!QFileInfo::exists(name("laporan.csv")));
        Form6->ComboBox1->setEditText("2012");
        Form6->ComboBox2->setEditText("2013");
        Form6->ComboBox3->setEditText("Semua");
        Form6->ComboBox4->setEditText("Semua");
        Form6->Button1->click();
        Form6->Button3->click();
        QVERIFY(errors.isEmpty());
        QCOMPARE(readBack(name("laporan.csv")),
                 QByteArray("No,Tahun,Tanggal,Nilai,Kode Akun Pajak,Kode Jenis Setoran,Uraian,"
                            "Uraian2,Uraian3,TTD,Masa Pajak,Nomor Ketetapan\r\n"
                            "1,2012,1 Maret 2012,1000000,411128,420,Uraian 1,,,Ani,,\r\n"
                            "2,2013,1 Maret 2013,2500.5,411121,100,Uraian 2,,,Ani,,\r\n"
                            "Total,,,1002500.5,,,,,,,,\r\n"));
        // A write that fails goes to the error report.
        chosenFile = "tidakada/laporan.csv";
        Form6->Button3->click();
        QCOMPARE(errors.size(), 1);
    }

    void reportMonthlyMatrix() {
        // Entry 1 marks three months; entry 3 no month; entry 4 is another code pair; entry 5
        // another year.
        write(name("tanpajudul1.dssp"), entryBytes(1, 2014, 300, "411128", "420", 0b111) +
                                            entryBytes(2, 2014, 20, "411128", "420", 0b1000) +
                                            entryBytes(3, 2014, 4000, "411128", "420", 0) +
                                            entryBytes(4, 2014, 1, "411121", "100", 0b1) +
                                            entryBytes(5, 2013, 9, "411128", "420", 0b1));
        startReady();
        Form1->mnLap->trigger();
        QVERIFY(!Form6->MatrixGrid->isVisible());
        Form6->Button5->click(); // no year chosen
        QCOMPARE(message, QStringList{"Data Tahun Salah, isikan sesuai daftar"});
        QVERIFY(!Form6->MatrixGrid->isVisible());
        QCOMPARE(Form6->ComboBox6->itemText(0), QString("2014"));
        Form6->ComboBox6->setCurrentIndex(0);
        Form6->Button5->click();
        QVERIFY(Form6->MatrixGrid->isVisible());
        QVERIFY(!Form6->StringGrid1->isVisible());
        QVERIFY(Form6->MatrixRules->isVisible());
        QVERIFY(Form6->MatrixRules->text().contains(QString::fromUtf8(MatrixMonthRule)));
        QVERIFY(Form6->MatrixRules->text().contains(QString::fromUtf8(MatrixYearRule)));
        QVERIFY(Form6->MatrixRules->geometry().top() >= Form6->MatrixGrid->geometry().bottom());
        QVERIFY(Form6->MatrixRules->geometry().bottom() < Form6->height());
        QTableWidget* grid = Form6->MatrixGrid;
        QCOMPARE(grid->columnCount(), 16);
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QString("Jan"));
        QCOMPARE(grid->horizontalHeaderItem(13)->text(), QString("Des"));
        QCOMPARE(grid->horizontalHeaderItem(14)->text(), QString("Tanpa Bulan"));
        QCOMPARE(grid->horizontalHeaderItem(15)->text(), QString("Jumlah Setahun"));
        QCOMPARE(grid->rowCount(), 3); // two code pairs and the total
        auto row = [grid](int r) {
            QStringList out;
            for (int c = 0; c < grid->columnCount(); ++c)
                out << (grid->item(r, c) ? grid->item(r, c)->text() : QString("?"));
            return out;
        };
        const QString gap = QString::fromUtf8("\u2013");
        QCOMPARE(row(0), (QStringList{"411121", "100", "1", gap, gap, gap, gap, gap, gap, gap, gap,
                                      gap, gap, gap, "", "1"}));
        QCOMPARE(row(1), (QStringList{"411128", "420", "300", "300", "300", "20", gap, gap, gap,
                                      gap, gap, gap, gap, gap, "4.000", "4.320"}));
        QCOMPARE(row(2), (QStringList{"Jumlah", "", "301", "300", "300", "20", "0", "0", "0", "0",
                                      "0", "0", "0", "0", "4.000", "4.321"}));
        QCOMPARE(Form6->Edit1->text(), QString("4.321"));
        // A gap stands out by its ground; a paid month and the totals keep the table's colours.
        const QBrush gapGround = grid->item(1, 6)->background();
        QCOMPARE(gapGround.style(), Qt::SolidPattern);
        QCOMPARE(grid->item(1, 6)->foreground().color(), QColor(Qt::black));
        QCOMPARE(grid->item(1, 2)->background().style(), Qt::NoBrush);
        QCOMPARE(grid->item(2, 6)->background().style(), Qt::NoBrush);
        QCOMPARE(grid->item(1, 14)->background().style(), Qt::NoBrush);

        // The exports write the view shown.
        chosenFile = "rekap";
        Form6->Button3->click();
        QVERIFY(errors.isEmpty());
        const QByteArray csv = readBack(name("rekap.csv"));
        QVERIFY(csv.startsWith("Kode Akun Pajak,Kode Jenis Setoran,Jan,"));
        QVERIFY(csv.contains("411128,420,300,300,300,20,,,,,,,,,4000,4320\r\n"));
        // "CSV Indonesia (;)" gives the view in the Indonesian form too.
        Form6->CheckBox1->setChecked(true);
        chosenFile = "rekap-id";
        Form6->Button3->click();
        Form6->CheckBox1->setChecked(false);
        QVERIFY(errors.isEmpty());
        const QByteArray id = readBack(name("rekap-id.csv"));
        QVERIFY2(id.startsWith("\xEF\xBB\xBFKode Akun Pajak;Kode Jenis Setoran;Jan;"),
                 id.constData());
        QVERIFY2(id.contains("411128;420;300;300;300;20;;;;;;;;;4000;4320\r\n"), id.constData());
        chosenFile = "rekap";
        Form6->Button4->click();
        QCOMPARE(errors.join("|"), QString());
        QVERIFY(readBack(name("rekap.xlsx")).startsWith("PK"));

        // A total brings the list of entries back, and its export is the report again.
        Form6->ComboBox5->setCurrentIndex(0);
        Form6->ComboBox3->setEditText("Semua");
        Form6->ComboBox4->setEditText("Semua");
        Form6->Button2->click();
        QVERIFY(Form6->StringGrid1->isVisible());
        QVERIFY(!Form6->MatrixGrid->isVisible());
        QVERIFY(!Form6->MatrixRules->isVisible());
        chosenFile = "bulan";
        Form6->Button3->click();
        QVERIFY(readBack(name("bulan.csv")).startsWith("No,Tahun,"));
        // Opened again, the window shows the empty list.
        Form6->ComboBox6->setCurrentIndex(0);
        Form6->Button5->click();
        Form6->close();
        Form1->mnLap->trigger();
        QVERIFY(Form6->StringGrid1->isVisible());
        QVERIFY(!Form6->MatrixGrid->isVisible());
        QCOMPARE(Form6->MatrixGrid->rowCount(), 0);
    }

    // --- Information window ---------------------------------------------------------------

    void informationTwice() {
        startReady();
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

    void informationHelpText() {
        startReady();
        Form1->MenuItem1->trigger();
        const QStringList expected{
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
        QCOMPARE(expected.size(), 27);
        QCOMPARE(Form3->Memo2->toPlainText().split('\n'), expected);
        QVERIFY(Form3->Memo2->isReadOnly());
        QVERIFY(Form3->Memo1->isReadOnly());
    }

    void informationLink() {
        startReady();
        Form1->MenuItem1->trigger();
        QCOMPARE(Form3->Label29->text(), QString("temboraya-ssp.id"));
        QCOMPARE(Form1->Label29->text(), QString("temboraya-ssp.id"));
        QCOMPARE(Form3->Label29->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(Form3->Label29, Qt::LeftButton);
        QTest::mouseClick(Form1->Label29, Qt::LeftButton);
        QCOMPARE(link,
                 (QList<QUrl>{QUrl("http://temboraya-ssp.id"), QUrl("http://temboraya-ssp.id")}));
        // No browser could be started: each click says so and names the address.
        QCOMPARE(message.size(), 2);
        for (const QString& said : message) {
            QVERIFY2(said.contains("http://temboraya-ssp.id") &&
                         said.contains("tidak dapat dibuka"),
                     qPrintable(said));
        }
        QVERIFY(errors.isEmpty());
    }
};

QTEST_MAIN(TestMenuWindows)
#include "test_menu_windows.moc"
