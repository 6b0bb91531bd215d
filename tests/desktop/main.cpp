// Runs the desktop tests on an X server and window manager of their own.
#include "XDesktop.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (!desktop::start())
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
