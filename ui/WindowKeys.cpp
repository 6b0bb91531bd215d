#include "ui/WindowKeys.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
// Room kept for the window's title bar and frame, which exist only once it is shown.
constexpr int FrameRoom = 40;
} // namespace

void setTabOrderOf(std::initializer_list<QWidget*> order) {
    QWidget* before = nullptr;
    for (QWidget* w : order) {
        if (before)
            QWidget::setTabOrder(before, w);
        before = w;
    }
}

namespace {
// Esc that no control of the window took for itself closes the window. An open drop-down list
// holds the keyboard and closes on the Esc, so that Esc never reaches the window; a shortcut
// would fire before the list saw the key and close the window with it.
class EscapeCloses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && obj == parent()) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                static_cast<QWidget*>(parent())->close();
                return true;
            }
        }
        return QObject::eventFilter(obj, event);
    }
};
} // namespace

void closeOnEscape(QWidget* window) {
    auto* esc = new EscapeCloses(window);
    esc->setObjectName("TutupEsc");
    window->installEventFilter(esc);
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect ada = screen->availableGeometry();
    if (window->minimumSize() != window->maximumSize()) {
        const int width = std::min(window->width(), ada.width());
        const int height = std::min(window->height(), std::max(1, ada.height() - FrameRoom));
        if (width != window->width() || height != window->height())
            window->resize(std::max(width, window->minimumWidth()),
                           std::max(height, window->minimumHeight()));
    }
    QPoint topLeft = ada.center() - window->rect().center();
    topLeft.setX(std::max(topLeft.x(), ada.left()));
    topLeft.setY(std::max(topLeft.y(), ada.top()));
    window->move(topLeft);
}
