#include "ui/TypingLimit.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace {

class TypingLimitValidator : public QValidator {
public:
    TypingLimitValidator(QLineEdit* edit, int limit)
        : QValidator(edit), edit_(edit), limit_(limit), shown_(edit->text().size()) {
        // The length before each change; textChanged comes after the change was validated.
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { shown_ = text.size(); });
    }

    State validate(QString& input, int& pos) const override {
        // setText starts a fresh undo history before it validates, so an unmodified edit means
        // a text the program sets: it is always taken whole.
        if (!edit_->isModified())
            return Acceptable;
        // The user may shorten a text longer than the limit, never lengthen it.
        const qsizetype allowed = std::max<qsizetype>(limit_, shown_);
        const qsizetype excess = input.size() - allowed;
        if (excess <= 0)
            return Acceptable;
        // No room at all: the edit undoes the change. Some room: what was just typed or
        // pasted (it ends at the cursor) is cut to fit, as the edit's own maximum would.
        if (shown_ >= allowed || pos < excess)
            return Invalid;
        input.remove(pos - excess, excess);
        pos -= static_cast<int>(excess);
        return Acceptable;
    }

private:
    QLineEdit* edit_;
    int limit_;
    qsizetype shown_;
};

} // namespace

void setTypingLimit(QLineEdit* edit, int limit, int capacity) {
    edit->setMaxLength(capacity);
    edit->setValidator(new TypingLimitValidator(edit, limit));
}
