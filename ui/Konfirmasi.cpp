#include "ui/Konfirmasi.h"

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>

void bangunKonfirmasi(QDialog* dialog, QSize ukuran, const QString& pertanyaan, QLabel*& label,
                      QPushButton*& ya, QPushButton*& tidak) {
    dialog->setWindowTitle("Konfirmasi");
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog->setFixedSize(ukuran);
    dialog->setModal(true);

    label = new QLabel(pertanyaan, dialog);
    label->setObjectName("Label");
    label->setTextFormat(Qt::PlainText); // the question quotes stored texts
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setPixelSize(18);
    label->setFont(f);
    label->setGeometry(16, 24, ukuran.width() - 32, ukuran.height() / 2 - 24);

    const int lebar = 100, tinggi = 36;
    const int y = ukuran.height() - tinggi - 28;
    ya = new QPushButton("Ya", dialog);
    ya->setObjectName("Button1");
    ya->setGeometry(ukuran.width() / 2 - lebar - 12, y, lebar, tinggi);
    tidak = new QPushButton("Tidak", dialog);
    tidak->setObjectName("Button2");
    tidak->setGeometry(ukuran.width() / 2 + 12, y, lebar, tinggi);
    // Enter activates the button that has the focus ("Ya" when the window opens, as the first
    // of its controls); Esc is "Tidak" (the dialog's reject).
    ya->setAutoDefault(true);
    tidak->setAutoDefault(true);
    QWidget::setTabOrder(ya, tidak);
}
