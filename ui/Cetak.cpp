#include "ui/Cetak.h"

#include "print/QtCanvas.h"
#include "ui/ErrorReport.h"
#include "ui/Seams.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QGuiApplication>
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

} // namespace

QPrinter& printerSSP() {
    // Kept for the whole run and never destroyed, so the chosen printer outlives every window.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

void jalankanCetak(int perintah, const PageInputs& isi, QWidget* induk) {
    aman(ApaCetak, [&] {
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
        if (!CekCetak(isi, hooks))
            return;
        const float faktor = faktorSkala(printer.logicalDpiX());
        if (!Pkertas(printer.height(), faktor, hooks) || !Lkertas(printer.width(), faktor, hooks))
            return;
        muatBmp(NamaFileLogo);

        QPrintPreviewDialog dialog(&printer, induk);
        dialog.setObjectName("PratinjauCetak");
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
