#include "ui/DeletedEntriesWindow.h"

#include "data/EntryView.h"
#include "ui/ConfirmationLayout.h"
#include "ui/ErrorReport.h"
#include "ui/MainWindowLock.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Widgets.h"
#include "ui/WindowKeys.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {
// The table's columns: the first seven shown columns of the main window's table.
struct Column {
    int entryColumn;
    const char* title;
    int width;
    bool right;
};
constexpr Column Columns[] = {
    {ColNo, "No", 50, true},
    {ColYear, "Tahun", 50, true},
    {ColDate, "Tanggal", 120, false},
    {ColAmount, "Nilai", 150, true},
    {ColAccountCode, "Kode Akun Pajak", 70, false},
    {ColDepositCode, "Kode Jenis Setoran", 50, false},
    {ColDescription1, "Uraian", 200, false},
};

// "Ya" to restoring under another number.
bool askNewNumber(int number, int next) {
    QDialog dialog(deletedEntriesWindow());
    QLabel* label;
    QPushButton *yes, *no;
    buildConfirmation(
        &dialog, QSize(479, 240),
        QString("Nomor %1 sudah dipakai. Pulihkan sebagai nomor %2?").arg(number).arg(next), label,
        yes, no, InitialFocus::Yes);
    QObject::connect(yes, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(no, &QPushButton::clicked, &dialog, &QDialog::reject);
    return seams::runModal(&dialog) == QDialog::Accepted;
}

DeletedEntriesWindow* instance = nullptr;
} // namespace

DeletedEntriesWindow* deletedEntriesWindow() {
    if (!instance) {
        // A window of its own, not a child of the main window, which is disabled while it is
        // shown; it goes when the main window goes.
        instance = new DeletedEntriesWindow();
        QObject::connect(instance, &QObject::destroyed, [] { instance = nullptr; });
        if (Form1)
            QObject::connect(Form1, &QObject::destroyed, instance, [] { delete instance; });
    }
    return instance;
}

DeletedEntriesWindow::DeletedEntriesWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    mainwindow::enableWhenClosed(this);
    setObjectName("DataSSPTerhapus");
    setWindowTitle("Data SSP Terhapus");
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(760, 400);

    table = new QTableWidget(0, static_cast<int>(std::size(Columns)), this);
    table->setObjectName("StringGrid1");
    QStringList titles;
    for (const Column& c : Columns)
        titles << c.title;
    table->setHorizontalHeaderLabels(titles);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(25);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    // Each column at least as wide as its title, so that no title is cut.
    for (int k = 0; k < static_cast<int>(std::size(Columns)); ++k)
        table->setColumnWidth(
            k, std::max(Columns[k].width, table->horizontalHeader()->sectionSizeHint(k)));
    table->setGeometry(8, 8, 744, 330);

    restore = new QPushButton("Pulihkan", this);
    restore->setObjectName("Button1");
    restore->setAutoDefault(false);
    restore->setGeometry(8, 352, 120, 36);
    closeItem = new QPushButton("Tutup", this);
    closeItem->setObjectName("Button2");
    closeItem->setAutoDefault(false);
    closeItem->setGeometry(140, 352, 120, 36);

    connect(restore, &QPushButton::clicked, this, [this] { restoreCurrent(); });
    connect(closeItem, &QPushButton::clicked, this, &QWidget::close);
    connect(table, &QTableWidget::cellDoubleClicked, this, [this](int, int) { restoreCurrent(); });
    closeOnEscape(this);
}

void DeletedEntriesWindow::refill() {
    std::vector<DeletedEntry> found;
    if (Form1 && !guarded("Data SSP Terhapus", [&] { found = deletedEntries(Form1->FileSSP); }))
        return;
    entries_ = std::move(found);
    table->clearContents();
    table->setRowCount(static_cast<int>(entries_.size()));
    for (int row = 0; row < static_cast<int>(entries_.size()); ++row)
        for (int k = 0; k < static_cast<int>(std::size(Columns)); ++k) {
            auto* it = new QTableWidgetItem(qs(
                entryCell(entries_[static_cast<std::size_t>(row)].record, Columns[k].entryColumn)));
            if (Columns[k].right)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, k, it);
        }
    if (!entries_.empty())
        table->setCurrentCell(0, 0);
    restore->setEnabled(!entries_.empty());
}

void DeletedEntriesWindow::restoreCurrent() {
    const int row = table->currentRow();
    if (!Form1 || row < 0 || row >= static_cast<int>(entries_.size()))
        return;
    const DeletedEntry chosen = entries_[static_cast<std::size_t>(row)];
    guarded("Pulihkan", [&] {
        SSPFile& file = Form1->FileSSP;
        RestoreResult result = restoreEntry(file, chosen);
        int number = chosen.record.NoSSP;
        if (result == RestoreResult::NumberInUse) {
            const int next = file.checkedNoBaru();
            if (!askNewNumber(number, next))
                return;
            number = next;
            result = restoreEntry(file, chosen, static_cast<std::uint16_t>(next));
        }
        refill();
        Form1->Tampil2();
        switch (result) {
        case RestoreResult::Restored:
            seams::message(QString("Data SSP nomor %1 sudah dipulihkan").arg(number), this);
            break;
        case RestoreResult::NumberInUse:
        case RestoreResult::Gone:
            seams::message("Data SSP terhapus ini sudah tidak ada", this);
            break;
        }
    });
}

void TForm1::mnTerhapusClick() {
    DeletedEntriesWindow* w = deletedEntriesWindow();
    w->refill();
    showWindow(w);
}
