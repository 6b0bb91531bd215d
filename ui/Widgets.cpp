#include "ui/Widgets.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    return l;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, int maxLength, const QString& text,
                    const QRect& place) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    e->setGeometry(place);
    return e;
}

QComboBox* makeCombo(QWidget* parent, const char* name, bool editable, const QRect& place,
                     int maxLength) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    if (editable && maxLength > 0)
        c->lineEdit()->setMaxLength(maxLength);
    c->setGeometry(place);
    return c;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& place) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

void setColours(QWidget* widget, const QColor& background, const QColor& text) {
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    widget->setPalette(p);
}

void setPixelFont(QWidget* widget, int pixelSize, bool bold) {
    QFont f = widget->font();
    f.setPixelSize(pixelSize);
    if (bold)
        f.setBold(true);
    widget->setFont(f);
}

QString qs(std::string_view utf8Text) {
    return QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size()));
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

std::string utf8(const QLineEdit* edit) {
    return utf8(edit->text());
}

std::string utf8(const QComboBox* box) {
    return utf8(box->currentText());
}

void fitLabelsToText(QWidget* container) {
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : container->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const int need = label->sizeHint().width();
        if (label->text().isEmpty() || label->wordWrap() || need <= label->width())
            continue;
        const QRect place = label->geometry();
        // The field that follows the label on its row: the nearest widget to its right.
        QWidget* next = nullptr;
        for (QWidget* w : children) {
            const QRect g = w->geometry();
            if (w == label || g.x() <= place.x() || g.bottom() < place.top() ||
                g.top() > place.bottom())
                continue;
            if (!next || g.x() < next->x())
                next = w;
        }
        if (next && qobject_cast<QLabel*>(next))
            continue; // a row of labels: not a label and its field
        const int gap = 4;
        const int room = next ? next->x() - gap - place.x() : need;
        const int shift = place.x() + need + gap - (next ? next->x() : 0);
        if (next && shift > 0 && next->width() - shift < next->width() * 2 / 3) {
            // The field would become too narrow: the label's text is made smaller instead,
            // down to what its room holds.
            QFont f = label->font();
            auto width = [&](const QFont& font) {
                return QFontMetrics(font).boundingRect(QRect(), 0, label->text()).width() +
                       label->margin() * 2 + std::max(0, label->indent());
            };
            while (f.pointSizeF() > 6 && width(f) > std::max(room, label->width()))
                f.setPointSizeF(f.pointSizeF() - 0.5);
            label->setFont(f);
            label->resize(std::max(room, label->width()), place.height());
            continue;
        }
        if (next && shift > 0) {
            // Every field of that column beside the label (a label of two lines can have
            // two fields beside it).
            const int column = next->x();
            for (QWidget* w : children) {
                const QRect g = w->geometry();
                if (g.x() == column && g.bottom() >= place.top() && g.top() <= place.bottom())
                    w->setGeometry(g.x() + shift, g.y(), g.width() - shift, g.height());
            }
        }
        label->resize(need, place.height());
    }
}
