#pragma once
// Small input helpers shared by the windows.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

// What a number edit keeps of what the user types, pastes or drops.
enum class DigitRule {
    // Only the digits '0' to '9' (NPWP, NOP, year, codes): "01.234.567.8-901.234" gives its 15
    // digits.
    Digits,
    // An amount in whole rupiah: an amount written the Indonesian way ("Rp 2.500.000,00",
    // "2.500.000", "2500000,-") gives its value; any other text its digits, except a text
    // with a fraction of a rupiah or a comma between digits, which no digit string reads
    // right and which is refused.
    Amount
};

// Typed-key filter of the number edits: a typed character passes when it is a digit '0' to '9',
// Backspace (8) or Delete (127); any other printable character is dropped before it reaches
// the edit. Keys without text (arrows, Home, ...) and control combinations (copy, paste) pass;
// pasted and dropped text is cleaned by the edit's validator (installDigitFilter).
class DigitFilter : public QObject {
public:
    using QObject::QObject;
    static bool accepted(QChar c);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
};

// What `rule` keeps of a text put into a number edit at once (pasted, dropped): the text to
// insert, or nothing when the text must be refused.
std::optional<QString> cleanedInput(const QString& text, DigitRule rule);

// Makes `edit` a number edit: typed keys pass the digit filter, and whatever else reaches the
// edit (a paste with the keys, the context menu or the middle button, a drop) is cleaned by
// `rule` before the length is checked. The user's text stops at `limit` characters (0: no
// limit); a paste that would not fit after cleaning is refused whole, because a cut number is
// a different number. A text the program sets (a field read from a file) is shown whole. The
// edit carries its rule as the property "digitRule" ("digits" or "amount") and its limit as
// "digitLimit".
void installDigitFilter(QLineEdit* edit, int limit, DigitRule rule = DigitRule::Digits);
// Writes `text` back into `edit` when it differs from what the edit shows, keeping the cursor
// after the characters the user had before it (characters removed before the cursor move it
// left). Nothing happens when the text is unchanged.
void replaceTextKeepingCursor(QLineEdit* edit, const QString& text);
// Runs `f` when `w` is clicked with the mouse (on the button's release).
void onClick(QWidget* w, std::function<void()> f);
// Runs `f` when Return, Enter or Space is pressed in `w`: the keyboard's way to choose what a
// list or calendar shows as current, as a click or double-click does. The key goes no further.
void onChooseKeys(QWidget* w, std::function<void()> f);
