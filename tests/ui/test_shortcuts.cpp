// The keyboard on the main window (standard keys, Alt-letters, F1) and what lists the keys; the
// names of the tax codes in the entry form and the tax-code window's "Tambah Kode Umum"; the
// report window's export to .xlsx.
#include "FileBytes.h"
#include "Stage.h"

#include "data/TaxCodeFile.h"
#include "data/TaxCodeNames.h"
#include "ui/CodeNames.h"
#include "ui/Shortcuts.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit9.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest>

using namespace filebytes;
using namespace testutil::ssp;

class TestShortcuts : public QObject, public Stage {
    Q_OBJECT

    static bool activate(QWidget* w) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        return QTest::qWaitForWindowActive(w, 2000);
    }

    // The main window ready for keys: the recent-files window closed, the main window active.
    void ready() {
        startReady();
        QVERIFY(Form1->isEnabled());
        QVERIFY(activate(Form1));
    }

    static QWidget* focused() {
        return QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
    }

private slots:
    void init() { setUpStage(); }
    void cleanup() { tearDownStage(); }

    void ctrlSSavesTheEntry() {
        ready();
        Form2->Edit1->setText("012345678901234");
        QCOMPARE(Form1->ComboBox1->currentText(), QString("411128"));
        Form1->Edit7->setFocus(); // typing in the form, then the key
        QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(message.contains("Data Sudah di Simpan"));
        const QByteArray f = readBack(name("tanpajudul1.dssp"));
        QCOMPARE(f.size(), RecSSP);
        QCOMPARE(int(f[Jenis]), 3);
        QCOMPARE(textAt(f, 0, KodeAkun), std::string("411128"));
        QCOMPARE(textAt(f, 0, Uraian1), std::string("PPh Final PP46"));
    }

    void ctrlShiftNGivesTheNextNumberAndF1TheInformation() {
        write(name("tanpajudul1.dssp"), entryBytes(7));
        ready();
        QCOMPARE(Form1->Label1->text(), QString("1"));
        QTest::keyClick(focused(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(Form1->Label1->text(), QString("8"));

        QVERIFY(!Form3->isVisible());
        QTest::keyClick(focused(), Qt::Key_F1);
        QTRY_VERIFY(Form3->isVisible());
        QVERIFY(Form1->isEnabled()); // as "Donasi": the main window stays usable
        // The information window lists every key with what it does.
        const QString memo = Form3->Memo1->toPlainText();
        for (const ShortcutEntry& e : shortcutTable()) {
            QVERIFY2(memo.contains(e.keys.toString(QKeySequence::NativeText)), qPrintable(memo));
            QVERIFY2(memo.contains(e.what), qPrintable(e.what));
        }
    }

    void menusShowTheKeysAndEveryTopLevelMenuHasItsAltLetter() {
        ready();
        // The desktop's standard key, or the Linux desktops' key where the theme has none.
        auto standardOr = [](QKeySequence::StandardKey key, const char* linux) {
            return QKeySequence(key).isEmpty() ? QKeySequence(linux) : QKeySequence(key);
        };
        const struct {
            QAction* item;
            QKeySequence keys;
        } items[] = {
            {Form1->mnsimpan1, standardOr(QKeySequence::New, "Ctrl+N")},
            {Form1->mnBuka, standardOr(QKeySequence::Open, "Ctrl+O")},
            {Form1->MnSimpa2, standardOr(QKeySequence::SaveAs, "Ctrl+Shift+S")},
            {Form1->mnPratinjau, standardOr(QKeySequence::Print, "Ctrl+P")},
            {Form1->MnTutup, standardOr(QKeySequence::Quit, "Ctrl+Q")},
            {Form1->MenuItem1, standardOr(QKeySequence::HelpContents, "F1")},
        };
        for (const auto& i : items) {
            QVERIFY(!i.keys.isEmpty());
            QCOMPARE(i.item->shortcut(), i.keys);
        }
        QCOMPARE(Form1->Button1->shortcut(), standardOr(QKeySequence::Save, "Ctrl+S"));
        QVERIFY(Form1->Button1->toolTip().contains("Ctrl+S"));
        QCOMPARE(Form1->Button3->shortcut(), QKeySequence("Ctrl+Shift+N"));

        // Every top-level entry of the menu bar has one Alt-letter, all different, and the
        // caption without the marker is the menu's own.
        QSet<QChar> letters;
        QStringList captions;
        for (QAction* a : Form1->menuBar()->actions()) {
            const QString t = a->text();
            const int amp = t.indexOf('&');
            QVERIFY2(amp >= 0 && amp + 1 < t.size(), qPrintable(t));
            letters.insert(t.at(amp + 1).toUpper());
            captions << QString(t).remove(amp, 1);
        }
        QCOMPARE(captions, (QStringList{"File", "Data_Wajib_Pajak", "Cetak_SSP", "Laporan",
                                        "Data_SSP", "Donasi"}));
        QCOMPARE(letters.size(), captions.size());

        // Alt+F opens the File menu.
        QTest::keyClick(focused(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(Form1->mnFile->isVisible());
        Form1->mnFile->hide();
    }

    void theReadmeListsTheKeys() {
        QFile readme(QStringLiteral(SSP_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll());
        for (const ShortcutEntry& e : shortcutTable()) {
            const QString key = "`" + e.keys.toString(QKeySequence::PortableText) + "`";
            QVERIFY2(text.contains(key), qPrintable(key));
        }
    }

    void theEntryFormShowsTheCodeNamesAndKeepsTheCodes() {
        ready();
        QComboBox* account = Form1->ComboBox1;
        QComboBox* deposit = Form1->ComboBox2;
        // The names never touch the items or the texts.
        QCOMPARE(account->currentText(), QString("411128"));
        QCOMPARE(deposit->currentText(), QString("420"));
        const int i = account->findText("411121");
        QVERIFY(i > 0);
        QCOMPARE(account->itemText(i), QString("411121"));
        QCOMPARE(account->itemData(i, Qt::ToolTipRole), QVariant());
        QCOMPARE(codeNameTip(Form1, account, i), QString("PPh Pasal 21"));
        QCOMPARE(codeNameTip(Form1, account, account->findText("411211")),
                 QString("PPN Dalam Negeri"));
        QCOMPARE(codeNameTip(Form1, account, account->findText("411229")), QString()); // not listed
        QCOMPARE(account->toolTip(), QString("PPh Final"));

        // The same deposit-type code means another payment under another account code.
        const int kjs100 = deposit->findText("100");
        account->setCurrentIndex(i);
        QCOMPARE(codeNameTip(Form1, deposit, kjs100), QString("Masa PPh Pasal 21"));
        QCOMPARE(account->toolTip(), QString("PPh Pasal 21"));
        account->setEditText("411211");
        QCOMPARE(codeNameTip(Form1, deposit, kjs100), QString("Setoran Masa PPN Dalam Negeri"));
        deposit->setCurrentIndex(kjs100);
        QCOMPARE(deposit->toolTip(), QString("Setoran Masa PPN Dalam Negeri"));
        QCOMPARE(deposit->currentText(), QString("100"));
        QCOMPARE(account->currentText(), QString("411211"));

        // Pointing at an item of the open list shows its name.
        deposit->showPopup();
        QAbstractItemView* view = deposit->view();
        QTRY_VERIFY(view->isVisible());
        const QPoint at = view->visualRect(deposit->model()->index(kjs100, 0)).center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), QString("Setoran Masa PPN Dalam Negeri"));
        deposit->hidePopup();
    }

    void addCommonCodesAddsOnlyWhatIsMissing() {
        ready();
        ensureTaxCodeFile(name("Setor.kset").toStdString());
        storeCode("411121", "100", "Gaji pegawai kami", "", "", name("Setor.kset").toStdString());
        Form1->Button19->click();
        QVERIFY(Form7->isVisible());
        QCOMPARE(Form7->StringGrid1->rowCount(), 1); // nothing added on opening

        int pairs = 0;
        for (const TaxCodeName& e : taxCodeNames())
            pairs += e.deposit.empty() ? 0 : 1;
        Form7->Button2->click();
        QCOMPARE(message.last(), QString("%1 kode pajak umum ditambahkan").arg(pairs - 1));
        QCOMPARE(Form7->StringGrid1->rowCount(), pairs);
        const std::vector<TMAP> codes = listCodes(name("Setor.kset").toStdString());
        QCOMPARE(int(codes.size()), pairs);
        QCOMPARE(codes[0].Uraian1.str(), std::string("Gaji pegawai kami")); // kept
        bool found = false;
        for (const TMAP& m : codes)
            if (m.KodeAkun.str() == "411211" && m.KodeSetor.str() == "100")
                found = m.Uraian1.str() == "Setoran Masa PPN Dalam Negeri";
        QVERIFY(found);

        const QByteArray before = readBack(name("Setor.kset"));
        Form7->Button2->click();
        QCOMPARE(message.last(), QString("Semua kode pajak umum sudah ada dalam daftar"));
        QCOMPARE(readBack(name("Setor.kset")), before);
    }

    void theReportWindowExportsAnXlsxFile() {
        write(name("tanpajudul1.dssp"),
              entryBytes(1) + entryBytes({.no = 2, .amount = 2500, .date_ = "2 Maret 2014"}));
        ready();
        Form1->mnLap->trigger();
        QVERIFY(Form6->isVisible());
        Form6->Button4->click();
        QCOMPARE(message.last(),
                 QString("Belum ada laporan, klik Total Pembayaran terlebih dahulu"));
        Form6->ComboBox1->setEditText("2014");
        Form6->ComboBox2->setEditText("2014");
        Form6->ComboBox3->setEditText("Semua");
        Form6->ComboBox4->setEditText("Semua");
        Form6->Button1->click();
        QCOMPARE(Form6->Edit1->text(), QString("1.002.500"));

        chosenFile = name("laporan"); // the ending is added
        Form6->Button4->click();
        QCOMPARE(filterText.last(), QString("*.xlsx"));
        QCOMPARE(message.last(), QString("Laporan Sudah di Ekspor"));
        const QByteArray x = readBack(name("laporan.xlsx"));
        QVERIFY(x.startsWith("PK\x03\x04")); // a zip container, as every .xlsx
        QVERIFY(errors.isEmpty());
    }

    // "CSV Indonesia (;)" chooses the CSV an Indonesian spreadsheet reads: a byte-order mark,
    // ";" between the fields and a decimal comma; without it the plain CSV.
    void theReportWindowExportsACsvForIndonesianSpreadsheets() {
        write(name("tanpajudul1.dssp"),
              entryBytes(1) + entryBytes({.no = 2, .amount = 2500.5, .date_ = "2 Maret 2014"}));
        ready();
        Form1->mnLap->trigger();
        QVERIFY(Form6->isVisible());
        Form6->ComboBox1->setEditText("2014");
        Form6->ComboBox2->setEditText("2014");
        Form6->ComboBox3->setEditText("Semua");
        Form6->ComboBox4->setEditText("Semua");
        Form6->Button1->click();
        QVERIFY(!Form6->CheckBox1->isChecked());
        chosenFile = name("biasa.csv");
        Form6->Button3->click();
        QCOMPARE(filterText.last(), QString("*.csv"));
        const QByteArray plain = readBack(name("biasa.csv"));
        QVERIFY2(plain.startsWith("No,Tahun,Tanggal,Nilai,"), plain.constData());
        QVERIFY2(plain.contains(",2500.5,"), plain.constData());

        Form6->CheckBox1->click();
        chosenFile = name("indonesia.csv");
        Form6->Button3->click();
        QCOMPARE(message.last(), QString("Laporan Sudah di Ekspor"));
        const QByteArray id = readBack(name("indonesia.csv"));
        QVERIFY2(id.startsWith("\xEF\xBB\xBFNo;Tahun;Tanggal;Nilai;"), id.constData());
        QVERIFY2(id.contains(";2500,5;"), id.constData());
        QVERIFY2(id.contains("\r\nTotal;;;1002500,5;"), id.constData());
        QVERIFY(errors.isEmpty());
    }
};

QTEST_MAIN(TestShortcuts)
#include "test_shortcuts.moc"
