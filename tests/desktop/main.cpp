// Runs the desktop tests on an X server and window manager of their own.
#include "XDesktop.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // SSP_DESKTOP_SCREEN: the screen's size, for a run at 200 % ("2732x1536x24").
    const QByteArray screen = qgetenv("SSP_DESKTOP_SCREEN");
    if (!desktop::start(screen.isEmpty() ? "1366x768x24" : screen.constData()))
        return 1;
    int result = 1;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName("Temboraya SSP 4.5");
        QApplication::setQuitOnLastWindowClosed(false);
        result = RUN_ALL_TESTS();
    }
    desktop::stop();
    return result;
}
