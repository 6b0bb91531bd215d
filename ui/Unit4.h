#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// Confirmation "File akan ditimpa?" before a new data file empties an existing one. Run it with
// seams::runModal: "Ya" gives QDialog::Accepted, "Tidak" and the close box Rejected.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* Button1; // "Ya"
    QPushButton* Button2; // "Tidak"

public slots:
    void Button1Click();
    void Button2Click();
};

extern TForm4* Form4;
