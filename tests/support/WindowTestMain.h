#pragma once
// The start of a window-test program: the offscreen platform unless QT_QPA_PLATFORM names
// another, one application object, and the QTest class run in it:
//   int main(int argc, char** argv) { return runWindowTest<TestThing>(argc, argv); }
#include <QApplication>
#include <QTest>

template <typename TestClass> int runWindowTest(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}
