#include "PrintFixtures.h"

#include "FileBytes.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace printtest {

QByteArray pageTaxpayer(const std::string& npwp) {
    return filebytes::bytes(
        testutil::ssp::taxpayer({.npwp = npwp, .city = "Bandung", .name = "PT Contoh Sejahtera"}));
}

bool writeLogo(const QString& folder) {
    QImage logo(60, 60, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.fillRect(5, 5, 50, 20, Qt::darkBlue);
    p.fillRect(20, 30, 20, 25, Qt::darkYellow);
    p.end();
    return logo.save(QDir(folder).filePath("logopajak.bmp"), "BMP");
}

void drawPreviewToPdf(QPrintPreviewDialog* d, const QString& pdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(300);
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    emit d->paintRequested(&printer);
}

ProgramRun runProgram(const QString& program, const QStringList& arguments, const QString& folder,
                      int timeoutMs) {
    QProcess p;
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    p.start(program, arguments);
    const bool finished = p.waitForFinished(timeoutMs);
    ProgramRun r;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    r.error = p.errorString();
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

int pdfPageCount(const QString& pdf) {
    const ProgramRun r = runProgram("pdfinfo", {pdf}, {}, 60000);
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(r.out));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace printtest
