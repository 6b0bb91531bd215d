// What a person sees on a real desktop (Xvfb + openbox): which window is on top and active,
// where the cursor and the scroll positions are, what the pixels show. Driven by real mouse
// and key events through the X server (xdotool).
#include "DesktopStage.h"
#include "FileBytes.h"
#include "XDesktop.h"

#include "data/FileError.h"
#include "data/HistoryFile.h"
#include "data/SSPFile.h"
#include "ui/ErrorReport.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>

using namespace desktop;

namespace {
// An entry of 2014 with month 3 marked, as the tests' data files hold it.
QByteArray entry(int no, double amount) {
    return filebytes::entryBytes(
        {.no = static_cast<std::uint16_t>(no), .amount = amount, .month = {3}});
}

// A taxpayer record with a valid NPWP and nothing else.
QByteArray taxpayer() {
    return filebytes::bytes(testutil::ssp::taxpayer({.npwp = "012345678901234"}));
}

QPoint centre(QWidget* w) {
    return w->mapToGlobal(w->rect().center());
}

// The centre of cell (row, column) of a table, on the screen.
QPoint cell(QAbstractItemView* view, int row, int column, int dx = 0) {
    const QRect r = view->visualRect(view->model()->index(row, column));
    QPoint p = r.center();
    if (dx)
        p.setX(r.left() + dx);
    return view->viewport()->mapToGlobal(p);
}

// A text that fills its line edit: is all of it inside the edit's text area?
bool showsWhole(QLineEdit* e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
    const QRect area = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const int margin = 2; // QLineEdit's own horizontal margin
    return e->fontMetrics().horizontalAdvance(e->text()) <= area.width() - 2 * margin;
}
} // namespace

// --- 1. Messages above every window of the program ---------------------------------------

class Messages : public DesktopStage {};

// The box is shown for real; it must be the top window, active, and over `concerned`.
static void checkBox(QWidget* box, QWidget* concerned, QList<QWidget*> under, bool* ok) {
    *ok = true;
    EXPECT_EQ(activeWindow(), box->winId()) << "the message box does not have the focus";
    for (QWidget* w : under)
        if (w->isVisible()) {
            EXPECT_TRUE(above(box, w))
                << "the message box lies under " << w->objectName().toStdString();
            *ok = *ok && above(box, w);
        }
    EXPECT_TRUE(concerned->frameGeometry().contains(box->frameGeometry().center()))
        << "the box does not sit over " << concerned->objectName().toStdString();
    keys({"Return"});
}

TEST_F(Messages, NpwpMessageIsAboveTheTaxpayerWindow) {
    startReadyOn();
    realMessages();
    bool ok = false;
    QString text;
    OnModal watch([&](QWidget* box) {
        text = static_cast<QMessageBox*>(box)->text();
        checkBox(box, Form2, {Form1, Form2}, &ok);
    });
    click(centre(Form1->Button1));
    ASSERT_TRUE(waitFor([&] { return watch.ran() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(text, "NPWP harus 15 Angka");
    EXPECT_TRUE(Form2->isVisible());
}

TEST_F(Messages, SavedMessageIsAboveTheInformationWindow) {
    startReadyOn({taxpayer()});
    Form1->MenuItem1Click(); // "Donasi": stays on top, over the middle of the main window
    ASSERT_TRUE(waitActive(Form3));
    Form1->activateWindow();
    ASSERT_TRUE(waitActive(Form1));
    realMessages();
    bool ok = false;
    QString text;
    OnModal watch([&](QWidget* box) {
        text = static_cast<QMessageBox*>(box)->text();
        checkBox(box, Form1, {Form1, Form3}, &ok);
    });
    Form1->Button1->click(); // the button itself lies under the information window
    ASSERT_TRUE(waitFor([&] { return watch.ran() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(text, "Data Sudah di Simpan");
}

TEST_F(Messages, ExportMessageIsAboveTheReportWindow) {
    startReadyOn({entry(1, 1000000)});
    openFullReport();
    ASSERT_EQ(Form6->StringGrid1->rowCount(), 1);
    // The real save dialog first: the user types the name and presses Enter.
    seams::hooks().chooseSaveFile = nullptr;
    realMessages();
    bool ok = false;
    QString text;
    OnModal watch([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            text = box->text();
            checkBox(box, Form6, {Form1, Form6}, &ok);
        } else {
            xdotool({"type", "--delay", "10", path("laporan.csv")});
            keys({"Return"});
        }
    });
    click(centre(Form6->Button3));
    ASSERT_TRUE(waitFor([&] { return watch.count() == 2 && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(QFile::exists(path("laporan.csv")));
    EXPECT_EQ(text, "Laporan Sudah di Ekspor");
}

// --- 2. and 3. The amount edit and the words box -----------------------------------------

class Amount : public DesktopStage {};

TEST_F(Amount, TypingInTheMiddleKeepsTheCursor) {
    startReadyOn();
    ASSERT_EQ(Form1->Edit13->text(), "1000000");
    click(centre(Form1->Edit13));
    keys({"Home", "Right", "5", "5"});
    EXPECT_EQ(Form1->Edit13->text(), "155000000");
    EXPECT_EQ(Form1->Edit13->cursorPosition(), 3);
    EXPECT_EQ(Form1->LTampak->text(), "155.000.000");
}

TEST_F(Amount, WordsShowTheirBeginning) {
    startReadyOn();
    click(centre(Form1->Edit13));
    keys({"ctrl+a", "BackSpace", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    ASSERT_EQ(Form1->Edit13->text(), "123456789");
    QLineEdit* words = Form1->Edit16;
    EXPECT_TRUE(words->text().startsWith("seratus dua puluh tiga juta"));
    EXPECT_TRUE(words->isEnabled()) << "disabled text has poor contrast";
    EXPECT_TRUE(words->isReadOnly());
    EXPECT_EQ(words->toolTip(), words->text());
    EXPECT_EQ(words->cursorPosition(), 0);
    // The first letter is drawn at the left edge, not scrolled away.
    EXPECT_LT(words->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 12);
}

// --- 4. The recent-files window ---------------------------------------------------------

class History : public DesktopStage {};

TEST_F(History, NamesAreVisibleFromTheStartAndStayOnAClick) {
    for (const char* f : {"lama.dssp", "tengah.dssp", "baru.dssp"})
        filebytes::write(path(f), {});
    filebytes::write(path("sejarah.dsj"), {});
    simpanhis("lama.dssp", encodeDateTime(2014, 1, 1));
    simpanhis("tengah.dssp", encodeDateTime(2014, 2, 1));
    simpanhis("baru.dssp", encodeDateTime(2014, 3, 1));
    start();
    QTableWidget* list = Form9->StringGrid1;
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->item(0, 1)->text(), "baru.dssp"); // newest first
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
    EXPECT_GE(list->visualRect(list->model()->index(0, 1)).left(), 0);
    click(cell(list, 1, 1, 40));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0) << "the click scrolled the names away";
    keys({"Down"});
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
}

// --- 5. The report's total and its list -------------------------------------------------

class Report : public DesktopStage {
protected:
    void openReport(const QList<QByteArray>& entries) {
        startReadyOn(entries);
        openFullReport();
    }
};

struct TotalCase {
    QList<double> amounts;
    const char* shown;
};

void PrintTo(const TotalCase& c, std::ostream* os) {
    *os << c.shown;
}

class ReportTotal : public Report, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(ReportTotal, IsShownWhole) {
    QList<QByteArray> entries;
    int no = 0;
    for (double a : GetParam().amounts)
        entries << entry(++no, a);
    openReport(entries);
    EXPECT_EQ(Form6->Edit1->text(), GetParam().shown);
    EXPECT_TRUE(showsWhole(Form6->Edit1)) << "the total is cut";
}

INSTANTIATE_TEST_SUITE_P(Totals, ReportTotal,
                         ::testing::Values(TotalCase{{1234567890}, "1.234.567.890"},
                                           TotalCase{{999999999999999.0}, "999.999.999.999.999"},
                                           TotalCase{{999999999999999.0, 1},
                                                     "Nilai Terlalu Besar"}));

TEST_F(Report, ColumnTitlesAreReadableAndNumbersSortAsNumbers) {
    openReport({entry(2, 5), entry(10, 1000000), entry(7, 30000)});
    QTableWidget* list = Form6->StringGrid1;
    ASSERT_EQ(list->rowCount(), 3);
    QHeaderView* header = list->horizontalHeader();
    for (int c = 1; c < list->columnCount(); ++c)
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
            << "title cut: " << list->horizontalHeaderItem(c)->text().toStdString();
    auto column = [&](int c) {
        QStringList out;
        for (int r = 0; r < list->rowCount(); ++r)
            out << list->item(r, c)->text();
        return out;
    };
    auto clickTitle = [&](int c) {
        const int x = header->sectionViewportPosition(c) + header->sectionSize(c) / 2;
        click(header->viewport()->mapToGlobal(QPoint(x, header->height() / 2)));
    };
    clickTitle(1);
    EXPECT_EQ(column(1), QStringList({"2", "7", "10"}));
    clickTitle(4);
    EXPECT_EQ(column(4), QStringList({"5", "30.000", "1.000.000"}));
}

// --- "Rekap Bulanan": the year-by-month view, in a light and a dark palette ----------------

static double luminance(QColor c);
static double textContrast(QWidget* w);
static double imageContrast(const QImage& img);

class MonthlyView : public Report, public ::testing::WithParamInterface<bool> {
protected:
    QPalette before;
    void SetUp() override {
        Report::SetUp();
        before = QApplication::palette();
        if (GetParam())
            QApplication::setPalette(darkPalette());
    }
    void TearDown() override {
        Report::TearDown();
        QApplication::setPalette(before);
    }
};

TEST_P(MonthlyView, GapsStandOutAndTheRulesAreReadable) {
    // 411128/420 paid in March (entry 1 marks March, April and May) and July; 411121/100
    // without a month.
    startReadyOn(
        {filebytes::entryBytes({.no = 1, .amount = 300000, .month = {3, 4, 5}}),
         filebytes::entryBytes({.no = 2, .amount = 20000, .month = {7}}),
         filebytes::entryBytes({.no = 3, .amount = 5, .account = "411121", .deposit = "100"})});
    Form1->mnLapClick();
    ASSERT_TRUE(waitActive(Form6));
    Form6->ComboBox6->setCurrentIndex(0);
    ASSERT_EQ(Form6->ComboBox6->currentText(), "2014");
    click(centre(Form6->Button5));
    ASSERT_TRUE(waitFor([] { return Form6->MatrixGrid->isVisible(); }));
    QTableWidget* grid = Form6->MatrixGrid;
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(1, 2 + 3)->text(), "300.000"); // April, by the three-month entry
    EXPECT_EQ(Form6->Edit1->text(), "320.005");
    QTest::qWait(200);

    // The pixels of a gap (June of 411128/420), of a paid month (March) and of a month of a
    // row without monthly payments (411121/100).
    const QImage img = grid->viewport()->grab().toImage();
    auto ground = [&](int row, int column) {
        const QRect r = grid->visualRect(grid->model()->index(row, column));
        return QColor(img.pixel(r.left() + 3, r.top() + 3)); // a corner, away from the text
    };
    const QColor gap = ground(1, 2 + 5), paid = ground(1, 2 + 2), none = ground(0, 2 + 5);
    const double lGap = luminance(gap), lPaid = luminance(paid), lNone = luminance(none);
    auto contrast = [](double a, double b) {
        return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    };
    EXPECT_GE(contrast(lGap, lPaid), 1.8) << "a gap does not stand out from a paid month";
    EXPECT_GE(contrast(lGap, lNone), 1.8);
    EXPECT_GT(gap.red(), gap.blue() + 100) << "the gap colour is not the warning orange";
    // The dash in the gap reads on its ground.
    const QRect gapCell = grid->visualRect(grid->model()->index(1, 2 + 5));
    EXPECT_FALSE(grid->item(1, 2 + 5)->text().isEmpty());
    EXPECT_GE(imageContrast(img.copy(gapCell.adjusted(1, 1, -1, -1))), 4.5);

    // The two rules under the view: whole, inside the window, below the table, readable.
    QLabel* rules = Form6->MatrixRules;
    ASSERT_TRUE(rules->isVisible());
    EXPECT_GE(rules->geometry().top(), grid->geometry().bottom());
    EXPECT_LE(rules->geometry().bottom(), Form6->height());
    EXPECT_GE(rules->height(), rules->heightForWidth(rules->width())) << "the rules are cut";
    EXPECT_GE(textContrast(rules), 4.5);
    // Every month title readable in full.
    QHeaderView* header = grid->horizontalHeader();
    for (int c = 0; c < grid->columnCount(); ++c)
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
            << "title cut: " << grid->horizontalHeaderItem(c)->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Palettes, MonthlyView, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

// --- 6. Esc on an open drop-down list ---------------------------------------------------

class DropDown : public DesktopStage {};

TEST_F(DropDown, EscClosesOnlyTheListInTheReportWindow) {
    startReadyOn({entry(1, 1000)});
    Form1->mnLapClick();
    ASSERT_TRUE(waitActive(Form6));
    click(centre(Form6->ComboBox5));
    ASSERT_TRUE(waitFor([] { return Form6->ComboBox5->view()->isVisible(); }));
    keys({"Escape"});
    EXPECT_TRUE(waitFor([] { return !Form6->ComboBox5->view()->isVisible(); }));
    EXPECT_TRUE(Form6->isVisible()) << "Esc closed the whole window";
    keys({"Escape"});
    EXPECT_TRUE(waitFor([] { return !Form6->isVisible(); }));
}

TEST_F(DropDown, EscClosesOnlyTheListInTheThicknessWindow) {
    startReadyOn();
    Form1->MenuItem5Click();
    ASSERT_TRUE(waitActive(Form11));
    click(centre(Form11->ComboBox2));
    ASSERT_TRUE(waitFor([] { return Form11->ComboBox2->view()->isVisible(); }));
    keys({"Escape"});
    EXPECT_TRUE(waitFor([] { return !Form11->ComboBox2->view()->isVisible(); }));
    EXPECT_TRUE(Form11->isVisible()) << "Esc closed the whole window";
}

// --- 7. The signer grid ------------------------------------------------------------------

class Signers : public DesktopStage {
protected:
    const std::string cutName = std::string("Dedi Kurniaw\xC3", 13); // cut inside a letter
    void openSigners() {
        startReadyOn({taxpayer(), filebytes::signerBytes("Ani"), filebytes::signerBytes("Budi"),
                      filebytes::signerBytes("Caca"), filebytes::signerBytes(cutName)});
        Form1->mnDataWPClick();
        ASSERT_TRUE(waitActive(Form2));
        ASSERT_EQ(Form2->StringGrid1->rowCount(), 4);
    }
    int kind(int record) {
        return filebytes::readBack(path("tanpajudul1.dssp")).at(record * filebytes::RecSSP);
    }
};

TEST_F(Signers, TheRowShownSelectedIsDeleted) {
    openSigners();
    QTableWidget* grid = Form2->StringGrid1;
    click(cell(grid, 0, 2));    // Ani
    click(cell(grid, 1, 2), 3); // right-click on Budi
    ASSERT_TRUE(waitFor([] { return Form2->PopupMenu1->isVisible(); }));
    EXPECT_EQ(grid->currentRow(), 1);
    click(
        Form2->PopupMenu1->mapToGlobal(Form2->PopupMenu1->actionGeometry(Form2->mnHapus).center()));
    EXPECT_TRUE(waitFor([] { return Form2->StringGrid1->rowCount() == 3; }));
    EXPECT_EQ(kind(1), 4) << "Ani was deleted";
    EXPECT_EQ(kind(2), 0) << "Budi, shown selected, was not deleted";
}

TEST_F(Signers, ANameThatIsNotValidUtf8CanBeDeleted) {
    openSigners();
    QTableWidget* grid = Form2->StringGrid1;
    click(cell(grid, 3, 2));
    keys({"Escape"});
    EXPECT_TRUE(waitFor([] { return Form2->StringGrid1->rowCount() == 3; }));
    EXPECT_EQ(kind(4), 0);
    EXPECT_EQ(kind(3), 4);
}

// --- 8. Where the questions open -------------------------------------------------------

struct QuestionCase {
    const char* name;
    bool yesFirst; // the focus is on "Ya" when the window opens
};

void PrintTo(const QuestionCase& c, std::ostream* os) {
    *os << c.name;
}

class Questions : public DesktopStage, public ::testing::WithParamInterface<QuestionCase> {
protected:
    QDialog* dialog() {
        const std::string n = GetParam().name;
        if (n == "Form4")
            return Form4;
        if (n == "Form5")
            return Form5;
        return Form8;
    }
    // Runs the real question; `keysToPress` answer it once it has the focus.
    int ask(const QStringList& keysToPress, QString* focused) {
        OnModal watch([&](QWidget* w) {
            *focused =
                QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            // The question is the active window, on top of every window of the program.
            EXPECT_EQ(activeWindow(), w->winId());
            EXPECT_EQ(stacking().last(), w->winId());
            keys(keysToPress);
        });
        return seams::runModal(dialog());
    }
};

TEST_P(Questions, OpenOnTheSameButtonEveryTime) {
    startReadyOn();
    const QString first = GetParam().yesFirst ? "Button1" : "Button2";
    const int enter = GetParam().yesFirst ? QDialog::Accepted : QDialog::Rejected;
    QString focused;
    // The first time: Tab to the other button and Enter.
    ask({"Tab", "Return"}, &focused);
    EXPECT_EQ(focused, first);
    // Every later time the window opens on the same button, whatever was pressed before.
    EXPECT_EQ(ask({"Return"}, &focused), enter);
    EXPECT_EQ(focused, first);
}

INSTANTIATE_TEST_SUITE_P(Windows, Questions,
                         ::testing::Values(QuestionCase{"Form4", false},
                                           QuestionCase{"Form5", false},
                                           QuestionCase{"Form8", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- 9. Indonesian texts from the toolkit ----------------------------------------------

class Indonesian : public DesktopStage {};

TEST_F(Indonesian, CalendarNamesMonthsAndDays) {
    now = QDateTime(QDate(2014, 12, 15), QTime(10, 0));
    startReadyOn();
    auto* month = Form1->Calendar1->findChild<QToolButton*>("qt_calendar_monthbutton");
    ASSERT_TRUE(month);
    EXPECT_EQ(month->text(), "Desember");
    auto* view = Form1->Calendar1->findChild<QTableView*>("qt_calendar_calendarview");
    ASSERT_TRUE(view);
    QStringList days;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        days << view->model()->index(0, c).data().toString();
    EXPECT_TRUE(days.contains("Sen")) << days.join(' ').toStdString();
    EXPECT_FALSE(days.contains("Mon"));
}

TEST_F(Indonesian, FileDialogSpeaksIndonesian) {
    startReadyOn();
    seams::hooks().chooseOpenFile = nullptr;
    QString lookIn, fileName, cancel;
    OnModal watch([&](QWidget* w) {
        if (auto* l = w->findChild<QLabel*>("lookInLabel"))
            lookIn = l->text();
        if (auto* l = w->findChild<QLabel*>("fileNameLabel"))
            fileName = l->text();
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text().contains("Batal") || b->text().contains("Cancel"))
                cancel = b->text();
        keys({"Escape"});
    });
    seams::chooseOpenFile(Form1, "Buka File", "*.dssp");
    EXPECT_TRUE(watch.ran());
    EXPECT_EQ(lookIn, "Cari di:");
    EXPECT_EQ(fileName, "&Nama file:");
    EXPECT_EQ(cancel, "Batal");
}

TEST_F(Indonesian, PrintPreviewSpeaksIndonesian) {
    startReadyOn();
    QPrintPreviewDialog preview;
    EXPECT_EQ(preview.windowTitle(), "Pratinjau Cetak");
    QStringList actions;
    for (QAction* a : preview.findChildren<QAction*>())
        actions << a->text();
    EXPECT_TRUE(actions.contains("Halaman berikutnya")) << actions.join(", ").toStdString();
    EXPECT_TRUE(actions.contains("Perbesar"));
    EXPECT_FALSE(actions.contains("Next page"));
}

TEST_F(Indonesian, ErrorReportWordsCommonSystemErrors) {
    const std::map<int, const char*> words = {
        {ENOENT, "tidak ditemukan"}, {EACCES, "Akses ditolak"}, {EISDIR, "folder"},
        {ENOSPC, "Disk penuh"},      {EFBIG, "terlalu besar"},  {EROFS, "hanya dapat dibaca"},
        {EIO, "input/output"}};
    for (const auto& [code, word] : words) {
        errors.clear();
        guarded("Membuka file", [code] { throw FileError("a.dssp", std::strerror(code)); });
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains(word)) << errors[0].toStdString();
        EXPECT_FALSE(errors[0].contains(std::strerror(code))) << errors[0].toStdString();
    }
}

// --- 10. Fixed colours on a dark theme --------------------------------------------------

class DarkTheme : public DesktopStage {
protected:
    QPalette before;
    void SetUp() override {
        DesktopStage::SetUp();
        before = QApplication::palette();
        QApplication::setPalette(darkPalette());
    }
    void TearDown() override {
        DesktopStage::TearDown();
        QApplication::setPalette(before);
    }
};

static double luminance(QColor c) {
    auto ch = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * ch(c.red()) + 0.7152 * ch(c.green()) + 0.0722 * ch(c.blue());
}

// The contrast between the commonest colour of the widget's pixels (its background) and the
// pixel that differs most from it (its text).
static double textContrast(QWidget* w) {
    return imageContrast(w->grab().toImage());
}

static double imageContrast(const QImage& img) {
    std::map<QRgb, int> count;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++count[img.pixel(x, y)];
    QRgb bg = 0;
    int most = 0;
    for (const auto& [rgb, n] : count)
        if (n > most)
            most = n, bg = rgb;
    const double lb = luminance(QColor(bg));
    double best = 1;
    for (const auto& [rgb, n] : count) {
        const double l = luminance(QColor(rgb));
        best = std::max(best, (std::max(l, lb) + 0.05) / (std::min(l, lb) + 0.05));
    }
    return best;
}

TEST_F(DarkTheme, TextOnFixedBackgroundsIsReadable) {
    startReadyOn();
    Form1->Edit13->setText("1234567");
    Form2->Edit2->setText("PT Contoh");
    Form1->MenuItem1Click();
    Form2->show();
    Form11->show();
    QTest::qWait(300);
    const std::map<std::string, QWidget*> labels = {
        {"Form1.LTampak", Form1->LTampak}, {"Form1.Label29", Form1->Label29},
        {"Form2.LTampak", Form2->LTampak}, {"Form2.Label1", Form2->Label1},
        {"Form2.Label16", Form2->Label16}, {"Form3.Label29", Form3->Label29},
        {"Form11.Label9", Form11->Label9}};
    for (const auto& [name, w] : labels)
        EXPECT_GE(textContrast(w), 4.5) << name;
}

// --- 11. Small texts and the icon -------------------------------------------------------

class SmallTexts : public DesktopStage {};

TEST_F(SmallTexts, InformationTextPointsToTheLinkWhereItIs) {
    startReadyOn();
    Form1->MenuItem1Click();
    ASSERT_TRUE(waitActive(Form3));
    ASSERT_LT(Form3->Label29->y(), Form3->Memo1->y()); // the link sits above the text
    EXPECT_FALSE(Form3->Memo1->toPlainText().contains("di bawah"));
    EXPECT_TRUE(Form3->Memo1->toPlainText().contains("di atas"));
}

TEST_F(SmallTexts, ThicknessHelpShowsItsLastLine) {
    startReadyOn();
    Form1->MenuItem5Click();
    ASSERT_TRUE(waitActive(Form11));
    QPlainTextEdit* memo = Form11->Memo1;
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << "part of the help text is hidden";
    EXPECT_TRUE(memo->toPlainText().endsWith("Semoga Bermanfaat"));
    for (QWidget* w :
         {static_cast<QWidget*>(Form11->Label9), static_cast<QWidget*>(Form11->ComboBox2),
          static_cast<QWidget*>(Form11->Button1)}) {
        EXPECT_TRUE(Form11->rect().contains(w->geometry())) << w->objectName().toStdString();
        EXPECT_GE(w->y(), memo->geometry().bottom()) << w->objectName().toStdString();
    }
}

TEST_F(SmallTexts, EveryWindowCarriesTheProgramIcon) {
    filebytes::write(path("tanpajudul1.dssp"), {});
    start();
    Form1->MenuItem1Click();
    QTest::qWait(200);
    ASSERT_FALSE(QApplication::windowIcon().isNull());
    for (QWidget* w : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5, Form6,
                                                      Form7, Form8, Form9, Form11})
        EXPECT_EQ(w->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey())
            << w->objectName().toStdString();
    for (QWidget* w :
         {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form9), static_cast<QWidget*>(Form3)})
        EXPECT_FALSE(property(w->winId(), "_NET_WM_ICON").isEmpty())
            << w->objectName().toStdString();
}

// --- 12. The find bar -------------------------------------------------------------------

class FindBar : public DesktopStage {};

// The real key opens the bar with the key focus in it, typed keys narrow the rows, a real
// click on a row shown loads it, and Esc in the bar shows every row again. With SSP_SHOT_DIR
// set, the screen with the bar open is saved there as "cari.png" to look at.
TEST_F(FindBar, RealKeysNarrowTheTableAndEscShowsEveryRow) {
    startReadyOn({entry(1, 1000000), entry(2, 2500000), entry(3, 12500)});
    ASSERT_EQ(Form1->SspModel->rowCount(), 3);
    keys({"ctrl+f"});
    ASSERT_TRUE(waitFor([] { return Form1->FindEdit->hasFocus(); }));
    EXPECT_EQ(Form1->FindBar->geometry().bottom() + 1, Form1->StringGrid2->y());
    xdotool({"type", "--delay", "20", "2.500"});
    ASSERT_TRUE(waitFor([] { return Form1->SspModel->rowCount() == 2; }));
    QTest::qWait(200);
    if (qEnvironmentVariableIsSet("SSP_SHOT_DIR"))
        Form1->screen()->grabWindow(0).save(qEnvironmentVariable("SSP_SHOT_DIR") + "/cari.png");
    // "2.500" is in 2.500.000 and in 12.500: entries 3 and 2, highest number first.
    EXPECT_EQ(Form1->SspModel->text(0, ColNo), "3");
    EXPECT_EQ(Form1->SspModel->text(1, ColNo), "2");
    click(cell(Form1->StringGrid2, 1, ColNo));
    ASSERT_TRUE(waitFor([] { return Form1->Label1->text() == "2"; }));
    EXPECT_EQ(Form1->Edit13->text(), "2500000");
    click(centre(Form1->FindEdit));
    keys({"Escape"});
    ASSERT_TRUE(waitFor([] { return !Form1->FindBar->isVisible(); }));
    EXPECT_EQ(Form1->SspModel->rowCount(), 3);
}
