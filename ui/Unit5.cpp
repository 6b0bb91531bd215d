#include "ui/Unit5.h"

#include "ui/ConfirmationLayout.h"

#include <QLabel>
#include <QPushButton>

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : QDialog(parent) {
    setObjectName("Form5");
    buildConfirmation(this, QSize(375, 200), "Data SSP akan diedit?", Label1, Button1, Button2,
                      InitialFocus::No);
    Label1->setObjectName("Label1");
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
}

void TForm5::Button1Click() {
    accept();
}

void TForm5::Button2Click() {
    reject();
}
