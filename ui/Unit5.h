#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// Confirmation "Data SSP akan diedit?" when a save finds an entry with the same number. It is
// run modally (seams::runModal): the main window is blocked until it is answered, so the
// number in the form and the record found cannot change while it waits. "Ya" gives
// QDialog::Accepted; "Tidak" and the close box give Rejected.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* Button1; // "Ya"
    QPushButton* Button2; // "Tidak"

public slots:
    void Button1Click();
    void Button2Click();
};

extern TForm5* Form5;
