// Speed of the main window at the largest data file: 65,534 entries. Measures opening the file
// with the table filled (Tampil2), saving entry 65,535 (the scans, the write and the table
// rebuild), editing it in place (the write through the rollback journal, under the writer
// lock), a row click, and the peak memory. Built, not run by ctest.
#include "FileBytes.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit9.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    {
        QFile f("tanpajudul1.dssp");
        f.open(QIODevice::WriteOnly);
        QByteArray records;
        records.reserve(65534 * filebytes::RecSSP);
        for (int no = 1; no <= 65534; ++no)
            records += filebytes::entryBytes({.no = static_cast<std::uint16_t>(no),
                                              .amount = 1234567,
                                              .date_ = "12 September 2014",
                                              .description1 = "",
                                              .signerName = ""});
        f.write(records);
    }
    QStringList message;
    seams::hooks().message = [&](const QString& t) { message << t; };
    seams::hooks().reportError = [&](const QString& a, const QString& s) { message << a + s; };

    const int repeat = 5;
    double openMs = 0;
    QElapsedTimer t;
    t.start();
    createWindows(); // opens the default file and fills the table
    Form1->show();
    Form9->close();
    QApplication::processEvents();
    const double startMs = t.nsecsElapsed() / 1e6;
    for (int i = 0; i < repeat; ++i) {
        t.restart();
        Form1->Tampil2();
        QApplication::processEvents(); // the view paints the rows it shows
        openMs += t.nsecsElapsed() / 1e6;
    }
    openMs /= repeat;

    Form2->Edit1->setText("012345678901234");
    Form1->ComboBox3->setEditText("Budi");
    t.restart();
    Form1->Button3Click();
    Form1->Button1Click();
    QApplication::processEvents();
    const double saveMs = t.nsecsElapsed() / 1e6;
    const bool saved = message.contains("Data Sudah di Simpan") &&
                       Form1->SspModel->rowCount() == 65535 &&
                       Form1->SspModel->text(0, ColNo) == "65535";

    // Editing entry 65,535 in place: "Data SSP akan diedit?" answered "Ya", the record
    // overwritten through the rollback journal, the table rebuilt.
    seams::hooks().runModal = [](QDialog*) { return int(QDialog::Accepted); };
    Form1->Edit7->setText("Diubah di tempat");
    t.restart();
    Form1->Button1Click();
    QApplication::processEvents();
    const double editMs = t.nsecsElapsed() / 1e6;
    const bool edited = Form1->SspModel->rowCount() == 65535 &&
                        Form1->SspModel->text(0, ColDescription1) == "Diubah di tempat";

    double clickMs = 0;
    for (int i = 0; i < repeat; ++i) {
        Form1->StringGrid2->setCurrentIndex(Form1->SspModel->index(1000 + i, 1));
        t.restart();
        Form1->StringGrid2Click();
        QApplication::processEvents();
        clickMs += t.nsecsElapsed() / 1e6;
    }
    clickMs /= repeat;

    // Sorting by a column title at this size.
    t.restart();
    Form1->SspModel->sort(ColDate, Qt::AscendingOrder);
    QApplication::processEvents();
    const double sortMs = t.nsecsElapsed() / 1e6;

    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("start-up with 65534 entries (windows, open, table): %8.1f ms\n", startMs);
    std::printf("table rebuild (Tampil2), mean of %d:                %8.1f ms  (target < 150)\n",
                repeat, openMs);
    std::printf("save entry 65535 (scans, write, table):             %8.1f ms  (target < 150)%s\n",
                saveMs, saved ? "" : "  NOT SAVED");
    std::printf("edit entry 65535 in place (journal, write, table):  %8.1f ms  (target < 50)%s\n",
                editMs, edited ? "" : "  NOT EDITED");
    std::printf("row click, mean of %d:                             %8.3f ms\n", repeat, clickMs);
    std::printf("sort by the Tanggal title:                          %8.1f ms\n", sortMs);
    std::printf("peak memory (max RSS):                              %8.1f MB  (target < 200)\n",
                ru.ru_maxrss / 1024.0);
    destroyWindows();
    return saved && edited ? 0 : 1;
}
