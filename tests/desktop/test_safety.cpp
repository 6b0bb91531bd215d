// Safe in a person's hands, on a real desktop: every message and question reads whole, nothing
// is replaced without asking, a new file starts with no identity, the edit question opens on
// "Tidak", a second copy of the program says what is going on, and print to a PDF file puts the
// page where the printers do.
#include "DesktopStage.h"
#include "FileBytes.h"
#include "MessageCatalogue.h"
#include "PrintFixtures.h"
#include "ToolRun.h"
#include "XDesktop.h"

#include "ui/Forms.h"
#include "ui/PrintRunner.h"
#include "ui/Seams.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace desktop;

namespace {

QByteArray entry(int no, double amount) {
    return filebytes::entryBytes({.no = static_cast<std::uint16_t>(no),
                                  .amount = amount,
                                  .month = {3},
                                  .signerName = "Budi Santoso"});
}

QPoint centre(QWidget* w) {
    return w->mapToGlobal(w->rect().center());
}

// What keeps the text of `box` from being read whole, "" when nothing does: the box must lie on
// the screen and on top of every window, and each text label inside it must have room for its
// whole text (its wrapped height, its longest unbreakable part, or its one line).
QString unreadable(QWidget* box) {
    QStringList why;
    const QRect screen = box->screen()->availableGeometry();
    if (!screen.contains(box->frameGeometry()))
        why << QString("the box (%1,%2 %3x%4) leaves the screen")
                   .arg(box->frameGeometry().x())
                   .arg(box->frameGeometry().y())
                   .arg(box->frameGeometry().width())
                   .arg(box->frameGeometry().height());
    if (stacking().isEmpty() || stacking().last() != box->winId())
        why << "the box is not above every window";
    for (QLabel* l : box->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        const QRect inBox(l->mapTo(box, QPoint(0, 0)), l->size());
        if (!box->rect().contains(inBox))
            why << "the text reaches out of the box";
        if (l->wordWrap()) {
            if (l->heightForWidth(l->width()) > l->height())
                why << QString("wrapped text needs %1 px height, has %2")
                           .arg(l->heightForWidth(l->width()))
                           .arg(l->height());
            if (l->minimumSizeHint().width() > l->width())
                why << QString("a part of the text needs %1 px width, has %2")
                           .arg(l->minimumSizeHint().width())
                           .arg(l->width());
        } else if (l->sizeHint().width() > l->width() || l->sizeHint().height() > l->height()) {
            why << QString("one line of %1 px in %2 px").arg(l->sizeHint().width()).arg(l->width());
        }
    }
    return why.join("; ");
}

// Shows `t` as the program shows it and returns what keeps it from being read ("" = whole).
QString showAndCheck(const ShownText& t) {
    QString problem = "not shown";
    OnModal watch([&](QWidget* box) {
        // A box shown right after the one before may still be on its way to the screen.
        waitFor([box] {
            return !box->frameGeometry().isEmpty() && box->windowHandle() &&
                   box->windowHandle()->isExposed();
        });
        problem = unreadable(box);
        keys({"Escape"});
    });
    showText(t);
    waitFor([] { return !QApplication::activeModalWidget(); });
    return problem;
}

// Another copy of the program holding `file` open (its writer lock).
class OtherCopy {
public:
    explicit OtherCopy(const QString& file) {
        fd_ = ::open(file.toLocal8Bit().constData(), O_RDWR | O_CREAT, 0644);
        EXPECT_GE(fd_, 0);
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~OtherCopy() {
        if (fd_ >= 0)
            ::close(fd_);
    }

private:
    int fd_ = -1;
};

} // namespace

// --- Every message and question, whole ----------------------------------------------------

class MessageList : public DesktopStage {};

TEST_F(MessageList, EveryMessageAndQuestionReadsWhole) {
    const QList<ShownText> texts = shownTexts(SSP_SOURCE_DIR);
    // The list comes from the sources: messages, reports and all four kinds of question.
    ASSERT_GE(texts.size(), 40);
    QStringList windows;
    for (const ShownText& t : texts)
        if (t.kind == ShownText::Question)
            windows << t.window;
    for (const char* w : {"Form4", "Form5", "Form8", ""})
        EXPECT_TRUE(windows.contains(w)) << "no question of " << w;

    startReadyOn({});
    realMessages();
    seams::hooks().reportError = nullptr;
    QStringList cut;
    for (const ShownText& t : texts) {
        QString problem = showAndCheck(t);
        // Now and then, on a busy machine, a box has not reached the screen in time (measured
        // at 0x0); shown once more it must read whole. A box that is cut fails both times.
        if (!problem.isEmpty())
            problem = showAndCheck(t);
        if (!problem.isEmpty())
            cut << t.origin + ": " + problem + "\n    " + (t.text + " " + t.cause).left(120);
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " of " << texts.size() << " cannot be read whole ("
                               << qgetenv("QT_SCALE_FACTOR").toStdString() << "):\n"
                               << cut.join("\n").toStdString();
}

// The same at 200 %: the case above in a copy of this program with the toolkit scaled twice, on
// a screen twice as large.
TEST(MessageListScaled, EveryMessageAndQuestionReadsWholeAt200Percent) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        GTEST_SKIP() << "already scaled";
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", "2");
    env.insert("SSP_DESKTOP_SCREEN", "2732x1536x24");
    copy.setProcessEnvironment(env);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QCoreApplication::applicationFilePath(),
               {"--gtest_filter=MessageList.EveryMessageAndQuestionReadsWhole"});
    // Under the sanitizers every message takes several times as long; the wait is generous.
    const bool finished = copy.waitForFinished(840000);
    if (!finished)
        copy.kill();
    ASSERT_TRUE(finished) << "still running after 840 s:\n"
                          << QString::fromLocal8Bit(copy.readAll()).toStdString();
    const QString output = QString::fromLocal8Bit(copy.readAll());
    EXPECT_EQ(copy.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// --- Nothing replaced without asking -------------------------------------------------------

struct OverwriteCase {
    const char* name;
    const char* file;
};

void PrintTo(const OverwriteCase& c, std::ostream* os) {
    *os << c.name;
}

class Overwrite : public DesktopStage, public ::testing::WithParamInterface<OverwriteCase> {
protected:
    // Runs the command whose target is the existing file `target`.
    void run(const QString& target) {
        chosenFile = target;
        const std::string n = GetParam().name;
        if (n == "SimpanSebagai") {
            Form1->MnSimpa2Click();
        } else if (n == "EksporCsv" || n == "EksporExcel") {
            openFullReport();
            ASSERT_TRUE(waitFor([] { return Form6->StringGrid1->rowCount() == 1; }));
            (n == "EksporCsv" ? Form6->Button3 : Form6->Button4)->click();
        } else {
            // "Cetak Hal 1" into a PDF file chosen in the print dialog.
            seams::hooks().printDialog = [target](QPrinter* p) {
                p->setOutputFormat(QPrinter::PdfFormat);
                p->setOutputFileName(target);
                return true;
            };
            Form1->mnPrintClick(1);
        }
    }
};

TEST_P(Overwrite, AnExistingFileIsReplacedOnlyOnYa) {
    ASSERT_TRUE(printtest::writeLogo(dir->path()));
    startReadyOn(
        {printtest::pageTaxpayer(), filebytes::signerBytes("Budi Santoso"), entry(1, 1000000)});
    Form1->ComboBox3->setEditText("Budi Santoso");
    const QString target = path(GetParam().file);
    const QByteArray before = "another taxpayer's file";
    filebytes::write(target, before);

    QString question, focused;
    OnModal watch([&](QWidget* box) {
        question = static_cast<QMessageBox*>(box)->text();
        focused = QApplication::focusWidget()
                      ? QApplication::focusWidget()->property("text").toString()
                      : QString();
        EXPECT_EQ(unreadable(box), "");
        keys({"Return"}); // the default answer
    });
    run(target);
    ASSERT_TRUE(waitFor([&] { return watch.ran() && !QApplication::activeModalWidget(); }))
        << "no question before replacing " << GetParam().file;
    EXPECT_EQ(question, target + " sudah ada.\nApakah akan ditimpa?");
    EXPECT_EQ(focused, "Tidak");
    EXPECT_EQ(filebytes::readBack(target), before) << "replaced without a Ya";
    EXPECT_EQ(QString::fromStdString(Form1->NamaFileBuka), QString("tanpajudul1.dssp"));

    // Tab to "Ya" and Return: now it is replaced.
    OnModal yes([&](QWidget*) { keys({"Tab", "Return"}); });
    run(target);
    ASSERT_TRUE(waitFor([&] { return yes.ran() && !QApplication::activeModalWidget(); }));
    waitFor([&] { return filebytes::readBack(target) != before; });
    EXPECT_NE(filebytes::readBack(target), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, Overwrite,
                         ::testing::Values(OverwriteCase{"SimpanSebagai", "lain.dssp"},
                                           OverwriteCase{"EksporCsv", "laporan.csv"},
                                           OverwriteCase{"EksporExcel", "laporan.xlsx"},
                                           OverwriteCase{"CetakPdf", "cetak.pdf"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Overwrite, SaveAsOntoTheFileInUseAsksNothingAndChangesNothing) {
    startReadyOn({entry(1, 1000000)});
    const QByteArray before = filebytes::readBack(path("tanpajudul1.dssp"));
    OnModal watch([](QWidget*) { keys({"Escape"}); });
    chosenFile = path("tanpajudul1"); // the extension is added
    Form1->MnSimpa2Click();
    QTest::qWait(500);
    EXPECT_FALSE(watch.ran());
    EXPECT_EQ(filebytes::readBack(path("tanpajudul1.dssp")), before);
}

// --- A new data file starts with no identity -----------------------------------------------

class NewFile : public DesktopStage, public ::testing::WithParamInterface<bool> {};

TEST_P(NewFile, StartsWithNoTaxpayerAndNoSigners) {
    const bool overExisting = GetParam();
    startReadyOn({printtest::pageTaxpayer(), filebytes::signerBytes("Budi Santoso"),
                  filebytes::signerBytes("Siti Aminah"), entry(1, 1000000)});
    ASSERT_EQ(Form2->Edit1->text(), "012345678901234");
    Form1->DaftarTTD(); // the signers of this taxpayer in the signer box, one of them chosen
    Form1->ComboBox3->setEditText("Budi Santoso");
    ASSERT_EQ(Form1->ComboBox3->count(), 2);
    if (overExisting)
        filebytes::write(path("baru.dssp"), QByteArray(filebytes::RecSSP, '\0'));
    chosenFile = path("baru.dssp");
    // "File akan ditimpa?" answered "Ya" with real keys: Tab from "Tidak" to "Ya", Return.
    OnModal yes([](QWidget*) { keys({"Tab", "Return"}); });
    Form1->mnsimpan1Click();
    ASSERT_TRUE(
        waitFor([] { return QFileInfo(Form1->NamaFileBuka.c_str()).fileName() == "baru.dssp"; }));
    EXPECT_EQ(yes.ran(), overExisting);
    ASSERT_TRUE(waitActive(Form2));
    for (QLineEdit* e : {Form2->Edit1, Form2->Edit2, Form2->Edit3, Form2->Edit7, Form2->Edit4,
                         Form2->Edit5, Form2->Edit6, Form2->Edit14, Form2->Edit16})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    EXPECT_EQ(Form2->StringGrid1->rowCount(), 0);
    EXPECT_EQ(Form1->ComboBox3->count(), 0);
    EXPECT_EQ(Form1->ComboBox3->currentText(), "");
    // Nothing of the previous taxpayer reaches a printed form.
    const PageInputs page = Form1->pageContents();
    EXPECT_EQ(page.NPWP, "");
    EXPECT_EQ(page.NamaWP, "");
    EXPECT_EQ(page.TTD, "");

    // Saving an entry now asks for the NPWP, with real keys from the main window.
    Form2->close();
    ASSERT_TRUE(waitFor([] { return !Form2->isVisible(); }));
    Form1->activateWindow();
    ASSERT_TRUE(waitActive(Form1));
    keys({"ctrl+s"});
    ASSERT_TRUE(waitFor([&] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages.last(), "NPWP harus 15 Angka");
    EXPECT_EQ(filebytes::readBack(path("baru.dssp")).size(), 0) << "an entry was saved";
}

INSTANTIATE_TEST_SUITE_P(BothPaths, NewFile, ::testing::Values(false, true), [](const auto& info) {
    return std::string(info.param ? "OverAnExistingFile" : "NewName");
});

// --- "Data SSP akan diedit?" opens on "Tidak" ----------------------------------------------

class EditQuestion : public DesktopStage {};

TEST_F(EditQuestion, ReturnLeavesTheStoredEntryAsItWas) {
    startReadyOn(
        {printtest::pageTaxpayer(), filebytes::signerBytes("Budi Santoso"), entry(1, 1000000)});
    const QByteArray before = filebytes::readBack(path("tanpajudul1.dssp"));
    // The number label shows 1 (as after a restart); a new amount is typed and saved.
    Form1->Label1->setText("1");
    Form1->ComboBox3->setEditText("Budi Santoso");
    click(centre(Form1->Edit13));
    keys({"ctrl+a", "7", "7", "7"});
    QString focused;
    OnModal watch([&](QWidget*) {
        focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
        keys({"Return"});
    });
    keys({"ctrl+s"});
    ASSERT_TRUE(waitFor([&] { return watch.ran() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(focused, "Button2");
    EXPECT_EQ(filebytes::readBack(path("tanpajudul1.dssp")), before) << "entry 1 was replaced";
}

// --- A second copy of the program ----------------------------------------------------------

class SecondCopy : public DesktopStage {};

TEST_F(SecondCopy, SaysTheFileIsOpenInAnotherWindow) {
    filebytes::write(path("tanpajudul1.dssp"), printtest::pageTaxpayer());
    OtherCopy other(path("tanpajudul1.dssp"));
    realMessages();
    QStringList shown;
    QStringList problems;
    OnModal watch([&](QWidget* box) {
        if (auto* m = qobject_cast<QMessageBox*>(box)) {
            shown << m->text();
            problems << unreadable(box);
        }
        keys({"Return"});
    });
    start();
    ASSERT_TRUE(waitFor([&] { return watch.ran(); }));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("tanpajudul1.dssp") &&
                shown[0].contains("sedang dibuka di jendela lain"))
        << shown[0].toStdString();
    EXPECT_EQ(problems[0], "");
    // The caption names no file: this window has none.
    EXPECT_FALSE(Form1->windowTitle().contains("tanpajudul1"))
        << Form1->windowTitle().toStdString();
    EXPECT_FALSE(property(Form1->winId(), "_NET_WM_NAME").contains("tanpajudul1"));

    // A save says that no data file is open here because another window has it.
    Form9->close();
    Form1->activateWindow();
    ASSERT_TRUE(waitActive(Form1));
    Form1->ComboBox3->setEditText("Budi Santoso");
    Form2->Edit1->setText("012345678901234");
    keys({"ctrl+s"});
    ASSERT_TRUE(waitFor([&] { return shown.size() == 2 && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(shown[1].contains("sedang dibuka di jendela lain")) << shown[1].toStdString();
    EXPECT_FALSE(shown[1].contains("tidak ada")) << shown[1].toStdString();
    EXPECT_EQ(problems[1], "");

    // Opening another file that a third copy has open: the message says so, whole.
    filebytes::write(path("lain.dssp"), printtest::pageTaxpayer());
    OtherCopy third(path("lain.dssp"));
    chosenFile = path("lain.dssp");
    Form1->mnBukaClick();
    ASSERT_TRUE(waitFor([&] { return shown.size() == 3 && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(shown[2], "File \"" + path("lain.dssp") + "\" sedang dibuka di jendela lain.");
    EXPECT_EQ(problems[2], "");
}

// --- Print to a PDF file ----------------------------------------------------------------

namespace {
// The top-left corner of what is drawn on the first page of `pdf`, in pixels at 72 dpi.
QPoint inkOrigin(const QString& pdf) {
    const QString base = QFileInfo(pdf).absolutePath() + "/ink";
    printtest::runProgram("pdftoppm",
                          {"-r", "72", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, base}, {},
                          60000);
    const QImage img(base + ".png");
    QFile::remove(base + ".png");
    if (img.isNull())
        return {-1, -1};
    int left = img.width(), top = img.height();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    return {left, top};
}
} // namespace

class PrintToFile : public DesktopStage {};

TEST_F(PrintToFile, PdfFileHasThePrintersOriginAndStaysChosen) {
    ASSERT_TRUE(printtest::writeLogo(dir->path()));
    startReadyOn(
        {printtest::pageTaxpayer(), filebytes::signerBytes("Budi Santoso"), entry(1, 1000000)});
    click(Form1->StringGrid2->viewport()->mapToGlobal(
        Form1->StringGrid2->visualRect(Form1->SspModel->index(0, 1)).center()));
    ASSERT_EQ(Form1->Label1->text(), "1");
    seams::hooks().printDialog = nullptr; // the toolkit's print dialog, driven with real keys
    const QString pdf = path("pilihan/hal1.pdf");
    QDir().mkpath(path("pilihan"));
    QString offeredPrinter;
    OnModal choose([&](QWidget* w) {
        auto* d = qobject_cast<QPrintDialog*>(w);
        auto* printers = d ? d->findChild<QComboBox*>("printers") : nullptr;
        auto* file = d ? d->findChild<QLineEdit*>("filename") : nullptr;
        if (!printers || !file) {
            keys({"Escape"});
            return;
        }
        printers->setCurrentIndex(printers->count() - 1);
        file->setText(pdf);
        file->setFocus();
        keys({"Return"});
    });
    Form1->mnPrintClick(1);
    ASSERT_TRUE(waitFor([&] { return choose.ran() && !QApplication::activeModalWidget(); }));
    ASSERT_TRUE(QFileInfo(pdf).isFile());

    // `ssp-tool print` of the same entry.
    const testutil::ToolRun tool =
        testutil::runTool(dir->path().toStdString(), {"print", "tanpajudul1.dssp", "--entry", "1",
                                                      "--copies", "1", "--pdf", "alat.pdf"});
    ASSERT_EQ(tool.status, 0) << tool.err;
    const QPoint fromWindow = inkOrigin(pdf), fromTool = inkOrigin(path("alat.pdf"));
    ASSERT_NE(fromTool, QPoint(-1, -1));
    EXPECT_LE((fromWindow - fromTool).manhattanLength(), 2)
        << "window (" << fromWindow.x() << "," << fromWindow.y() << ") tool (" << fromTool.x()
        << "," << fromTool.y() << ")";

    // The next print command offers the PDF file again, in the folder chosen.
    QString nextFile;
    OnModal again([&](QWidget* w) {
        auto* printers = w->findChild<QComboBox*>("printers");
        auto* file = w->findChild<QLineEdit*>("filename");
        offeredPrinter = printers ? printers->currentText() : QString();
        nextFile = file ? file->text() : QString();
        keys({"Escape"});
    });
    Form1->mnPrintClick(2);
    ASSERT_TRUE(waitFor([&] { return again.ran() && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(offeredPrinter.contains("PDF")) << offeredPrinter.toStdString();
    EXPECT_EQ(QFileInfo(nextFile).absolutePath(), path("pilihan"));
}
