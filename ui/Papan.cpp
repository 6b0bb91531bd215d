#include "ui/Papan.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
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

void tutupDenganEsc(QWidget* jendela) {
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), jendela);
    esc->setObjectName("TutupEsc");
    esc->setContext(Qt::WindowShortcut);
    QObject::connect(esc, &QShortcut::activated, jendela, [jendela] { jendela->close(); });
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
