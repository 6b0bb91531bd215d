// Speed of printing: the five copies of one entry ("Cetak Hal 1 s/d 5") into one PDF file at
// 300 and at 600 dpi, through the path `ssp-tool print` takes (printPdf), with the logo and the
// stamp-and-signature picture loaded for every copy as the print commands do. Built, not run by
// ctest.
#include "SamplePage.h"
#include "print/QtCanvas.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

const std::vector<int> FiveSheets{1, 2, 3, 4, 5};

// An entry with every field the page prints, and a long amount whose words need two lines.
PageInputs fullContents() {
    PageInputs contents = samplePage();
    contents.Bulan[2] = "X";
    contents.Bulan[9] = "X";
    contents.Nilai = "987654321987";
    return contents;
}

// The logo and the stamp picture in the working directory.
void writePicture() {
    QImage logo(240, 240, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.fillRect(20, 20, 200, 80, Qt::darkBlue);
    p.fillRect(80, 120, 80, 100, Qt::darkYellow);
    p.end();
    QImage cap(386, 236, QImage::Format_ARGB32);
    cap.fill(Qt::transparent);
    QPainter q(&cap);
    q.setPen(QPen(Qt::blue, 6));
    q.drawEllipse(20, 20, 200, 196);
    q.drawLine(180, 200, 370, 60);
    q.end();
    if (!logo.save("logopajak.bmp", "BMP") || !cap.save("012345678901234.png", "PNG")) {
        std::fprintf(stderr, "cannot write the pictures\n");
        std::exit(1);
    }
}

void BM_FiveSheetsPdf(benchmark::State& state) {
    const int dpi = static_cast<int>(state.range(0));
    const PageInputs contents = fullContents();
    const QString output = QDir::current().filePath(QString("lima-%1.pdf").arg(dpi));
    PrintHooks hooks;
    hooks.message = [&state](const std::string& sentence) {
        state.SkipWithError(sentence.c_str());
    };
    TebalGaris = 3;
    for (auto _ : state) {
        if (!printPdf(output, FiveSheets, dpi, contents, hooks)) {
            state.SkipWithError("the checks stopped the print");
            break;
        }
    }
    // What the last iteration wrote: its size and its pages.
    QFile f(output);
    const QByteArray pdf = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    state.counters["pdf_bytes"] = static_cast<double>(pdf.size());
    state.counters["pages"] =
        static_cast<double>(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
}
BENCHMARK(BM_FiveSheetsPdf)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        return 1;
    writePicture();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDir::setCurrent(QDir::tempPath());
    return 0;
}
