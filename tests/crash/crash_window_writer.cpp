// A crash writer that saves through the main window itself: the entry form filled and "Simpan
// SSP" pressed (the edit confirmation answered "Ya"), and deletions through the table's
// "Hapus data terpilih" answered "Ya". Works on "tanpajudul1.dssp" in the folder given.
#include "WriterLoop.h"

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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <cstdio>
#include <cstdlib>

namespace {
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

void fill(int n, int v) {
    const EntryForm f = crashForm(n, v);
    Form1->Label1->setText(qs(f.no));
    Form1->ComboBox1->setEditText(qs(f.accountCode));
    Form1->ComboBox2->setEditText(qs(f.depositCode));
    Form1->Edit6->setText(qs(f.assessmentNo));
    Form1->Edit7->setText(qs(f.description1));
    Form1->Edit8->setText(qs(f.description2));
    Form1->Edit9->setText(qs(f.description3));
    for (int m = 1; m <= 12; ++m)
        Form1->monthButtons(m)->setText(f.month[static_cast<std::size_t>(m - 1)] ? "X" : "");
    Form1->Edit12->setText(qs(f.year));
    Form1->Edit13->setText(qs(f.amount));
    Form1->Edit15->setText(qs(f.date));
    Form1->ComboBox3->setEditText(qs(f.signerName));
}

void removeEntry(int n) {
    for (int row = 0; row < Form1->SspModel->rowCount(); ++row)
        if (Form1->SspModel->text(row, ColNo) == std::to_string(n)) {
            Form1->StringGrid2->setCurrentIndex(Form1->SspModel->index(row, 1));
            Form1->MenuItem2Click();
            return;
        }
    std::abort();
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    seams::hooks().message = [](const QString&) {};
    seams::hooks().reportError = [](const QString& what, const QString& cause) {
        std::fprintf(stderr, "%s %s\n", qPrintable(what), qPrintable(cause));
        std::abort();
    };
    seams::hooks().runModal = [](QDialog*) { return int(QDialog::Accepted); };
    createWindows();
    Form1->show();
    Form9->close();
    QApplication::processEvents();
    Form2->Edit1->setText("012345678901234");
    WriterOps ops;
    ops.add = [](int n, int v) {
        fill(n, v);
        Form1->Button1Click();
    };
    ops.edit = ops.add; // the number exists: "Data SSP akan diedit?", answered "Ya"
    ops.remove = removeEntry;
    runWriterLoop("tanpajudul1.dssp", static_cast<unsigned>(std::atoi(argv[2])), ops,
                  argc > 3 ? std::atol(argv[3]) : -1);
    destroyWindows();
}
