// Speed of the main window at the largest data file: 65,534 entries. Each figure is printed
// beside the read of the same file through one 1 MiB buffer, measured in the same run, and the
// ratio. Measures the start-up to the filled main window (in fresh processes of this program:
// with an empty data file and with the largest, phase by phase, and the growth of resident
// memory the entries bring), the table rebuild (Tampil2), saving entry 65,535 (the scans, the
// write and the table), editing it in place (the write through the rollback journal), a row
// click, a sort, and the find bar (opening it, each keystroke). Built, not run by ctest.
#include "BenchFloor.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit9.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;
double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// The parts of createWindows() as they end, for the start-up's breakdown.
Clock::time_point stepStart;
std::string stepTimes;
void step(const char* name) {
    const auto now = Clock::now();
    char line[160];
    std::snprintf(line, sizeof line, "    %-48s %8.1f ms\n", name, msBetween(stepStart, now));
    stepTimes += line;
    stepStart = now;
}

// One start-up in this process, in the current folder (its "tanpajudul1.dssp" opened as the
// program opens it): the phases up to the first paint of the filled main window, printed as
// one line of numbers, then the parts of the windows' creation.
int startOnce(int argc, char** argv) {
    const auto t0 = Clock::now();
    QApplication app(argc, argv);
    seams::hooks().message = [](const QString&) {};
    const auto t1 = Clock::now();
    const double before = benchfloor::residentMb();
    stepStart = t1;
    createWindows(step); // opens the data file and fills the table
    const auto t2 = Clock::now();
    const double after = benchfloor::residentMb();
    Form1->show();
    Form9->close();
    QApplication::processEvents(); // the first paint
    const auto t3 = Clock::now();
    std::printf("%f %f %f %f %f %d\n%s", msBetween(t0, t3), msBetween(t0, t1), msBetween(t1, t2),
                msBetween(t2, t3), after - before, Form1->SspModel->rowCount(), stepTimes.c_str());
    std::fflush(stdout);
    std::_Exit(0); // the windows' teardown is not part of the start-up
}

struct StartFigures {
    double total = 1e99, app = 0, windows = 0, paint = 0, residentGrowth = 0;
    int rows = -1;
    std::string steps; // the parts of the windows' creation, one per line
};

// The best of `runs` start-ups in fresh processes in folder `folder`.
StartFigures startUp(const QString& folder, int runs) {
    StartFigures best;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        p.setWorkingDirectory(folder);
        p.start(QCoreApplication::applicationFilePath(), {"--start-once"});
        p.waitForFinished(60000);
        StartFigures f;
        const QByteArray out = p.readAllStandardOutput();
        f.steps = out.mid(out.indexOf('\n') + 1).toStdString();
        if (std::sscanf(out.constData(), "%lf %lf %lf %lf %lf %d", &f.total, &f.app, &f.windows,
                        &f.paint, &f.residentGrowth, &f.rows) != 6)
            continue;
        if (f.total < best.total)
            best = f;
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], "--start-once") == 0)
        return startOnce(argc, argv);
    QApplication app(argc, argv);
    QTemporaryDir emptyDir, dir;
    QFile(emptyDir.filePath("tanpajudul1.dssp")).open(QIODevice::WriteOnly);
    const std::string dataFile = dir.filePath("tanpajudul1.dssp").toStdString();
    benchfloor::writeLargestFile(dataFile);
    const double floorMs = benchfloor::oneBufferReadMs(dataFile);

    const int starts = 5;
    const StartFigures empty = startUp(emptyDir.path(), starts);
    const StartFigures full = startUp(dir.path(), starts);

    QDir::setCurrent(dir.path());
    QStringList message;
    seams::hooks().message = [&](const QString& t) { message << t; };
    seams::hooks().reportError = [&](const QString& a, const QString& s) { message << a + s; };

    const int repeat = 5;
    createWindows(); // opens the default file and fills the table
    Form1->show();
    Form9->close();
    QApplication::processEvents();
    double openMs = 1e99;
    QElapsedTimer t;
    for (int i = 0; i < repeat; ++i) {
        t.start();
        Form1->Tampil2();
        QApplication::processEvents(); // the view paints the rows it shows
        openMs = std::min(openMs, t.nsecsElapsed() / 1e6);
    }

    // The day's first write copies the whole file into the backup folder before it changes
    // anything; it is measured on its own (an edit of entry 65,534 in place), so that the save
    // below is what every later save of the day costs.
    seams::hooks().runModal = [](QDialog*) { return int(QDialog::Accepted); };
    Form2->Edit1->setText("012345678901234");
    Form1->StringGrid2->setCurrentIndex(Form1->SspModel->index(0, 1));
    Form1->StringGrid2Click();
    Form1->ComboBox3->setEditText("Budi");
    Form1->Edit7->setText("Diubah lebih dulu");
    t.restart();
    Form1->Button1Click();
    QApplication::processEvents();
    const double firstWriteMs = t.nsecsElapsed() / 1e6;
    const bool firstWritten = Form1->SspModel->rowCount() == 65534 &&
                              Form1->SspModel->text(0, ColDescription1) == "Diubah lebih dulu";
    if (!firstWritten)
        std::printf("first write: %s\n", qPrintable(message.join(" | ")));
    message.clear();

    t.restart();
    Form1->Button3Click();
    Form1->Button1Click();
    QApplication::processEvents();
    const double saveMs = t.nsecsElapsed() / 1e6;
    const bool saved = message.contains("Data Sudah di Simpan") &&
                       Form1->SspModel->rowCount() == 65535 &&
                       Form1->SspModel->text(0, ColNo) == "65535";

    // Editing entry 65,535 in place: "Data SSP akan diedit?" answered "Ya", the record
    // overwritten through the rollback journal, the table rebuilt.
    Form1->Edit7->setText("Diubah di tempat");
    t.restart();
    Form1->Button1Click();
    QApplication::processEvents();
    const double editMs = t.nsecsElapsed() / 1e6;
    const bool edited = Form1->SspModel->rowCount() == 65535 &&
                        Form1->SspModel->text(0, ColDescription1) == "Diubah di tempat";

    double clickMs = 0;
    for (int i = 0; i < repeat; ++i) {
        Form1->StringGrid2->setCurrentIndex(Form1->SspModel->index(1000 + i, 1));
        t.restart();
        Form1->StringGrid2Click();
        QApplication::processEvents();
        clickMs += t.nsecsElapsed() / 1e6;
    }
    clickMs /= repeat;

    // Sorting by a column title at this size.
    t.restart();
    Form1->SspModel->sort(ColDate, Qt::AscendingOrder);
    QApplication::processEvents();
    const double sortMs = t.nsecsElapsed() / 1e6;

    // The find bar: opening it, then a number typed key by key ("6553"), the worst keystroke;
    // then the keys of an amount with its dots ("1.234.5") over every row again.
    t.restart();
    Form1->mnCari->trigger();
    QApplication::processEvents();
    const double findOpenMs = t.nsecsElapsed() / 1e6;
    double keyMs = 0;
    for (const QString& typed : {QStringLiteral("6553"), QStringLiteral("1.234.5")}) {
        Form1->FindEdit->clear();
        QApplication::processEvents();
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            t.restart();
            Form1->FindEdit->setText(typed.left(n));
            QApplication::processEvents();
            keyMs = std::max(keyMs, t.nsecsElapsed() / 1e6);
        }
    }
    const int amountRows = Form1->SspModel->rowCount();
    Form1->FindEdit->setText("6553");
    const int numberRows = Form1->SspModel->rowCount();
    const bool found = numberRows == 12 && amountRows >= 65534; // x6553, 6553x, 6553
    t.restart();
    Form1->closeFindBar();
    QApplication::processEvents();
    const double findCloseMs = t.nsecsElapsed() / 1e6;
    const double floorEnd = benchfloor::oneBufferReadMs(dataFile);

    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    using benchfloor::beside;
    std::printf("one-buffer read of the file (48.7 MB), best:        %8.1f ms  (again at the "
                "end: %.1f ms)\n",
                floorMs, floorEnd);
    std::printf("start-up, empty data file, best of %d:               %8.1f ms  (application "
                "%.1f, windows %.1f, first paint %.1f)\n",
                starts, empty.total, empty.app, empty.windows, empty.paint);
    std::printf("start-up with 65534 entries, best of %d:             %8.1f ms  (application "
                "%.1f, windows with file and table %.1f, first paint %.1f; %d rows)  (target "
                "<= 150)\n",
                starts, full.total, full.app, full.windows, full.paint, full.rows);
    std::printf("  the windows' creation, empty file:\n%s  with 65534 entries:\n%s",
                empty.steps.c_str(), full.steps.c_str());
    std::printf("  the entries add:                                  %8.1f ms%s  (target x <= "
                "3)\n",
                full.total - empty.total, beside(full.total - empty.total, floorMs).c_str());
    std::printf("  resident memory the entries add at start-up:      %8.1f MB  (target <= 30; the "
                "windows' creation grows it by %.1f MB with the empty file, %.1f MB with the "
                "entries)\n",
                full.residentGrowth - empty.residentGrowth, empty.residentGrowth,
                full.residentGrowth);
    std::printf(
        "table rebuild (Tampil2), best of %d:                 %8.1f ms%s  (target x <= 2)\n",
        repeat, openMs, beside(openMs, floorMs).c_str());
    std::printf("day's first write (backup copy of the file, edit):  %8.1f ms%s%s\n", firstWriteMs,
                beside(firstWriteMs, floorMs).c_str(), firstWritten ? "" : "  NOT WRITTEN");
    std::printf("save entry 65535 (scans, write, table):             %8.1f ms%s  (target <= "
                "100)%s\n",
                saveMs, beside(saveMs, floorMs).c_str(), saved ? "" : "  NOT SAVED");
    std::printf("edit entry 65535 in place (journal, write, table):  %8.1f ms%s%s\n", editMs,
                beside(editMs, floorMs).c_str(), edited ? "" : "  NOT EDITED");
    std::printf("row click, mean of %d:                              %8.3f ms\n", repeat, clickMs);
    std::printf("sort by the Tanggal title:                          %8.1f ms%s\n", sortMs,
                beside(sortMs, floorMs).c_str());
    std::printf("find bar opened (its texts made ready):             %8.1f ms%s\n", findOpenMs,
                beside(findOpenMs, floorMs).c_str());
    std::printf("find keystroke, worst:                              %8.1f ms%s  (target <= "
                "50)%s\n",
                keyMs, beside(keyMs, floorMs).c_str(),
                found ? ""
                      : qPrintable(QString("  WRONG ROWS: %1 for \"6553\", %2 for \"1.234.5\"")
                                       .arg(numberRows)
                                       .arg(amountRows)));
    std::printf("find bar closed (every row again):                  %8.1f ms\n", findCloseMs);
    std::printf("peak memory (max RSS, with the 48.7 MB fixture):    %8.1f MB\n",
                ru.ru_maxrss / 1024.0);
    destroyWindows();
    return firstWritten && saved && edited && found && full.rows == 65534 ? 0 : 1;
}
