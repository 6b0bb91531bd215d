#pragma once
#include <QApplication>

// The application object. Every event handler runs its work through `guarded`; this is the last
// net under it: an exception that still escapes a handler is reported through the central error
// report instead of ending the program.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
