#include "app/Application.h"

#include "ui/ErrorReport.h"

bool Application::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    guarded("Perintah", [&] { result = QApplication::notify(receiver, event); });
    return result;
}
