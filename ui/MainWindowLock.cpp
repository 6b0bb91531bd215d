#include "ui/MainWindowLock.h"

#include "ui/Seams.h"
#include "ui/Unit1.h"

#include <QDialog>
#include <QEvent>

namespace {

void setMainWindowEnabled(bool enabled) {
    if (Form1)
        static_cast<QWidget*>(Form1)->setEnabled(enabled);
}

// Watches one window: its non-spontaneous hide is a close (a spontaneous one is minimising).
class CloseWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous())
            setMainWindowEnabled(true);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace mainwindow {

void disable() {
    setMainWindowEnabled(false);
}

void enableWhenClosed(QWidget* window) {
    window->installEventFilter(new CloseWatcher(window));
}

int runModalOver(QDialog* dialog) {
    disable();
    const int answer = seams::runModal(dialog);
    setMainWindowEnabled(true);
    return answer;
}

} // namespace mainwindow
