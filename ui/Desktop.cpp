#include "ui/Desktop.h"

#include "data/ErrorReason.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTranslator>
#include <string>

void setUpDesktop() {
    static bool done = false;
    if (done || !qApp)
        return;
    done = true;
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    // Debian ships no Indonesian translation of the toolkit; the program carries its own for
    // the strings its windows show (file and print dialogs, print preview, standard buttons).
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral(":/i18n/qt_id.qm")))
        QCoreApplication::installTranslator(translator);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/temboraya-ssp.svg")));
}

QString indonesianReason(const std::string& reason) {
    return QString::fromStdString(reasonInIndonesian(reason));
}
