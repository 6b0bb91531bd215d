// Main window: construction, start-up (FormCreate, FormShow), the menus and the rule that the
// main window is disabled while one of the longer-task windows is open. The entry form's
// handlers are in Unit1Entry.cpp, the table's in Unit1Table.cpp.
#include "ui/Unit1.h"

#include "data/SafeWrite.h"

#include "data/HistoryFile.h"
#include "text/Titles.h"
#include "ui/CodeNames.h"
#include "ui/Desktop.h"
#include "ui/ErrorReport.h"
#include "ui/InputFilters.h"
#include "ui/MainWindowLock.h"
#include "ui/Seams.h"
#include "ui/Shortcuts.h"
#include "ui/SspTableModel.h"
#include "ui/StoredText.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit9.h"
#include "ui/Widgets.h"
#include "ui/WindowKeys.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>

TForm1* Form1 = nullptr;

namespace {
const char* const DefaultDataFileName = "tanpajudul1.dssp";

QAction* item(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

QAction* topItem(QMenuBar* bar, const char* name, const QString& caption) {
    QAction* a = bar->addAction(caption);
    a->setObjectName(name);
    return a;
}
} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    resize(800, 536);
    centreOnScreen(this);
    setCentralWidget(new QWidget(this));
    buildForm();
    buildTable();
    buildMenu();
    useProgramClockForBackups();
    installShortcuts(this);
    installCodeNames(this);
    // Tab follows the entry form: its left column from top to bottom, then the calendar and
    // the two buttons at the right, then the table.
    setTabOrderOf({ComboBox1, Button19,  ComboBox2, Edit7,    Edit8,   Edit9,      Button4,
                   Button5,   Button6,   Button7,   Button8,  Button9, Button10,   Button11,
                   Button12,  Button13,  Button14,  Button15, Edit12,  Edit6,      Edit13,
                   Edit15,    ComboBox3, Calendar1, Button3,  Button1, StringGrid2});
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::buildForm() {
    QWidget* c = centralWidget();
    buildCodeRow(c);
    buildDescriptionLines(c);
    buildMonthRow(c);
    buildAmountRows(c);
    buildDateAndSigner(c);
    buildCalendarPanel(c);
    buildLinkAndWords(c);
    fitLabelsToText(c);
    connectForm();
}

void TForm1::buildCodeRow(QWidget* c) {
    Label14 = makeLabel(c, "Label14", "No", {8, 8, 26, 20});
    Label1 = makeLabel(c, "Label1", "1", {36, 4, 60, 26});
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setColours(Label1, Qt::red, Qt::white);
    setPixelFont(Label1, 16, true);
    Label8 = makeLabel(c, "Label8", "Kode Akun Pajak", {104, 8, 110, 20});
    ComboBox1 = makeCombo(c, "ComboBox1", true, {214, 4, 92, 26}, 6);
    ComboBox1->addItem(QString());
    ComboBox1->setEditText("411128");
    Button19 = makeButton(c, "Button19", "...", {308, 4, 30, 26});
    Label9 = makeLabel(c, "Label9", "Kode Jenis Setoran", {346, 8, 120, 20});
    ComboBox2 = makeCombo(c, "ComboBox2", true, {468, 4, 62, 26}, 3);
    ComboBox2->addItems({"100", "199", "200", "300", "310", "390", "401", "402", "420"});
    ComboBox2->setCurrentIndex(ComboBox2->count() - 1);
    // The codes are digits, typed or pasted ("411 128" from a letter gives 411128).
    installDigitFilter(ComboBox1->lineEdit(), 6);
    installDigitFilter(ComboBox2->lineEdit(), 3);
}

void TForm1::buildDescriptionLines(QWidget* c) {
    Label10 = makeLabel(c, "Label10", "Uraian\nPembayaran", {8, 36, 80, 40});
    Label10->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Edit7 = makeEdit(c, "Edit7", 50, "PPh Final PP46", {95, 36, 435, 24});
    Edit8 = makeEdit(c, "Edit8", 50, "", {95, 62, 435, 24});
    Edit9 = makeEdit(c, "Edit9", 50, "", {95, 88, 435, 24});
}

void TForm1::buildMonthRow(QWidget* c) {
    const char* const monthTitles[12] = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun",
                                         "Jul", "Ags", "Sep", "Okt", "Nov", "Des"};
    const char* const labelNames[12] = {"Label7",  "Label17", "Label18", "Label19",
                                        "Label20", "Label21", "Label22", "Label23",
                                        "Label24", "Label25", "Label26", "Label27"};
    QPushButton** button[12] = {&Button4,  &Button5,  &Button6,  &Button7,  &Button8,  &Button9,
                                &Button10, &Button11, &Button12, &Button13, &Button14, &Button15};
    Label11 = makeLabel(c, "Label11", "Masa Pajak", {8, 138, 85, 20});
    for (int i = 0; i < 12; ++i) {
        const int x = 95 + i * 36;
        MonthLabels[i] = makeLabel(c, labelNames[i], monthTitles[i], {x, 116, 34, 20});
        MonthLabels[i]->setAlignment(Qt::AlignCenter);
        *button[i] =
            makeButton(c, qPrintable(QString("Button%1").arg(i + 4)), QString(), {x, 134, 34, 26});
        connect(*button[i], &QPushButton::clicked, this, [this, i] { MonthClick(i + 1); });
    }
}

void TForm1::buildAmountRows(QWidget* c) {
    Label12 = makeLabel(c, "Label12", "Tahun", {8, 170, 80, 20});
    Edit12 = makeEdit(c, "Edit12", 0, "", {95, 166, 70, 24});
    Edit12->setAlignment(Qt::AlignRight);
    installDigitFilter(Edit12, 0); // Edit12KeyPress
    Label28 = makeLabel(c, "Label28", "Nomor Ketetapan", {180, 170, 110, 20});
    Edit6 = makeEdit(c, "Edit6", 15, "", {290, 166, 140, 24});

    Label13 = makeLabel(c, "Label13", "Jumlah Pembayaran", {8, 200, 130, 20});
    Edit13 = makeEdit(c, "Edit13", 15, "1000000", {140, 196, 150, 24});
    Edit13->setAlignment(Qt::AlignRight);
    installDigitFilter(Edit13, 15, DigitRule::Amount); // Edit13KeyPress
    // The typed amount grouped in thousands, beside the edit.
    LTampak = makeLabel(c, "LTampak", QString(), {296, 192, 234, 32});
    LTampak->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LTampak->setWordWrap(true);
    setPixelFont(LTampak, 19, true);
    setColours(LTampak, QColor(255, 255, 200), Qt::black);
}

void TForm1::buildDateAndSigner(QWidget* c) {
    Label15 = makeLabel(c, "Label15", "Tanggal", {8, 230, 80, 20});
    Edit15 = makeEdit(c, "Edit15", 25, "", {95, 226, 200, 24});
    Label16 = makeLabel(c, "Label16", "Tanda Tangan", {8, 260, 85, 20});
    ComboBox3 = makeCombo(c, "ComboBox3", true, {95, 256, 250, 26}, 30);
    ComboBox3->setEditText("Budi Santoso");
}

void TForm1::buildCalendarPanel(QWidget* c) {
    Calendar1 = new QCalendarWidget(c);
    Calendar1->setObjectName("Calendar1");
    Calendar1->setGeometry(540, 4, 252, 188);
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Month and day names in Indonesian, whatever the user's locale.
    Calendar1->setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));

    Panel1 = new QFrame(c);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(540, 196, 252, 74);
    Panel1->setFrameShape(QFrame::StyledPanel);
    Button3 = makeButton(Panel1, "Button3", "No/SSP Baru", {6, 4, 240, 32});
    Button3->setStyleSheet("background-color: #d03030; color: white; font-weight: bold;");
    Button1 = makeButton(Panel1, "Button1", "Simpan  SSP", {6, 38, 240, 32});
    Button1->setStyleSheet("background-color: #30a040; color: white; font-weight: bold;");
    Button2 = new QPushButton("Cetak", c);
    Button2->setObjectName("Button2");
    Button2->hide();
}

void TForm1::buildLinkAndWords(QWidget* c) {
    Label29 = new QLabel(c);
    Label29->setObjectName("Label29");
    Label29->move(540, 276);
    linkStyle(Label29, 16);
    onClick(Label29, [this] { Label29Click(); });

    Edit16 = new QLineEdit(c);
    Edit16->setObjectName("Edit16");
    // Read-only but enabled, so the words keep normal text contrast and their tooltip; a click
    // may select them, Tab passes them by.
    Edit16->setReadOnly(true);
    Edit16->setFocusPolicy(Qt::ClickFocus);
    setPixelFont(Edit16, 19);
}

void TForm1::connectForm() {
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button19, &QPushButton::clicked, this, &TForm1::Button19Click);
    connect(Edit13, &QLineEdit::textChanged, this, &TForm1::Edit13Change);
    onClick(Edit13, [this] { Edit13Click(); });
    connect(Calendar1, &QCalendarWidget::clicked, this, &TForm1::Calendar1Click);
    // The arrow keys move the calendar's day; Return or Space takes it as a click does.
    if (auto* days = Calendar1->findChild<QTableView*>("qt_calendar_calendarview"))
        onChooseKeys(days, [this] { Calendar1Click(); });
}

void TForm1::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    mnFile = bar->addMenu("File");
    mnFile->setObjectName("mnFile");
    mnsimpan1 = item(mnFile, "mnsimpan1", "Baru");
    mnBuka = item(mnFile, "mnBuka", "Buka File");
    MnSimpa2 = item(mnFile, "MnSimpa2", "Simpan Sebagai");
    mnCadangan = item(mnFile, "mnCadangan", "Buka Cadangan…");
    mnHis = item(mnFile, "mnHis", "Sejarah File");
    mnsparator1 = item(mnFile, "mnsparator1", "---------------------");
    MnTutup = item(mnFile, "MnTutup", "Keluar");

    mnDataWP = topItem(bar, "mnDataWP", "Data_Wajib_Pajak");

    mnCetak = bar->addMenu("Cetak_SSP");
    mnCetak->setObjectName("mnCetak");
    MenuItem5 = item(mnCetak, "MenuItem5", "Pengaturan tebal garis pada cetakan");
    mnCetak1 = item(mnCetak, "mnCetak1", "Cetak Hal 1");
    mnCetak2 = item(mnCetak, "mnCetak2", "Cetak Hal 2");
    mnCetak3 = item(mnCetak, "mnCetak3", "Cetak Hal 3");
    mnCetak4 = item(mnCetak, "mnCetak4", "Cetak Hal 4");
    mnCetak5 = item(mnCetak, "mnCetak5", "Cetak Hal 5");
    mnCetakall = item(mnCetak, "mnCetakall", "Cetak Hal 4 s/d 1");
    mnCetak15 = item(mnCetak, "mnCetak15", "Cetak Hal 5 s/d 1");
    MenuItem3 = item(mnCetak, "MenuItem3", "Cetak Hal 1 s/d 4 ");
    MenuItem4 = item(mnCetak, "MenuItem4", "Cetak Hal 1 s/d 5");
    mnPratinjau = item(mnCetak, "mnPratinjau", "Pratinjau Cetak");

    mnLap = topItem(bar, "mnLap", "Laporan");

    mnDSSP = bar->addMenu("Data_SSP");
    mnDSSP->setObjectName("mnDSSP");
    mnAll = item(mnDSSP, "mnAll", "Tampilkan satu Layar");
    mnAwal = item(mnDSSP, "mnAwal", "Tampilan Semula");
    mnTerhapus = item(mnDSSP, "mnTerhapus", "Data SSP Terhapus");
    mnCari = item(mnDSSP, "mnCari", "Cari");

    MenuItem1 = topItem(bar, "MenuItem1", "Donasi");

    // The File commands' work is in FileCommands.cpp, the print commands' in PrintRunner.cpp.
    QAction* const printItems[9] = {mnCetak1,   mnCetak2,  mnCetak3,  mnCetak4, mnCetak5,
                                    mnCetakall, mnCetak15, MenuItem3, MenuItem4};
    for (int i = 0; i < 9; ++i)
        connect(printItems[i], &QAction::triggered, this, [this, i] { mnPrintClick(i + 1); });
    connect(mnPratinjau, &QAction::triggered, this, &TForm1::mnPratinjauClick);
    connect(mnsimpan1, &QAction::triggered, this, &TForm1::mnsimpan1Click);
    connect(mnBuka, &QAction::triggered, this, &TForm1::mnBukaClick);
    connect(MnSimpa2, &QAction::triggered, this, &TForm1::MnSimpa2Click);
    connect(mnHis, &QAction::triggered, this, &TForm1::mnHisClick);
    connect(mnCadangan, &QAction::triggered, this, &TForm1::mnCadanganClick);
    connect(mnTerhapus, &QAction::triggered, this, &TForm1::mnTerhapusClick);
    connect(MnTutup, &QAction::triggered, this, &TForm1::MnTutupClick);
    connect(mnDataWP, &QAction::triggered, this, &TForm1::mnDataWPClick);
    connect(MenuItem5, &QAction::triggered, this, &TForm1::MenuItem5Click);
    connect(mnLap, &QAction::triggered, this, &TForm1::mnLapClick);
    connect(mnAll, &QAction::triggered, this, &TForm1::mnAllClick);
    connect(mnAwal, &QAction::triggered, this, &TForm1::mnAwalClick);
    connect(mnCari, &QAction::triggered, this, &TForm1::mnCariClick);
    connect(MenuItem1, &QAction::triggered, this, &TForm1::MenuItem1Click);
}

// --- Start-up -------------------------------------------------------------------------------

void TForm1::FormCreate() {
    Label29->setCursor(Qt::PointingHandCursor);
    NamaFileData = DefaultDataFileName;
    NamaFileBuka = DefaultDataFileName;
    if (QFile::exists(QString::fromUtf8(DefaultDataFileName))) {
        try {
            FileSSP.open(DefaultDataFileName);
        } catch (const FileError& e) {
            // The program cannot go on with this file; the user chooses another one from the
            // recent-files window shown at first show.
            NamaFileBuka.clear();
            notOpenInUse_ = dynamic_cast<const FileInUse*>(&e) != nullptr;
            seams::message(QString("File data \"%1\" tidak dapat dibuka untuk dibaca dan ditulis: "
                                   "%2. Silahkan buka atau buat file data lain.")
                               .arg(qs(DefaultDataFileName), indonesianReason(e.reason())));
        }
        if (FileSSP.isOpen()) {
            try {
                Tampil2();
            } catch (...) {
                // A failure of this loading is ignored; the table stays empty.
            }
        }
    } else {
        guarded("Membuat file data " + qs(DefaultDataFileName),
                [this] { FileSSP.create(DefaultDataFileName); });
        if (!FileSSP.isOpen())
            NamaFileBuka.clear();
    }
    Label29->setText(qs(AlamatTautan.substr(7)));
    Label29->adjustSize();
}

void TForm1::FinishCreate() {
    // The taxpayer window exists only after the main window; its fields are loaded now.
    if (!FileSSP.isOpen())
        return;
    try {
        isi2();
    } catch (...) {
        // Ignored: the taxpayer window keeps its design-time values.
    }
}

void TForm1::FormShow() {
    awalan();
    for (int k = 411121; k <= 411129; ++k)
        ComboBox1->addItem(QString::number(k));
    for (int k = 411111; k <= 411119; ++k)
        ComboBox1->addItem(QString::number(k));
    for (int k = 411211; k <= 411229; ++k)
        ComboBox1->addItem(QString::number(k));
    for (int k = 411611; k <= 411624; ++k)
        ComboBox1->addItem(QString::number(k));
    setCaption();
    if (Form9)
        Form9->Tampil1();
    guarded("Membaca pengaturan tebal garis", [this] {
        ensureTaxCodeFile();
        ThicknessSettings = readThickness();
        if (Form11)
            Form11->applySetting(ThicknessSettings);
        else
            TebalGaris = ThicknessSettings.TebalGaris;
    });
    if (Form9) {
        Form9->setWindowTitle(qs(AlamatTautan));
        showWindow(Form9);
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (firstShow_ && !event->spontaneous()) {
        firstShow_ = false;
        FormShow();
    }
}

void TForm1::setCaption() {
    // While no data file is in use (the file could not be opened, for instance because another
    // window has it), the caption names none: it would name a file this window does not have.
    JudulForm =
        FileSSP.isOpen() ? qs(JudulAplikasi) + " (" + qs(NamaFileData) + ")" : qs(JudulAplikasi);
    setWindowTitle(JudulForm);
}

QString TForm1::noDataFileMessage() const {
    // The file is there but another window has it: say so, not that it is missing.
    if (notOpenInUse_ && !NamaFileData.empty())
        return QString("Tidak ada file data yang terbuka di jendela ini: file \"%1\" sedang dibuka "
                       "di jendela lain. Silahkan buka atau buat file data lain.")
            .arg(qs(NamaFileData));
    return QStringLiteral("Data File tidak ada, silahkan membuat file terlebih dahulu.");
}

bool TForm1::dataFileReady() {
    if (FileSSP.isOpen())
        return true;
    seams::message(noDataFileMessage());
    return false;
}

// --- Other windows ----------------------------------------------------------------------

void TForm1::showWindow(QWidget* window) {
    // The window enables this one again when it closes (mainwindow::enableWhenClosed).
    window->show();
    window->raise();
    window->activateWindow();
    mainwindow::disable();
}

bool TForm1::eventFilter(QObject* obj, QEvent* event) {
    if (obj == StringGrid2 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        StringGrid2KeyPress(27);
        return true;
    }
    if (obj == FindEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        closeFindBar();
        return true;
    }
    return QMainWindow::eventFilter(obj, event);
}

void TForm1::isi2() {
    if (!Form2)
        return;
    if (std::optional<TSSP> taxpayerRecord = FileSSP.findTaxpayer()) {
        // Each field keeps its stored bytes until the person changes it.
        setStoredText(Form2->Edit1, taxpayerRecord->NPWP.str());
        setStoredText(Form2->Edit2, taxpayerRecord->NamaWP.str());
        setStoredText(Form2->Edit3, taxpayerRecord->Alamat1.str());
        setStoredText(Form2->Edit7, taxpayerRecord->Alamat2.str());
        setStoredText(Form2->Edit4, taxpayerRecord->NOP.str());
        setStoredText(Form2->Edit5, taxpayerRecord->AlamatOP1.str());
        setStoredText(Form2->Edit6, taxpayerRecord->AlamatOP2.str());
        setStoredText(Form2->Edit14, taxpayerRecord->Kota.str());
        setStoredText(Form2->Edit16, taxpayerRecord->TTD.str());
    }
    Form2->TampilDTTD();
}

void TForm1::DaftarTTD() {
    ComboBox3->clear();
    ComboBox3->clearEditText();
    for (const std::string& name : FileSSP.listSigners())
        ComboBox3->addItem(qs(name));
    ComboBox3->setCurrentIndex(-1);
    ComboBox3->clearEditText();
}

void TForm1::mnDataWPClick() {
    bool succeeded = false;
    try {
        if (!FileSSP.isOpen())
            throw FileError(NamaFileBuka, "tidak ada file data yang terbuka");
        isi2();
        succeeded = true;
    } catch (...) {
    }
    if (!succeeded) {
        seams::message(noDataFileMessage());
        mnsimpan1->trigger(); // File > "Baru"
        return;
    }
    showWindow(Form2);
}

void TForm1::mnHisClick() {
    if (Form9) {
        Form9->Tampil1();
        showWindow(Form9);
    }
}

void TForm1::MnTutupClick() {
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whatever other windows are still shown.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::quit();
}

void TForm1::Button19Click() {
    if (Form7)
        showWindow(Form7);
}

void TForm1::mnLapClick() {
    if (Form6)
        Form6->openReport(); // fills the choice lists, then shows the window
}

void TForm1::MenuItem5Click() {
    if (Form11)
        showWindow(Form11);
}

void TForm1::MenuItem1Click() {
    // The information window does not disable the main window.
    if (Form3) {
        Form3->show();
        Form3->raise();
        Form3->activateWindow();
    }
}

void TForm1::Label29Click() {
    openLinkAddress();
}
