// The windows with the keyboard alone: Tab order of the forms, Enter on "Ya"/"Tidak", Esc
// closing the small windows, and Esc keeping its own meaning in the tables where it deletes.
#include "FileBytes.h"
#include "Panggung.h"

#include "ui/Forms.h"
#include "ui/ModelTabelSSP.h"
#include "ui/Seams.h"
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

class TestPapan : public QObject, public Panggung {
    Q_OBJECT

    // How the next Ya/Tidak window is answered, by keys only.
    QList<Qt::Key> tombol;
    QString fokusAwal; // the button that had the focus when the window opened

    // Makes `w` the active window, as a click on it would.
    static bool aktifkan(QWidget* w) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        return QTest::qWaitForWindowActive(w, 2000);
    }

    void mulai() {
        Panggung::mulai();
        QVERIFY(aktifkan(Form9));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!Form9->isVisible());
        QVERIFY(Form1->isEnabled());
        QVERIFY(aktifkan(Form1));
    }

    // The control among `urutan` that holds the focus (a combo box or calendar for the part of
    // it that has the focus).
    static QWidget* pemegang(QWidget* fokus, const QList<QWidget*>& urutan) {
        for (QWidget* w = fokus; w; w = w->parentWidget())
            if (urutan.contains(w))
                return w;
        return fokus;
    }
    static QString nama(QWidget* w) { return w ? w->objectName() : QString("(tidak ada)"); }

    // From the first control, Tab visits the controls in order and comes back to the first;
    // Shift+Tab goes back.
    void periksaTab(QWidget* jendela, const QList<QWidget*>& urutan) {
        QVERIFY(aktifkan(jendela));
        urutan.first()->setFocus(Qt::TabFocusReason);
        QStringList harap, dapat;
        for (QWidget* w : urutan)
            harap << nama(w);
        for (int i = 0; i < urutan.size(); ++i) {
            dapat << nama(pemegang(QApplication::focusWidget(), urutan));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(dapat, harap);
        QCOMPARE(nama(pemegang(QApplication::focusWidget(), urutan)), nama(urutan.first()));
        // One step back from the first is the last.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(nama(pemegang(QApplication::focusWidget(), urutan)), nama(urutan.last()));
    }

private slots:
    void init() {
        pasangPanggung();
        tombol.clear();
        fokusAwal.clear();
        // The Ya/Tidak window is shown and answered with the keys of `tombol`, typed into
        // whatever has the focus.
        seams::hooks().jalankanModal = [this](QDialog* d) {
            d->setResult(-1);
            d->show();
            if (!aktifkan(d))
                return -2;
            fokusAwal = nama(QApplication::focusWidget());
            for (Qt::Key k : tombol)
                QTest::keyClick(QApplication::focusWidget(), k);
            return d->isVisible() ? -3 : d->result();
        };
    }
    void cleanup() { bongkarPanggung(); }

    // --- Tab order ------------------------------------------------------------------------

    void tabFormEntri() {
        mulai();
        TForm1* f = Form1;
        periksaTab(f, {f->ComboBox1, f->Button19,   f->ComboBox2, f->Edit7,     f->Edit8,
                       f->Edit9,     f->Button4,    f->Button5,   f->Button6,   f->Button7,
                       f->Button8,   f->Button9,    f->Button10,  f->Button11,  f->Button12,
                       f->Button13,  f->Button14,   f->Button15,  f->Edit12,    f->Edit6,
                       f->Edit13,    f->Edit15,     f->ComboBox3, f->Calendar1, f->Button3,
                       f->Button1,   f->StringGrid2});
    }

    void tabDataWajibPajak() {
        mulai();
        Form1->mnDataWP->trigger();
        TForm2* f = Form2;
        QVERIFY(f->isVisible());
        periksaTab(f, {f->Edit1, f->Edit2, f->Edit3, f->Edit7, f->Edit4, f->Edit5, f->Edit6,
                       f->Edit14, f->Button1, f->Edit16, f->Button2, f->StringGrid1});
    }

    void tabKodePajak() {
        mulai();
        QTest::mouseClick(Form1->Button19, Qt::LeftButton);
        TForm7* f = Form7;
        QVERIFY(f->isVisible());
        periksaTab(f, {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5, f->Button1, f->Button2,
                       f->StringGrid1});
    }

    void tabLaporan() {
        mulai();
        Form1->mnLap->trigger();
        TForm6* f = Form6;
        QVERIFY(f->isVisible());
        periksaTab(f, {f->ComboBox1, f->ComboBox2, f->Button1, f->ComboBox3, f->ComboBox4,
                       f->ComboBox5, f->ComboBox6, f->Button2, f->Button3, f->Button4, f->Edit1,
                       f->StringGrid1});
    }

    // Typing a whole entry with the keyboard alone, from the first field to the save.
    void entriDenganPapanKetik() {
        tulis("tanpajudul1.dssp", QByteArray());
        mulai();
        Form2->Edit1->setText("012345678901234");
        TForm1* f = Form1;
        f->ComboBox1->setFocus(Qt::TabFocusReason);
        auto ketik = [](const QString& teks) {
            QWidget* w = QApplication::focusWidget();
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->selectAll();
            if (auto* c = qobject_cast<QComboBox*>(w))
                c->lineEdit()->selectAll();
            QTest::keyClicks(w, teks);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        };
        auto tab = [](int n) {
            for (int i = 0; i < n; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        };
        ketik("411121"); // ComboBox1
        tab(1);          // Button19
        ketik("100");    // ComboBox2
        ketik("Uraian satu");
        ketik("Uraian dua");
        ketik("Uraian tiga");
        QCOMPARE(QApplication::focusWidget(), f->Button4); // Space marks January
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(f->Button4->text(), QString("X"));
        tab(12); // January .. December
        ketik("2013");
        ketik("KET-1");
        ketik("250000");
        ketik("14 Juni 2013");
        ketik("Ani"); // ComboBox3
        tab(2);       // Calendar1, Button3
        QCOMPARE(QApplication::focusWidget(), f->Button1);
        QTest::keyClick(f->Button1, Qt::Key_Space);
        QVERIFY2(pesan == QStringList{"Data Sudah di Simpan"}, qPrintable(pesan.join("|")));
        const QByteArray d = baca("tanpajudul1.dssp");
        QCOMPARE(d.size(), RecSSP);
        QCOMPARE(teksDi(d, 0, KodeAkun), std::string("411121"));
        QCOMPARE(teksDi(d, 0, KodeSetor), std::string("100"));
        QCOMPARE(teksDi(d, 0, Uraian3), std::string("Uraian tiga"));
        QCOMPARE(numDi<std::int32_t>(d, 0, Tahun), 2013);
        QCOMPARE(numDi<double>(d, 0, Nilai), 250000.0);
        QCOMPARE(teksDi(d, 0, Tanggal), std::string("14 Juni 2013"));
        QCOMPARE(teksDi(d, 0, TTD), std::string("Ani"));
        QCOMPARE(d[Bulan], char(1)); // January
    }

    // --- Enter and Esc on the Ya/Tidak windows --------------------------------------------

    // The delete confirmation, reached from the table with Esc and answered by keys.
    void hapusDenganTombol_data() {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<bool>("dihapus");
        // The question opens on "Tidak": Enter alone never deletes.
        QTest::newRow("Enter pada Tidak") << QList<Qt::Key>{Qt::Key_Return} << false;
        QTest::newRow("Enter keypad pada Tidak") << QList<Qt::Key>{Qt::Key_Enter} << false;
        QTest::newRow("Tab lalu Enter pada Ya")
            << QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Return} << true;
        QTest::newRow("Esc") << QList<Qt::Key>{Qt::Key_Escape} << false;
        QTest::newRow("Tab, Tab kembali ke Tidak, Enter")
            << QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << false;
    }
    void hapusDenganTombol() {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(bool, dihapus);
        tulis("tanpajudul1.dssp", entri(1) + entri(2));
        mulai();
        QCOMPARE(Form1->ModelSSP->rowCount(), 2);
        tombol = keys;
        QTableView* t = Form1->StringGrid2;
        const QRect r = t->visualRect(Form1->ModelSSP->index(0, ModelTabelSSP::KNo));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
        QTest::keyClick(t, Qt::Key_Escape); // Esc in the table deletes: it asks first
        QCOMPARE(fokusAwal, QString("Button2"));
        QCOMPARE(Form8->Button1->text(), QString("Ya"));
        QVERIFY(!Form8->isVisible());
        QVERIFY(Form1->isEnabled());
        const QByteArray d = baca("tanpajudul1.dssp");
        QCOMPARE(d[RecSSP + Jenis], char(dihapus ? 0 : 3)); // entry 2, the top row
        QCOMPARE(d[Jenis], char(3));
    }

    // The two other Ya/Tidak windows answer Enter and Esc the same way: "File akan ditimpa?"
    // opens on "Tidak" (its "Ya" empties a file), "Data SSP akan diedit?" on "Ya".
    void yaTidak_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("hasil");
        for (int form : {4, 5}) {
            const QByteArray n = QByteArray::number(form);
            const int enter = form == 5 ? QDialog::Accepted : QDialog::Rejected;
            const int lain = form == 5 ? QDialog::Rejected : QDialog::Accepted;
            QTest::newRow("TForm" + n + " Enter")
                << form << QList<Qt::Key>{Qt::Key_Return} << enter;
            QTest::newRow("TForm" + n + " Tab Enter")
                << form << QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Enter} << lain;
            QTest::newRow("TForm" + n + " Esc")
                << form << QList<Qt::Key>{Qt::Key_Escape} << int(QDialog::Rejected);
            QTest::newRow("TForm" + n + " Tab Space")
                << form << QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Space} << lain;
        }
    }
    void yaTidak() {
        QFETCH(int, form);
        QFETCH(QList<Qt::Key>, keys);
        mulai();
        tombol = keys;
        QDialog* d = form == 4 ? static_cast<QDialog*>(Form4) : static_cast<QDialog*>(Form5);
        QTEST(seams::jalankanModal(d), "hasil");
        QCOMPARE(fokusAwal, QString(form == 5 ? "Button1" : "Button2"));
        QVERIFY(!d->isVisible());
    }

    // --- Esc on the other small windows ---------------------------------------------------

    void escMenutup_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("kunciUtama"); // the window disables the main window
        QTest::newRow("TForm3") << 3 << false;
        QTest::newRow("TForm6") << 6 << true;
        QTest::newRow("TForm7") << 7 << true;
        QTest::newRow("TForm9") << 9 << true;
        QTest::newRow("TForm11") << 11 << true;
    }
    void escMenutup() {
        QFETCH(int, form);
        QFETCH(bool, kunciUtama);
        mulai();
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
        QCOMPARE(Form1->isEnabled(), !kunciUtama);
        QVERIFY(aktifkan(w));
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(Form1->isEnabled());
        QVERIFY(pesan.isEmpty());
    }

    // In the tax-code list Esc means nothing else: it closes the window from the list too,
    // without picking or deleting a row.
    void escDiDaftarKodePajak() {
        tulis("Setor.kset", QByteArray());
        mulai();
        QTest::mouseClick(Form1->Button19, Qt::LeftButton);
        Form7->Edit1->setText("411121");
        Form7->Edit2->setText("100");
        Form7->Edit3->setText("Kode uji");
        QTest::mouseClick(Form7->Button1, Qt::LeftButton);
        QCOMPARE(Form7->StringGrid1->rowCount(), 1);
        const QByteArray sebelum = baca("Setor.kset");
        QVERIFY(aktifkan(Form7));
        Form7->StringGrid1->setFocus();
        QCOMPARE(QApplication::focusWidget(), Form7->StringGrid1);
        QTest::keyClick(Form7->StringGrid1, Qt::Key_Escape);
        QVERIFY(!Form7->isVisible());
        QVERIFY(Form1->isEnabled());
        QCOMPARE(baca("Setor.kset"), sebelum);
        QCOMPARE(Form1->ComboBox1->currentText(), QString("411128")); // nothing picked
    }

    // Esc keeps its meaning in the taxpayer window's signer list: it deletes the signer and
    // leaves the window open.
    void escDiDaftarTandaTanganMenghapus() {
        mulai();
        Form1->mnDataWP->trigger();
        Form2->Edit16->setText("Ani");
        QTest::mouseClick(Form2->Button2, Qt::LeftButton);
        QCOMPARE(Form2->StringGrid1->rowCount(), 1);
        QVERIFY(aktifkan(Form2));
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestPapan t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_papan.moc"
