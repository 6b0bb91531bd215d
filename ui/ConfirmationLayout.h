#pragma once
// The common look of the small Ya/Tidak windows.
#include <QSize>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;

// Which button has the focus each time the window opens: a question whose "Ya" destroys data
// opens on "Tidak", so that Enter never destroys anything.
enum class InitialFocus { Yes, No };

// Gives `dialog` the caption "Konfirmasi", a fixed size, a place above all other windows, the
// question label and the buttons "Ya" and "Tidak". Keys: Tab moves between the buttons, Enter
// activates the one that has the focus (`focus` every time the window opens, whatever was
// pressed the last time), Esc answers "Tidak".
void buildConfirmation(QDialog* dialog, QSize size, const QString& question, QLabel*& label,
                       QPushButton*& yes, QPushButton*& no, InitialFocus focus);
