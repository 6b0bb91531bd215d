#include "ui/Saring.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

bool SaringAngka::diterima(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || u == 8 || u == 127;
}

bool SaringAngka::eventFilter(QObject* obj, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool kombinasi = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
        if (!kombinasi && !text.isEmpty()) {
            const QChar c = text.at(0);
            // Control characters (Tab, Enter, Esc ...) are left to the edit and the window.
            const bool cetak = c.unicode() >= 32 && c.unicode() != 127;
            if (cetak && !diterima(c))
                return true;
        }
    }
    return QObject::eventFilter(obj, event);
}

void pasangSaringAngka(QWidget* edit) {
    edit->installEventFilter(new SaringAngka(edit));
}

void gantiTeksJagaKursor(QLineEdit* edit, const QString& teks) {
    const QString lama = edit->text();
    if (lama == teks)
        return;
    // The cursor keeps its place among the characters that stay: count those of the new text
    // that match, in order, the old text before the cursor.
    const int kursorLama = edit->cursorPosition();
    int baru = 0;
    for (int i = 0; i < kursorLama && baru < teks.size(); ++i)
        if (lama.at(i) == teks.at(baru))
            ++baru;
    edit->setText(teks);
    edit->setCursorPosition(baru);
}

namespace {
class SaringKlik : public QObject {
public:
    SaringKlik(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            // The click ends with the release; the widget still gets the event afterwards.
            f_();
        }
        return QObject::eventFilter(obj, event);
    }

private:
    std::function<void()> f_;
};
} // namespace

void saatKlik(QWidget* w, std::function<void()> f) {
    w->installEventFilter(new SaringKlik(w, std::move(f)));
}
