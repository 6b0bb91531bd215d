#pragma once
// The named child widgets the windows are laid out from, each at its designed place in pixels,
// and the conversions between the core's UTF-8 strings and Qt's texts.
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// A label whose text is shown as plain text: texts from files and the user are never markup.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place);
// A single-line edit; a `maxLength` of 0 leaves Qt's own limit.
QLineEdit* makeEdit(QWidget* parent, const char* name, int maxLength, const QString& text,
                    const QRect& place);
// A combo box that never adds what is typed to its list; `maxLength` (0: Qt's own) limits the
// typing of an editable one.
QComboBox* makeCombo(QWidget* parent, const char* name, bool editable, const QRect& place,
                     int maxLength = 0);
// A push button that Enter elsewhere in the window does not press.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QRect& place);

// Widens every label of `container` whose text is cut at the font it has (a desktop theme with
// a wider font), and moves the left edge of the field beside it on the same row to the right,
// keeping that field's right edge, so that each label reads in full.
void fitLabelsToText(QWidget* container);

// A fixed background with a fixed text colour of its own, so the text stays readable under a
// dark desktop theme as well.
void setColours(QWidget* widget, const QColor& background, const QColor& text);
// The widget's font at `pixelSize` pixels (the windows are designed in pixels).
void setPixelFont(QWidget* widget, int pixelSize, bool bold = false);

QString qs(std::string_view utf8Text);
std::string utf8(const QString& text);
std::string utf8(const QLineEdit* edit);
std::string utf8(const QComboBox* box); // its current text
