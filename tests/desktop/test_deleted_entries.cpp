// "Data SSP Terhapus" on a real desktop: opened from the menu with the mouse, above the main
// window and active; a row restored with "Pulihkan" by mouse, its question and its message
// above the window; "Buka Cadangan…" with the real file dialog in the folder of the copies.
#include "DesktopStage.h"
#include "FileBytes.h"
#include "XDesktop.h"

#include "ui/DeletedEntriesWindow.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

using namespace desktop;

namespace {
QPoint middle(QWidget* w) {
    return w->mapToGlobal(w->rect().center());
}

QPoint cellOf(QAbstractItemView* view, int row, int column) {
    return view->viewport()->mapToGlobal(
        view->visualRect(view->model()->index(row, column)).center());
}

// Data_SSP > `item` with the mouse.
void chooseFromMenu(QMenu* menu, QAction* item) {
    QMenuBar* bar = Form1->menuBar();
    click(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center()));
    ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }));
    click(menu->mapToGlobal(menu->actionGeometry(item).center()));
}

class DeletedEntries : public DesktopStage {
protected:
    // Entry 1 in use, deleted entries 7 and 1 (another year).
    void startWithDeletedEntries() {
        QByteArray freedOne = filebytes::entryBytes({.kind = 0, .no = 1, .year = 2012});
        startReadyOn({filebytes::taxpayerName("012345678901234"), filebytes::entryBytes(1),
                      filebytes::entryBytes({.kind = 0, .no = 7, .amount = 2500000}), freedOne});
    }
};
} // namespace

TEST_F(DeletedEntries, RestoredByMouseWithTheQuestionAndMessagesOnTop) {
    startWithDeletedEntries();
    realMessages();
    chooseFromMenu(Form1->mnDSSP, Form1->mnTerhapus);
    DeletedEntriesWindow* w = deletedEntriesWindow();
    ASSERT_TRUE(waitActive(w));
    EXPECT_TRUE(above(w, Form1));
    EXPECT_FALSE(Form1->isEnabled());
    ASSERT_EQ(w->table->rowCount(), 2);

    // Entry 7: its number is free; the message sits above the window.
    QString text;
    {
        OnModal watch([&](QWidget* box) {
            if (auto* m = qobject_cast<QMessageBox*>(box))
                text = m->text();
            EXPECT_EQ(activeWindow(), box->winId());
            EXPECT_TRUE(above(box, w));
            keys({"Return"});
        });
        click(cellOf(w->table, 0, 1));
        click(middle(w->restore));
        ASSERT_TRUE(
            waitFor([&] { return watch.count() == 1 && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(text, "Data SSP nomor 7 sudah dipulihkan");
        EXPECT_EQ(w->table->rowCount(), 1);
        EXPECT_EQ(filebytes::readBack(path("tanpajudul1.dssp")).at(2 * filebytes::RecSSP), 3);
    }

    // Entry 1 of 2012: number 1 is in use; "Ya" with the mouse restores it as number 8.
    QString question;
    OnModal ask([&](QWidget* box) {
        if (auto* m = qobject_cast<QMessageBox*>(box)) {
            text = m->text();
            keys({"Return"});
            return;
        }
        for (QLabel* l : box->findChildren<QLabel*>())
            question = l->text();
        EXPECT_TRUE(above(box, w));
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text() == "Ya")
                click(middle(b));
    });
    click(cellOf(w->table, 0, 1));
    click(middle(w->restore));
    ASSERT_TRUE(waitFor([&] { return ask.count() == 2 && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(question, "Nomor 1 sudah dipakai. Pulihkan sebagai nomor 8?");
    EXPECT_EQ(text, "Data SSP nomor 8 sudah dipulihkan");
    const QByteArray after = filebytes::readBack(path("tanpajudul1.dssp"));
    EXPECT_EQ(after.at(3 * filebytes::RecSSP), 3);
    EXPECT_EQ(filebytes::numAt<std::uint16_t>(after, 3, 2), 8);
    // Esc closes the window and gives the main window back.
    keys({"Escape"});
    ASSERT_TRUE(waitFor([&] { return !w->isVisible() && Form1->isEnabled(); }));
}

TEST_F(DeletedEntries, OpenBackupShowsTheFolderOfTheCopiesInTheFileDialog) {
    startWithDeletedEntries();
    ASSERT_TRUE(QDir().mkdir(path("cadangan")));
    ASSERT_TRUE(
        filebytes::write(path("cadangan/tanpajudul1-2014-03-01.dssp"), filebytes::entryBytes(5)));
    seams::hooks().chooseOpenFile = nullptr; // the real dialog
    QString shownFolder;
    OnModal watch([&](QWidget* w) {
        if (auto* d = qobject_cast<QFileDialog*>(w))
            shownFolder = d->directory().absolutePath();
        xdotool({"type", "--delay", "10", "tanpajudul1-2014-03-01.dssp"});
        keys({"Return"});
    });
    chooseFromMenu(Form1->mnFile, Form1->mnCadangan);
    ASSERT_TRUE(waitFor([&] { return watch.ran() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(shownFolder, QDir(path("cadangan")).absolutePath());
    EXPECT_TRUE(QString::fromStdString(Form1->NamaFileData).endsWith("tanpajudul1-2014-03-01.dssp"))
        << Form1->NamaFileData;
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
