#include "ui/ConfirmationLayout.h"
#include "ui/Widgets.h"

#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {
// Puts the focus on one button each time the window is shown.
class FocusOnShow : public QObject {
public:
    FocusOnShow(QObject* parent, QPushButton* button) : QObject(parent), button_(button) {}

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            button_->setDefault(true);
            button_->setFocus(Qt::ActiveWindowFocusReason);
        }
        return QObject::eventFilter(obj, event);
    }

private:
    QPushButton* button_;
};
} // namespace

void buildConfirmation(QDialog* dialog, QSize size, const QString& question, QLabel*& label,
                       QPushButton*& yes, QPushButton*& no, InitialFocus focus) {
    dialog->setWindowTitle("Konfirmasi");
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog->setFixedSize(size);
    dialog->setModal(true);

    label = new QLabel(question, dialog);
    label->setObjectName("Label");
    label->setTextFormat(Qt::PlainText); // the question quotes stored texts
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setPixelFont(label, 18);
    label->setGeometry(16, 24, size.width() - 32, size.height() / 2 - 24);

    const int width = 100, height = 36;
    const int y = size.height() - height - 28;
    yes = new QPushButton("Ya", dialog);
    yes->setObjectName("Button1");
    yes->setGeometry(size.width() / 2 - width - 12, y, width, height);
    no = new QPushButton("Tidak", dialog);
    no->setObjectName("Button2");
    no->setGeometry(size.width() / 2 + 12, y, width, height);
    // Enter activates the button that has the focus; Esc is "Tidak" (the dialog's reject).
    yes->setAutoDefault(true);
    no->setAutoDefault(true);
    QWidget::setTabOrder(yes, no);
    dialog->installEventFilter(new FocusOnShow(dialog, focus == InitialFocus::Yes ? yes : no));
}
