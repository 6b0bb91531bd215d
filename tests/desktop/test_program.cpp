// The program itself, started as a user starts it (in an empty working folder) on the test's
// own desktop and driven from outside with real mouse and key events.
#include "XDesktop.h"

#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace desktop;

namespace {
// The first window whose title matches `pattern` (xdotool search), 0 when none appears.
unsigned long findWindow(const QString& pattern, int ms = 10000) {
    unsigned long id = 0;
    waitFor(
        [&] {
            QProcess p;
            p.start("xdotool", {"search", "--onlyvisible", "--name", pattern});
            p.waitForFinished(5000);
            const QStringList lines =
                QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            id = lines.isEmpty() ? 0 : lines.last().toULong();
            return id != 0;
        },
        ms);
    return id;
}

// The window's inner area on the screen (xwininfo's absolute position, which counts the
// window manager's frame correctly).
QRect geometry(unsigned long id) {
    QProcess p;
    p.start("xwininfo", {"-id", QString::number(id)});
    p.waitForFinished(5000);
    QRect r;
    for (QString line : QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n')) {
        line = line.trimmed();
        const int value = line.section(':', 1).trimmed().toInt();
        if (line.startsWith("Absolute upper-left X:"))
            r.moveLeft(value);
        else if (line.startsWith("Absolute upper-left Y:"))
            r.moveTop(value);
        else if (line.startsWith("Width:"))
            r.setWidth(value);
        else if (line.startsWith("Height:"))
            r.setHeight(value);
    }
    return r;
}

bool isAbove(unsigned long top, unsigned long below) {
    const QList<unsigned long> s = stacking();
    return s.indexOf(top) > s.indexOf(below) && s.indexOf(below) >= 0;
}
} // namespace

TEST(Program, FirstSaveInAnEmptyFolderShowsItsMessageAboveEverything) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess program;
    program.setWorkingDirectory(dir.path());
    program.start(SSP_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted());

    // The recent-files window comes up above the main window and has the focus.
    const unsigned long recent = findWindow("^http://temboraya-ssp.id$");
    const unsigned long main = findWindow("^Temboraya SSP v4 ");
    ASSERT_NE(recent, 0u);
    ASSERT_NE(main, 0u);
    EXPECT_TRUE(waitFor([&] { return activeWindow() == recent; }));
    EXPECT_TRUE(isAbove(recent, main));
    EXPECT_FALSE(property(main, "_NET_WM_ICON").isEmpty()) << "no icon of the program's own";

    // Esc closes it; the main window is the one the user works in.
    keys({"Escape"});
    EXPECT_TRUE(waitFor([&] { return activeWindow() == main; }));

    // "Simpan  SSP" without an NPWP: "Data WP" and the message come up; the message is on top
    // and has the focus, so the program does not look frozen.
    const QRect g = geometry(main);
    // The button's place in the window: the menu bar, then the form (the panel at (540, 196),
    // the button at (6, 38) in it, 240 x 32).
    const int menuBar = 22;
    click(g.topLeft() + QPoint(540 + 6 + 120, menuBar + 196 + 38 + 16));
    const unsigned long dataWp = findWindow("^Data WP$");
    ASSERT_NE(dataWp, 0u);
    unsigned long box = 0;
    waitFor([&] {
        box = activeWindow();
        return box != 0 && box != main && box != dataWp && box != recent;
    });
    EXPECT_NE(box, 0u);
    EXPECT_TRUE(isAbove(box, dataWp)) << "the message lies under Data WP";
    EXPECT_EQ(stacking().last(), box);

    // Enter answers it; the taxpayer window is there to type the NPWP.
    keys({"Return"});
    EXPECT_TRUE(waitFor([&] { return !stacking().contains(box); }));
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
    program.waitForFinished(5000);
}
