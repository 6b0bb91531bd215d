#include "ui/Cetak.h"

#include "print/QtCanvas.h"
#include "ui/ErrorReport.h"
#include "ui/Seams.h"
#include "ui/Unit2.h"

#include <QPrinter>

QPrinter& printerSSP() {
    // Kept for the whole run and never destroyed, so the chosen printer outlives every window.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

void jalankanCetak(int perintah, const PageInputs& isi, QWidget* induk) {
    aman("Mencetak SSP", [&] {
        QtPrinterPort port(printerSSP(),
                           [induk](QPrinter* p) { return seams::dialogCetak(induk, p); });
        CetakHooks hooks;
        hooks.pesan = [](const std::string& kalimat) {
            seams::pesan(QString::fromStdString(kalimat));
        };
        hooks.tampilkanDataWP = [] {
            if (!Form2)
                return;
            QWidget* w = Form2;
            w->show();
            w->raise();
            w->activateWindow();
        };
        cetakPerintah(perintah, port, isi, hooks);
    });
}
