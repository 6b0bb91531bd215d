#pragma once
// The places where the program meets a person or the clock: message boxes, the Ya/Tidak
// windows, file dialogs, the print dialog and today's date. The windows call these instead of
// the toolkit directly, so that tests can read each message, give each answer, choose each
// file and set the date.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QPrintPreviewDialog;
class QPrinter;
class QUrl;
class QWidget;

namespace seams {

// A message in a message box with an OK button (ShowMessage). The box opens above every window
// of the program, takes the keyboard focus and sits over `about`, the window the message
// concerns (by default the active window). It grows with its text: a long text wraps, a long
// file name breaks anywhere, and the whole box stays within the screen.
void message(const QString& text, QWidget* about = nullptr);
// The central error report: what failed and why; the program goes on.
void reportError(const QString& what, const QString& cause);

// The window a message or question should sit over: `about` when given, else the active
// window, else the program's newest visible window that stays on top, else any visible one.
QWidget* messageOwner(QWidget* about = nullptr);
// Makes `box` a window above all of the program's windows, centred over `about`.
void placeOnTop(QWidget* box, QWidget* about);

// The standard question before a file is replaced: "NAME sudah ada. Apakah akan ditimpa?" with
// "Ya" and "Tidak", opening on "Tidak"; true when answered "Ya". Run through runModal.
bool confirmOverwrite(const QString& fileName, QWidget* about = nullptr);
// True when no file `fileName` exists, or the user agreed to replace it (confirmOverwrite).
bool mayWrite(const QString& fileName, QWidget* about = nullptr);

// Runs a modal window (a Ya/Tidak confirmation) and returns its result code.
int runModal(QDialog* dialog);

// File dialogs; an empty result means the user cancelled.
// `folder`, when given, is where the open dialog starts.
QString chooseOpenFile(QWidget* parent, const QString& title, const QString& filter,
                       const QString& folder = QString());
QString chooseSaveFile(QWidget* parent, const QString& title, const QString& filter);

// The printer-selection dialog; false when the user cancelled, or chose to print into an existing
// PDF file and did not agree to replace it.
bool printDialog(QWidget* parent, QPrinter* printer);

// Runs the print preview window (the toolkit's QPrintPreviewDialog, its pages drawn on its
// paintRequested signal) until the user closes it.
void printPreviewDialog(QPrintPreviewDialog* dialog);

// Opens a web link in the desktop's browser; false when none could be started.
bool openLink(const QUrl& url);

// The clock.
QDateTime now();
inline QDate today() {
    return now().date();
}

// Test hooks: replace any of the above; an empty function restores the default.
struct Hooks {
    std::function<void(const QString&)> message;
    std::function<void(const QString&, const QString&)> reportError;
    std::function<int(QDialog*)> runModal;
    std::function<QString(const QString& title, const QString& filter)> chooseOpenFile;
    // Asked instead of chooseOpenFile, when set, for a dialog that starts in a folder.
    std::function<QString(const QString& title, const QString& filter, const QString& folder)>
        chooseOpenFileIn;
    std::function<QString(const QString& title, const QString& filter)> chooseSaveFile;
    std::function<bool(QPrinter*)> printDialog;
    std::function<QDateTime()> now;
    std::function<bool(const QUrl&)> openLink;
    std::function<void(QPrintPreviewDialog*)> printPreviewDialog;
};
Hooks& hooks();

} // namespace seams
