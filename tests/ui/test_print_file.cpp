// Printing to a PDF file through the toolkit's own dialogs: from each print command and from the
// print preview, the file offered is named after the job without "/" and lies in the working
// folder, and accepting it writes the copies there. The CUPS client is pointed at a scheduler
// that does not exist, so the only printer is "Print to File (PDF)".
#include "EntryTable.h"
#include "FileBytes.h"
#include "PrintFixtures.h"
#include "Stage.h"
#include "WindowTestMain.h"

#include "print/PrintCommands.h"
#include "print/QtCanvas.h"
#include "ui/Forms.h"
#include "ui/PrintRunner.h"
#include "ui/Seams.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace filebytes;
using namespace testutil::ssp;

namespace {

// Runs `step` on the modal window of type T once it is up (checked every 50 ms, 20 s at
// most); what is left after that is closed so that the test never hangs. A watch made for a
// window (`owner`) ends with that window, so that it never acts on a later window's box.
template <typename T>
void whenShown(std::function<void(T*)> step, int rest = 400, QPointer<QObject> owner = {}) {
    const bool owned = !owner.isNull();
    QTimer::singleShot(50, [step, rest, owner, owned] {
        if (owned && owner.isNull())
            return;
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            step(w);
            return;
        }
        if (rest > 0)
            whenShown<T>(step, rest - 1, owner);
    });
}

} // namespace

class TestPrintFile : public QObject, public Stage {
    Q_OBJECT

    QString offered;      // the file name the dialog offered
    QStringList warnings; // message boxes the dialog showed

    void startWithEntry() {
        write(name("tanpajudul1.dssp"), printtest::pageTaxpayer() + entryBytes(7));
        QVERIFY(printtest::writeLogo(dir->path()));
        startReady();
        clickEntryRow(0);
        QCOMPARE(Form1->Label1->text(), QString("7"));
    }

    // The print dialog: choose "Print to File (PDF)", note the file offered, press Print. A
    // warning it shows is noted and closed, and then the dialog is cancelled.
    void printToFile() {
        whenShown<QPrintDialog>([this](QPrintDialog* d) { chooseFile(d); });
    }
    void chooseFile(QPrintDialog* d) {
        {
            auto* printer = d->findChild<QComboBox*>("printers");
            auto* file = d->findChild<QLineEdit*>("filename");
            auto* button = d->findChild<QDialogButtonBox*>();
            if (!printer || !file || !button) {
                d->reject();
                return;
            }
            printer->setCurrentIndex(printer->count() - 1);
            offered = file->text();
            whenShown<QMessageBox>(
                [this, d](QMessageBox* m) {
                    warnings << m->text();
                    m->close();
                    d->reject();
                },
                40, d);
            button->button(QDialogButtonBox::Ok)->click();
        }
    }

private slots:
    void init() {
        setUpStage();
        offered.clear();
        warnings.clear();
        // The toolkit's own dialogs.
        seams::hooks().printDialog = nullptr;
        seams::hooks().printPreviewDialog = nullptr;
        // The printer lives for the whole run; each case starts from a printer, not from the
        // PDF file (in a folder removed since) that the case before chose.
        printerSSP().setOutputFileName(QString());
        printerSSP().setOutputFormat(QPrinter::NativeFormat);
    }
    void cleanup() { tearDownStage(); }

    void printCommands_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("page");
        for (int k = 1; k <= static_cast<int>(PrintCommandList.size()); ++k) {
            const PrintCommand& p = PrintCommandList[static_cast<std::size_t>(k - 1)];
            QTest::newRow(p.caption) << k << QString::fromStdString(pdfFileName(runTitle(p.sheet)))
                                     << static_cast<int>(p.sheet.size());
        }
    }
    void printCommands() {
        QFETCH(int, command);
        QFETCH(QString, file);
        QFETCH(int, page);
        QVERIFY(!file.contains('/'));
        startWithEntry();
        // After a preview the printer's job title is "... Hal 1 s/d 5".
        whenShown<QPrintPreviewDialog>([](QPrintPreviewDialog* d) { d->reject(); });
        Form1->mnPratinjau->trigger();

        printToFile();
        Form1->mnPrintClick(command);
        QCOMPARE(warnings, QStringList());
        QCOMPARE(errors, QStringList());
        QCOMPARE(offered, QDir::current().absoluteFilePath(file));
        QVERIFY2(QFileInfo(offered).isFile(), qPrintable(offered));
        if (!QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QCOMPARE(printtest::pdfPageCount(offered), page);
    }

    // The preview's "Print" asks for the printer in the print dialog, or, when the printer chosen
    // last prints to a file, for the file in a file dialog. Either way the file offered lies in
    // the working folder under the preview's title without "/".
    void preview_data() {
        QTest::addColumn<bool>("alreadyToFile");
        QTest::newRow("dialog cetak") << false;
        QTest::newRow("sesudah cetak ke file") << true;
    }
    void preview() {
        QFETCH(bool, alreadyToFile);
        startWithEntry();
        QString dialogShownName;
        printerSSP().setOutputFormat(QPrinter::NativeFormat);
        if (alreadyToFile) {
            printToFile();
            Form1->mnPrintClick(1);
            QCOMPARE(warnings.join("|"), QString());
            offered.clear();
        }
        whenShown<QPrintPreviewDialog>([this, &dialogShownName](QPrintPreviewDialog* d) {
            QAction* printAction = nullptr;
            for (QAction* a : d->findChildren<QAction*>())
                if (a->text().remove('&') == "Cetak") // the toolkit's "Print", translated
                    printAction = a;
            if (!printAction) {
                d->reject();
                return;
            }
            whenShown<QDialog>([this, &dialogShownName](QDialog* w) {
                dialogShownName = w->metaObject()->className();
                if (auto* f = qobject_cast<QFileDialog*>(w)) {
                    offered = f->selectedFiles().value(0);
                    w->accept();
                } else if (auto* d = qobject_cast<QPrintDialog*>(w)) {
                    chooseFile(d);
                } else {
                    w->reject();
                }
            });
            printAction->trigger();
        });
        Form1->mnPratinjau->trigger();
        QCOMPARE(errors, QStringList());
        QCOMPARE(warnings, QStringList());
        QVERIFY(!dialogShownName.isEmpty());
        const QString file = QString::fromStdString(pdfFileName(previewTitle()));
        QCOMPARE(file, QString("Temboraya SSP v4 Hal 1 sd 5.pdf"));
        QCOMPARE(offered, QDir::current().absoluteFilePath(file));
        QVERIFY2(QFileInfo(offered).isFile(), qPrintable(offered));
        if (!QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QCOMPARE(printtest::pdfPageCount(offered), 5);
    }
};

int main(int argc, char** argv) {
    qputenv("CUPS_SERVER", "/nonexistent/ssp-tanpa-cups.sock");
    return runWindowTest<TestPrintFile>(argc, argv);
}

#include "test_print_file.moc"
