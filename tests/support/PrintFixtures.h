#pragma once
// What the print tests share: the taxpayer and the logo a printed page needs, the preview's
// pages drawn into a PDF as `ssp-tool print` draws them, and the outside programs (poppler, the
// CUPS clients) run and read back.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

class QPrintPreviewDialog;

namespace printtest {

// A taxpayer record with NPWP `npwp`, Kota "Bandung" and NamaWP "PT Contoh Sejahtera".
QByteArray pageTaxpayer(const std::string& npwp = "012345678901234");

// Writes "logopajak.bmp" into `folder`: a small picture in two colours. False when it cannot.
bool writeLogo(const QString& folder);

// Has preview `d` draw its pages into `pdf` as printing does: A4 pages at 300 dpi whose canvas
// starts at the paper's corner, as `ssp-tool print` writes them.
void drawPreviewToPdf(QPrintPreviewDialog* d, const QString& pdf);

struct ProgramRun {
    int status = -1; // exit status; -1 when it could not run or did not finish in time
    QByteArray out, err;
    QString error; // why it could not run, as the process reports it
};
// Runs `program` in `folder` (the current folder when empty) and waits `timeoutMs` at most;
// a program still running then is killed.
ProgramRun runProgram(const QString& program, const QStringList& arguments,
                      const QString& folder = {}, int timeoutMs = 120000);

// The number of pages of `pdf` (pdfinfo); -1 when it cannot be told.
int pdfPageCount(const QString& pdf);

} // namespace printtest
