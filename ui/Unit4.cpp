#include "ui/Unit4.h"

#include "ui/ConfirmationLayout.h"

#include <QLabel>
#include <QPushButton>

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    setObjectName("Form4");
    buildConfirmation(this, QSize(375, 200), "File akan ditimpa?", Label1, Button1, Button2,
                      InitialFocus::No);
    Label1->setObjectName("Label1");
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
}

void TForm4::Button1Click() {
    accept();
}

void TForm4::Button2Click() {
    reject();
}
