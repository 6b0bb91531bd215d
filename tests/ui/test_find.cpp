// The find bar above the SSP table: "Cari" and its key open it, typing narrows the rows to
// those where a shown cell contains the text (ignoring case, an amount with or without its
// dots), Esc and "Tutup" show every row again, and the row click, Return, the deletion and the
// sort work on the rows shown.
#include "EntryTable.h"
#include "FileBytes.h"
#include "Stage.h"
#include "WindowTestMain.h"

#include "ui/Forms.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace filebytes;

namespace {
QByteArray sampleFile() {
    return entryBytes({.no = 1,
                       .year = 2013,
                       .amount = 2500000,
                       .account = "411121",
                       .deposit = "100",
                       .date_ = "5 Januari 2013",
                       .description1 = "Sewa Gedung",
                       .description2 = "Lantai DUA",
                       .description3 = "Blok C",
                       .signerName = "Budi",
                       .assessmentNo = "KETX"}) +
           entryBytes({.no = 2,
                       .year = 2014,
                       .amount = 1234567,
                       .date_ = "15 Maret 2014",
                       .description1 = "PPh 23 jasa",
                       .signerName = "Ani"}) +
           entryBytes({.no = 3,
                       .year = 2014,
                       .amount = 750,
                       .account = "411211",
                       .deposit = "402",
                       .date_ = "1 Mei 2014",
                       .description1 = "Listrik",
                       .signerName = "Citra"});
}

// The numbers of the rows shown, top to bottom.
QList<int> shownNumbers() {
    QList<int> out;
    for (int r = 0; r < Form1->SspModel->rowCount(); ++r)
        out << tableCell(r, ColNo).toInt();
    return out;
}
} // namespace

class TestFind : public QObject, public Stage {
    Q_OBJECT

    void openWith(const QString& text) {
        Form1->mnCari->trigger();
        QVERIFY(Form1->FindBar->isVisible());
        Form1->FindEdit->clear();
        QTest::keyClicks(Form1->FindEdit, text);
    }

private slots:
    void init() {
        setUpStage();
        write("tanpajudul1.dssp", sampleFile());
        startReady();
        QCOMPARE(shownNumbers(), (QList<int>{3, 2, 1}));
    }
    void cleanup() { tearDownStage(); }

    void narrowsToRowsWithTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("Uraian, other case") << "sewa" << QList<int>{1};
        QTest::newRow("Uraian2") << "lantai dua" << QList<int>{1};
        QTest::newRow("Uraian3") << "BLOK c" << QList<int>{1};
        QTest::newRow("TTD") << "citra" << QList<int>{3};
        QTest::newRow("Tanggal") << "maret" << QList<int>{2};
        QTest::newRow("Tahun and Tanggal") << "2013" << QList<int>{1};
        QTest::newRow("Kode Akun") << "411121" << QList<int>{1};
        QTest::newRow("Kode Jenis Setoran") << "402" << QList<int>{3};
        QTest::newRow("No and more") << "3" << QList<int>{3, 2, 1};
        QTest::newRow("amount with its dots") << "1.234.567" << QList<int>{2};
        QTest::newRow("amount without its dots") << "1234567" << QList<int>{2};
        QTest::newRow("part of an amount, dots elsewhere") << "5.000.00" << QList<int>{1};
        QTest::newRow("dots in part of an amount") << "34.56" << QList<int>{2};
        QTest::newRow("amount of three digits") << "750" << QList<int>{3};
        QTest::newRow("hidden column not searched") << "KETX" << QList<int>{};
        QTest::newRow("nothing matches") << "tidak ada" << QList<int>{};
        QTest::newRow("two cells never joined") << "2014jasa" << QList<int>{};
    }
    void narrowsToRowsWithTheText() {
        QFETCH(QString, text);
        QFETCH(QList<int>, shown);
        openWith(text);
        QCOMPARE(shownNumbers(), shown);
        // A click where no row is, or on no row at all, changes nothing.
        Form1->StringGrid2Click();
        QCOMPARE(message, QStringList());
        QTest::keyClick(Form1->FindEdit, Qt::Key_Escape);
        QVERIFY(!Form1->FindBar->isVisible());
        QCOMPARE(shownNumbers(), (QList<int>{3, 2, 1}));
    }

    // Every column the table shows is searched: the text of each shown cell finds its row.
    void everyShownColumnIsSearched() {
        for (int k = ColNo; k < EntryColumnCount; ++k) {
            if (Form1->StringGrid2->isColumnHidden(k))
                continue;
            for (int row = 0; row < 3; ++row) {
                const QString cell = tableCell(row, k);
                if (cell.isEmpty())
                    continue;
                const int no = tableCell(row, ColNo).toInt();
                openWith(cell);
                QVERIFY2(shownNumbers().contains(no),
                         qPrintable(QString("column %1, text %2").arg(k).arg(cell)));
                Form1->closeFindBar();
            }
        }
    }

    void typingNarrowsAtEachKey() {
        Form1->mnCari->trigger();
        QTest::keyClick(Form1->FindEdit, Qt::Key_2);
        QCOMPARE(shownNumbers(), (QList<int>{3, 2, 1})); // 2014, 2013, 2.500.000
        QTest::keyClick(Form1->FindEdit, Qt::Key_0);
        QTest::keyClick(Form1->FindEdit, Qt::Key_1);
        QTest::keyClick(Form1->FindEdit, Qt::Key_4);
        QCOMPARE(shownNumbers(), (QList<int>{3, 2}));
        QTest::keyClick(Form1->FindEdit, Qt::Key_Backspace);
        QTest::keyClick(Form1->FindEdit, Qt::Key_3);
        QCOMPARE(shownNumbers(), (QList<int>{1}));
        QTest::mouseClick(Form1->FindClose, Qt::LeftButton);
        QVERIFY(!Form1->FindBar->isVisible());
        QCOMPARE(shownNumbers(), (QList<int>{3, 2, 1}));
        QCOMPARE(Form1->FindEdit->text(), QString());
    }

    // The bar sits directly above the table, which gives up the bar's height and keeps its
    // bottom edge; in the one-screen view as well.
    void barSitsAboveTheTable() {
        const QRect before = Form1->StringGrid2->geometry();
        Form1->mnCari->trigger();
        QVERIFY(Form1->FindBar->isVisible());
        QVERIFY(Form1->FindEdit->hasFocus() || !QApplication::activeWindow());
        const QRect bar = Form1->FindBar->geometry();
        const QRect table = Form1->StringGrid2->geometry();
        QCOMPARE(bar.top(), before.top());
        QVERIFY(bar.height() >= Form1->FindEdit->sizeHint().height());
        QCOMPARE(table.top(), bar.bottom() + 1);
        QCOMPARE(table.bottom(), before.bottom());
        QCOMPARE(bar.width(), table.width());
        Form1->mnAll->trigger();
        QCOMPARE(Form1->FindBar->y(), 0);
        QCOMPARE(Form1->StringGrid2->y(), Form1->FindBar->height());
        Form1->mnAwal->trigger();
        QCOMPARE(Form1->FindBar->geometry(), bar);
        QTest::keyClick(Form1->FindEdit, Qt::Key_Escape);
        QCOMPARE(Form1->StringGrid2->geometry(), before);
    }

    void menuItemAndKey() {
        QVERIFY(Form1->mnDSSP->actions().contains(Form1->mnCari));
        QCOMPARE(Form1->mnCari->text(), QString("Cari"));
        QCOMPARE(Form1->mnCari->shortcut(), QKeySequence(QKeySequence::Find));
        QCOMPARE(Form1->mnCari->shortcut(), QKeySequence("Ctrl+F"));
    }

    // The row click and Return load the row shown, as its number says.
    void clickAndReturnLoadTheRowShown() {
        openWith("maret");
        QCOMPARE(shownNumbers(), (QList<int>{2}));
        clickEntryRow(0);
        QCOMPARE(Form1->Label1->text(), QString("2"));
        QCOMPARE(Form1->Edit7->text(), QString("PPh 23 jasa"));
        Form1->FindEdit->setText("listrik");
        QTest::keyClick(Form1->FindEdit, Qt::Key_Return);
        QCOMPARE(Form1->Label1->text(), QString("3"));
        QCOMPARE(Form1->Edit7->text(), QString("Listrik"));
    }

    // The deletion asks about and deletes the row shown; the table keeps the find text.
    void deleteTakesTheRowShown() {
        openWith("sewa");
        clickEntryRow(0);
        Form1->MenuItem2->trigger();
        QCOMPARE(question.size(), 1);
        QVERIFY2(question.first().contains("No 1,"), qPrintable(question.first()));
        const QByteArray d = readBack("tanpajudul1.dssp");
        QCOMPARE(int(d[0]), 0);      // entry 1: deleted
        QCOMPARE(int(d[RecSSP]), 3); // entries 2 and 3 kept
        QCOMPARE(int(d[2 * RecSSP]), 3);
        QCOMPARE(shownNumbers(), (QList<int>{})); // "sewa" matches nothing now
        QCOMPARE(Form1->FindEdit->text(), QString("sewa"));
        Form1->closeFindBar();
        QCOMPARE(shownNumbers(), (QList<int>{3, 2}));
    }

    // A sort by a column title orders the rows shown; the row click follows.
    void sortOrdersTheRowsShown() {
        openWith("2014");
        QCOMPARE(shownNumbers(), (QList<int>{3, 2}));
        QHeaderView* title = Form1->StringGrid2->horizontalHeader();
        QTest::mouseClick(title->viewport(), Qt::LeftButton, {},
                          QPoint(title->sectionViewportPosition(ColAmount) + 5, 5));
        QCOMPARE(shownNumbers(), (QList<int>{2, 3})); // "1.234.567" before "750"
        clickEntryRow(1);
        QCOMPARE(Form1->Label1->text(), QString("3"));
        Form1->closeFindBar(); // every row, in the sorted order
        QCOMPARE(shownNumbers(), (QList<int>{2, 1, 3}));
    }
};

int main(int argc, char** argv) {
    return runWindowTest<TestFind>(argc, argv);
}
#include "test_find.moc"
