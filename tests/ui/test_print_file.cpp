// Printing to a PDF file through the toolkit's own dialogs: from each print command and from the
// print preview, the file offered is named after the job without "/" and lies in the working
// folder, and accepting it writes the copies there. The CUPS client is pointed at a scheduler
// that does not exist, so the only printer is "Print to File (PDF)".
#include "FileBytes.h"
#include "Panggung.h"

#include "print/PrintCommands.h"
#include "print/QtCanvas.h"
#include "ui/Cetak.h"
#include "ui/Forms.h"
#include "ui/ModelTabelSSP.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace filebytes;
using namespace testutil::ssp;

namespace {

QByteArray wajibPajak() {
    QByteArray r(RecSSP, '\0');
    r[Jenis] = 1;
    putText(r, NPWP, "012345678901234");
    putText(r, Kota, "Bandung");
    putText(r, NamaWP, "PT Contoh Sejahtera");
    return r;
}

// Runs `langkah` on the modal window of type T once it is up (checked every 50 ms, 20 s at
// most); what is left after that is closed so that the test never hangs.
template <typename T> void saatMuncul(std::function<void(T*)> langkah, int sisa = 400) {
    QTimer::singleShot(50, [langkah, sisa] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            langkah(w);
            return;
        }
        if (sisa > 0)
            saatMuncul<T>(langkah, sisa - 1);
    });
}

int jumlahHalaman(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(60000);
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(p.readAllStandardOutput());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class TestPrintFile : public QObject, public Panggung {
    Q_OBJECT

    QString ditawarkan;     // the file name the dialog offered
    QStringList peringatan; // message boxes the dialog showed

    void mulaiDenganEntri() {
        tulis(nama("tanpajudul1.dssp"), wajibPajak() + entri(7));
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        QVERIFY(logo.save(nama("logopajak.bmp"), "BMP"));
        mulaiSiap();
        QTableView* t = Form1->StringGrid2;
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                          t->visualRect(Form1->ModelSSP->index(0, ModelTabelSSP::KNo)).center());
        QCOMPARE(Form1->Label1->text(), QString("7"));
    }

    // The print dialog: choose "Print to File (PDF)", note the file offered, press Print. A
    // warning it shows is noted and closed, and then the dialog is cancelled.
    void cetakKeFile() {
        saatMuncul<QPrintDialog>([this](QPrintDialog* d) { pilihFile(d); });
    }
    void pilihFile(QPrintDialog* d) {
        {
            auto* printer = d->findChild<QComboBox*>("printers");
            auto* file = d->findChild<QLineEdit*>("filename");
            auto* tombol = d->findChild<QDialogButtonBox*>();
            if (!printer || !file || !tombol) {
                d->reject();
                return;
            }
            printer->setCurrentIndex(printer->count() - 1);
            ditawarkan = file->text();
            saatMuncul<QMessageBox>(
                [this, d](QMessageBox* m) {
                    peringatan << m->text();
                    m->close();
                    d->reject();
                },
                40);
            tombol->button(QDialogButtonBox::Ok)->click();
        }
    }

private slots:
    void init() {
        pasangPanggung();
        ditawarkan.clear();
        peringatan.clear();
        // The toolkit's own dialogs.
        seams::hooks().dialogCetak = nullptr;
        seams::hooks().pratinjauCetak = nullptr;
    }
    void cleanup() { bongkarPanggung(); }

    void perintahCetak_data() {
        QTest::addColumn<int>("perintah");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("halaman");
        for (int k = 1; k <= static_cast<int>(DaftarPerintahCetak.size()); ++k) {
            const PerintahCetak& p = DaftarPerintahCetak[static_cast<std::size_t>(k - 1)];
            QTest::newRow(p.caption)
                << k << QString::fromStdString(namaFilePdf(judulRangkaian(p.lembar)))
                << static_cast<int>(p.lembar.size());
        }
    }
    void perintahCetak() {
        QFETCH(int, perintah);
        QFETCH(QString, file);
        QFETCH(int, halaman);
        QVERIFY(!file.contains('/'));
        mulaiDenganEntri();
        // After a preview the printer's job title is "... Hal 1 s/d 5".
        saatMuncul<QPrintPreviewDialog>([](QPrintPreviewDialog* d) { d->reject(); });
        Form1->mnPratinjau->trigger();

        cetakKeFile();
        Form1->mnCetakKlik(perintah);
        QCOMPARE(peringatan, QStringList());
        QCOMPARE(galat, QStringList());
        QCOMPARE(ditawarkan, QDir::current().absoluteFilePath(file));
        QVERIFY2(QFileInfo(ditawarkan).isFile(), qPrintable(ditawarkan));
        if (!QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QCOMPARE(jumlahHalaman(ditawarkan), halaman);
    }

    // The preview's "Print" asks for the printer in the print dialog, or, when the printer chosen
    // last prints to a file, for the file in a file dialog. Either way the file offered lies in
    // the working folder under the preview's title without "/".
    void pratinjau_data() {
        QTest::addColumn<bool>("sudahKeFile");
        QTest::newRow("dialog cetak") << false;
        QTest::newRow("sesudah cetak ke file") << true;
    }
    void pratinjau() {
        QFETCH(bool, sudahKeFile);
        mulaiDenganEntri();
        QString dialogMuncul;
        printerSSP().setOutputFormat(QPrinter::NativeFormat);
        if (sudahKeFile) {
            cetakKeFile();
            Form1->mnCetakKlik(1);
            QCOMPARE(peringatan, QStringList());
            ditawarkan.clear();
        }
        saatMuncul<QPrintPreviewDialog>([this, &dialogMuncul](QPrintPreviewDialog* d) {
            QAction* cetak = nullptr;
            for (QAction* a : d->findChildren<QAction*>())
                if (a->text().remove('&') == "Cetak") // the toolkit's "Print", translated
                    cetak = a;
            if (!cetak) {
                d->reject();
                return;
            }
            saatMuncul<QDialog>([this, &dialogMuncul](QDialog* w) {
                dialogMuncul = w->metaObject()->className();
                if (auto* f = qobject_cast<QFileDialog*>(w)) {
                    ditawarkan = f->selectedFiles().value(0);
                    w->accept();
                } else if (auto* d = qobject_cast<QPrintDialog*>(w)) {
                    pilihFile(d);
                } else {
                    w->reject();
                }
            });
            cetak->trigger();
        });
        Form1->mnPratinjau->trigger();
        QCOMPARE(galat, QStringList());
        QCOMPARE(peringatan, QStringList());
        QVERIFY(!dialogMuncul.isEmpty());
        const QString file = QString::fromStdString(namaFilePdf(judulPratinjau()));
        QCOMPARE(file, QString("Temboraya SSP v4 Hal 1 sd 5.pdf"));
        QCOMPARE(ditawarkan, QDir::current().absoluteFilePath(file));
        QVERIFY2(QFileInfo(ditawarkan).isFile(), qPrintable(ditawarkan));
        if (!QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QCOMPARE(jumlahHalaman(ditawarkan), 5);
    }
};

int main(int argc, char** argv) {
    qputenv("CUPS_SERVER", "/nonexistent/ssp-tanpa-cups.sock");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestPrintFile t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_print_file.moc"
