#include "ui/PrintRunner.h"

#include "print/PrinterResolution.h"
#include "print/QtCanvas.h"
#include "ui/ErrorReport.h"
#include "ui/Seams.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace {

const QString PrintingWhat = QStringLiteral("Mencetak SSP");

// Messages in message boxes; an NPWP of the wrong length also shows the taxpayer window.
PrintHooks windowHooks() {
    PrintHooks hooks;
    hooks.message = [](const std::string& sentence) {
        seams::message(QString::fromStdString(sentence));
    };
    hooks.showTaxpayerWindow = [] {
        if (!Form2)
            return;
        QWidget* w = Form2;
        w->show();
        w->raise();
        w->activateWindow();
    };
    return hooks;
}

// Gives the print dialog that the preview window opens for its "Print" button the same file
// suggestion as the print commands' dialog: watches the preview's new children until one of
// them is shown as a print dialog.
class PreviewFileSuggestion : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded)
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        else if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QPrintDialog*>(obj))
                suggestPrintFile(*dialog);
        return QObject::eventFilter(obj, event);
    }
};

} // namespace

void suggestPrintFile(QPrintDialog& dialog) {
    QPrinter* printer = dialog.printer();
    auto* name = dialog.findChild<QLineEdit*>("filename");
    if (!printer || !name)
        return;
    const std::string title = printer->docName().toStdString();
    const QString file = QString::fromStdString(pdfFileName(title));
    const bool toFile =
        printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty();
    // A PDF file chosen before stays the chosen printer (the dialog would go back to the
    // system's default printer), and the new file goes into the same folder.
    // A folder removed since then gives way to the working folder.
    const QDir before = QFileInfo(printer->outputFileName()).absoluteDir();
    const QDir folder = toFile && before.exists() ? before : QDir::current();
    if (toFile) {
        if (auto* printers = dialog.findChild<QComboBox*>("printers");
            printers && printers->count() > 0)
            printers->setCurrentIndex(printers->count() - 1); // "Cetak ke File (PDF)"
    }
    name->setText(folder.absoluteFilePath(file));
}

QPrinter& printerSSP() {
    // Kept for the whole run and never destroyed, so the chosen printer outlives every window.
    // Its resolution is set to the chosen printer's own before anything is drawn.
    static QPrinter* printer = new QPrinter(QPrinter::PrinterResolution);
    return *printer;
}

void runPrint(int command, const PageInputs& contents, QWidget* parent) {
    guarded(PrintingWhat, [&] {
        // The dialog offers printing to a file named after the run.
        printerSSP().setDocName(QString::fromStdString(
            runTitle(PrintCommandList.at(static_cast<std::size_t>(command - 1)).sheet)));
        QtPrinterPort port(printerSSP(),
                           [parent](QPrinter* p) { return seams::printDialog(parent, p); });
        runPrintCommand(command, port, contents, windowHooks());
    });
}

void runPreview(const PageInputs& contents, QWidget* parent) {
    guarded(PrintingWhat, [&] {
        const PrintHooks hooks = windowHooks();
        QPrinter& printer = printerSSP();
        // The checks of the print commands on the printer chosen last, before anything is
        // shown: the data, the paper, and the logo that every copy draws.
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setResolution(printerResolution(printer));
        if (!CekCetak(contents, hooks))
            return;
        const float factor = scaleFactor(printer.logicalDpiX());
        if (!Pkertas(printer.height(), factor, hooks) || !Lkertas(printer.width(), factor, hooks))
            return;
        loadBmp(LogoFileName);
        // Without a printer the preview prints to a PDF file, offered under its own name in the
        // working folder.
        if (printer.outputFormat() == QPrinter::PdfFormat)
            printer.setOutputFileName(QDir::current().absoluteFilePath(
                QString::fromStdString(pdfFileName(previewTitle()))));

        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setObjectName("PratinjauCetak");
        dialog.installEventFilter(new PreviewFileSuggestion(&dialog));
        dialog.setWindowTitle(QString::fromStdString(previewTitle()));
        if (QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
            const QRect screen = s->availableGeometry();
            dialog.resize(std::min(900, screen.width() * 9 / 10),
                          std::min(760, screen.height() * 9 / 10));
        }
        // The preview asks for its pages whenever it is shown or its printer changes, and once
        // more with the printer chosen when the user prints from it. Messages of a failed check
        // wait until the drawing is over.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [contents](QPrinter* p) {
                             PrintHooks delay;
                             delay.message = [](const std::string& sentence) {
                                 const QString k = QString::fromStdString(sentence);
                                 QMetaObject::invokeMethod(
                                     qApp, [k] { seams::message(k); }, Qt::QueuedConnection);
                             };
                             guarded(PrintingWhat, [&] { printPreview(*p, contents, delay); });
                         });
        seams::printPreviewDialog(&dialog);
    });
}
