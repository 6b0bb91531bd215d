#include "ui/Konfirmasi.h"

#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {
// Puts the focus on one button each time the window is shown.
class FokusSaatTampil : public QObject {
public:
    FokusSaatTampil(QObject* parent, QPushButton* tombol) : QObject(parent), tombol_(tombol) {}

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            tombol_->setDefault(true);
            tombol_->setFocus(Qt::ActiveWindowFocusReason);
        }
        return QObject::eventFilter(obj, event);
    }

private:
    QPushButton* tombol_;
};
} // namespace

void bangunKonfirmasi(QDialog* dialog, QSize ukuran, const QString& pertanyaan, QLabel*& label,
                      QPushButton*& ya, QPushButton*& tidak, FokusAwal fokus) {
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
    // Enter activates the button that has the focus; Esc is "Tidak" (the dialog's reject).
    ya->setAutoDefault(true);
    tidak->setAutoDefault(true);
    QWidget::setTabOrder(ya, tidak);
    dialog->installEventFilter(new FokusSaatTampil(dialog, fokus == FokusAwal::Ya ? ya : tidak));
}
