// The toolkit's own dialogs in Indonesian: every text of the print dialog (its options
// included), the page setup and the file dialog, the strings of the printer properties' job tab
// and page order, and the file dialog's size and date columns.
#include "WindowTestMain.h"
#include "ui/Desktop.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

// Words of the toolkit's English texts that Indonesian does not use.
const QStringList englishWords = {
    "Print",     "Printing", "Page",    "Pages",     "Side",      "Sided",    "Off",
    "binding",   "Long",     "Short",   "Job",       "Control",   "Left",     "Right",
    "Top",       "Bottom",   "Copies",  "Color",     "Options",   "Settings", "Properties",
    "Size",      "Date",     "bytes",   "Name",      "Paper",     "Margins",  "Portrait",
    "Landscape", "Reverse",  "Collate", "Layout",    "Advanced",  "Order",    "Sheet",
    "Scheduled", "Billing",  "Banner",  "Priority",  "Preview",   "Zoom",     "Location",
    "Type",      "Output",   "Cancel",  "Open",      "Save",      "Look",     "Directory",
    "Modified",  "Back",     "Forward", "Parent",    "Create",    "New",      "Detail",
    "View",      "List",     "Recent",  "Places",    "Grayscale", "Duplex",   "None",
    "Custom",    "Width",    "Height",  "Source",    "Current",   "all",      "from",
    "to",        "Range",    "range",   "Selection", "Files",     "Computer"};

// Every text a person can read in `dialog`: labels, buttons, group titles, list items, tabs,
// actions and tool tips.
QStringList textsOf(QWidget* dialog) {
    QStringList texts{dialog->windowTitle()};
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        texts << w->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
    }
    for (QAction* a : dialog->findChildren<QAction*>())
        texts << a->text() << a->toolTip();
    return texts;
}

QStringList english(const QStringList& texts) {
    QStringList found;
    for (QString t : texts) {
        t.remove('&');
        for (const QString& word : englishWords)
            if (t.contains(QRegularExpression("\\b" + word + "\\b"))) {
                found << t;
                break;
            }
    }
    found.removeDuplicates();
    return found;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpDesktop(); }

    // The print dialog's own messages about the chosen PDF file (the file exists, cannot be
    // written, is a folder) are Indonesian too.
    void printDialogMessagesAreTranslated_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exists") << "%1 already exists.\nDo you want to overwrite it?"
                                << "%1 sudah ada.\nApakah akan ditimpa?";
        QTest::newRow("not writable")
            << "File %1 is not writable.\nPlease choose a different file name."
            << "File %1 tidak dapat ditulis.\nSilakan pilih nama file lain.";
        QTest::newRow("folder") << "%1 is a directory.\nPlease choose a different file name."
                                << "%1 adalah folder.\nSilakan pilih nama file lain.";
    }
    void printDialogMessagesAreTranslated() {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(QPrintDialog::tr(source.toUtf8().constData()), expected);
    }

    void toolkitDialogsHaveNoEnglishText_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("print dialog") << 0;
        QTest::newRow("page setup") << 1;
        QTest::newRow("file dialog") << 2;
        QTest::newRow("print preview") << 3;
    }
    void toolkitDialogsHaveNoEnglishText() {
        QFETCH(int, which);
        QPrinter printer(QPrinter::HighResolution);
        QTemporaryDir dir;
        std::unique_ptr<QWidget> dialog;
        switch (which) {
        case 0: {
            auto* d = new QPrintDialog(&printer);
            dialog.reset(d);
            d->setOptions(QAbstractPrintDialog::PrintPageRange |
                          QAbstractPrintDialog::PrintCurrentPage);
            break;
        }
        case 1:
            dialog = std::make_unique<QPageSetupDialog>(&printer);
            break;
        case 2: {
            auto* d = new QFileDialog(nullptr, "Buka File", dir.path(), "*.dssp");
            d->setOption(QFileDialog::DontUseNativeDialog);
            dialog.reset(d);
            break;
        }
        default:
            dialog = std::make_unique<QPrintPreviewDialog>(&printer);
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QStringList found = english(textsOf(dialog.get()));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(" | ")));
    }

    // Strings the toolkit keeps under contexts of its own that differ between its versions:
    // each reads in Indonesian under the context this version uses.
    void stringsOfThePrinterPropertiesAndOptions_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        const char* const cases[][3] = {
            {"QPrintSettingsOutput", "Double Sided Printing", "Cetak Bolak-balik"},
            {"QPrintSettingsOutput", "Off", "Mati"},
            {"QPrintSettingsOutput", "Long side binding", "Jilid sisi panjang"},
            {"QPrintSettingsOutput", "Short side binding", "Jilid sisi pendek"},
            {"QCupsJobWidget", "Job Control", "Kendali Pekerjaan"},
            {"QCupsJobWidget", "Scheduled printing:", "Jadwal cetak:"},
            {"QCupsJobWidget", "Billing information:", "Informasi tagihan:"},
            {"QCupsJobWidget", "Banner Pages", "Halaman Sampul"},
            {"QCupsJobWidget", "Print Immediately", "Cetak Segera"},
            {"QPageSetupWidget", "Left to Right, Top to Bottom", "Kiri ke Kanan, Atas ke Bawah"},
            {"QPrintPropertiesDialog", "Job Options", "Pilihan Pekerjaan"},
        };
        for (const auto& c : cases)
            QTest::newRow(c[1]) << c[0] << c[1] << c[2];
    }
    void stringsOfThePrinterPropertiesAndOptions() {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)), expected);
    }

    // The file dialog's "Ukuran" and "Tanggal Diubah" columns, in the detail view.
    void fileSizesAndDatesReadIndonesian() {
        QTemporaryDir dir;
        const QDateTime when(QDate(2026, 12, 15), QTime(10, 0));
        const struct {
            const char* name;
            int size;
            const char* shown;
        } files[] = {{"kecil.dssp", 744, "744 byte"}, {"besar.dssp", 1536, "1,5 kB"}};
        for (const auto& f : files) {
            QFile file(dir.filePath(f.name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(f.size, 'x'));
            QVERIFY(file.flush()); // before the time is set, which the last write would change
            QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
        }
        QFileDialog dialog(nullptr, "Buka File", dir.path(), "*.dssp");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* view = dialog.findChild<QTreeView*>("treeView");
        QVERIFY(view);
        QAbstractItemModel* model = view->model();
        for (const auto& f : files) {
            QModelIndex name;
            QTRY_VERIFY((name = model->index(0, 0, view->rootIndex())).isValid() &&
                        model->rowCount(view->rootIndex()) == 2);
            for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
                if (model->index(r, 0, view->rootIndex()).data().toString() == f.name)
                    name = model->index(r, 0, view->rootIndex());
            QCOMPARE(name.data().toString(), QString(f.name));
            QTRY_COMPARE(name.siblingAtColumn(1).data().toString(), QString(f.shown));
            QCOMPARE(name.siblingAtColumn(3).data().toString(), QString("15 Des 2026 10.00"));
        }
        // The dialog still chooses the file the person picks.
        auto* typed = dialog.findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(typed);
        QTest::keyClicks(typed, "besar.dssp");
        QCOMPARE(dialog.selectedFiles(), QStringList{dir.filePath("besar.dssp")});
    }
};

int main(int argc, char** argv) {
    return runWindowTest<TestTranslations>(argc, argv);
}

#include "test_translations.moc"
