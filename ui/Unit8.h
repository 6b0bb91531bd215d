#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// Confirmation of a deletion from the SSP table. The main window sets Label2 to the question,
// and runs this window over the disabled main window (mainwindow::runModalOver), which enables
// it again once answered; "Ya" gives QDialog::Accepted, "Tidak" and the close box Rejected.
class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);

    QLabel* Label2;
    QPushButton* Button1; // "Ya"
    QPushButton* Button2; // "Tidak"

public slots:
    void Button1Click();
    void Button2Click();
};

extern TForm8* Form8;
