#include "ui/Unit6.h"

#include "data/SSPFile.h"
#include "sheet/XlsxReport.h"
#include "text/Text.h"
#include "text/Titles.h"
#include "ui/ColumnSort.h"
#include "ui/ErrorReport.h"
#include "ui/MainWindowLock.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Widgets.h"
#include "ui/WindowKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <limits>

TForm6* Form6 = nullptr;

namespace {
// The designed pixel size of the total's font.
constexpr int TotalSize = 28;
// A cell that sorts by its number ("No", "Tahun", "Nilai") rather than by its text; a text
// without digits ("Nilai Terlalu Besar") sorts above every number.
class NumberCell : public QTableWidgetItem {
public:
    explicit NumberCell(const QString& text) : QTableWidgetItem(text) {
        const QString digitText = QString::fromStdString(HanyaAngka(text.toStdString()));
        amount_ =
            digitText.isEmpty() ? std::numeric_limits<double>::infinity() : digitText.toDouble();
    }
    bool operator<(const QTableWidgetItem& lain) const override {
        if (const auto* a = dynamic_cast<const NumberCell*>(&lain))
            return amount_ < a->amount_;
        return QTableWidgetItem::operator<(lain);
    }

private:
    double amount_ = 0;
};

// Shows `text` whole in the total box: the font shrinks from its designed `px` pixels until
// the text fits the box.
void showTotal(QLineEdit* box, const QString& text, int px) {
    const int room = box->contentsRect().width() -
                     2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 8;
    QFont f = box->font();
    for (f.setPixelSize(px); f.pixelSize() > 8; f.setPixelSize(f.pixelSize() - 1))
        if (QFontMetrics(f).horizontalAdvance(text) <= room)
            break;
    box->setFont(f);
    box->setText(text);
    box->setCursorPosition(0);
}
// Removes all items and the text.
void clearAll(QComboBox* c) {
    c->clear();
    c->setCurrentIndex(-1);
    if (c->isEditable())
        c->setEditText(QString());
}

// Adds the texts without choosing one: the box shows an empty text afterwards.
void contents(QComboBox* c, const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        c->addItem(QString::fromStdString(t));
    c->setCurrentIndex(-1);
    if (c->isEditable())
        c->setEditText(QString());
}
} // namespace

TForm6::TForm6(QWidget* parent) : QWidget(parent) {
    mainwindow::enableWhenClosed(this); // FormClose
    setObjectName("Form6");
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(800, 419);

    Label1 = makeLabel(this, "Label1", "Dari Tahun", {10, 10, 80, 24});
    ComboBox1 = makeCombo(this, "ComboBox1", true, {95, 10, 80, 24});
    Label2 = makeLabel(this, "Label2", "s/d", {185, 10, 30, 24});
    Label3 = makeLabel(this, "Label3", "Tahun", {215, 10, 45, 24});
    ComboBox2 = makeCombo(this, "ComboBox2", true, {265, 10, 80, 24});
    Button1 = makeButton(this, "Button1", "Total Pembayaran Tahunan", {355, 8, 210, 28});

    Label8 = makeLabel(this, "Label8", "Kode Akun Pajak", {10, 42, 120, 24});
    ComboBox3 = makeCombo(this, "ComboBox3", true, {130, 42, 90, 24});
    ComboBox3->lineEdit()->setMaxLength(6);
    Label9 = makeLabel(this, "Label9", "Kode Jenis Setoran", {235, 42, 130, 24});
    ComboBox4 = makeCombo(this, "ComboBox4", true, {370, 42, 80, 24});
    ComboBox4->lineEdit()->setMaxLength(5);

    Label13 = makeLabel(this, "Label13", "Bulan", {10, 74, 45, 24});
    ComboBox5 = makeCombo(this, "ComboBox5", false, {60, 74, 60, 24});
    for (int b = 1; b <= 12; ++b)
        ComboBox5->addItem(QString::number(b));
    ComboBox5->setCurrentIndex(0);
    Label12 = makeLabel(this, "Label12", "Tahun", {130, 74, 45, 24});
    ComboBox6 = makeCombo(this, "ComboBox6", false, {180, 74, 80, 24});
    Button2 = makeButton(this, "Button2", "Total Pembayaran Bulanan", {270, 72, 210, 28});
    Button3 = makeButton(this, "Button3", "Ekspor CSV", {490, 72, 110, 28});
    Button4 = makeButton(this, "Button4", "Ekspor Excel", {605, 72, 110, 28});
    CheckBox1 = new QCheckBox("CSV Indonesia (;)", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(490, 102, 130, 22); // under "Ekspor CSV"
    CheckBox1->setToolTip("Ekspor CSV untuk Excel atau Calc berbahasa Indonesia: pemisah titik "
                          "koma, koma desimal dan tanda urutan byte UTF-8");

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit1->setReadOnly(true);
    setPixelFont(Edit1, TotalSize, true);
    Edit1->setGeometry(580, 8, 210, 60);

    StringGrid1 = new QTableWidget(0, 11, this);
    StringGrid1->setObjectName("StringGrid1");
    QStringList title{""};
    for (const char* j : ReportColumnTitles)
        title << QString::fromUtf8(j);
    StringGrid1->setHorizontalHeaderLabels(title);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setAlternatingRowColors(true);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Every title readable in full; the text columns a little wider for their contents.
    StringGrid1->horizontalHeader()->setMinimumSectionSize(0);
    StringGrid1->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    for (int c = 1; c < StringGrid1->columnCount(); ++c)
        StringGrid1->setColumnWidth(c, std::max(StringGrid1->columnWidth(c), 80));
    StringGrid1->setColumnWidth(3, std::max(StringGrid1->columnWidth(3), 120)); // Tanggal
    StringGrid1->setColumnWidth(4, std::max(StringGrid1->columnWidth(4), 130)); // Nilai
    StringGrid1->setColumnWidth(7, std::max(StringGrid1->columnWidth(7), 200)); // Uraian
    StringGrid1->setColumnWidth(0, 0);
    installColumnSort(StringGrid1);

    Button5 = makeButton(this, "Button5", "Rekap Bulanan", {460, 40, 115, 28});
    Button5->setToolTip("Pembayaran tahun yang dipilih di daftar Tahun bulanan, per kode dan "
                        "per bulan");
    MatrixGrid = new QTableWidget(0, 0, this);
    MatrixGrid->setObjectName("MatrixGrid");
    QStringList matrixTitles;
    for (const std::string& t : matrixColumnTitles())
        matrixTitles << QString::fromStdString(t);
    MatrixGrid->setColumnCount(static_cast<int>(matrixTitles.size()));
    MatrixGrid->setHorizontalHeaderLabels(matrixTitles);
    MatrixGrid->verticalHeader()->hide();
    MatrixGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MatrixGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    MatrixGrid->horizontalHeader()->setMinimumSectionSize(0);
    MatrixGrid->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    MatrixGrid->hide();
    MatrixRules = new QLabel(this);
    MatrixRules->setObjectName("MatrixRules");
    MatrixRules->setWordWrap(true);
    MatrixRules->setText(QString::fromUtf8(MatrixMonthRule) + "\n" +
                         QString::fromUtf8(MatrixYearRule));
    MatrixRules->hide();

    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm6::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm6::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm6::Button5Click);
    // Tab follows the choices from top to bottom, then the total at the right and the table.
    setTabOrderOf({ComboBox1, ComboBox2, Button1, ComboBox3, ComboBox4, Button5, ComboBox5,
                   ComboBox6, Button2, Button3, Button4, CheckBox1, Edit1, StringGrid1,
                   MatrixGrid});
    closeOnEscape(this);
}

void TForm6::fillChoices() {
    clearAll(ComboBox1);
    clearAll(ComboBox2);
    clearAll(ComboBox3);
    clearAll(ComboBox4);
    clearAll(ComboBox6);
    const ReportChoices p = reportChoices(Form1->FileSSP);
    contents(ComboBox1, p.year);
    contents(ComboBox2, p.year);
    contents(ComboBox6, p.year);
    contents(ComboBox3, p.accountCode); // "Semua" first
    contents(ComboBox4, p.depositCode);
}

void TForm6::openReport() {
    if (!Form1 || !Form1->dataFileReady())
        return;
    if (!guarded("Laporan", [this] { fillChoices(); }))
        return;
    if (isVisible()) {
        FormShow();
        raise();
        activateWindow();
    } else {
        show();
    }
}

void TForm6::FormShow() {
    StringGrid1->clearContents();
    StringGrid1->setRowCount(0);
    StringGrid1->horizontalHeader()->setSortIndicatorShown(false);
    Edit1->clear();
    last_.reset();
    lastMatrix_.reset();
    MatrixGrid->setRowCount(0);
    showMatrix(false);
    mainwindow::disable();
    setWindowTitle(QString::fromUtf8(JudulJendela));
}

void TForm6::display(const ReportResult& result) {
    showTotal(Edit1, QString::fromStdString(result.totalText), TotalSize);
    StringGrid1->clearContents();
    StringGrid1->setRowCount(0);
    StringGrid1->horizontalHeader()->setSortIndicatorShown(false);
    StringGrid1->setRowCount(static_cast<int>(result.lines.size()));
    for (int k = 0; k < static_cast<int>(result.lines.size()); ++k) {
        const auto& column = result.lines[k].column;
        for (int c = 0; c < 10; ++c) {
            const QString text = QString::fromStdString(column[c]);
            const bool digitText = c == 0 || c == 1 || c == 3; // No, Tahun, Nilai
            QTableWidgetItem* it = digitText ? new NumberCell(text) : new QTableWidgetItem(text);
            if (digitText)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            StringGrid1->setItem(k, c + 1, it);
        }
    }
    showMatrix(false);
    last_ = result;
    lastMatrix_.reset();
}

void TForm6::display(const MonthlyMatrix& matrix) {
    // Yearly rule: the year's total counts each entry once.
    showTotal(Edit1, QString::fromStdString(matrixCellText(matrix.total.year, true)), TotalSize);
    MatrixGrid->clearContents();
    const int rows = static_cast<int>(matrix.rows.size());
    MatrixGrid->setRowCount(rows + 1);
    // A month without payments in a row that has some stands out: a fixed orange ground with
    // black text, apart from both a light and a dark palette's base and readable on it.
    const QColor gapGround(239, 108, 0);
    auto fillRow = [&](int k, const MatrixRow& row, bool isTotal) {
        QFont bold = MatrixGrid->font();
        bold.setBold(true);
        auto put = [&](int c, const QString& text, bool amount) {
            auto* it = new QTableWidgetItem(text);
            if (amount)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (isTotal)
                it->setFont(bold);
            MatrixGrid->setItem(k, c, it);
            return it;
        };
        put(0,
            isTotal ? QString::fromUtf8(MatrixTotalTitle)
                    : QString::fromStdString(validUtf8(row.accountCode)),
            false);
        put(1, isTotal ? QString() : QString::fromStdString(validUtf8(row.depositCode)), false);
        for (std::size_t m = 0; m < 12; ++m) {
            QTableWidgetItem* it =
                put(2 + static_cast<int>(m),
                    QString::fromStdString(matrixCellText(row.month[m], isTotal)), true);
            if (!isTotal && row.missing(m)) {
                it->setText(QString::fromUtf8("\u2013")); // a dash, so the gap reads without colour
                it->setTextAlignment(Qt::AlignCenter);
                it->setBackground(gapGround);
                it->setForeground(QColor(Qt::black));
                it->setToolTip("Belum ada pembayaran bulan ini");
            }
        }
        put(14, QString::fromStdString(matrixCellText(row.noMonth, isTotal)), true);
        put(15, QString::fromStdString(matrixCellText(row.year, isTotal)), true);
    };
    for (int k = 0; k < rows; ++k)
        fillRow(k, matrix.rows[static_cast<std::size_t>(k)], false);
    fillRow(rows, matrix.total, true);
    MatrixGrid->resizeColumnsToContents();
    showMatrix(true);
    lastMatrix_ = matrix;
    last_.reset();
}

void TForm6::showMatrix(bool matrix) {
    StringGrid1->setVisible(!matrix);
    MatrixGrid->setVisible(matrix);
    MatrixRules->setVisible(matrix);
    placeLowerPart();
}

void TForm6::placeLowerPart() {
    // The list keeps to all four edges; the view leaves room for its rules at the bottom.
    const QRect all(8, 130, width() - 16, height() - 138);
    StringGrid1->setGeometry(all);
    const int rulesHeight = MatrixRules->heightForWidth(all.width());
    const int rulesTop = all.bottom() + 1 - rulesHeight;
    MatrixRules->setGeometry(all.left(), rulesTop, all.width(), rulesHeight);
    MatrixGrid->setGeometry(all.left(), all.top(), all.width(), rulesTop - 4 - all.top());
}

void TForm6::Button1Click() {
    if (!Form1 || !Form1->dataFileReady())
        return;
    guarded("Total Pembayaran Tahunan", [this] {
        try {
            display(yearlyTotal(Form1->FileSSP, utf8(ComboBox1), utf8(ComboBox2), utf8(ComboBox3),
                                utf8(ComboBox4)));
        } catch (const ReportError& e) {
            seams::message(QString::fromUtf8(e.what()));
        }
    });
}

void TForm6::Button2Click() {
    if (!Form1 || !Form1->dataFileReady())
        return;
    guarded("Total Pembayaran Bulanan", [this] {
        try {
            display(monthlyTotal(Form1->FileSSP, utf8(ComboBox5), utf8(ComboBox6), utf8(ComboBox3),
                                 utf8(ComboBox4)));
        } catch (const ReportError& e) {
            seams::message(QString::fromUtf8(e.what()));
        }
    });
}

void TForm6::Button5Click() {
    if (!Form1 || !Form1->dataFileReady())
        return;
    guarded("Rekap Bulanan", [this] {
        try {
            display(monthlyMatrix(Form1->FileSSP, utf8(ComboBox6)));
        } catch (const ReportError& e) {
            seams::message(QString::fromUtf8(e.what()));
        }
    });
}

void TForm6::Button3Click() {
    const CsvStyle style = CheckBox1->isChecked() ? IndonesianCsv : PlainCsv;
    exportReport(
        "Ekspor CSV", ".csv",
        [style](const ReportResult& r, const std::string& name) { writeReportCsv(r, name, style); },
        [style](const MonthlyMatrix& m, const std::string& name) {
            writeMatrixCsv(m, name, style);
        });
}

void TForm6::Button4Click() {
    exportReport("Ekspor Excel", ".xlsx", writeReportXlsx, writeMatrixXlsx);
}

void TForm6::exportReport(
    const QString& title, const QString& extension,
    const std::function<void(const ReportResult&, const std::string&)>& write,
    const std::function<void(const MonthlyMatrix&, const std::string&)>& writeMatrix) {
    if (!last_ && !lastMatrix_) {
        seams::message("Belum ada laporan, klik Total Pembayaran terlebih dahulu");
        return;
    }
    QString file = seams::chooseSaveFile(this, title, "*" + extension);
    if (file.isEmpty())
        return;
    if (!file.endsWith(extension, Qt::CaseInsensitive))
        file += extension;
    if (!seams::mayWrite(file, this))
        return; // an existing file is replaced only when the user says so
    // A copy of what is shown: the window may change while the file is written.
    const std::optional<MonthlyMatrix> matrix = lastMatrix_;
    const std::optional<ReportResult> report = last_;
    if (guarded(title, [&] {
            if (matrix)
                writeMatrix(*matrix, file.toStdString());
            else
                write(*report, file.toStdString());
        }))
        seams::message("Laporan Sudah di Ekspor");
}

void TForm6::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        centreOnScreen(this);
        FormShow();
    }
    QWidget::showEvent(event);
}

void TForm6::resizeEvent(QResizeEvent* event) {
    placeLowerPart();
    QWidget::resizeEvent(event);
}
