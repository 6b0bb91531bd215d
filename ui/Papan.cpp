#include "ui/Papan.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
// Room kept for the window's title bar and frame, which exist only once it is shown.
constexpr int RuangBingkai = 40;
} // namespace

void aturUrutanTab(std::initializer_list<QWidget*> urutan) {
    QWidget* sebelum = nullptr;
    for (QWidget* w : urutan) {
        if (sebelum)
            QWidget::setTabOrder(sebelum, w);
        sebelum = w;
    }
}

namespace {
// Esc that no control of the window took for itself closes the window. An open drop-down list
// holds the keyboard and closes on the Esc, so that Esc never reaches the window; a shortcut
// would fire before the list saw the key and close the window with it.
class TutupEsc : public QObject {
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

void tutupDenganEsc(QWidget* jendela) {
    auto* esc = new TutupEsc(jendela);
    esc->setObjectName("TutupEsc");
    jendela->installEventFilter(esc);
}

void tengahLayar(QWidget* jendela) {
    QScreen* layar = jendela->screen() ? jendela->screen() : QGuiApplication::primaryScreen();
    if (!layar)
        return;
    const QRect ada = layar->availableGeometry();
    if (jendela->minimumSize() != jendela->maximumSize()) {
        const int lebar = std::min(jendela->width(), ada.width());
        const int tinggi = std::min(jendela->height(), std::max(1, ada.height() - RuangBingkai));
        if (lebar != jendela->width() || tinggi != jendela->height())
            jendela->resize(std::max(lebar, jendela->minimumWidth()),
                            std::max(tinggi, jendela->minimumHeight()));
    }
    QPoint kiriAtas = ada.center() - jendela->rect().center();
    kiriAtas.setX(std::max(kiriAtas.x(), ada.left()));
    kiriAtas.setY(std::max(kiriAtas.y(), ada.top()));
    jendela->move(kiriAtas);
}
