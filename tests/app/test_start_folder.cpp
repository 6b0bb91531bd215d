// Where the program keeps its files: the folder options of the program and the default logo.
#include "app/StartFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestStartFolder : public QObject {
    Q_OBJECT
    QTemporaryDir root_;
    QString logoBytes_ = QStringLiteral("BM logo of the installation");

private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        // An installation's data folder holding the default logo, found through XDG_DATA_DIRS.
        QDir(root_.path()).mkpath("share/temboraya-ssp");
        QFile logo(root_.filePath("share/temboraya-ssp/logopajak.bmp"));
        QVERIFY(logo.open(QIODevice::WriteOnly));
        logo.write(logoBytes_.toUtf8());
        logo.close();
        qputenv("XDG_DATA_DIRS", root_.filePath("share").toUtf8());
        qputenv("HOME", root_.filePath("home").toUtf8());
        QDir(root_.path()).mkpath("home");
    }

    void dirOptionCreatesTheFolderAndMovesThere() {
        QString target = root_.filePath("data/pajak 2014");
        for (QString form : {QStringLiteral("--dir"), QStringLiteral("--dir=")}) {
            QDir(target).removeRecursively();
            QStringList args = form == "--dir" ? QStringList{"prog", "--dir", target, "-x"}
                                               : QStringList{"prog", "--dir=" + target, "-x"};
            StartFolderResult r = chooseStartFolder(args);
            QVERIFY(r.ok);
            QCOMPARE(QDir::currentPath(), QDir(target).canonicalPath());
            QCOMPARE(r.folder, QDir::currentPath());
            QCOMPARE(args, (QStringList{"prog", "-x"})); // the option is used up
            QFile logo(QDir(target).filePath("logopajak.bmp"));
            QVERIFY(logo.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(logo.readAll()), logoBytes_);
        }
    }

    void launcherUsesTheDataFolderInHome() {
        QStringList args{"prog", "--folder-data"};
        StartFolderResult r = chooseStartFolder(args);
        QVERIFY(r.ok);
        QString expected = root_.filePath("home/Temboraya SSP");
        QCOMPARE(defaultDataFolder(), expected);
        QCOMPARE(QDir::currentPath(), QDir(expected).canonicalPath());
        QVERIFY(QFile::exists(QDir(expected).filePath("logopajak.bmp")));
        // Nothing lands in the top of the home folder.
        QCOMPARE(QDir(root_.filePath("home")).entryList(QDir::Files), QStringList());
    }

    void anExistingLogoIsKept() {
        QString folder = root_.filePath("own-logo");
        QDir().mkpath(folder);
        QFile own(QDir(folder).filePath("logopajak.bmp"));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("mine");
        own.close();
        provideDefaultLogo(folder);
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), QByteArray("mine"));
    }

    void withoutAnOptionTheCurrentFolderStays() {
        QString here = root_.filePath("terminal");
        QDir().mkpath(here);
        QVERIFY(QDir::setCurrent(here));
        QStringList args{"prog"};
        StartFolderResult r = chooseStartFolder(args);
        QVERIFY(r.ok);
        QCOMPARE(QDir::currentPath(), QDir(here).canonicalPath());
        QCOMPARE(args, QStringList{"prog"});
    }

    void aFolderThatCannotBeMadeIsReported() {
        QFile blocker(root_.filePath("plainfile"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString before = QDir::currentPath();
        QStringList args{"prog", "--dir", root_.filePath("plainfile/sub")};
        StartFolderResult r = chooseStartFolder(args);
        QVERIFY(!r.ok);
        QVERIFY(r.error.contains("plainfile/sub"));
        QCOMPARE(QDir::currentPath(), before);
    }
};

QTEST_GUILESS_MAIN(TestStartFolder)
#include "test_start_folder.moc"
