#pragma once
#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QFrame;
class QPushButton;
class QTableWidget;

// Taxpayer window "Data WP": the taxpayer's identity (the first kind-1 record of the open data
// file) and the list of signer names (kind-4 records). It works on the main window's FileSSP.
// Its edits are also the live source of the taxpayer fields for printing and for the NPWP
// check of the save and print commands.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QLabel* LTampak; // echo of the edit in use
    QFrame* Panel1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label14;
    QLineEdit* Edit1;     // NPWP (15)
    QLineEdit* Edit2;     // Nama WP (50)
    QLineEdit* Edit3;     // Alamat, line 1 (75)
    QLineEdit* Edit7;     // Alamat, line 2 (75)
    QLineEdit* Edit4;     // NOP (18)
    QLineEdit* Edit5;     // Alamat OP, line 1 (75)
    QLineEdit* Edit6;     // Alamat OP, line 2 (50)
    QLineEdit* Edit14;    // Kota (50)
    QPushButton* Button1; // "Simpan"
    QFrame* Panel2;
    QLabel* Label16;
    QLineEdit* Edit16;         // Nama Tanda tangan (50)
    QPushButton* Button2;      // "Tambah"
    QTableWidget* StringGrid1; // signers: (zero-width), "No", "Nama Tanda Tangan"
    QMenu* PopupMenu1;
    QAction* mnHapus; // "Hapus Data Terpilih"

    // The signer name last picked in the grid.
    std::string TTDTerpilih;

    // Sets LTampak to the NPWP display form of Edit1.
    void npwp();
    // Copies the nine edits into RecSSP as a kind-1 record and writes it at PosRec.
    void sdatawp();
    // Empties the nine taxpayer fields and the signer list: a new data file starts with no
    // identity, so nothing of the previous taxpayer reaches it or a printed form.
    void clearTaxpayer();
    // Refills the signer grid from the signer records.
    void TampilDTTD();
    // Deletes the first signer record named TTDTerpilih and refreshes the grid.
    void Hapusttd();

public slots:
    void Button1Click(); // "Simpan"
    void Button2Click(); // "Tambah"
    void StringGrid1Click();
    void mnHapusClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override; // StringGrid1KeyPress

private:
    void echo(const QString& text);
    void StringGrid1KeyPress(int key);
    // The stored bytes of the signer name in `row` (empty when there is none).
    std::string nameCell(int row) const;
};

extern TForm2* Form2;
