#pragma once
#include "data/SSPFile.h"
#include "data/TaxCodeFile.h"
#include "print/SSPPage.h"

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <string>

class QAction;
class QCalendarWidget;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QFileDialog;
class SspTableModel;
struct EntryForm;

// Main window: the SSP entry form, the table of entries and the menus. It owns the program's
// shared state: the open data file FileSSP (with its RecSSP and PosRec), the file names and the
// page state of printing.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // --- Shared state ---------------------------------------------------------------------
    SSPFile FileSSP;
    std::string NamaFileData; // the current data file name (caption, history)
    std::string NamaFileBuka; // the name of the data file actually open (FileSSP)
    QString JudulForm;        // JudulAplikasi + " (" + NamaFileData + ")"
    int NoPilih = 0;          // the entry chosen for deletion
    // The page state of printing (FaktorSkala, NoLembar, KetLembar1, KetLembar2) is kept
    // with the print commands, in print/PrintCommands.h (`PageSheet`).
    // The line-thickness setting read from "Setor.kset" at first show.
    ThicknessSetting ThicknessSettings;

    // --- Entry form -------------------------------------------------------------------------
    QLabel* Label14;         // "No"
    QLabel* Label1;          // the entry number NoSSP
    QLabel* Label8;          // "Kode Akun Pajak"
    QComboBox* ComboBox1;    // KodeAkun
    QPushButton* Button19;   // "..." tax-code list
    QLabel* Label9;          // "Kode Jenis Setoran"
    QComboBox* ComboBox2;    // KodeSetor
    QLabel* Label10;         // "Uraian" / "Pembayaran"
    QLineEdit* Edit7;        // Uraian1
    QLineEdit* Edit8;        // Uraian2
    QLineEdit* Edit9;        // Uraian3
    QLabel* MonthLabels[12]; // Label7, Label17 .. Label27: "Jan" .. "Des"
    QLabel* Label11;         // "Masa Pajak"
    QPushButton *Button4, *Button5, *Button6, *Button7, *Button8, *Button9;       // Jan .. Jun
    QPushButton *Button10, *Button11, *Button12, *Button13, *Button14, *Button15; // Jul .. Des
    QLabel* Label12;                                                              // "Tahun"
    QLineEdit* Edit12;                                                            // Tahun
    QLabel* Label28;   // "Nomor Ketetapan"
    QLineEdit* Edit6;  // No_Ketetapan
    QLabel* Label13;   // "Jumlah Pembayaran"
    QLineEdit* Edit13; // Nilai
    QLabel* Label15;   // "Tanggal"
    QLineEdit* Edit15; // Tanggal
    QCalendarWidget* Calendar1;
    QLabel* Label16;      // "Tanda Tangan"
    QComboBox* ComboBox3; // TTD
    QLabel* LTampak;      // the amount grouped by threes
    QLineEdit* Edit16;    // the amount in words
    QFrame* Panel1;       // holds Button3 and Button1
    QPushButton* Button3; // "No/SSP Baru"
    QPushButton* Button1; // "Simpan  SSP"
    QPushButton* Button2; // "Cetak", never visible: the print commands draw each copy with the
                          // page layout's Button2Click (print/SSPPage.h) directly
    QLabel* Label29;      // link label

    // --- Table ------------------------------------------------------------------------------
    QTableView* StringGrid2;
    SspTableModel* SspModel;
    QMenu* PopupMenu1;
    QAction* MenuItem2; // "Hapus data terpilih"
    QAction* MnAll1;    // "Tampilkan satu layar"
    QAction* mnAwal1;   // "Tampilan Semula"
    QWidget* FindBar;   // the find bar above the table, hidden until "Cari"
    QLineEdit* FindEdit;
    QPushButton* FindClose; // "Tutup"

    // --- Main menu --------------------------------------------------------------------------
    QMenu* mnFile;
    QAction* mnsimpan1;   // "Baru"
    QAction* mnBuka;      // "Buka File"
    QAction* MnSimpa2;    // "Simpan Sebagai"
    QAction* mnHis;       // "Sejarah File"
    QAction* mnCadangan;  // "Buka Cadangan…"
    QAction* mnsparator1; // "---------------------"
    QAction* MnTutup;     // "Keluar"
    QAction* mnDataWP;    // "Data_Wajib_Pajak"
    QMenu* mnCetak;       // "Cetak_SSP"
    QAction* MenuItem5;   // "Pengaturan tebal garis pada cetakan"
    QAction *mnCetak1, *mnCetak2, *mnCetak3, *mnCetak4, *mnCetak5; // "Cetak Hal 1" .. "5"
    QAction* mnCetakall;                                           // "Cetak Hal 4 s/d 1"
    QAction* mnCetak15;                                            // "Cetak Hal 5 s/d 1"
    QAction* MenuItem3;                                            // "Cetak Hal 1 s/d 4 "
    QAction* MenuItem4;                                            // "Cetak Hal 1 s/d 5"
    QAction* mnPratinjau;                                          // "Pratinjau Cetak"
    QAction* mnLap;                                                // "Laporan"
    QMenu* mnDSSP;                                                 // "Data_SSP"
    QAction* mnAll;                                                // "Tampilkan satu Layar"
    QAction* mnAwal;                                               // "Tampilan Semula"
    QAction* mnTerhapus;                                           // "Data SSP Terhapus"
    QAction* mnCari;                                               // "Cari"
    QAction* MenuItem1;                                            // "Donasi"

    // --- Routines -----------------------------------------------------------------------
    // Runs once while the window is created: opens or creates "tanpajudul1.dssp".
    void FormCreate();
    // Runs once all windows exist: loads the taxpayer window from the data file (failure
    // ignored).
    void FinishCreate();
    // Runs when the window is first shown.
    void FormShow();
    // Resets the date part of the entry form to today.
    void awalan();
    // Rebuilds the table of entries from the data file.
    void Tampil2();
    // The table after an entry was written at FileSSP.PosRec: as Tampil2 shows it, without
    // reading the file again.
    void showSavedEntry();
    // After the rows were filled in number order: no sort mark, the first row current.
    void showTableFromTop();
    // Makes the row of entry `no` current (the first such row); nothing when there is none.
    void highlightEntry(int no);
    // Empties the table down to its title row.
    void clearTable();
    // Fills RecSSP from the entry form and writes it at PosRec.
    void STran();
    // The entry form's texts as a save reads them (fields left alone keep their stored bytes).
    EntryForm entryForm() const;
    // Loads the first taxpayer record into the taxpayer window and refreshes its signer grid.
    void isi2();
    // Refills ComboBox3 with the signer names of the data file.
    void DaftarTTD();
    // Records NamaFileData as used now in "sejarah.dsj": renews its entry, else TambahH appends
    // one, both under the history file's lock.
    void simpanhis();
    // Rebuilds JudulForm and makes it the caption.
    void setCaption();
    // True when a data file is open; otherwise shows noDataFileMessage() and returns false.
    bool dataFileReady();
    // Why no data file is open: that the file is open in another window when that kept it from
    // being opened, otherwise "Data File tidak ada, silahkan membuat file terlebih dahulu.".
    QString noDataFileMessage() const;
    // Set when the last data file could not be opened because another window has it.
    bool notOpenInUse_ = false;
    // Shows `window` and disables this window until `window` is closed.
    void showWindow(QWidget* window);
    // The month buttons, January first.
    QPushButton* monthButtons(int month) const;
    // Shows the amount in words in Edit16, from its beginning, with the whole text as tooltip.
    void showWords(const QString& word);
    // What the entry form and the taxpayer window show now, for the page printer.
    PageInputs pageContents() const;

public slots:
    // Entry form
    void Button1Click();        // "Simpan  SSP"
    void Button3Click();        // "No/SSP Baru"
    void Button19Click();       // "..."
    void MonthClick(int month); // Button4Click .. Button15Click
    void Edit13Change();
    void Edit13Click();
    void Calendar1Click();
    void Label29Click();
    // Table
    void StringGrid2Click();
    void StringGrid2KeyPress(int key);
    void MenuItem2Click();
    void mnAllClick();
    void mnAwalClick();
    void mnCariClick();  // shows the find bar, its text chosen, the key focus in it
    void closeFindBar(); // hides the find bar: every row shows again
    // Menus
    void mnPrintClick(int command); // the nine print commands, 1 .. 9 in menu order
    void mnPratinjauClick();        // "Pratinjau Cetak": the five copies in the print preview
    void mnDataWPClick();
    void mnHisClick();
    void mnsimpan1Click();  // "Baru"
    void mnBukaClick();     // "Buka File"
    void mnCadanganClick(); // "Buka Cadangan…": the file dialog in the folder of the copies
    void mnTerhapusClick(); // "Data SSP Terhapus"
    void MnSimpa2Click();   // "Simpan Sebagai"
    // Opens `name` as "Buka File" does after its dialog; false when it was not opened.
    bool openChosenFile(const std::string& name);
    // Opens the data file named on the command line and closes the recent-files window.
    void openStartFile(const std::string& name);
    void MnTutupClick();
    void mnLapClick();
    void MenuItem1Click();
    void MenuItem5Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    // The entry form, block by block as it is laid out from the top.
    void buildForm();
    void buildCodeRow(QWidget* c);
    void buildDescriptionLines(QWidget* c);
    void buildMonthRow(QWidget* c);
    void buildAmountRows(QWidget* c);
    void buildDateAndSigner(QWidget* c);
    void buildCalendarPanel(QWidget* c);
    void buildLinkAndWords(QWidget* c);
    void connectForm();
    void buildTable();
    void buildFindBar();
    void buildMenu();
    void layoutTable();
    bool firstShow_ = true;
    bool tableFitsScreen_ = false;
};

extern TForm1* Form1;

// Names the automatic backup copies by the program's clock (seams::now), so that tests set it.
void useProgramClockForBackups();
