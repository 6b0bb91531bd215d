#include "ui/Desktop.h"

#include "data/ErrorReason.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <string>

void setUpDesktop() {
    static bool done = false;
    if (done || !qApp)
        return;
    done = true;
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    installIndonesianTranslation();
    showFileColumnsInIndonesian();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/temboraya-ssp.svg")));
}

QString indonesianReason(const std::string& reason) {
    return QString::fromStdString(reasonInIndonesian(reason));
}
