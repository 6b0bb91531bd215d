#pragma once
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

// Tax-code window: the user's list of tax account codes in "Setor.kset". A pick copies the
// codes and the three description lines of a row into the main window's entry form.
class TForm7 : public QWidget {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    QLabel* Label8;            // "Kode Akun Pajak"
    QLineEdit* Edit1;          // account code (6)
    QLabel* Label9;            // "Kode Jenis Setoran"
    QLineEdit* Edit2;          // deposit-type code (3)
    QLabel* Label10;           // "Uraian" / "Pembayaran"
    QLineEdit* Edit3;          // description line 1 (50)
    QLineEdit* Edit4;          // description line 2 (50)
    QLineEdit* Edit5;          // description line 3 (50)
    QPushButton* Button1;      // "Simpan"
    QPushButton* Button2;      // "Tambah Kode Umum": the reference codes with their names
    QTableWidget* StringGrid1; // (zero-width), "No", codes, three description lines
    QMenu* PopupMenu1;
    QAction* MenuItem1; // "Hapus"

    // Refills the grid from the tax-code file, in file order, numbered 1, 2, 3 ...
    void Tampil1();
    void FormShow();

public slots:
    void Button1Click();        // "Simpan"
    void Button2Click();        // "Tambah Kode Umum"
    void MenuItem1Click();      // "Hapus"
    void StringGrid1DblClick(); // pick the current row

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override; // StringGrid1KeyPress

private:
    QString cell(int row, int col) const;
};

extern TForm7* Form7;
