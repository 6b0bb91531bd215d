#pragma once
#include <QWidget>

class QPushButton;
class QTableWidget;

// Recent-files window: the data files used lately, most recent first. A double-click opens
// one; the buttons run the main window's "Buka File" and "Baru".
class TForm9 : public QWidget {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    QTableWidget* StringGrid1; // (fixed column), "Klik cepat 2x untuk membuka file"
    QPushButton* Button1;      // "Buka File"
    QPushButton* Button2;      // "Baru"

    // Rebuilds the list from "sejarah.dsj", newest first, and trims that file to its 15
    // newest entries (creating it empty when missing). A failure goes to the error report.
    void Tampil1();

public slots:
    void StringGrid1DblClick();
    void Button1Click(); // "Buka File"
    void Button2Click(); // "Baru"

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

extern TForm9* Form9;
