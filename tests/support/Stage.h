#pragma once
// The stage every window test plays on: a fresh working folder, and the seams set up to record
// each message, error report and question, to answer each Ya/Tidak window by clicking the
// button named `answer` on the real window, to return the chosen file, to tell a fixed time
// and to record each link opened. A test class derives from it (after QObject), calls
// setUpStage() in init() and tearDownStage() in cleanup(), and replaces any hook it
// wants to drive differently after setUpStage().
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

class Stage {
protected:
    std::unique_ptr<QTemporaryDir> dir;
    QStringList message;    // every message shown
    QStringList errors;     // every error report, "what | why"
    QStringList question;   // the text of every Ya/Tidak window run
    QString answer = "Ya";  // the button the next Ya/Tidak window gets
    QString chosenFile;     // what the next file dialog returns ("" = cancelled)
    QStringList filterText; // the filter of every file dialog shown
    QList<QUrl> link;       // every link opened (none can be: the browser "fails")
    QDateTime now;          // the clock, 15 March 2014 10:00 at the start of each case

    static QDateTime startTime() { return QDateTime(QDate(2014, 3, 15), QTime(10, 0)); }

    // A fresh working folder and the recording hooks; resets every recorder and answer.
    void setUpStage();
    // Deletes the windows, restores the hooks and removes the folder.
    void tearDownStage();

    QString name(const QString& f) const { return dir->filePath(f); }
    // Creates the windows and shows the main window (the recent-files window comes up above).
    void begin();
    // Starts, then closes the recent-files window so that the main window is usable.
    void startReady();
};
