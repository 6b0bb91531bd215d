#include "ui/Unit9.h"

#include "data/HistoryFile.h"
#include "text/Text.h"
#include "ui/ErrorReport.h"
#include "ui/FileCommands.h"
#include "ui/InputFilters.h"
#include "ui/MainWindowLock.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/WindowKeys.h"

#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>

TForm9* Form9 = nullptr;

namespace {
constexpr int NameColumn = 1;
// The stored name's bytes, kept beside the shown text so that a name that is not valid UTF-8
// is opened as it was recorded.
constexpr int NameRole = Qt::UserRole;

// The name column is far wider than the window. Making a cell current (at the start, on a
// click, with the arrow keys) would scroll to its right end and leave the rows looking empty;
// this list scrolls rows into view but keeps its sideways position, which only the user moves.
class NameTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override {
        const int left = horizontalScrollBar()->value();
        QTableWidget::scrollTo(index, hint);
        horizontalScrollBar()->setValue(left);
    }
};
} // namespace

TForm9::TForm9(QWidget* parent) : QWidget(parent) {
    mainwindow::enableWhenClosed(this); // FormClose
    setObjectName("Form9");
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(657, 441);

    StringGrid1 = new NameTable(0, 2, this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setHorizontalHeaderLabels({"", "Klik cepat 2x untuk membuka file"});
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(30);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setAlternatingRowColors(true);
    StringGrid1->setColumnWidth(0, 12);
    StringGrid1->setColumnWidth(NameColumn, 1200);

    // Return on a button that has the focus presses it, as Space does (this window is no
    // dialog, so no button is pressed by a Return elsewhere).
    Button1 = new QPushButton("Buka File", this);
    Button1->setObjectName("Button1");
    Button1->setAutoDefault(true);
    Button2 = new QPushButton("Baru", this);
    Button2->setObjectName("Button2");
    Button2->setAutoDefault(true);

    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { StringGrid1DblClick(); });
    // Return (or Space) opens the chosen file as a double-click does; Tab goes on from the
    // list to the buttons instead of from cell to cell.
    onChooseKeys(StringGrid1, [this] { StringGrid1DblClick(); });
    StringGrid1->setTabKeyNavigation(false);
    setTabOrderOf({StringGrid1, Button1, Button2});
    connect(Button1, &QPushButton::clicked, this, &TForm9::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm9::Button2Click);
    closeOnEscape(this);
}

void TForm9::Tampil1() {
    std::vector<HistoryEntry> list;
    if (!guarded("Membaca sejarah file", [&] { list = ::Tampil1(); }))
        return;
    StringGrid1->clearContents();
    StringGrid1->setRowCount(static_cast<int>(list.size()));
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const std::string& name = list[i].NamaFile;
        auto* it = new QTableWidgetItem(QString::fromStdString(validUtf8(name)));
        it->setData(NameRole, QByteArray(name.data(), static_cast<qsizetype>(name.size())));
        StringGrid1->setItem(i, NameColumn, it);
    }
    if (!list.empty())
        StringGrid1->setCurrentCell(0, NameColumn);
    StringGrid1->horizontalScrollBar()->setValue(0); // the names from their start
}

void TForm9::StringGrid1DblClick() {
    if (StringGrid1->rowCount() == 0)
        return;
    int row = StringGrid1->currentRow();
    if (row < 0)
        row = 0;
    const QTableWidgetItem* it = StringGrid1->item(row, NameColumn);
    if (!it)
        return;
    const QByteArray bytes = it->data(NameRole).toByteArray();
    const std::string name(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::string cause;
    if (!filecommands::openFromHistory(name, &cause)) {
        // The file in use stays in use; the window stays open for another choice.
        seams::message(cause.empty() ? QString("File tidak dapat dibuka")
                                     : QString::fromStdString(cause));
        return;
    }
    close();
    if (Form1)
        guarded("Mencatat sejarah file", [] { Form1->simpanhis(); });
}

void TForm9::Button1Click() {
    // The window goes first, so the file dialog and the windows that follow are not hidden
    // behind it.
    close();
    if (Form1)
        Form1->mnBukaClick();
}

void TForm9::Button2Click() {
    close();
    if (Form1)
        Form1->mnsimpan1Click();
}

void TForm9::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

void TForm9::resizeEvent(QResizeEvent* event) {
    const int buttonHeight = 32;
    StringGrid1->setGeometry(8, 8, width() - 16, height() - buttonHeight - 24);
    Button1->setGeometry(width() - 232, height() - buttonHeight - 8, 108, buttonHeight);
    Button2->setGeometry(width() - 116, height() - buttonHeight - 8, 108, buttonHeight);
    QWidget::resizeEvent(event);
}
