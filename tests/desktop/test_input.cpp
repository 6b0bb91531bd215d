// Input as a person gives it on a real desktop: text pasted from the real clipboard (xclip) and
// with the middle button into every number edit, and the keys that choose in the lists and the
// calendar.
#include "DesktopStage.h"
#include "FileBytes.h"
#include "XDesktop.h"

#include "data/HistoryFile.h"
#include "text/Text.h"
#include "ui/Forms.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit7.h"
#include "ui/Unit9.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <map>
#include <set>
#include <vector>

using namespace desktop;

namespace {

QPoint centre(QWidget* w) {
    return w->mapToGlobal(w->rect().center());
}

QByteArray taxpayer() {
    return filebytes::bytes(testutil::ssp::taxpayer({.npwp = "012345678901234"}));
}

// Puts `text` on the X selection `selection` ("clipboard" or "primary") as another program
// does: xclip owns it until the next owner takes over.
bool offer(const QString& text, const char* selection = "clipboard") {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start("xclip", {"-selection", selection, "-i"});
    if (!p.waitForStarted(5000))
        return false;
    p.write(text.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(5000) || p.exitCode() != 0)
        return false;
    const QClipboard::Mode mode =
        QString(selection) == "primary" ? QClipboard::Selection : QClipboard::Clipboard;
    return waitFor([&] { return QApplication::clipboard()->text(mode) == text; });
}

// Every number edit of the program's windows, as the code marks them (installDigitFilter),
// by window and control name.
std::map<QString, QLineEdit*> numberEdits() {
    std::map<QString, QLineEdit*> edits;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QLineEdit* e : top->findChildren<QLineEdit*>())
            if (e->property("digitRule").isValid()) {
                // A combo box's edit is named after its combo box.
                QWidget* named = e->objectName().isEmpty() ? e->parentWidget() : e;
                edits[top->objectName() + "." + named->objectName()] = e;
            }
    return edits;
}

// Shows the window that holds `e` and makes it active.
void openWindowOf(QLineEdit* e) {
    QWidget* w = e->window();
    if (w == Form2)
        Form1->mnDataWPClick();
    else if (w == Form7)
        Form1->Button19Click();
    ASSERT_TRUE(waitActive(w)) << w->objectName().toStdString();
}

struct PasteCase {
    const char* rule; // the edits it is pasted into
    const char* pasted;
    const char* kept; // nullptr: refused, the edit keeps what it had
};

// What each kind of number edit keeps of a pasted text, before its length is checked.
const PasteCase pasteCases[] = {
    {"digits", "01.234.567.8-901.234", "012345678901234"},        // an NPWP as it is written
    {"digits", "32.73.010.001.002-0003.0", "327301000100200030"}, // a NOP as it is written
    {"digits", " 411 128 ", "411128"},
    {"digits", "Tahun 2.014", "2014"},
    {"amount", "Rp 2.500.000,00", "2500000"},
    {"amount", "2.500.000", "2500000"},
    {"amount", "2500000,-", "2500000"},
    {"amount", "1.250.000.000.000", "1250000000000"}, // longer than 15 until it is cleaned
    {"amount", "12a3", "123"},
    {"amount", "2.500.000,50", nullptr}, // a fraction of a rupiah is not an amount
    {"amount", "2,500,000", nullptr},    // nor a comma between digits
};

} // namespace

// The number edits the code marks (installDigitFilter), with their rule: the ones a person
// types digits into, NPWP, NOP, year, amount and the codes.
const std::map<QString, QString> numberEditRules = {
    {"Form1.ComboBox1", "digits"}, {"Form1.ComboBox2", "digits"}, {"Form1.Edit12", "digits"},
    {"Form1.Edit13", "amount"},    {"Form2.Edit1", "digits"},     {"Form2.Edit4", "digits"},
    {"Form7.Edit1", "digits"},     {"Form7.Edit2", "digits"}};

class Paste : public DesktopStage {};

TEST_F(Paste, TheNumberEditsAreTheNumberFieldsOfEveryWindow) {
    startReadyOn();
    std::map<QString, QString> rules;
    for (const auto& [name, edit] : numberEdits())
        rules[name] = edit->property("digitRule").toString();
    EXPECT_EQ(rules, numberEditRules);
}

class PasteInto : public DesktopStage, public ::testing::WithParamInterface<QString> {};

// Each number edit, every case of its rule: the real clipboard and Ctrl+V as a person presses it.
TEST_P(PasteInto, CleansWhatIsPastedBeforeItsLengthIsChecked) {
    startReadyOn({taxpayer()});
    QLineEdit* edit = numberEdits()[GetParam()];
    ASSERT_TRUE(edit) << "no number edit " << GetParam().toStdString();
    openWindowOf(edit);
    const QString rule = edit->property("digitRule").toString();
    const int limit = edit->property("digitLimit").toInt();
    click(centre(edit));
    ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }));
    int pasted = 0;
    for (const PasteCase& c : pasteCases) {
        if (rule != c.rule)
            continue;
        SCOPED_TRACE(c.pasted);
        ASSERT_TRUE(offer(c.pasted));
        edit->clear();
        keys({"ctrl+v"});
        // A paste that does not fit after cleaning is refused whole: a cut number is another
        // number.
        const QString kept = c.kept && (limit == 0 || int(strlen(c.kept)) <= limit) ? c.kept : "";
        if (kept.isEmpty())
            QTest::qWait(300);
        EXPECT_TRUE(waitFor([&] { return edit->text() == kept; }))
            << "kept \"" << edit->text().toStdString() << "\"";
        ++pasted;
    }
    EXPECT_GE(pasted, 4);
    if (edit->window() != Form1)
        edit->window()->close();
}

std::vector<QString> numberEditNames() {
    std::vector<QString> names;
    for (const auto& [name, rule] : numberEditRules)
        names.push_back(name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(NumberEdits, PasteInto, ::testing::ValuesIn(numberEditNames()),
                         [](const auto& info) {
                             QString name = info.param;
                             return name.replace('.', '_').toStdString();
                         });

// The forms people paste most, field by field, with what the form then shows.
TEST_F(Paste, WrittenNpwpAndNopAndAnIndonesianAmountKeepTheirDigits) {
    startReadyOn({taxpayer()});
    ASSERT_TRUE(offer("Rp 2.500.000,00"));
    click(centre(Form1->Edit13));
    keys({"ctrl+a", "ctrl+v"});
    EXPECT_TRUE(waitFor([] { return Form1->Edit13->text() == "2500000"; }))
        << Form1->Edit13->text().toStdString();
    EXPECT_EQ(Form1->LTampak->text(), "2.500.000");

    Form1->mnDataWPClick();
    ASSERT_TRUE(waitActive(Form2));
    // The middle button pastes the primary selection: the same cleaning.
    ASSERT_TRUE(offer("01.234.567.8-901.234", "primary"));
    Form2->Edit1->clear();
    click(centre(Form2->Edit1), 2);
    EXPECT_TRUE(waitFor([] { return Form2->Edit1->text() == "012345678901234"; }))
        << Form2->Edit1->text().toStdString();
    EXPECT_EQ(Form2->LTampak->text(), "01 234 567 8-901 234");

    ASSERT_TRUE(offer("32.73.010.001.002-0003.0"));
    click(centre(Form2->Edit4));
    keys({"ctrl+a", "ctrl+v"});
    EXPECT_TRUE(waitFor([] { return Form2->Edit4->text() == "327301000100200030"; }))
        << Form2->Edit4->text().toStdString();
    Form2->close();
}

// A text the program sets (a field of an older file, with dots) is shown whole; the cleaning
// is for what the user puts in.
TEST_F(Paste, StoredTextIsShownAsItIs) {
    startReadyOn(
        {filebytes::bytes(testutil::ssp::taxpayer({.npwp = "01.234.567.8-90", .nop = "12.34"}))});
    Form1->mnDataWPClick();
    ASSERT_TRUE(waitActive(Form2));
    EXPECT_EQ(Form2->Edit1->text(), "01.234.567.8-90");
    EXPECT_EQ(Form2->Edit4->text(), "12.34");
    // Typing goes on by the rule: a letter is dropped, a digit taken.
    click(centre(Form2->Edit4));
    keys({"End", "a", "5"});
    EXPECT_TRUE(waitFor([] { return Form2->Edit4->text() == "12.345"; }))
        << Form2->Edit4->text().toStdString();
    Form2->close();
}

// --- Keys that choose -------------------------------------------------------------------

class ChooseKeys : public DesktopStage {};

TEST_F(ChooseKeys, ReturnAndSpaceOnATableRowLoadTheEntry) {
    startReadyOn({taxpayer(), filebytes::entryBytes(1, 2014, 1000000),
                  filebytes::entryBytes(2, 2014, 2000000),
                  filebytes::entryBytes(3, 2014, 3000000)});
    QTableView* table = Form1->StringGrid2;
    ASSERT_EQ(table->model()->rowCount(), 3);
    table->setFocus();
    ASSERT_TRUE(waitFor([&] { return table->hasFocus(); }));
    const QString numberLabelBefore = Form1->Label1->text();
    keys({"Down"});
    const int second = table->currentIndex().row();
    ASSERT_EQ(second, 1);
    const QString no = QString::fromStdString(Form1->SspModel->text(second, ColNo));
    ASSERT_NE(no, numberLabelBefore);
    keys({"Return"});
    EXPECT_TRUE(waitFor([&] { return Form1->Label1->text() == no; }))
        << "Return did not load the row";
    EXPECT_EQ(Form1->Edit13->text(),
              QString::fromStdString(Form1->SspModel->text(second, ColAmountPlain)));

    keys({"Down"});
    const int third = table->currentIndex().row();
    const QString thirdNo = QString::fromStdString(Form1->SspModel->text(third, ColNo));
    keys({"space"});
    EXPECT_TRUE(waitFor([&] { return Form1->Label1->text() == thirdNo; }))
        << "Space did not load the row";
    EXPECT_TRUE(table->hasFocus()) << "the focus left the table";
}

TEST_F(ChooseKeys, RecentFilesOpenOnReturnAndTabReachesTheButtons) {
    for (const char* f : {"lama.dssp", "baru.dssp"})
        filebytes::write(path(f), {});
    filebytes::write(path("sejarah.dsj"), {});
    simpanhis("lama.dssp", encodeDateTime(2014, 1, 1));
    simpanhis("baru.dssp", encodeDateTime(2014, 3, 1));
    start();
    QTableWidget* list = Form9->StringGrid1;
    ASSERT_EQ(list->rowCount(), 2);
    list->setFocus();
    ASSERT_TRUE(waitFor([&] { return list->hasFocus(); }));
    keys({"Tab"});
    EXPECT_TRUE(waitFor([] { return Form9->Button1->hasFocus(); })) << "Tab stays in the list";
    keys({"Tab"});
    EXPECT_TRUE(waitFor([] { return Form9->Button2->hasFocus(); }));
    keys({"shift+Tab", "shift+Tab"});
    ASSERT_TRUE(waitFor([&] { return list->hasFocus(); }));
    keys({"Down", "Return"});
    EXPECT_TRUE(waitFor([] { return !Form9->isVisible(); })) << "Return did not open the file";
    EXPECT_EQ(Form1->NamaFileData, "lama.dssp");
    EXPECT_EQ(Form1->NamaFileBuka, "lama.dssp");
}

TEST_F(ChooseKeys, ReturnAndSpaceInTheCalendarSetTheDate) {
    startReadyOn();
    auto* days = Form1->Calendar1->findChild<QTableView*>("qt_calendar_calendarview");
    ASSERT_TRUE(days);
    Form1->Edit15->clear();
    days->setFocus();
    ASSERT_TRUE(waitFor([&] { return days->hasFocus(); }));
    const QDate start = Form1->Calendar1->selectedDate();
    keys({"Right", "Return"});
    const QDate next = start.addDays(1);
    EXPECT_EQ(Form1->Calendar1->selectedDate(), next);
    EXPECT_TRUE(waitFor([&] {
        return Form1->Edit15->text() ==
               QString::fromStdString(TanggalTeks(next.year(), next.month(), next.day()));
    })) << Form1->Edit15->text().toStdString();
    keys({"Right", "space"});
    const QDate after = next.addDays(1);
    EXPECT_TRUE(waitFor([&] {
        return Form1->Edit15->text() ==
               QString::fromStdString(TanggalTeks(after.year(), after.month(), after.day()));
    })) << Form1->Edit15->text().toStdString();
}
