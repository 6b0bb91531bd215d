#pragma once
#include "data/Report.h"

#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Report window: yearly and monthly payment totals over the entries of the open data file,
// optionally limited to one account code and one deposit-type code. Reads only.
class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    QLabel* Label1;            // "Dari Tahun"
    QComboBox* ComboBox1;      // first year
    QLabel* Label2;            // "s/d"
    QLabel* Label3;            // "Tahun"
    QComboBox* ComboBox2;      // last year
    QPushButton* Button1;      // "Total Pembayaran Tahunan"
    QLabel* Label8;            // "Kode Akun Pajak"
    QComboBox* ComboBox3;      // account-code filter
    QLabel* Label9;            // "Kode Jenis Setoran"
    QComboBox* ComboBox4;      // deposit-type filter
    QLabel* Label13;           // "Bulan"
    QComboBox* ComboBox5;      // month "1" .. "12"
    QLabel* Label12;           // "Tahun"
    QComboBox* ComboBox6;      // year of the monthly total
    QPushButton* Button2;      // "Total Pembayaran Bulanan"
    QPushButton* Button3;      // "Ekspor CSV"
    QPushButton* Button4;      // "Ekspor Excel"
    QCheckBox* CheckBox1;      // "CSV Indonesia (;)": the CSV export for Indonesian spreadsheets
    QLineEdit* Edit1;          // the total
    QTableWidget* StringGrid1; // the counted entries
    QPushButton* Button5;      // "Rekap Bulanan": the year of ComboBox6 month by month
    QTableWidget* MatrixGrid;  // the year-by-month view, in the place of StringGrid1
    QLabel* MatrixRules;       // the view's two counting rules, under it

    // "Laporan" of the main window: refills the year and code lists from the data file and
    // shows the window. Says "Data File tidak ada, ..." when no data file is open.
    void openReport();
    // Clears the year and code lists and fills them from the open data file.
    void fillChoices();
    void FormShow();

public slots:
    void Button1Click(); // yearly total
    void Button2Click(); // monthly total
    void Button3Click(); // export of the report shown to CSV
    void Button4Click(); // export of the report shown to an .xlsx spreadsheet
    void Button5Click(); // year-by-month view of the year in ComboBox6

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void display(const ReportResult& result);
    void display(const MonthlyMatrix& matrix);
    // Shows the list of entries or the year-by-month view in the window's lower part.
    void showMatrix(bool matrix);
    void placeLowerPart();
    // Writes what is shown (report or view) to a file the user chooses (ending `extension`).
    void
    exportReport(const QString& title, const QString& extension,
                 const std::function<void(const ReportResult&, const std::string&)>& write,
                 const std::function<void(const MonthlyMatrix&, const std::string&)>& writeMatrix);
    // The report or view last shown (at most one of them), kept only for the exports.
    std::optional<ReportResult> last_;
    std::optional<MonthlyMatrix> lastMatrix_;
};

extern TForm6* Form6;
