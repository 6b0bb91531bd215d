#include "ui/Unit7.h"

#include "data/TaxCodeFile.h"
#include "data/TaxCodeNames.h"
#include "text/Text.h"
#include "text/Titles.h"
#include "ui/ColumnSort.h"
#include "ui/ErrorReport.h"
#include "ui/InputFilters.h"
#include "ui/MainWindowLock.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Widgets.h"
#include "ui/WindowKeys.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

TForm7* Form7 = nullptr;

namespace {
enum SheetColumn {
    NumberColumn = 1,
    AccountColumn,
    DepositColumn,
    Description1Column,
    Description2Column,
    Description3Column
};

QString text(const std::string& s) {
    return QString::fromStdString(validUtf8(s));
}
} // namespace

TForm7::TForm7(QWidget* parent) : QWidget(parent) {
    mainwindow::enableWhenClosed(this); // FormClose
    setObjectName("Form7");
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(701, 536);

    Label8 = makeLabel(this, "Label8", "Kode Akun Pajak", {10, 10, 140, 24});
    Edit1 = makeEdit(this, "Edit1", 6, "411128", {160, 10, 90, 24});
    Label9 = makeLabel(this, "Label9", "Kode Jenis Setoran", {10, 40, 140, 24});
    Edit2 = makeEdit(this, "Edit2", 3, "420", {160, 40, 60, 24});
    Label10 = makeLabel(this, "Label10", "Uraian\nPembayaran", {10, 70, 140, 24});
    Label10->setFixedHeight(40);
    Label10->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Edit3 = makeEdit(this, "Edit3", 50, "PPh Final PP46", {160, 70, 420, 24});
    Edit4 = makeEdit(this, "Edit4", 50, "", {160, 98, 420, 24});
    Edit5 = makeEdit(this, "Edit5", 50, "", {160, 126, 420, 24});
    Button1 = makeButton(this, "Button1", "Simpan", {590, 124, 100, 28});
    Button2 = makeButton(this, "Button2", "Tambah Kode Umum", {490, 8, 200, 28});
    Button2->setToolTip("Menambahkan kode akun pajak dan kode jenis setoran yang umum, dengan "
                        "namanya sebagai uraian. Kode yang sudah ada tidak diubah.");
    installDigitFilter(Edit1, 6);
    installDigitFilter(Edit2, 3);

    StringGrid1 = new QTableWidget(0, 7, this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setHorizontalHeaderLabels(
        {"", "No", "Kode Akun Pajak", "Kode Jenis Setoran", "Uraian", "Uraian2", "Uraian3"});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setAlternatingRowColors(true);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->setColumnWidth(0, 0);
    StringGrid1->setColumnWidth(NumberColumn, 40);
    StringGrid1->setColumnWidth(AccountColumn, 120);
    StringGrid1->setColumnWidth(DepositColumn, 130);
    StringGrid1->setColumnWidth(Description1Column, 200);
    StringGrid1->setColumnWidth(Description2Column, 150);
    StringGrid1->setColumnWidth(Description3Column, 150);
    installColumnSort(StringGrid1);
    StringGrid1->installEventFilter(this);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    MenuItem1 = PopupMenu1->addAction("Hapus");
    MenuItem1->setObjectName("MenuItem1");
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(p));
    });

    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    connect(MenuItem1, &QAction::triggered, this, &TForm7::MenuItem1Click);
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { StringGrid1DblClick(); });
    setTabOrderOf({Edit1, Edit2, Edit3, Edit4, Edit5, Button1, Button2, StringGrid1});
    // Esc closes the window from any control, the list included: Esc has no other meaning here
    // (Enter in the list picks a row).
    closeOnEscape(this);
}

QString TForm7::cell(int row, int col) const {
    const QTableWidgetItem* it = StringGrid1->item(row, col);
    return it ? it->text() : QString();
}

void TForm7::Tampil1() {
    StringGrid1->clearContents();
    StringGrid1->setRowCount(0);
    StringGrid1->horizontalHeader()->setSortIndicatorShown(false);
    const std::vector<TMAP> code = listCodes();
    StringGrid1->setRowCount(static_cast<int>(code.size()));
    int n = 0;
    for (const TMAP& m : code) {
        auto* no = new QTableWidgetItem();
        no->setData(Qt::DisplayRole, QString::number(n + 1));
        no->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StringGrid1->setItem(n, NumberColumn, no);
        StringGrid1->setItem(n, AccountColumn, new QTableWidgetItem(text(m.KodeAkun.str())));
        StringGrid1->setItem(n, DepositColumn, new QTableWidgetItem(text(m.KodeSetor.str())));
        StringGrid1->setItem(n, Description1Column, new QTableWidgetItem(text(m.Uraian1.str())));
        StringGrid1->setItem(n, Description2Column, new QTableWidgetItem(text(m.Uraian2.str())));
        StringGrid1->setItem(n, Description3Column, new QTableWidgetItem(text(m.Uraian3.str())));
        ++n;
    }
    if (n > 0)
        StringGrid1->setCurrentCell(0, NumberColumn);
}

void TForm7::FormShow() {
    guarded("Menampilkan daftar kode pajak", [this] { Tampil1(); });
    setWindowTitle(QString::fromUtf8(JudulJendela));
}

void TForm7::Button1Click() {
    if (Edit1->text().isEmpty() || Edit2->text().isEmpty() || Edit3->text().isEmpty()) {
        seams::message("data tidak boleh kosong");
        return;
    }
    guarded("Menyimpan kode pajak", [this] {
        storeCode(utf8(Edit1), utf8(Edit2), utf8(Edit3), utf8(Edit4), utf8(Edit5));
        Tampil1();
        seams::message("Data Sudah di Simpan");
    });
}

void TForm7::Button2Click() {
    guarded("Menambah kode pajak umum", [this] {
        const int n = addReferenceCodes();
        Tampil1();
        seams::message(n > 0 ? QString("%1 kode pajak umum ditambahkan").arg(n)
                             : QString("Semua kode pajak umum sudah ada dalam daftar"));
    });
}

void TForm7::MenuItem1Click() {
    guarded("Menghapus kode pajak", [this] {
        const int row = StringGrid1->currentRow();
        if (row >= 0 && row < StringGrid1->rowCount())
            deleteCode(cell(row, AccountColumn).toStdString(),
                       cell(row, DepositColumn).toStdString());
        Tampil1();
    });
}

void TForm7::StringGrid1DblClick() {
    if (StringGrid1->rowCount() == 0)
        return;
    int row = StringGrid1->currentRow();
    if (row < 0)
        row = 0;
    if (Form1) {
        Form1->ComboBox1->setCurrentText(cell(row, AccountColumn));
        Form1->ComboBox2->setCurrentText(cell(row, DepositColumn));
        Form1->Edit7->setText(cell(row, Description1Column));
        Form1->Edit8->setText(cell(row, Description2Column));
        Form1->Edit9->setText(cell(row, Description3Column));
    }
    close();
}

bool TForm7::eventFilter(QObject* obj, QEvent* event) {
    if (obj == StringGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            StringGrid1DblClick();
            return true;
        }
    }
    return QWidget::eventFilter(obj, event);
}

void TForm7::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        centreOnScreen(this);
        FormShow();
    }
    QWidget::showEvent(event);
}

void TForm7::resizeEvent(QResizeEvent* event) {
    // The grid keeps to all four edges.
    StringGrid1->setGeometry(8, 160, width() - 16, height() - 168);
    QWidget::resizeEvent(event);
}
