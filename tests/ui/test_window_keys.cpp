// The windows with the keyboard alone: Tab order of the forms, Enter on "Ya"/"Tidak", Esc
// closing the small windows, and Esc keeping its own meaning in the tables where it deletes.
#include "EntryTable.h"
#include "FileBytes.h"
#include "Stage.h"
#include "WindowTestMain.h"

#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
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

class TestWindowKeys : public QObject, public Stage {
    Q_OBJECT

    // How the next Ya/Tidak window is answered, by keys only.
    QList<Qt::Key> button;
    QString initialFocus; // the button that had the focus when the window opened

    // Makes `w` the active window, as a click on it would.
    static bool activate(QWidget* w) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        return QTest::qWaitForWindowActive(w, 2000);
    }

    void begin() {
        Stage::begin();
        QVERIFY(activate(Form9));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!Form9->isVisible());
        QVERIFY(Form1->isEnabled());
        QVERIFY(activate(Form1));
    }

    // The control among `order` that holds the focus (a combo box or calendar for the part of
    // it that has the focus).
    static QWidget* holder(QWidget* focused, const QList<QWidget*>& order) {
        for (QWidget* w = focused; w; w = w->parentWidget())
            if (order.contains(w))
                return w;
        return focused;
    }
    static QString name(QWidget* w) { return w ? w->objectName() : QString("(tidak ada)"); }

    // From the first control, Tab visits the controls in order and comes back to the first;
    // Shift+Tab goes back.
    void checkTab(QWidget* window, const QList<QWidget*>& order) {
        QVERIFY(activate(window));
        order.first()->setFocus(Qt::TabFocusReason);
        QStringList expected, dapat;
        for (QWidget* w : order)
            expected << name(w);
        for (int i = 0; i < order.size(); ++i) {
            dapat << name(holder(QApplication::focusWidget(), order));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(dapat, expected);
        QCOMPARE(name(holder(QApplication::focusWidget(), order)), name(order.first()));
        // One step back from the first is the last.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(name(holder(QApplication::focusWidget(), order)), name(order.last()));
    }

private slots:
    void init() {
        setUpStage();
        button.clear();
        initialFocus.clear();
        // The Ya/Tidak window is shown and answered with the keys of `button`, typed into
        // whatever has the focus.
        seams::hooks().runModal = [this](QDialog* d) {
            d->setResult(-1);
            d->show();
            if (!activate(d))
                return -2;
            initialFocus = name(QApplication::focusWidget());
            for (Qt::Key k : button)
                QTest::keyClick(QApplication::focusWidget(), k);
            return d->isVisible() ? -3 : d->result();
        };
    }
    void cleanup() { tearDownStage(); }

    // --- Tab order ------------------------------------------------------------------------

    void tabEntryForm() {
        begin();
        TForm1* f = Form1;
        checkTab(f,
                 {f->ComboBox1, f->Button19, f->ComboBox2,  f->Edit7,    f->Edit8,     f->Edit9,
                  f->Button4,   f->Button5,  f->Button6,    f->Button7,  f->Button8,   f->Button9,
                  f->Button10,  f->Button11, f->Button12,   f->Button13, f->Button14,  f->Button15,
                  f->Edit12,    f->Edit6,    f->Edit13,     f->Edit15,   f->ComboBox3, f->Calendar1,
                  f->Button3,   f->Button1,  f->StringGrid2});
    }

    void tabTaxpayerData() {
        begin();
        Form1->mnDataWP->trigger();
        TForm2* f = Form2;
        QVERIFY(f->isVisible());
        checkTab(f, {f->Edit1, f->Edit2, f->Edit3, f->Edit7, f->Edit4, f->Edit5, f->Edit6,
                     f->Edit14, f->Button1, f->Edit16, f->Button2, f->StringGrid1});
    }

    void tabTaxCodes() {
        begin();
        QTest::mouseClick(Form1->Button19, Qt::LeftButton);
        TForm7* f = Form7;
        QVERIFY(f->isVisible());
        checkTab(f, {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5, f->Button1, f->Button2,
                     f->StringGrid1});
    }

    void tabReport() {
        begin();
        Form1->mnLap->trigger();
        TForm6* f = Form6;
        QVERIFY(f->isVisible());
        checkTab(f, {f->ComboBox1, f->ComboBox2, f->Button1, f->ComboBox3, f->ComboBox4, f->Button5,
                     f->ComboBox5, f->ComboBox6, f->Button2, f->Button3, f->Button4, f->CheckBox1,
                     f->Edit1, f->StringGrid1});
    }

    // Typing a whole entry with the keyboard alone, from the first field to the save.
    void entryByKeyboard() {
        write("tanpajudul1.dssp", QByteArray());
        begin();
        Form2->Edit1->setText("012345678901234");
        TForm1* f = Form1;
        f->ComboBox1->setFocus(Qt::TabFocusReason);
        auto typeKeys = [](const QString& text) {
            QWidget* w = QApplication::focusWidget();
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->selectAll();
            if (auto* c = qobject_cast<QComboBox*>(w))
                c->lineEdit()->selectAll();
            QTest::keyClicks(w, text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        };
        auto tab = [](int n) {
            for (int i = 0; i < n; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        };
        typeKeys("411121"); // ComboBox1
        tab(1);             // Button19
        typeKeys("100");    // ComboBox2
        typeKeys("Uraian satu");
        typeKeys("Uraian dua");
        typeKeys("Uraian tiga");
        QCOMPARE(QApplication::focusWidget(), f->Button4); // Space marks January
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(f->Button4->text(), QString("X"));
        tab(12); // January .. December
        typeKeys("2013");
        typeKeys("KET-1");
        typeKeys("250000");
        typeKeys("14 Juni 2013");
        typeKeys("Ani"); // ComboBox3
        tab(2);          // Calendar1, Button3
        QCOMPARE(QApplication::focusWidget(), f->Button1);
        QTest::keyClick(f->Button1, Qt::Key_Space);
        QVERIFY2(message == QStringList{"Data Sudah di Simpan"}, qPrintable(message.join("|")));
        const QByteArray d = readBack("tanpajudul1.dssp");
        QCOMPARE(d.size(), RecSSP);
        QCOMPARE(textAt(d, 0, KodeAkun), std::string("411121"));
        QCOMPARE(textAt(d, 0, KodeSetor), std::string("100"));
        QCOMPARE(textAt(d, 0, Uraian3), std::string("Uraian tiga"));
        QCOMPARE(numAt<std::int32_t>(d, 0, Tahun), 2013);
        QCOMPARE(numAt<double>(d, 0, Nilai), 250000.0);
        QCOMPARE(textAt(d, 0, Tanggal), std::string("14 Juni 2013"));
        QCOMPARE(textAt(d, 0, TTD), std::string("Ani"));
        QCOMPARE(d[Bulan], char(1)); // January
    }

    // --- Enter and Esc on the Ya/Tidak windows --------------------------------------------

    // The delete confirmation, reached from the table with Esc and answered by keys.
    void deleteByKey_data() {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<bool>("deleted");
        // The question opens on "Tidak": Enter alone never deletes.
        QTest::newRow("Enter pada Tidak") << QList<Qt::Key>{Qt::Key_Return} << false;
        QTest::newRow("Enter keypad pada Tidak") << QList<Qt::Key>{Qt::Key_Enter} << false;
        QTest::newRow("Tab lalu Enter pada Ya")
            << QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Return} << true;
        QTest::newRow("Esc") << QList<Qt::Key>{Qt::Key_Escape} << false;
        QTest::newRow("Tab, Tab kembali ke Tidak, Enter")
            << QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << false;
    }
    void deleteByKey() {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(bool, deleted);
        write("tanpajudul1.dssp", entryBytes(1) + entryBytes(2));
        begin();
        QCOMPARE(Form1->SspModel->rowCount(), 2);
        button = keys;
        clickEntryRow(0);
        QTest::keyClick(Form1->StringGrid2,
                        Qt::Key_Escape); // Esc in the table deletes: it asks first
        QCOMPARE(initialFocus, QString("Button2"));
        QCOMPARE(Form8->Button1->text(), QString("Ya"));
        QVERIFY(!Form8->isVisible());
        QVERIFY(Form1->isEnabled());
        const QByteArray d = readBack("tanpajudul1.dssp");
        QCOMPARE(d[RecSSP + Jenis], char(deleted ? 0 : 3)); // entry 2, the top row
        QCOMPARE(d[Jenis], char(3));
    }

    // The two other Ya/Tidak windows answer Enter and Esc the same way, and both open on
    // "Tidak": the "Ya" of "File akan ditimpa?" empties a file, that of "Data SSP akan
    // diedit?" replaces a stored entry.
    void yesNo_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("result");
        for (int form : {4, 5}) {
            const QByteArray n = QByteArray::number(form);
            const int enter = QDialog::Rejected;
            const int otherButton = QDialog::Accepted;
            QTest::newRow("TForm" + n + " Enter")
                << form << QList<Qt::Key>{Qt::Key_Return} << enter;
            QTest::newRow("TForm" + n + " Tab Enter")
                << form << QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Enter} << otherButton;
            QTest::newRow("TForm" + n + " Esc")
                << form << QList<Qt::Key>{Qt::Key_Escape} << int(QDialog::Rejected);
            QTest::newRow("TForm" + n + " Tab Space")
                << form << QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Space} << otherButton;
        }
    }
    void yesNo() {
        QFETCH(int, form);
        QFETCH(QList<Qt::Key>, keys);
        begin();
        button = keys;
        QDialog* d = form == 4 ? static_cast<QDialog*>(Form4) : static_cast<QDialog*>(Form5);
        QTEST(seams::runModal(d), "result");
        QCOMPARE(initialFocus, QString("Button2"));
        QVERIFY(!d->isVisible());
    }

    // --- Esc on the other small windows ---------------------------------------------------

    void escapeCloses_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("mainDisabled"); // the window disables the main window
        QTest::newRow("TForm3") << 3 << false;
        QTest::newRow("TForm6") << 6 << true;
        QTest::newRow("TForm7") << 7 << true;
        QTest::newRow("TForm9") << 9 << true;
        QTest::newRow("TForm11") << 11 << true;
    }
    void escapeCloses() {
        QFETCH(int, form);
        QFETCH(bool, mainDisabled);
        begin();
        QWidget* w = nullptr;
        switch (form) {
        case 3:
            Form1->MenuItem1->trigger();
            w = Form3;
            break;
        case 6:
            Form1->mnLap->trigger();
            w = Form6;
            break;
        case 7:
            QTest::mouseClick(Form1->Button19, Qt::LeftButton);
            w = Form7;
            break;
        case 9:
            Form1->mnHis->trigger();
            w = Form9;
            break;
        case 11:
            Form1->MenuItem5->trigger();
            w = Form11;
            break;
        }
        QVERIFY(w && w->isVisible());
        QCOMPARE(Form1->isEnabled(), !mainDisabled);
        QVERIFY(activate(w));
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(Form1->isEnabled());
        QVERIFY(message.isEmpty());
    }

    // In the tax-code list Esc means nothing else: it closes the window from the list too,
    // without picking or deleting a row.
    void escapeInTaxCodeList() {
        write("Setor.kset", QByteArray());
        begin();
        QTest::mouseClick(Form1->Button19, Qt::LeftButton);
        Form7->Edit1->setText("411121");
        Form7->Edit2->setText("100");
        Form7->Edit3->setText("Kode uji");
        QTest::mouseClick(Form7->Button1, Qt::LeftButton);
        QCOMPARE(Form7->StringGrid1->rowCount(), 1);
        const QByteArray before = readBack("Setor.kset");
        QVERIFY(activate(Form7));
        Form7->StringGrid1->setFocus();
        QCOMPARE(QApplication::focusWidget(), Form7->StringGrid1);
        QTest::keyClick(Form7->StringGrid1, Qt::Key_Escape);
        QVERIFY(!Form7->isVisible());
        QVERIFY(Form1->isEnabled());
        QCOMPARE(readBack("Setor.kset"), before);
        QCOMPARE(Form1->ComboBox1->currentText(), QString("411128")); // nothing picked
    }

    // Esc keeps its meaning in the taxpayer window's signer list: it deletes the signer and
    // leaves the window open.
    void escapeInSignerListDeletes() {
        begin();
        Form1->mnDataWP->trigger();
        Form2->Edit16->setText("Ani");
        QTest::mouseClick(Form2->Button2, Qt::LeftButton);
        QCOMPARE(Form2->StringGrid1->rowCount(), 1);
        QVERIFY(activate(Form2));
        Form2->StringGrid1->setCurrentCell(0, 2);
        QTest::keyClick(Form2->StringGrid1, Qt::Key_Escape);
        QCOMPARE(Form2->StringGrid1->rowCount(), 0);
        QVERIFY(Form2->isVisible());
        // Esc elsewhere in the taxpayer window does not close it either.
        QTest::keyClick(Form2->Edit2, Qt::Key_Escape);
        QVERIFY(Form2->isVisible());
    }
};

int main(int argc, char** argv) {
    return runWindowTest<TestWindowKeys>(argc, argv);
}

#include "test_window_keys.moc"
