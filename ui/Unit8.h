#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// Confirmation of a deletion from the SSP table. The main window sets Label2 to the question,
// disables itself and runs this window with seams::runModal; "Ya" gives QDialog::Accepted,
// "Tidak" and the close box Rejected. Hiding the window in any way enables the main window
// again.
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

protected:
    void hideEvent(QHideEvent* event) override; // FormClose
};

extern TForm8* Form8;
