#include "ui/InputFilters.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

bool DigitFilter::accepted(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || u == 8 || u == 127;
}

bool DigitFilter::eventFilter(QObject* obj, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool combination = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
        if (!combination && !text.isEmpty()) {
            const QChar c = text.at(0);
            // Control characters (Tab, Enter, Esc ...) are left to the edit and the window.
            const bool printable = c.unicode() >= 32 && c.unicode() != 127;
            if (printable && !accepted(c))
                return true;
        }
    }
    return QObject::eventFilter(obj, event);
}

void installDigitFilter(QWidget* edit) {
    edit->installEventFilter(new DigitFilter(edit));
}

void replaceTextKeepingCursor(QLineEdit* edit, const QString& text) {
    const QString oldText = edit->text();
    if (oldText == text)
        return;
    // The cursor keeps its place among the characters that stay: count those of the new text
    // that match, in order, the old text before the cursor.
    const int oldCursor = edit->cursorPosition();
    int fresh = 0;
    for (int i = 0; i < oldCursor && fresh < text.size(); ++i)
        if (oldText.at(i) == text.at(fresh))
            ++fresh;
    edit->setText(text);
    edit->setCursorPosition(fresh);
}

namespace {
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}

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

void onClick(QWidget* w, std::function<void()> f) {
    w->installEventFilter(new ClickFilter(w, std::move(f)));
}
