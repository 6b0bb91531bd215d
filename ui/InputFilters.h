#pragma once
// Small input helpers shared by the windows.
#include <QObject>
#include <functional>

class QLineEdit;
class QWidget;

// Typed-key filter of the number edits: a typed character passes when it is a digit '0' to '9',
// Backspace (8) or Delete (127); any other printable character is dropped before it reaches
// the edit. Keys without text (arrows, Home, ...) and control combinations (copy, paste) pass;
// pasted text is not filtered here.
class DigitFilter : public QObject {
public:
    using QObject::QObject;
    static bool accepted(QChar c);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
};

// Installs the digit filter on `edit` (the filter lives as long as the edit).
void installDigitFilter(QWidget* edit);
// Writes `text` back into `edit` when it differs from what the edit shows, keeping the cursor
// after the characters the user had before it (characters removed before the cursor move it
// left). Nothing happens when the text is unchanged.
void replaceTextKeepingCursor(QLineEdit* edit, const QString& text);
// Runs `f` when `w` is clicked with the mouse (on the button's release).
void onClick(QWidget* w, std::function<void()> f);
