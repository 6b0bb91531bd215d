// "Data SSP Terhapus" with "Pulihkan", "Buka Cadangan…", and the backup copy the windows'
// writes make first, dated by the program's clock.
#include "EntryTable.h"
#include "FileBytes.h"
#include "Stage.h"
#include "WindowTestMain.h"

#include "ui/DeletedEntriesWindow.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace fb = filebytes;

class TestBackupWindows : public QObject, public Stage {
    Q_OBJECT

    // Taxpayer, entries 1 and 2, deleted entries 7 and 2 (the second one's number in use), and
    // a deleted signer that only ever held the taxpayer's fields.
    static QByteArray startFile() {
        QByteArray freedSigner = fb::taxpayerName("012345678901234");
        freedSigner[0] = 0;
        return fb::taxpayerName("012345678901234") + fb::entryBytes(1) + fb::entryBytes(2) +
               fb::entryBytes({.kind = 0, .no = 7, .amount = 2500000}) +
               fb::entryBytes({.kind = 0, .no = 2, .year = 2013}) + freedSigner;
    }

    DeletedEntriesWindow* openWindow() {
        Form1->mnTerhapus->trigger();
        DeletedEntriesWindow* w = deletedEntriesWindow();
        return w;
    }

    static QString cell(DeletedEntriesWindow* w, int row, int column) {
        const QTableWidgetItem* it = w->table->item(row, column);
        return it ? it->text() : QString();
    }

private slots:
    void init() { setUpStage(); }
    void cleanup() { tearDownStage(); }

    void listsTheDeletedEntriesAsTheTableShowsThem() {
        QVERIFY(fb::write(name("tanpajudul1.dssp"), startFile()));
        startReady();
        QCOMPARE(Form1->mnTerhapus->text(), QString("Data SSP Terhapus"));
        DeletedEntriesWindow* w = openWindow();
        QVERIFY(w->isVisible());
        QVERIFY(!Form1->isEnabled());
        QCOMPARE(w->windowTitle(), QString("Data SSP Terhapus"));
        QCOMPARE(w->table->rowCount(), 2); // the signer that held no entry is not there
        const QStringList row0 = {"7",      "2014", "1 Maret 2014", "2.500.000",
                                  "411128", "420",  "Uraian 7"};
        for (int k = 0; k < row0.size(); ++k)
            QCOMPARE(cell(w, 0, k), row0[k]);
        QCOMPARE(cell(w, 1, 0), QString("2"));
        QCOMPARE(cell(w, 1, 1), QString("2013"));
        QCOMPARE(w->table->horizontalHeaderItem(3)->text(), QString("Nilai"));
        // Every column title whole.
        QHeaderView* header = w->table->horizontalHeader();
        for (int c = 0; c < w->table->columnCount(); ++c)
            QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c),
                     qPrintable("title cut: " + w->table->horizontalHeaderItem(c)->text()));
        w->closeItem->click();
        QVERIFY(Form1->isEnabled());
    }

    void restoreMarksTheRecordAnEntryAgainAfterABackupCopy() {
        QVERIFY(fb::write(name("tanpajudul1.dssp"), startFile()));
        startReady();
        const QByteArray before = fb::readBack(name("tanpajudul1.dssp"));
        DeletedEntriesWindow* w = openWindow();
        w->table->setCurrentCell(0, 0);
        w->restore->click();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(message, QStringList{"Data SSP nomor 7 sudah dipulihkan"});
        QVERIFY(question.isEmpty());
        QByteArray expected = before;
        expected[3 * fb::RecSSP] = 3; // the kind byte, nothing else
        QCOMPARE(fb::readBack(name("tanpajudul1.dssp")), expected);
        QCOMPARE(w->table->rowCount(), 1);
        QCOMPARE(tableCell(0, 1), QString("7")); // the main table, highest number first
        // The day's copy, named by the program's clock (15 March 2014), holds the file before.
        QCOMPARE(fb::readBack(name("cadangan/tanpajudul1-2014-03-15.dssp")), before);
    }

    void aNumberInUseIsRestoredUnderTheNextNumberAfterYa() {
        QVERIFY(fb::write(name("tanpajudul1.dssp"), startFile()));
        startReady();
        const QByteArray before = fb::readBack(name("tanpajudul1.dssp"));
        DeletedEntriesWindow* w = openWindow();
        w->table->setCurrentCell(1, 0); // entry 2 of 2013; entry 2 exists
        answer = "Tidak";
        w->restore->click();
        QCOMPARE(question.last(), QString("Nomor 2 sudah dipakai. Pulihkan sebagai nomor 3?"));
        QCOMPARE(fb::readBack(name("tanpajudul1.dssp")), before);
        answer = "Ya";
        w->table->setCurrentCell(1, 0);
        w->restore->click();
        QCOMPARE(message.last(), QString("Data SSP nomor 3 sudah dipulihkan"));
        const QByteArray after = fb::readBack(name("tanpajudul1.dssp"));
        QCOMPARE(int(after[4 * fb::RecSSP]), 3);
        QCOMPARE(fb::numAt<std::uint16_t>(after, 4, 2), std::uint16_t(3));
        QCOMPARE(fb::numAt<std::int32_t>(after, 4, 680), 2013);
    }

    void aCopyThatCannotBeMadeStopsTheRestore() {
        QVERIFY(fb::write(name("tanpajudul1.dssp"), startFile()));
        QVERIFY(fb::write(name("cadangan"), "bukan folder"));
        startReady();
        const QByteArray before = fb::readBack(name("tanpajudul1.dssp"));
        DeletedEntriesWindow* w = openWindow();
        w->restore->click();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith("Pulihkan gagal.") && errors[0].contains("cadangan") &&
                     errors[0].contains("tidak dapat dibuat"),
                 qPrintable(errors[0]));
        QCOMPARE(fb::readBack(name("tanpajudul1.dssp")), before);
        QCOMPARE(w->table->rowCount(), 2);
    }

    void openBackupStartsInTheFolderAndSaveAsPutsItBack() {
        const QByteArray old = fb::taxpayerName("012345678901234") + fb::entryBytes(5);
        QVERIFY(fb::write(name("tanpajudul1.dssp"), startFile()));
        startReady();
        // No copies yet: a message, no dialog.
        QString shownFolder;
        seams::hooks().chooseOpenFileIn = [&](const QString&, const QString&, const QString& f) {
            shownFolder = f;
            return chosenFile;
        };
        Form1->mnCadangan->trigger();
        QVERIFY(message.last().startsWith("Belum ada cadangan"));
        QVERIFY(shownFolder.isEmpty());
        QVERIFY(QDir().mkdir(name("cadangan")));
        QVERIFY(fb::write(name("cadangan/tanpajudul1-2014-03-01.dssp"), old));
        chosenFile = name("cadangan/tanpajudul1-2014-03-01.dssp");
        Form1->mnCadangan->trigger();
        QCOMPARE(shownFolder, QString("./cadangan"));
        QCOMPARE(QString::fromStdString(Form1->NamaFileData), chosenFile);
        QCOMPARE(tableCell(0, 1), QString("5"));
        // "Simpan Sebagai" over the data file: it gets a stamped copy first.
        const QByteArray current = fb::readBack(name("tanpajudul1.dssp"));
        chosenFile = "tanpajudul1.dssp";
        Form1->MnSimpa2Click();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(fb::readBack(name("tanpajudul1.dssp")), old);
        QCOMPARE(fb::readBack(name("cadangan/tanpajudul1-2014-03-15-100000.dssp")), current);
        QCOMPARE(fb::readBack(name("cadangan/tanpajudul1-2014-03-01.dssp")), old);
    }
};

int main(int argc, char** argv) {
    return runWindowTest<TestBackupWindows>(argc, argv);
}

#include "test_backup_windows.moc"
