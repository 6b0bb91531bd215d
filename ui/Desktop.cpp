#include "ui/Desktop.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTranslator>
#include <cerrno>
#include <cstring>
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
    struct Words {
        int code;
        const char* text;
    };
    static const Words words[] = {
        {ENOENT, "File atau folder tidak ditemukan"},
        {EACCES, "Akses ditolak"},
        {EPERM, "Akses ditolak"},
        {EISDIR, "Yang dipilih adalah sebuah folder"},
        {ENOSPC, "Disk penuh"},
        {EFBIG, "File terlalu besar"},
        {EROFS, "Sistem file hanya dapat dibaca"},
        {EIO, "Kesalahan baca/tulis perangkat (input/output)"},
    };
    // The reason may carry words of its own around the system's text.
    QString result = QString::fromStdString(reason);
    for (const Words& w : words) {
        const QString systemText = QString::fromUtf8(std::strerror(w.code));
        if (result.contains(systemText))
            return result.replace(systemText, QString::fromUtf8(w.text));
    }
    return result;
}
