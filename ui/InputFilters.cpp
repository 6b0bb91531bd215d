#include "ui/InputFilters.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <QWidget>
#include <algorithm>

#include "text/Text.h"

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

std::optional<QString> cleanedInput(const QString& text, DigitRule rule) {
    if (rule == DigitRule::Amount) {
        const QByteArray bytes = text.toUtf8();
        if (const std::optional<std::string> value =
                rupiahDigits(std::string_view(bytes.constData(), std::size_t(bytes.size()))))
            return QString::fromStdString(*value);
        // "2.500.000,50" or "2,500,000": the digits alone would be a hundred or a thousand
        // times the amount.
        for (qsizetype i = 0; i + 1 < text.size(); ++i)
            if (text.at(i) == u',' && text.at(i + 1) >= u'0' && text.at(i + 1) <= u'9')
                return std::nullopt;
    }
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9') // the typed keys' rule (DigitFilter::accepted)
            digits += c;
    return digits;
}

namespace {

// Cleans every change of a number edit by its rule, then keeps the typing limit.
class DigitValidator : public QValidator {
public:
    DigitValidator(QLineEdit* edit, int limit, DigitRule rule)
        : QValidator(edit), edit_(edit), limit_(limit), rule_(rule), shown_(edit->text()) {
        // The text before each change; textChanged comes after the change was validated.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { shown_ = t; });
    }

    State validate(QString& input, int& pos) const override {
        // setText starts a fresh undo history before it validates, so an unmodified edit means
        // a text the program sets: it is always taken whole.
        if (!edit_->isModified() || input == shown_)
            return Acceptable;
        // The new text is the old one's head, what was inserted (ending at the cursor) and the
        // old one's tail.
        const qsizetype tail = tailLength(input, pos);
        qsizetype head = 0;
        const qsizetype headRoom = std::min(shown_.size(), input.size()) - tail;
        while (head < headRoom && input.at(head) == shown_.at(head))
            ++head;
        const QString inserted = input.mid(head, input.size() - tail - head);
        const std::optional<QString> cleaned = cleanedInput(inserted, rule_);
        if (!cleaned)
            return Invalid;
        const QString result = input.left(head) + *cleaned + input.right(tail);
        // The user may shorten a text longer than the limit, never lengthen it.
        const qsizetype allowed = std::max<qsizetype>(limit_, shown_.size());
        if (limit_ > 0 && result.size() > allowed)
            return Invalid;
        input = result;
        pos = static_cast<int>(head + cleaned->size());
        return Acceptable;
    }

private:
    // The length of the old text's end that the new text keeps after the cursor: what was
    // inserted ends at the cursor, so the kept end starts there at the earliest.
    qsizetype tailLength(const QString& input, int pos) const {
        const qsizetype afterCursor = std::clamp<qsizetype>(input.size() - pos, 0, input.size());
        const qsizetype most = std::min({shown_.size(), input.size(), afterCursor});
        qsizetype tail = 0;
        while (tail < most &&
               input.at(input.size() - 1 - tail) == shown_.at(shown_.size() - 1 - tail))
            ++tail;
        return tail;
    }

    QLineEdit* edit_;
    int limit_;
    DigitRule rule_;
    QString shown_;
};

} // namespace

void installDigitFilter(QLineEdit* edit, int limit, DigitRule rule) {
    edit->installEventFilter(new DigitFilter(edit));
    // The edit's own maximum would cut a paste before it is cleaned ("1.250.000.000.000" to
    // its first 15 characters); the validator keeps the limit after cleaning instead.
    edit->setMaxLength(32767);
    edit->setValidator(new DigitValidator(edit, limit, rule));
    edit->setProperty("digitRule", rule == DigitRule::Amount ? "amount" : "digits");
    edit->setProperty("digitLimit", limit);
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

namespace {
class ChooseKeyFilter : public QObject {
public:
    ChooseKeyFilter(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool plain = !(key->modifiers() & ~Qt::KeypadModifier);
            if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                          key->key() == Qt::Key_Space)) {
                f_();
                return true;
            }
        }
        return QObject::eventFilter(obj, event);
    }

private:
    std::function<void()> f_;
};
} // namespace

void onChooseKeys(QWidget* w, std::function<void()> f) {
    w->installEventFilter(new ChooseKeyFilter(w, std::move(f)));
}
