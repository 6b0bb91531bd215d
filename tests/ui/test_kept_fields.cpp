// What a save keeps and what the window follows: the stored bytes of every field the person did
// not change are written back byte for byte (also bytes that are not valid UTF-8), the table's
// highlight follows the saved and the remaining entry, the calendar follows the loaded date,
// and the table's columns and the form's labels fit their texts at the platform's font.
#include "EntryTable.h"
#include "FileBytes.h"
#include "Stage.h"
#include "WindowTestMain.h"

#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit8.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace filebytes;
using namespace testutil::ssp;

namespace {
// Texts as an older file can hold them: cut inside a two-byte letter, or a lone byte.
const std::string cut1 = std::string("PT Kopi Caf\xC3", 12);
const std::string cut2 = std::string("Jl. Mawar \xE2\x82", 12);
const std::string lone = std::string("Sura\xFF"
                                     "baya",
                                     9);

QByteArray field(const QByteArray& record, std::size_t offset) {
    return record.mid(static_cast<qsizetype>(offset) + 1,
                      static_cast<unsigned char>(record[static_cast<qsizetype>(offset)]));
}
} // namespace

class TestKeptFields : public QObject, public Stage {
    Q_OBJECT

    QByteArray record(int k) const {
        return readBack(name("tanpajudul1.dssp")).mid(k * RecSSP, RecSSP);
    }

private slots:
    void init() { setUpStage(); }
    void cleanup() { tearDownStage(); }

    // An unrelated "Simpan" in the taxpayer window writes every untouched field as stored;
    // the field the person changed is written as typed.
    void taxpayerFieldsKeepTheirBytes() {
        const QByteArray before = bytes(taxpayer({.npwp = "012345678901234",
                                                  .city = lone,
                                                  .name = cut1,
                                                  .address1 = cut2,
                                                  .objectAddress1 = cut1,
                                                  .address2 = cut2,
                                                  .objectAddress2 = cut1,
                                                  .signerName = lone,
                                                  .nop = "NOP-9"}));
        write(name("tanpajudul1.dssp"), before);
        startReady();
        Form1->mnDataWP->trigger();
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        QCOMPARE(message.last(), QString("Data Wajib Pajak Sudah di Simpan"));
        QCOMPARE(record(0), before);

        Form2->Edit14->setText("Bandung"); // Kota changed, the rest left alone
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        const QByteArray after = record(0);
        QCOMPARE(field(after, Kota), QByteArray("Bandung"));
        for (std::size_t offset : {NamaWP, Alamat1, AlamatOP1, Alamat2, AlamatOP2, TTD, NPWP, NOP})
            QCOMPARE(field(after, offset), field(before, offset));
    }

    // An entry loaded from the table and saved again ("Ya" to "Data SSP akan diedit?") with a
    // new amount keeps the bytes of its text fields.
    void entryFieldsKeepTheirBytes() {
        const QByteArray stored = entryBytes({.no = 1,
                                              .date_ = cut2,
                                              .description1 = cut1,
                                              .description2 = lone,
                                              .description3 = cut2,
                                              .signerName = cut1,
                                              .assessmentNo = lone});
        write(name("tanpajudul1.dssp"), bytes(taxpayer()) + stored);
        startReady();
        clickEntryRow(0);
        Form1->Edit13->setText("2500000");
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(question, QStringList{"Data SSP akan diedit?"});
        const QByteArray after = record(1);
        for (std::size_t offset : {Tanggal, Uraian1, Uraian2, Uraian3, TTD, No_Ketetapan})
            QCOMPARE(field(after, offset), field(stored, offset));
        QVERIFY(after.mid(Nilai, 8) != stored.mid(Nilai, 8));
    }

    // --- What the window follows ----------------------------------------------------------

    void highlightFollowsTheSavedEntry() {
        write(name("tanpajudul1.dssp"),
              bytes(taxpayer()) + entryBytes(1) + entryBytes(2) + entryBytes(3) + entryBytes(4));
        startReady();
        Form2->Edit1->setText("012345678901234");
        // Entry 2 (the third row) loaded and saved again: its row stays highlighted.
        clickEntryRow(2);
        QCOMPARE(Form1->Label1->text(), QString("2"));
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(Form1->StringGrid2->currentIndex().row(), 2);
        QCOMPARE(tableCell(Form1->StringGrid2->currentIndex().row(), ColNo), QString("2"));
        // A new entry 5 lands on the top row, which is highlighted.
        clickEntryRow(3);
        Form1->Label1->setText("5");
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(tableCell(Form1->StringGrid2->currentIndex().row(), ColNo), QString("5"));
        // Entry 5 shown, entry 4 deleted: the highlight stays on 5.
        clickEntryRow(1);
        QCOMPARE(Form1->Label1->text(), QString("4"));
        Form1->Label1->setText("3");
        Form1->MenuItem2->trigger();
        QCOMPARE(tableCell(Form1->StringGrid2->currentIndex().row(), ColNo), QString("3"));
    }

    void calendarFollowsTheLoadedDate() {
        write(name("tanpajudul1.dssp"), bytes(taxpayer()) +
                                            entryBytes({.no = 1, .date_ = "15 Desember 2026"}) +
                                            entryBytes({.no = 2, .date_ = "sebelum lebaran"}));
        startReady();
        clickEntryRow(1);
        QCOMPARE(Form1->Calendar1->selectedDate(), QDate(2026, 12, 15));
        QCOMPARE(Form1->Edit15->text(), QString("15 Desember 2026"));
        // A date text that is no date leaves the calendar where it was.
        clickEntryRow(0);
        QCOMPARE(Form1->Calendar1->selectedDate(), QDate(2026, 12, 15));
        QCOMPARE(Form1->Edit15->text(), QString("sebelum lebaran"));
    }

    // --- Texts that fit ---------------------------------------------------------------------

    void textsFitAtAWiderFont_data() {
        QTest::addColumn<int>("pointSize");
        QTest::newRow("platform font") << 0;
        QTest::newRow("wider font") << 13;
    }
    void textsFitAtAWiderFont() {
        QFETCH(int, pointSize);
        const QFont before = QApplication::font();
        if (pointSize) {
            QFont wide = before;
            wide.setPointSize(pointSize);
            QApplication::setFont(wide);
        }
        write(name("tanpajudul1.dssp"), bytes(taxpayer()) +
                                            entryBytes({.no = 1, .date_ = "15 Desember 2026"}) +
                                            entryBytes({.no = 2, .date_ = "30 September 2026"}));
        startReady();
        QTableView* table = Form1->StringGrid2;
        for (int row = 0; row < 2; ++row) {
            const QString date = tableCell(row, ColDate);
            const int need = table->fontMetrics().horizontalAdvance(date);
            QVERIFY2(table->columnWidth(ColDate) > need + 6,
                     qPrintable(date + " cut: " + QString::number(table->columnWidth(ColDate))));
        }
        for (QLabel* l :
             Form1->centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (l->text().isEmpty() || !l->isVisible() || l->wordWrap())
                continue;
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
            // ... and no field beside it covers it.
            for (QWidget* w :
                 Form1->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w != l && w->isVisible() && !qobject_cast<QLabel*>(w) &&
                    w->geometry().intersects(l->geometry().adjusted(0, 3, 0, -3)))
                    QFAIL(qPrintable(l->text() + " covered by " + w->objectName()));
        }
        QApplication::setFont(before);
    }
};

int main(int argc, char** argv) {
    return runWindowTest<TestKeptFields>(argc, argv);
}

#include "test_kept_fields.moc"
