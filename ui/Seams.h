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

// One short sentence in a message box with an OK button (ShowMessage). The box opens above
// every window of the program, takes the keyboard focus and sits over `tentang`, the window the
// message concerns (by default the active window).
void pesan(const QString& text, QWidget* tentang = nullptr);
// The central error report: what failed and why; the program goes on.
void laporGalat(const QString& apa, const QString& sebab);

// The window a message or question should sit over: `tentang` when given, else the active
// window, else the program's newest visible window that stays on top, else any visible one.
QWidget* jendelaPesan(QWidget* tentang = nullptr);
// Makes `box` a window above all of the program's windows, centred over `tentang`.
void letakkanDiAtas(QWidget* box, QWidget* tentang);

// Runs a modal window (a Ya/Tidak confirmation) and returns its result code.
int jalankanModal(QDialog* dialog);

// File dialogs; an empty result means the user cancelled.
QString pilihFileBuka(QWidget* parent, const QString& judul, const QString& saring);
QString pilihFileSimpan(QWidget* parent, const QString& judul, const QString& saring);

// The printer-selection dialog; false when the user cancelled.
bool dialogCetak(QWidget* parent, QPrinter* printer);

// Runs the print preview window (the toolkit's QPrintPreviewDialog, its pages drawn on its
// paintRequested signal) until the user closes it.
void pratinjauCetak(QPrintPreviewDialog* dialog);

// Opens a web link in the desktop's browser; false when none could be started.
bool bukaTautan(const QUrl& url);

// The clock.
QDateTime sekarang();
inline QDate hariIni() {
    return sekarang().date();
}

// Test hooks: replace any of the above; an empty function restores the default.
struct Hooks {
    std::function<void(const QString&)> pesan;
    std::function<void(const QString&, const QString&)> laporGalat;
    std::function<int(QDialog*)> jalankanModal;
    std::function<QString(const QString& judul, const QString& saring)> pilihFileBuka;
    std::function<QString(const QString& judul, const QString& saring)> pilihFileSimpan;
    std::function<bool(QPrinter*)> dialogCetak;
    std::function<QDateTime()> sekarang;
    std::function<bool(const QUrl&)> bukaTautan;
    std::function<void(QPrintPreviewDialog*)> pratinjauCetak;
};
Hooks& hooks();

} // namespace seams
