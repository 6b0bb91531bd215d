// Main window: the table of SSP entries (StringGrid2) with its pop-up menu, the row click that
// loads an entry into the form, the deletion through TForm8 and the two view commands.
#include "data/EntryView.h"
#include "text/Text.h"
#include "ui/ErrorReport.h"
#include "ui/InputFilters.h"
#include "ui/MainWindowLock.h"
#include "ui/Seams.h"
#include "ui/SspTableModel.h"
#include "ui/StoredText.h"
#include "ui/Unit1.h"
#include "ui/Unit8.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <map>

namespace {
constexpr int TableTop = 376; // the table's top edge in the designed layout

// The date of a date text written as the form writes it (TanggalTeks: "15 Desember 2026");
// an invalid date for any other text.
QDate dateOfText(const std::string& text) {
    const QStringList parts = qs(text).split(' ', Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return {};
    bool dayOk = false, yearOk = false;
    const int day = parts[0].toInt(&dayOk), year = parts[2].toInt(&yearOk);
    for (int m = 1; m <= 12 && dayOk && yearOk; ++m)
        if (parts[1].compare(qs(NamaBulan(m)), Qt::CaseInsensitive) == 0)
            return QDate(year, m, day);
    return {};
}
} // namespace

void TForm1::buildTable() {
    SspModel = new SspTableModel(this);
    StringGrid2 = new QTableView(centralWidget());
    StringGrid2->setObjectName("StringGrid2");
    StringGrid2->setModel(SspModel);
    StringGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid2->setAlternatingRowColors(true);
    StringGrid2->setWordWrap(false);
    QHeaderView* lines = StringGrid2->verticalHeader();
    lines->hide();
    lines->setSectionResizeMode(QHeaderView::Fixed);
    lines->setDefaultSectionSize(25);
    QHeaderView* title = StringGrid2->horizontalHeader();
    title->setMinimumSectionSize(0);
    title->setSectionResizeMode(QHeaderView::Interactive);
    title->setHighlightSections(false);
    const int width[EntryColumnCount] = {0, 50, 50, 120, 150, 70, 50, 200, 0,   0,   0,   0,  0,
                                         0, 0,  0,  0,   0,   0,  0,  0,   100, 100, 100, 100};
    // A shown column is at least as wide as its title and its longest usual text (the longest
    // date "30 September 2026", a nine-digit amount), at the font the platform gives the table.
    const QFontMetrics fm = StringGrid2->fontMetrics();
    const int padding = 2 * StringGrid2->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    auto widest = [&](std::initializer_list<const char*> samples) {
        int w = 0;
        for (const char* s : samples)
            w = std::max(w, fm.horizontalAdvance(QString::fromUtf8(s)) + padding);
        return w;
    };
    const std::map<int, int> textWidth = {
        {ColDate, widest({"30 September 2026", "15 Desember 2026", "28 Pebruari 2026"})},
        {ColAmount, widest({"999.999.999.999.999"})},
        {ColNo, widest({"65535"})}};
    for (int k = 0; k < EntryColumnCount; ++k) {
        if (!width[k]) {
            StringGrid2->setColumnWidth(k, 0);
            continue;
        }
        const auto text = textWidth.find(k);
        StringGrid2->setColumnWidth(k, std::max({width[k], title->sectionSizeHint(k),
                                                 text == textWidth.end() ? 0 : text->second}));
    }
    // No_Ketetapan, the twelve month flags and Bayar are carried for the row click only.
    for (int k = ColAssessmentNo; k <= ColAmountPlain; ++k)
        StringGrid2->setColumnHidden(k, true);
    StringGrid2->setSortingEnabled(true);
    title->setSortIndicator(-1, Qt::AscendingOrder);
    StringGrid2->installEventFilter(this); // StringGrid2KeyPress

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    MenuItem2 = PopupMenu1->addAction("Hapus data terpilih");
    MenuItem2->setObjectName("MenuItem2");
    MnAll1 = PopupMenu1->addAction("Tampilkan satu layar");
    MnAll1->setObjectName("MnAll1");
    mnAwal1 = PopupMenu1->addAction("Tampilan Semula");
    mnAwal1->setObjectName("mnAwal1");
    StringGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid2, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PopupMenu1->popup(StringGrid2->viewport()->mapToGlobal(p));
    });
    connect(MenuItem2, &QAction::triggered, this, &TForm1::MenuItem2Click);
    // The pop-up view items run the main-menu items of the same name.
    connect(MnAll1, &QAction::triggered, this, [this] { mnAll->trigger(); });
    connect(mnAwal1, &QAction::triggered, this, [this] { mnAwal->trigger(); });
    connect(StringGrid2, &QTableView::clicked, this, &TForm1::StringGrid2Click);
    // Return or Space on a row loads it as a click does.
    onChooseKeys(StringGrid2, [this] { StringGrid2Click(); });
    buildFindBar();
    layoutTable();
}

void TForm1::buildFindBar() {
    FindBar = new QWidget(centralWidget());
    FindBar->setObjectName("FindBar");
    auto* row = new QHBoxLayout(FindBar);
    row->setContentsMargins(4, 2, 4, 2);
    auto* caption = new QLabel("Cari:", FindBar);
    FindEdit = new QLineEdit(FindBar);
    FindEdit->setObjectName("FindEdit");
    FindEdit->setClearButtonEnabled(true);
    FindEdit->setPlaceholderText("No, tanggal, nilai, kode, uraian, tanda tangan");
    caption->setBuddy(FindEdit);
    FindClose = new QPushButton("Tutup", FindBar);
    FindClose->setObjectName("FindClose");
    row->addWidget(caption);
    row->addWidget(FindEdit, 1);
    row->addWidget(FindClose);
    FindBar->hide();
    FindEdit->installEventFilter(this); // Esc closes the bar
    connect(FindEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        guarded("Mencari data SSP", [&] {
            SspModel->setFilter(text);
            if (SspModel->rowCount() > 0)
                StringGrid2->setCurrentIndex(SspModel->index(0, ColNo));
        });
    });
    // Return in the find text loads the first row shown, as a click on it would.
    connect(FindEdit, &QLineEdit::returnPressed, this, [this] {
        if (SspModel->rowCount() == 0)
            return;
        if (!StringGrid2->currentIndex().isValid())
            StringGrid2->setCurrentIndex(SspModel->index(0, ColNo));
        StringGrid2Click();
    });
    connect(FindClose, &QPushButton::clicked, this, &TForm1::closeFindBar);
}

void TForm1::mnCariClick() {
    guarded("Mencari data SSP", [this] { SspModel->prepareFilter(); });
    FindBar->show();
    layoutTable();
    FindEdit->selectAll();
    FindEdit->setFocus(Qt::ShortcutFocusReason);
}

void TForm1::closeFindBar() {
    const bool hadFocus = FindBar->isAncestorOf(QApplication::focusWidget());
    FindEdit->clear(); // every row again
    FindBar->hide();
    layoutTable();
    if (hadFocus)
        StringGrid2->setFocus(Qt::OtherFocusReason);
}

void TForm1::Tampil2() {
    // A failure while reading leaves the rows the table had.
    SspModel->fill(FileSSP);
    showTableFromTop();
}

void TForm1::showSavedEntry() {
    // This window holds the data file's writer lock, so the table already has every other
    // record as the file has it; reading the whole file again (Tampil2) would show the same.
    if (!SspModel->putEntry(FileSSP.PosRec, FileSSP.RecSSP))
        Tampil2();
    else
        showTableFromTop();
    highlightEntry(FileSSP.RecSSP.NoSSP); // the saved entry, which the form shows
}

void TForm1::showTableFromTop() {
    // The rows are in number order again: no column title shows a sort mark.
    StringGrid2->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    if (SspModel->rowCount() > 0)
        StringGrid2->setCurrentIndex(SspModel->index(0, ColNo));
}

void TForm1::highlightEntry(int no) {
    // The first row of that number, as the table lists the entries.
    for (int row = 0; row < SspModel->rowCount(); ++row)
        if (SspModel->entryAt(row).NoSSP == no) {
            StringGrid2->setCurrentIndex(SspModel->index(row, ColNo));
            StringGrid2->scrollTo(SspModel->index(row, ColNo));
            return;
        }
}

void TForm1::clearTable() {
    StringGrid2->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    SspModel->clearAll();
}

void TForm1::StringGrid2Click() {
    if (SspModel->rowCount() == 0)
        return;
    const int r = std::max(0, StringGrid2->currentIndex().row());
    // Every value comes from the row itself, so loading works the same after a sort.
    const ShownForm f = formFromRow([&](int column) { return SspModel->text(r, column); });
    // The text fields keep the entry's stored bytes until the person changes them, so that a
    // save of the entry writes them back unchanged.
    const TSSP& stored = SspModel->entryAt(r);
    Label1->setText(qs(f.NoSSP));
    setStoredText(ComboBox1, stored.KodeAkun.str());
    setStoredText(ComboBox2, stored.KodeSetor.str());
    setStoredText(Edit7, stored.Uraian1.str());
    setStoredText(Edit8, stored.Uraian2.str());
    setStoredText(Edit9, stored.Uraian3.str());
    setStoredText(Edit6, stored.No_Ketetapan.str());
    Edit12->setText(qs(f.Tahun));
    Edit13->setText(qs(f.Nilai));
    // The displays follow also when the text was already the same; an empty box shows "0"
    // and no words rather than the words of the entry shown before.
    if (Edit13->text().isEmpty())
        Edit13Click();
    else
        Edit13Change();
    setStoredText(Edit15, stored.Tanggal.str());
    // The calendar shows the entry's date when the date text is one (day, month name, year).
    if (const QDate d = dateOfText(utf8(Edit15->text())); d.isValid())
        Calendar1->setSelectedDate(d);
    for (int m = 1; m <= 12; ++m)
        monthButtons(m)->setText(qs(f.Bulan[static_cast<std::size_t>(m - 1)]));
    setStoredText(ComboBox3, stored.TTD.str());
    if (!f.amountExact)
        seams::message(qs(amountNotExactMessage(f)));
}

void TForm1::StringGrid2KeyPress(int key) {
    if (key == 27)
        MenuItem2Click();
}

void TForm1::MenuItem2Click() {
    if (SspModel->rowCount() == 0)
        return;
    const int r = std::max(0, StringGrid2->currentIndex().row());
    const std::string no = SspModel->text(r, ColNo);
    if (!guarded("Memilih data SSP", [&] { NoPilih = StrToInt(no); }))
        return;
    Form8->Label2->setText("No " + qs(no) + ", Tanggal: " + qs(SspModel->text(r, ColDate)) +
                           ", akan dihapus?");
    // The main window stays disabled until the answer, so NoPilih cannot change meanwhile.
    const int answer = mainwindow::runModalOver(Form8);
    if (answer != QDialog::Accepted)
        return;
    if (!dataFileReady())
        return;
    guarded("Menghapus data SSP", [this] {
        FileSSP.deleteEntry(static_cast<std::uint16_t>(NoPilih));
        Tampil2();
        highlightEntry(Label1->text().toInt()); // the entry the form shows, when it is still there
    });
}

void TForm1::mnAllClick() {
    tableFitsScreen_ = true;
    layoutTable();
}

void TForm1::mnAwalClick() {
    // Back to the designed place, reaching down to the window's bottom edge again.
    tableFitsScreen_ = false;
    layoutTable();
}

void TForm1::layoutTable() {
    QWidget* c = centralWidget();
    const int w = c->width(), h = c->height();
    // The find bar sits directly above the table, which gives up the height the bar needs.
    const int top = tableFitsScreen_ ? 0 : TableTop;
    const int bottom = tableFitsScreen_ ? std::max(0, std::min(height() - 15, h)) : h;
    const int bar = FindBar->isHidden()
                        ? 0
                        : std::clamp(FindBar->sizeHint().height(), 0, std::max(0, bottom - top));
    if (bar > 0)
        FindBar->setGeometry(0, top, w, bar);
    StringGrid2->setGeometry(0, top + bar, w, std::max(0, bottom - top - bar));
    if (tableFitsScreen_) {
        StringGrid2->raise();
        FindBar->raise();
    }
    Edit16->setGeometry(8, 330, std::max(100, w - 16), 34);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutTable();
}

QPushButton* TForm1::monthButtons(int month) const {
    QPushButton* const t[12] = {Button4,  Button5,  Button6,  Button7,  Button8,  Button9,
                                Button10, Button11, Button12, Button13, Button14, Button15};
    return month >= 1 && month <= 12 ? t[month - 1] : nullptr;
}
