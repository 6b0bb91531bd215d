// The main window, the SSP entry form, the table and the taxpayer window, driven through their
// real controls on the offscreen platform. Every case starts the program in a fresh working
// directory; messages and Ya/Tidak answers go through the seams.
#include "EntryTable.h"
#include "FileBytes.h"
#include "Stage.h"

#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit5.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace filebytes;
using namespace testutil::ssp;

class TestUI : public QObject, public Stage {
    Q_OBJECT

    QByteArray dataFile() const { return readBack(name("tanpajudul1.dssp")); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // A valid NPWP and signer, so that a save goes ahead.
    void readyToSave() {
        Form2->Edit1->setText("012345678901234");
        Form1->ComboBox3->setEditText("Budi Santoso");
    }

private slots:
    void init() { setUpStage(); }
    void cleanup() { tearDownStage(); }

    // --- Start-up -------------------------------------------------------------------------

    void startInEmptyFolder() {
        begin();
        for (const char* f : {"tanpajudul1.dssp", "Setor.kset", "sejarah.dsj"}) {
            QVERIFY2(QFileInfo::exists(name(f)), f);
            QCOMPARE(QFileInfo(name(f)).size(), 0);
        }
        QCOMPARE(Form1->windowTitle(), QString("Temboraya SSP v4 (tanpajudul1.dssp)"));
        QCOMPARE(Form1->Label1->text(), QString("1"));
        QCOMPARE(Form1->SspModel->rowCount(), 0);
        QCOMPARE(Form1->ComboBox1->count(), 52); // the empty item and the 51 built-in codes
        QCOMPARE(Form1->ComboBox1->itemText(1), QString("411121"));
        QCOMPARE(Form1->ComboBox1->itemText(51), QString("411624"));
        QCOMPARE(Form1->ComboBox1->currentText(), QString("411128"));
        // The recent-files window is shown above the disabled main window; closing it enables
        // the main window again.
        QVERIFY(Form9->isVisible());
        QCOMPARE(Form9->windowTitle(), QString("http://temboraya-ssp.id"));
        QVERIFY(!Form1->isEnabled());
        Form9->close();
        QVERIFY(Form1->isEnabled());
        QVERIFY(message.isEmpty());
        QVERIFY(errors.isEmpty());
    }

    void startDate_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("dateShown");
        QTest::addColumn<int>("monthX");
        QTest::newRow("15 Januari") << QDate(2014, 1, 15) << "2013"
                                    << "15 Januari 2014" << 12;
        QTest::newRow("1 Maret") << QDate(2014, 3, 1) << "2014"
                                 << "1 Maret 2014" << 2;
    }
    void startDate() {
        QFETCH(QDate, date);
        now = QDateTime(date, QTime(9, 0));
        begin();
        QTEST(Form1->Edit12->text(), "year");
        QTEST(Form1->Edit15->text(), "dateShown");
        QFETCH(int, monthX);
        for (int m = 1; m <= 12; ++m)
            QCOMPARE(Form1->monthButtons(m)->text(), QString(m == monthX ? "X" : ""));
        QCOMPARE(Form1->Calendar1->selectedDate(), date);
    }

    void defaultFileWithEntries() {
        write(name("tanpajudul1.dssp"),
              entryBytes(3) + entryBytes(5) + entryBytes(1) + entryBytes(4) + entryBytes(2));
        begin();
        QCOMPARE(Form1->SspModel->rowCount(), 5);
        for (int r = 0; r < 5; ++r)
            QCOMPARE(tableCell(r, ColNo), QString::number(5 - r));
        QCOMPARE(Form1->Label1->text(), QString("1")); // no number is computed at start-up
    }

    void sameNumberKeepsFileOrder() {
        write(name("tanpajudul1.dssp"), entryBytes({.no = 5, .date_ = "A"}) +
                                            entryBytes({.no = 9, .date_ = "C"}) +
                                            entryBytes({.no = 5, .date_ = "B"}));
        begin();
        QCOMPARE(tableCell(0, ColDate), QString("C"));
        QCOMPARE(tableCell(1, ColDate), QString("A"));
        QCOMPARE(tableCell(2, ColDate), QString("B"));
    }

    // The default file exists but cannot be opened for reading and writing (here: it is a
    // folder). The user is told which file and why, and can go on from the recent-files
    // window; commands that need the file say so instead of failing low down.
    void startFileCannotBeOpened() {
        QVERIFY(QDir(dir->path()).mkdir("tanpajudul1.dssp"));
        begin();
        QCOMPARE(message.size(), 1);
        QVERIFY2(message[0].contains("tanpajudul1.dssp"), qPrintable(message[0]));
        QVERIFY2(message[0].contains("tidak dapat dibuka"), qPrintable(message[0]));
        QVERIFY(Form9->isVisible());
        QVERIFY(!Form1->isEnabled());
        QVERIFY(!Form1->FileSSP.isOpen());
        Form9->close();
        message.clear();

        const QString noDataFile = "Data File tidak ada, silahkan membuat file terlebih dahulu.";
        click(Form1->Button3);
        QCOMPARE(message, QStringList{noDataFile});
        readyToSave();
        message.clear();
        click(Form1->Button1);
        QCOMPARE(message, QStringList{noDataFile});
        message.clear();
        Form1->mnDataWP->trigger();
        QCOMPARE(message, QStringList{noDataFile});
        QVERIFY(!Form2->isVisible());
        message.clear();
        click(Form2->Button1);
        click(Form2->Button2);
        QCOMPARE(message, (QStringList{noDataFile, noDataFile}));
        QVERIFY(errors.isEmpty());
    }

    // --- Entry form -------------------------------------------------------------------------

    void saveNewEntry() {
        startReady();
        readyToSave();
        Form1->ComboBox1->setEditText("411211");
        Form1->ComboBox2->setEditText("100");
        Form1->Edit7->setText("PPh Pasal 21");
        Form1->Edit8->setText("Baris dua");
        Form1->Edit9->setText(QString::fromUtf8("Rp ½")); // 5 bytes
        Form1->Edit6->setText("KET-7");
        Form1->Edit13->setText("1500000");
        Form1->Edit15->setText("15 Maret 2014");
        click(Form1->Button6); // March: marked without a warning (15 March 2014)
        QVERIFY(message.isEmpty());
        click(Form1->Button1);
        QCOMPARE(message, QStringList{"Data Sudah di Simpan"});
        QVERIFY(errors.isEmpty());

        const QByteArray f = dataFile();
        QCOMPARE(f.size(), RecSSP);
        QCOMPARE(int(f[Jenis]), 3);
        QCOMPARE(numAt<std::uint16_t>(f, 0, NoSSP), 1);
        QCOMPARE(textAt(f, 0, KodeAkun), std::string("411211"));
        QCOMPARE(textAt(f, 0, KodeSetor), std::string("100"));
        QCOMPARE(textAt(f, 0, No_Ketetapan), std::string("KET-7"));
        QCOMPARE(textAt(f, 0, Uraian1), std::string("PPh Pasal 21"));
        QCOMPARE(textAt(f, 0, Uraian2), std::string("Baris dua"));
        QCOMPARE(textAt(f, 0, Uraian3), std::string("Rp \xc2\xbd"));
        // February is marked by the start of day (15 March), March by the click.
        for (int m = 0; m < 12; ++m)
            QCOMPARE(int(f[Bulan + m]), (m == 1 || m == 2) ? 1 : 0);
        QCOMPARE(numAt<std::int32_t>(f, 0, Tahun), 2014);
        QCOMPARE(numAt<double>(f, 0, Nilai), 1500000.0);
        QCOMPARE(textAt(f, 0, Tanggal), std::string("15 Maret 2014"));
        QCOMPARE(textAt(f, 0, TTD), std::string("Budi Santoso"));

        QCOMPARE(Form1->SspModel->rowCount(), 1);
        QCOMPARE(tableCell(0, ColAmount), QString("1.500.000"));
        QCOMPARE(tableCell(0, ColAmountPlain), QString("1500000"));
    }

    void saveRefused_data() {
        QTest::addColumn<QString>("npwp");
        QTest::addColumn<QString>("signerName");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("messageOrError");
        QTest::newRow("npwp pendek") << "01234567890123"
                                     << "Ani"
                                     << "2014"
                                     << "1"
                                     << "NPWP harus 15 Angka";
        QTest::newRow("ttd kosong") << "012345678901234"
                                    << ""
                                    << "2014"
                                    << "1"
                                    << "Tanda Tangan Masih Kosong";
        QTest::newRow("tahun bukan angka") << "012345678901234"
                                           << "Ani"
                                           << "20x4"
                                           << "2"
                                           << "Tahun";
        QTest::newRow("nomor lewat 65535") << "012345678901234"
                                           << "Ani"
                                           << "2014"
                                           << "65536"
                                           << "65535";
    }
    void saveRefused() {
        write(name("tanpajudul1.dssp"), entryBytes(1));
        startReady();
        QFETCH(QString, npwp);
        QFETCH(QString, signerName);
        QFETCH(QString, year);
        QFETCH(QString, number);
        QFETCH(QString, messageOrError);
        Form2->Edit1->setText(npwp);
        Form1->ComboBox3->setEditText(signerName);
        Form1->Edit12->setText(year);
        Form1->Label1->setText(number);
        click(Form1->Button1);
        const QStringList reported = message + errors;
        QCOMPARE(reported.size(), 1);
        QVERIFY2(reported[0].contains(messageOrError), qPrintable(reported[0]));
        QCOMPARE(dataFile(), entryBytes(1)); // nothing written
        QCOMPARE(Form2->isVisible(), npwp.size() != 15);
        QVERIFY(Form1->isEnabled());
    }

    void saveSameNumber_data() {
        QTest::addColumn<QString>("reply");
        QTest::newRow("Ya") << "Ya";
        QTest::newRow("Tidak") << "Tidak";
    }
    void saveSameNumber() {
        QFETCH(QString, reply);
        startReady();
        readyToSave();
        Form1->Edit7->setText("Pertama");
        click(Form1->Button1);
        QCOMPARE(message, QStringList{"Data Sudah di Simpan"});
        const QByteArray before = dataFile();

        answer = reply;
        Form1->Edit7->setText("Kedua");
        message.clear();
        click(Form1->Button1);
        QCOMPARE(question, QStringList{"Data SSP akan diedit?"});
        QVERIFY(message.isEmpty()); // no message after either answer
        const QByteArray f = dataFile();
        QCOMPARE(f.size(), RecSSP); // the file does not grow
        if (reply == "Ya") {
            QCOMPARE(textAt(f, 0, Uraian1), std::string("Kedua"));
            QCOMPARE(tableCell(0, ColDescription1), QString("Kedua"));
        } else {
            QCOMPARE(f, before);
        }
        QVERIFY(!Form5->isVisible());
    }

    // The number is looked up and the question asked before the other fields are converted:
    // a year that is no number is reported after "Ya", and nothing is written either way.
    void saveSameNumberWithAYearThatIsNoNumber_data() { saveSameNumber_data(); }
    void saveSameNumberWithAYearThatIsNoNumber() {
        QFETCH(QString, reply);
        startReady();
        readyToSave();
        click(Form1->Button1);
        QCOMPARE(message, QStringList{"Data Sudah di Simpan"});
        const QByteArray before = dataFile();

        answer = reply;
        message.clear();
        Form1->Edit12->setText("20x4");
        click(Form1->Button1);
        QCOMPARE(question, QStringList{"Data SSP akan diedit?"});
        QVERIFY(message.isEmpty());
        QCOMPARE(errors.size(), reply == "Ya" ? 1 : 0);
        if (reply == "Ya")
            QVERIFY2(errors[0].contains("Tahun"), qPrintable(errors[0]));
        QCOMPARE(dataFile(), before);
    }

    void deleteMiddleThenSaveInPlace() {
        write(name("tanpajudul1.dssp"), entryBytes({.no = 1, .date_ = "1 Januari 2014"}) +
                                            entryBytes({.no = 2, .date_ = "3 Maret 2014"}) +
                                            entryBytes({.no = 3, .date_ = "4 April 2014"}));
        startReady();
        QCOMPARE(tableCell(1, ColNo), QString("2"));
        clickEntryRow(1);
        QCOMPARE(Form1->Label1->text(), QString("2"));
        QTest::keyClick(Form1->StringGrid2, Qt::Key_Escape);
        QCOMPARE(question.value(0), QString("No 2, Tanggal: 3 Maret 2014, akan dihapus?"));
        QVERIFY(Form1->isEnabled());
        QByteArray f = dataFile();
        QCOMPARE(f.size(), 3 * RecSSP); // the file keeps its size
        QCOMPARE(int(f[1 * RecSSP + Jenis]), 0);
        QCOMPARE(f.mid(RecSSP + 1, RecSSP - 1),
                 entryBytes({.no = 2, .date_ = "3 Maret 2014"}).mid(1)); // only the kind byte
        QCOMPARE(Form1->SspModel->rowCount(), 2);
        QCOMPARE(tableCell(0, ColNo), QString("3"));
        QCOMPARE(tableCell(1, ColNo), QString("1"));

        click(Form1->Button3);
        QCOMPARE(Form1->Label1->text(), QString("4"));
        readyToSave();
        click(Form1->Button1);
        QCOMPARE(message, QStringList{"Data Sudah di Simpan"});
        f = dataFile();
        QCOMPARE(f.size(), 3 * RecSSP);
        QCOMPARE(int(f[1 * RecSSP + Jenis]), 3);
        QCOMPARE(numAt<std::uint16_t>(f, 1, NoSSP), 4);
    }

    void deleteFromMenuAnsweredNo() {
        write(name("tanpajudul1.dssp"), entryBytes({.no = 7, .date_ = "2 Juni 2014"}));
        startReady();
        answer = "Tidak";
        Form1->MenuItem2->trigger();
        QCOMPARE(question.value(0), QString("No 7, Tanggal: 2 Juni 2014, akan dihapus?"));
        QCOMPARE(dataFile(), entryBytes({.no = 7, .date_ = "2 Juni 2014"}));
        QVERIFY(Form1->isEnabled());
    }

    void withoutEntriesClickAndDeleteDoNothing() {
        startReady();
        Form1->StringGrid2Click();
        Form1->MenuItem2->trigger();
        QTest::keyClick(Form1->StringGrid2, Qt::Key_Escape);
        QVERIFY(question.isEmpty());
        QCOMPARE(Form1->Label1->text(), QString("1"));
    }

    void noBaruButtonWhenNumbersRunOut() {
        write(name("tanpajudul1.dssp"), entryBytes(65535));
        startReady();
        click(Form1->Button3);
        QCOMPARE(message.size(), 1);
        QVERIFY2(message[0].contains("65535"), qPrintable(message[0]));
        QCOMPARE(Form1->Label1->text(), QString("1"));
    }

    void typedKeysFiltered() {
        startReady();
        Form1->Edit12->clear();
        QTest::keyClicks(Form1->Edit12, "2a0b14");
        QCOMPARE(Form1->Edit12->text(), QString("2014"));
        QTest::keyClick(Form1->Edit12, Qt::Key_Backspace);
        QCOMPARE(Form1->Edit12->text(), QString("201"));
        Form1->Edit13->clear();
        QTest::keyClicks(Form1->Edit13, "1x000.000");
        QCOMPARE(Form1->Edit13->text(), QString("1000000"));
        QCOMPARE(Form1->LTampak->text(), QString("1.000.000"));
        QCOMPARE(Form1->Edit16->text(), QString("satu juta"));
        QTest::keyClicks(Form1->Edit13, "123456789"); // the edit holds at most 15
        QCOMPARE(Form1->Edit13->text(), QString("100000012345678"));
    }

    void pasteIntoAmount() {
        startReady();
        Form1->Edit13->clear();
        QGuiApplication::clipboard()->setText("12a3");
        Form1->Edit13->setFocus();
        QTest::keyClick(Form1->Edit13, Qt::Key_V, Qt::ControlModifier);
        if (Form1->Edit13->text().isEmpty())
            Form1->Edit13->paste(); // a platform without a shortcut for paste
        QCOMPARE(Form1->Edit13->text(), QString("123"));
        QCOMPARE(Form1->LTampak->text(), QString("123"));
        QCOMPARE(Form1->Edit16->text(), QString("seratus dua puluh tiga"));
        // Text without a digit empties the edit and shows 0 and no words.
        Form1->Edit13->setText("abc");
        QCOMPARE(Form1->Edit13->text(), QString());
        QCOMPARE(Form1->LTampak->text(), QString("0"));
        QCOMPARE(Form1->Edit16->text(), QString());
    }

    void amountClearedThenClicked() {
        startReady();
        Form1->Edit13->setText("1234");
        QCOMPARE(Form1->LTampak->text(), QString("1.234"));
        Form1->Edit13->clear();
        QCOMPARE(Form1->LTampak->text(), QString("1.234")); // unchanged until clicked
        click(Form1->Edit13);
        QCOMPARE(Form1->LTampak->text(), QString("0"));
        QCOMPARE(Form1->Edit16->text(), QString());
    }

    void calendar() {
        startReady();
        const QDate d(2013, 8, 5);
        Form1->Calendar1->setSelectedDate(d);
        emit Form1->Calendar1->clicked(d);
        QCOMPARE(Form1->Edit15->text(), QString("5 Agustus 2013"));
    }

    void monthMarks() {
        startReady(); // 15 March 2014, year 2014; February marked
        const QString warnings = "Anda Akan membayar pada bulan yang lebih besar dari hari ini";
        click(Form1->Button7); // April: warns, marks
        QCOMPARE(message, QStringList{warnings});
        QCOMPARE(Form1->Button7->text(), QString("X"));
        click(Form1->Button7); // unmark: no warning
        QCOMPARE(message.size(), 1);
        QCOMPARE(Form1->Button7->text(), QString());
        Form1->Edit12->setText("2013");
        click(Form1->Button15); // December 2013: no warning
        QCOMPARE(message.size(), 1);
        Form1->Edit12->clear();
        click(Form1->Button9); // no year: error report, mark unchanged
        QCOMPARE(errors.size(), 1);
        QCOMPARE(Form1->Button9->text(), QString());
    }

    // --- Table ------------------------------------------------------------------------------

    void tableOrderAndClickAfterSorting() {
        // 2: March and April marked; 10 and 7 unmarked. Entry 7's date is not valid UTF-8.
        write(name("tanpajudul1.dssp"),
              entryBytes(
                  {.no = 2, .year = 2013, .month = months(0b1100), .date_ = "1 Januari 2014"}) +
                  entryBytes({.no = 10, .amount = 250, .date_ = "3 Maret 2014"}) +
                  entryBytes({.no = 7, .amount = 12, .date_ = "2 Februari \xff\xfe"}));
        startReady();
        QCOMPARE(Form1->SspModel->columnCount(), 25);
        QStringList order;
        for (int r = 0; r < 3; ++r)
            order << tableCell(r, ColNo);
        QCOMPARE(order, (QStringList{"10", "7", "2"}));
        QVERIFY(tableCell(1, ColDate).contains(QChar(0xFFFD)));
        QCOMPARE(Form1->SspModel->headerData(3, Qt::Horizontal).toString(), QString("Tanggal"));
        QVERIFY(!Form1->StringGrid2->isColumnHidden(7));
        QVERIFY(Form1->StringGrid2->isColumnHidden(8));
        QVERIFY(Form1->StringGrid2->isColumnHidden(21));
        QCOMPARE(Form1->StringGrid2->columnWidth(4), 150);

        // Sort by a click on the "Tanggal" title: 1 Januari, 2 Februari, 3 Maret.
        QHeaderView* h = Form1->StringGrid2->horizontalHeader();
        const int x = h->sectionViewportPosition(ColDate) + 20;
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
        order.clear();
        for (int r = 0; r < 3; ++r)
            order << tableCell(r, ColNo);
        QCOMPARE(order, (QStringList{"2", "7", "10"}));

        for (QPushButton* b : {Form1->Button4, Form1->Button12})
            b->setText("X");
        clickEntryRow(0); // entry 2, after the sort
        QCOMPARE(Form1->Label1->text(), QString("2"));
        QCOMPARE(Form1->Edit15->text(), QString("1 Januari 2014"));
        QCOMPARE(Form1->Edit12->text(), QString("2013"));
        QCOMPARE(Form1->Edit13->text(), QString("1000000"));
        QCOMPARE(Form1->LTampak->text(), QString("1.000.000"));
        QCOMPARE(Form1->Edit7->text(), QString("Uraian 2"));
        QCOMPARE(Form1->ComboBox3->currentText(), QString("Ani"));
        for (int m = 1; m <= 12; ++m)
            QCOMPARE(Form1->monthButtons(m)->text(), QString(m == 3 || m == 4 ? "X" : ""));
        clickEntryRow(1); // entry 7 with the broken date: shown, no crash
        QCOMPARE(Form1->Label1->text(), QString("7"));
        QVERIFY(errors.isEmpty());
    }

    void oneScreenView() {
        startReady();
        Form1->mnAll->trigger();
        QCOMPARE(Form1->StringGrid2->y(), 0);
        Form1->mnAwal1->trigger();
        QCOMPARE(Form1->StringGrid2->y(), 376);
        Form1->MnAll1->trigger();
        QCOMPARE(Form1->StringGrid2->y(), 0);
    }

    // --- Taxpayer window ----------------------------------------------------------------

    void taxpayerSaveAddDelete() {
        startReady();
        Form1->mnDataWP->trigger();
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form1->isEnabled());

        Form2->Edit1->clear();
        QTest::keyClicks(Form2->Edit1, "01a2345678901234");
        QCOMPARE(Form2->Edit1->text(), QString("012345678901234"));
        QCOMPARE(Form2->LTampak->text(), QString("01 234 567 8-901 234"));
        Form2->Edit14->setText("Kota Yang Namanya Sangat Panjang"); // 32 bytes, 25 kept
        click(Form2->Button1);
        QCOMPARE(message, QStringList{"Data Wajib Pajak Sudah di Simpan"});
        click(Form2->Button1); // overwrites in place
        QByteArray f = dataFile();
        QCOMPARE(f.size(), RecSSP);
        QCOMPARE(int(f[Jenis]), 1);
        QCOMPARE(textAt(f, 0, NPWP), std::string("012345678901234"));
        QCOMPARE(textAt(f, 0, Kota), std::string("Kota Yang Namanya Sangat "));
        QCOMPARE(textAt(f, 0, TTD), Form2->Edit16->text().toStdString());

        // A name of 35 characters is stored as 30; the second press adds nothing.
        message.clear();
        const QString length_ = "Raden Mas Bagus Suryo Kusumo Negoro"; // 35
        Form2->Edit16->setText(length_);
        click(Form2->Button2);
        click(Form2->Button2);
        QCOMPARE(message, QStringList{"Daftar Tanda Tangan Sudah Ditambahkan"});
        f = dataFile();
        QCOMPARE(f.size(), 2 * RecSSP);
        QCOMPARE(int(f[RecSSP + Jenis]), 4);
        QCOMPARE(textAt(f, 1, NamaTTD), length_.left(30).toStdString());
        QCOMPARE(Form1->ComboBox3->count(), 1);
        QCOMPARE(Form1->ComboBox3->currentText(), QString()); // empty until one is picked

        Form2->Edit16->setText("Ani");
        click(Form2->Button2);
        QCOMPARE(Form2->StringGrid1->rowCount(), 2);

        // Esc deletes the current row's signer at once; the grid renumbers.
        Form2->StringGrid1->setCurrentCell(0, 2);
        QTest::keyClick(Form2->StringGrid1, Qt::Key_Escape);
        f = dataFile();
        QCOMPARE(f.size(), 3 * RecSSP);
        QCOMPARE(int(f[RecSSP + Jenis]), 0);
        QCOMPARE(int(f[2 * RecSSP + Jenis]), 4);
        QCOMPARE(Form2->StringGrid1->rowCount(), 1);
        QCOMPARE(Form2->StringGrid1->item(0, 1)->text(), QString("1"));
        QCOMPARE(Form2->StringGrid1->item(0, 2)->text(), QString("Ani"));

        Form2->close();
        QVERIFY(Form1->isEnabled());
        QVERIFY(errors.isEmpty());
    }

    void taxpayerLoadedAtStart() {
        const QByteArray taxpayerRecord =
            bytes(taxpayer({.npwp = "998877665544332", .city = "Bogor", .name = "CV Maju"}));
        write(name("tanpajudul1.dssp"), entryBytes(1) + taxpayerRecord + signerBytes("Siti"));
        begin();
        QCOMPARE(Form2->Edit1->text(), QString("998877665544332"));
        QCOMPARE(Form2->Edit2->text(), QString("CV Maju"));
        QCOMPARE(Form2->Edit14->text(), QString("Bogor"));
        QCOMPARE(Form2->StringGrid1->rowCount(), 1);
        QCOMPARE(Form2->StringGrid1->item(0, 2)->text(), QString("Siti"));
    }
};

QTEST_MAIN(TestUI)
#include "test_ui.moc"
