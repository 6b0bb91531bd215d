#include "ui/Unit2.h"

#include "text/Text.h"
#include "ui/ErrorReport.h"
#include "ui/InputFilters.h"
#include "ui/MainWindowLock.h"
#include "ui/Seams.h"
#include "ui/StoredText.h"
#include "ui/TypingLimit.h"
#include "ui/Unit1.h"
#include "ui/Widgets.h"
#include "ui/WindowKeys.h"

#include <QAction>
#include <QCloseEvent>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

TForm2* Form2 = nullptr;

namespace {
constexpr int NumberColumn = 1;
constexpr int NameColumn = 2;
// The stored name's bytes, kept beside the shown text: a name that is not valid UTF-8 (cut in
// the middle of a character by an older file) is still found and deleted as it was stored.
constexpr int NameRole = Qt::UserRole;
} // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    mainwindow::enableWhenClosed(this); // FormClose
    setObjectName("Form2");
    setWindowTitle("Data WP");
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(670, 480);
    setMaximumSize(670, 480);

    LTampak = new QLabel(this);
    LTampak->setObjectName("LTampak");
    LTampak->setTextFormat(Qt::PlainText); // echoes what the user types
    LTampak->setGeometry(0, 0, 670, 48);
    LTampak->setWordWrap(true);
    LTampak->setIndent(8);
    setPixelFont(LTampak, 27);
    setColours(LTampak, QColor(255, 255, 210), Qt::black);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 48, 670, 250);
    setColours(Panel1, QColor(166, 202, 240), Qt::black); // sky blue
    const int x = 110, w = 540;
    Label1 = makeLabel(Panel1, "Label1", "NPWP", {10, 11, 100, 20});
    Edit1 = makeEdit(Panel1, "Edit1", 15, "", {x, 8, 160, 24});
    Label2 = makeLabel(Panel1, "Label2", "Nama WP", {10, 37, 100, 20});
    Edit2 = makeEdit(Panel1, "Edit2", 50, "PT Temboraya Sejahtera", {x, 34, w, 24});
    Label3 = makeLabel(Panel1, "Label3", "Alamat", {10, 63, 100, 20});
    Edit3 = makeEdit(Panel1, "Edit3", 75, "Jl. Merdeka No. 17", {x, 60, w, 24});
    Edit7 = makeEdit(Panel1, "Edit7", 75, "Kecamatan Sukamaju", {x, 86, w, 24});
    Label4 = makeLabel(Panel1, "Label4", "NOP", {10, 115, 100, 20});
    Edit4 = makeEdit(Panel1, "Edit4", 18, "", {x, 112, 200, 24});
    Edit5 = makeEdit(Panel1, "Edit5", 75, "", {x, 138, w, 24});
    Label5 = makeLabel(Panel1, "Label5", "Alamat OP", {10, 167, 100, 20});
    Edit6 = makeEdit(Panel1, "Edit6", 50, "", {x, 164, w, 24});
    Label14 = makeLabel(Panel1, "Label14", "Kota", {10, 193, 100, 20});
    Edit14 = makeEdit(Panel1, "Edit14", 50, "Bandung", {x, 190, 300, 24});
    Button1 = makeButton(Panel1, "Button1", "Simpan", {550, 214, 100, 30});
    // The NPWP and the NOP are digits, typed or pasted in their written form
    // ("01.234.567.8-901.234", "32.73.010.001.002-0003.0").
    installDigitFilter(Edit1, 15);
    installDigitFilter(Edit4, 18);
    // The name and the second tax-object line take 50 typed characters, but their fields hold
    // 75 bytes: a longer stored text is shown, printed and saved again whole.
    setTypingLimit(Edit2, 50, sizeof(TSSP::NamaWP) - 1);
    setTypingLimit(Edit6, 50, sizeof(TSSP::AlamatOP2) - 1);

    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(0, 298, 670, 182);
    setColours(Panel2, QColor(0, 128, 128), Qt::white); // teal
    Label16 = makeLabel(Panel2, "Label16", "Nama Tanda tangan", {10, 11, 100, 20});
    Label16->setFixedWidth(130);
    Edit16 = makeEdit(Panel2, "Edit16", 50, "Budi Santoso", {140, 8, 300, 24});
    Button2 = makeButton(Panel2, "Button2", "Tambah", {450, 6, 100, 28});

    StringGrid1 = new QTableWidget(0, 3, Panel2);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setGeometry(10, 40, 650, 134);
    StringGrid1->setHorizontalHeaderLabels({"", "No", "Nama Tanda Tangan"});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(25);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(0);
    StringGrid1->setColumnWidth(0, 0);
    StringGrid1->setColumnWidth(NumberColumn, 50);
    StringGrid1->setColumnWidth(NameColumn, 280);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setAlternatingRowColors(true);
    StringGrid1->setSortingEnabled(true);
    StringGrid1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    StringGrid1->installEventFilter(this);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    mnHapus = PopupMenu1->addAction("Hapus Data Terpilih");
    mnHapus->setObjectName("mnHapus");

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(StringGrid1, &QTableWidget::cellClicked, this, &TForm2::StringGrid1Click);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // A right-click picks the row under the mouse, which the grid shows selected; the menu
        // then deletes that row.
        const int row = StringGrid1->indexAt(p).row();
        if (row >= 0) {
            StringGrid1->setCurrentCell(row, NameColumn);
            StringGrid1Click();
        }
        PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(p));
    });
    connect(mnHapus, &QAction::triggered, this, &TForm2::mnHapusClick);

    // The echo label shows, enlarged, the field last typed in or clicked.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { npwp(); }); // Edit1Change
    onClick(Edit1, [this] { npwp(); });                                // Edit1Click
    for (QLineEdit* e : {Edit2, Edit3, Edit7, Edit4, Edit5, Edit6, Edit14, Edit16}) {
        connect(e, &QLineEdit::textChanged, this, [this](const QString& t) { echo(t); });
        onClick(e, [this, e] { echo(e->text()); });
    }
    // Tab follows the window from top to bottom. Esc is not a closing key here: in the signer
    // list it deletes the chosen signer.
    setTabOrderOf({Edit1, Edit2, Edit3, Edit7, Edit4, Edit5, Edit6, Edit14, Button1, Edit16,
                   Button2, StringGrid1});
}

void TForm2::echo(const QString& text) {
    LTampak->setText(text);
}

void TForm2::npwp() {
    LTampak->setText(QString::fromStdString(npwpText(utf8(Edit1))));
}

void TForm2::sdatawp() {
    TSSP& r = Form1->FileSSP.RecSSP;
    r.Jenis = kind::Taxpayer;
    // A field the person left alone is written with the bytes it was read with.
    r.NPWP.assign(storedOrTyped(Edit1));
    r.NamaWP.assign(storedOrTyped(Edit2));
    r.Alamat1.assign(storedOrTyped(Edit3));
    r.Alamat2.assign(storedOrTyped(Edit7));
    r.NOP.assign(storedOrTyped(Edit4));
    r.AlamatOP1.assign(storedOrTyped(Edit5));
    r.AlamatOP2.assign(storedOrTyped(Edit6));
    r.Kota.assign(storedOrTyped(Edit14));
    r.TTD.assign(storedOrTyped(Edit16));
    Form1->FileSSP.write();
}

void TForm2::clearTaxpayer() {
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit7, Edit4, Edit5, Edit6, Edit14, Edit16})
        clearStoredText(e);
    StringGrid1->clearContents();
    StringGrid1->setRowCount(0);
    TTDTerpilih.clear();
    LTampak->clear();
}

void TForm2::Button1Click() {
    if (!Form1->dataFileReady())
        return;
    guarded("Menyimpan data wajib pajak", [this] {
        // Overwrites the first taxpayer record in place, or appends one.
        Form1->FileSSP.positionForTaxpayer();
        sdatawp();
        seams::message("Data Wajib Pajak Sudah di Simpan");
    });
}

void TForm2::Button2Click() {
    if (!Form1->dataFileReady())
        return;
    guarded("Menambah tanda tangan", [this] {
        // The name is compared as it will be stored (cut to 30 bytes), so pressing twice with a
        // long name does not add it twice.
        if (!Form1->FileSSP.addSigner(utf8(Edit16)))
            return;
        TampilDTTD();
        Form1->DaftarTTD();
        seams::message("Daftar Tanda Tangan Sudah Ditambahkan");
    });
}

void TForm2::TampilDTTD() {
    StringGrid1->setSortingEnabled(false);
    StringGrid1->clearContents();
    StringGrid1->setRowCount(0);
    StringGrid1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    const std::vector<std::string> names = Form1->FileSSP.listSigners();
    StringGrid1->setRowCount(static_cast<int>(names.size()));
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
        auto* no = new QTableWidgetItem(QString::number(k + 1));
        no->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StringGrid1->setItem(k, NumberColumn, no);
        auto* name = new QTableWidgetItem(QString::fromStdString(validUtf8(names[k])));
        name->setData(NameRole,
                      QByteArray(names[k].data(), static_cast<qsizetype>(names[k].size())));
        StringGrid1->setItem(k, NameColumn, name);
    }
    StringGrid1->setSortingEnabled(true);
}

std::string TForm2::nameCell(int row) const {
    const QTableWidgetItem* item = row >= 0 ? StringGrid1->item(row, NameColumn) : nullptr;
    if (!item)
        return {};
    const QByteArray bytes = item->data(NameRole).toByteArray();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void TForm2::StringGrid1Click() {
    TTDTerpilih = nameCell(StringGrid1->currentRow());
}

void TForm2::StringGrid1KeyPress(int key) {
    if (key != 27)
        return;
    TTDTerpilih = nameCell(StringGrid1->currentRow());
    Hapusttd();
}

void TForm2::mnHapusClick() {
    // The row the grid shows selected is the one deleted, however it was picked.
    const QModelIndexList chosen = StringGrid1->selectionModel()->selectedRows(NameColumn);
    if (!chosen.isEmpty())
        TTDTerpilih = nameCell(chosen.first().row());
    Hapusttd();
}

void TForm2::Hapusttd() {
    if (!Form1->dataFileReady())
        return;
    guarded("Menghapus tanda tangan", [this] {
        Form1->FileSSP.deleteSigner(TTDTerpilih);
        TampilDTTD();
    });
}

bool TForm2::eventFilter(QObject* obj, QEvent* event) {
    if (obj == StringGrid1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            StringGrid1KeyPress(27);
            return true;
        }
    }
    return QWidget::eventFilter(obj, event);
}

void TForm2::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // Centred on the desktop when shown.
        centreOnScreen(this);
    }
    QWidget::showEvent(event);
}
