#pragma once
// The fixture of the desktop tests: a fresh working folder, the clock at 15 March 2014, and the
// seams set to record messages and error reports (a test that wants the real message box
// clears the hook), then the program's windows on the test's own X desktop.
#include "XDesktop.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class DesktopStage : public ::testing::Test {
protected:
    std::unique_ptr<QTemporaryDir> dir;
    QStringList messages;
    QStringList errors;
    QString chosenFile;
    QDateTime now{QDate(2014, 3, 15), QTime(10, 0)};

    void SetUp() override;
    void TearDown() override;

    QString path(const QString& f) const { return dir->filePath(f); }
    // Creates the windows and shows the main window; the recent-files window comes up above.
    void start();
    // Starts, closes the recent-files window and makes the main window active.
    void startReady();
    // Writes the data file "tanpajudul1.dssp" of these records, then startReady().
    void startReadyOn(const QList<QByteArray>& records = {});
    // Opens the report window and lists the yearly totals of 2014, every code.
    void openFullReport();
    // Lets the real message box (not the recorder) show the messages.
    void realMessages();
};
