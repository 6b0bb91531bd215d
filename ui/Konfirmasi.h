#pragma once
// The common look of the small Ya/Tidak windows.
#include <QSize>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;

// Gives `dialog` the caption "Konfirmasi", a fixed size, a place above all other windows, the
// question label and the buttons "Ya" and "Tidak". Keys: Tab moves between the buttons, Enter
// activates the one that has the focus ("Ya" when the window opens), Esc answers "Tidak".
void bangunKonfirmasi(QDialog* dialog, QSize ukuran, const QString& pertanyaan, QLabel*& label,
                      QPushButton*& ya, QPushButton*& tidak);
