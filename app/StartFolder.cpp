#include "app/StartFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char* const LogoName = "logopajak.bmp";

// Where an installation keeps the default logo: beside the program's prefix first, then the
// system's data folders.
QString installedLogo() {
    const QString relative = QStringLiteral("temboraya-ssp/") + LogoName;
    QString beside = QDir(QCoreApplication::applicationDirPath())
                         .absoluteFilePath(QStringLiteral("../share/") + relative);
    if (QFileInfo::exists(beside))
        return beside;
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
}

StartFolderResult enter(const QString& folder) {
    StartFolderResult result;
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        result.ok = false;
        result.error = QStringLiteral("Folder %1 tidak dapat dibuat.").arg(folder);
        return result;
    }
    if (!QDir::setCurrent(dir.absolutePath())) {
        result.ok = false;
        result.error = QStringLiteral("Folder %1 tidak dapat dipakai.").arg(folder);
        return result;
    }
    provideDefaultLogo(QDir::currentPath());
    result.folder = QDir::currentPath();
    return result;
}

} // namespace

QString defaultDataFolder() {
    return QDir(QDir::homePath()).absoluteFilePath(QStringLiteral("Temboraya SSP"));
}

void provideDefaultLogo(const QString& folder) {
    QString target = QDir(folder).absoluteFilePath(LogoName);
    if (QFileInfo::exists(target))
        return;
    QString source = installedLogo();
    if (!source.isEmpty())
        QFile::copy(source, target);
}

StartFolderResult chooseStartFolder(QStringList& args) {
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--dir") && i + 1 < args.size()) {
            QString folder = args[i + 1];
            args.remove(i, 2);
            return enter(folder);
        }
        if (args[i].startsWith(QLatin1String("--dir="))) {
            QString folder = args[i].mid(6);
            args.remove(i);
            return enter(folder);
        }
        if (args[i] == QLatin1String("--folder-data")) {
            args.remove(i);
            return enter(defaultDataFolder());
        }
    }
    StartFolderResult here;
    here.folder = QDir::currentPath();
    return here;
}
