#include "ui/Cetak.h"

#include "print/PrinterResolution.h"
#include "print/QtCanvas.h"
#include "ui/ErrorReport.h"
#include "ui/Seams.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace {

const QString ApaCetak = QStringLiteral("Mencetak SSP");

// Messages in message boxes; an NPWP of the wrong length also shows the taxpayer window.
CetakHooks hooksJendela() {
    CetakHooks hooks;
    hooks.pesan = [](const std::string& kalimat) { seams::pesan(QString::fromStdString(kalimat)); };
    hooks.tampilkanDataWP = [] {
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
class SaranFilePratinjau : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded)
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        else if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QPrintDialog*>(obj))
                sarankanFileCetak(*dialog);
        return QObject::eventFilter(obj, event);
    }
};

} // namespace

void sarankanFileCetak(QPrintDialog& dialog) {
    QPrinter* printer = dialog.printer();
    auto* nama = dialog.findChild<QLineEdit*>("filename");
    if (!printer || !nama)
        return;
    const std::string judul = printer->docName().toStdString();
    nama->setText(QDir::current().absoluteFilePath(QString::fromStdString(namaFilePdf(judul))));
}

QPrinter& printerSSP() {
    // Kept for the whole run and never destroyed, so the chosen printer outlives every window.
    // Its resolution is set to the chosen printer's own before anything is drawn.
    static QPrinter* printer = new QPrinter(QPrinter::PrinterResolution);
    return *printer;
}

void jalankanCetak(int perintah, const PageInputs& isi, QWidget* induk) {
    aman(ApaCetak, [&] {
        // The dialog offers printing to a file named after the run.
        printerSSP().setDocName(QString::fromStdString(
            judulRangkaian(DaftarPerintahCetak.at(static_cast<std::size_t>(perintah - 1)).lembar)));
        QtPrinterPort port(printerSSP(),
                           [induk](QPrinter* p) { return seams::dialogCetak(induk, p); });
        cetakPerintah(perintah, port, isi, hooksJendela());
    });
}

void jalankanPratinjau(const PageInputs& isi, QWidget* induk) {
    aman(ApaCetak, [&] {
        const CetakHooks hooks = hooksJendela();
        QPrinter& printer = printerSSP();
        // The checks of the print commands on the printer chosen last, before anything is
        // shown: the data, the paper, and the logo that every copy draws.
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setResolution(printerResolution(printer));
        if (!CekCetak(isi, hooks))
            return;
        const float faktor = faktorSkala(printer.logicalDpiX());
        if (!Pkertas(printer.height(), faktor, hooks) || !Lkertas(printer.width(), faktor, hooks))
            return;
        muatBmp(NamaFileLogo);
        // Without a printer the preview prints to a PDF file, offered under its own name in the
        // working folder.
        if (printer.outputFormat() == QPrinter::PdfFormat)
            printer.setOutputFileName(QDir::current().absoluteFilePath(
                QString::fromStdString(namaFilePdf(judulPratinjau()))));

        QPrintPreviewDialog dialog(&printer, induk);
        dialog.setObjectName("PratinjauCetak");
        dialog.installEventFilter(new SaranFilePratinjau(&dialog));
        dialog.setWindowTitle(QString::fromStdString(judulPratinjau()));
        if (QScreen* s = induk ? induk->screen() : QGuiApplication::primaryScreen()) {
            const QRect layar = s->availableGeometry();
            dialog.resize(std::min(900, layar.width() * 9 / 10),
                          std::min(760, layar.height() * 9 / 10));
        }
        // The preview asks for its pages whenever it is shown or its printer changes, and once
        // more with the printer chosen when the user prints from it. Messages of a failed check
        // wait until the drawing is over.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [isi](QPrinter* p) {
                             CetakHooks tunda;
                             tunda.pesan = [](const std::string& kalimat) {
                                 const QString k = QString::fromStdString(kalimat);
                                 QMetaObject::invokeMethod(
                                     qApp, [k] { seams::pesan(k); }, Qt::QueuedConnection);
                             };
                             aman(ApaCetak, [&] { cetakPratinjau(*p, isi, tunda); });
                         });
        seams::pratinjauCetak(&dialog);
    });
}
