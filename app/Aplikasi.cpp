#include "app/Aplikasi.h"

#include "ui/ErrorReport.h"

bool Aplikasi::notify(QObject* receiver, QEvent* event) {
    bool hasil = false;
    aman("Perintah", [&] { hasil = QApplication::notify(receiver, event); });
    return hasil;
}
