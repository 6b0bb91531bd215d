#pragma once
// The stage every window test plays on: a fresh working folder, and the seams set up to record
// each message, error report and question, to answer each Ya/Tidak window by clicking the
// button named `jawaban` on the real window, to return the chosen file, to tell a fixed time
// and to record each link opened. A test class derives from it (after QObject), calls
// pasangPanggung() in init() and bongkarPanggung() in cleanup(), and replaces any hook it
// wants to drive differently after pasangPanggung().
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

class Panggung {
protected:
    std::unique_ptr<QTemporaryDir> dir;
    QStringList pesan;      // every message shown
    QStringList galat;      // every error report, "what | why"
    QStringList pertanyaan; // the text of every Ya/Tidak window run
    QString jawaban = "Ya"; // the button the next Ya/Tidak window gets
    QString fileDipilih;    // what the next file dialog returns ("" = cancelled)
    QStringList saringan;   // the filter of every file dialog shown
    QList<QUrl> tautan;     // every link opened (none can be: the browser "fails")
    QDateTime sekarang;     // the clock, 15 March 2014 10:00 at the start of each case

    static QDateTime jamAwal() { return QDateTime(QDate(2014, 3, 15), QTime(10, 0)); }

    // A fresh working folder and the recording hooks; resets every recorder and answer.
    void pasangPanggung();
    // Deletes the windows, restores the hooks and removes the folder.
    void bongkarPanggung();

    QString nama(const QString& f) const { return dir->filePath(f); }
    // Creates the windows and shows the main window (the recent-files window comes up above).
    void mulai();
    // Starts, then closes the recent-files window so that the main window is usable.
    void mulaiSiap();
};
