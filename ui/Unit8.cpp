#include "ui/Unit8.h"

#include "ui/ConfirmationLayout.h"

#include <QLabel>
#include <QPushButton>

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* parent) : QDialog(parent) {
    setObjectName("Form8");
    buildConfirmation(this, QSize(479, 240), "akan dihapus ?", Label2, Button1, Button2,
                      InitialFocus::No);
    Label2->setObjectName("Label2");
    setWindowTitle("Hapus Data SSP");
    connect(Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm8::Button2Click);
}

void TForm8::Button1Click() {
    accept();
}

void TForm8::Button2Click() {
    reject();
}
