// One writer per data file, seen from the windows: a file that another instance has open is
// refused with a message naming it, and the program goes on as after a failed open. Texts from
// files are shown as plain text.
#include "FileBytes.h"
#include "Stage.h"
#include "WindowTestMain.h"

#include "data/HistoryFile.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class TestWriterLock : public QObject, public Stage {
    Q_OBJECT

    // Another instance holding `file` open for writing.
    int fd = -1;
    void otherOpens(const QString& file) {
        fd = ::open(file.toLocal8Bit().constData(), O_RDWR | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    }
    static QString openInAnotherWindow(const QString& file) {
        return "File \"" + file + "\" sedang dibuka di jendela lain.";
    }

    // A double-click on `file` as the newest entry of the recent-files list.
    static void chooseHistory(const QString& file) {
        ::simpanhis(file.toStdString(), 1e6);
        Form9->Tampil1();
        Form9->StringGrid1DblClick();
    }

private slots:
    void init() { setUpStage(); }
    void cleanup() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        tearDownStage();
    }

    void startUpWithTheDefaultFileInUse() {
        QVERIFY(filebytes::write(name("tanpajudul1.dssp"), QByteArray(filebytes::RecSSP, '\0')));
        otherOpens("tanpajudul1.dssp");
        begin();
        QVERIFY(!Form1->FileSSP.isOpen());
        QVERIFY(!message.isEmpty());
        QVERIFY2(message[0].contains("tanpajudul1.dssp") &&
                     message[0].contains("sedang dibuka di jendela lain"),
                 qPrintable(message[0]));
        QCOMPARE(filebytes::readBack(name("tanpajudul1.dssp")).size(), filebytes::RecSSP);
    }

    void openNewAndHistoryRefuseAFileInUse() {
        startReady();
        const QString otherFile = name("lain.dssp");
        QVERIFY(filebytes::write(otherFile, QByteArray(filebytes::RecSSP, '\0')));
        otherOpens(otherFile);

        chosenFile = otherFile; // "Buka File"
        Form1->mnBukaClick();
        QCOMPARE(message.last(), openInAnotherWindow(otherFile));
        QCOMPARE(QString::fromStdString(Form1->NamaFileBuka), QString("tanpajudul1.dssp"));

        message.clear(); // "Baru" over it, answered "Ya": the file is not emptied
        Form1->mnsimpan1Click();
        QCOMPARE(message.last(), openInAnotherWindow(otherFile));
        QCOMPARE(filebytes::readBack(otherFile).size(), filebytes::RecSSP);
        QCOMPARE(QString::fromStdString(Form1->NamaFileBuka), QString("tanpajudul1.dssp"));

        message.clear(); // "Simpan Sebagai" onto it
        Form1->MnSimpa2Click();
        QCOMPARE(message.last(), openInAnotherWindow(otherFile));
        QCOMPARE(filebytes::readBack(otherFile).size(), filebytes::RecSSP);

        message.clear(); // a double-click in the recent-files list
        chooseHistory(otherFile);
        QCOMPARE(message.last(), openInAnotherWindow(otherFile));

        // The file in use stays in use and takes saves.
        message.clear();
        Form2->Edit1->setText("012345678901234");
        Form1->ComboBox3->setEditText("Budi");
        Form1->Button1Click();
        QCOMPARE(message.last(), QString("Data Sudah di Simpan"));
        QCOMPARE(filebytes::readBack(name("tanpajudul1.dssp")).size(), filebytes::RecSSP);
    }

    void theFileInUseCanBeChosenAgain() {
        startReady();
        // The recent-files choice of the file in use opens it again: its own lock is no
        // obstacle, and it keeps it.
        chooseHistory("tanpajudul1.dssp");
        QVERIFY(message.isEmpty());
        QVERIFY(Form1->FileSSP.isOpen());
        const int other = ::open("tanpajudul1.dssp", O_RDWR);
        QVERIFY(other >= 0);
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), -1);
        ::close(other);
    }

    void storedTextsAreShownAsPlainText() {
        startReady();
        QCOMPARE(Form8->Label2->textFormat(), Qt::PlainText);
        QCOMPARE(Form1->LTampak->textFormat(), Qt::PlainText);
        QCOMPARE(Form2->LTampak->textFormat(), Qt::PlainText);
        Form8->Label2->setText("No 1, Tanggal: <h1>1 Maret</h1>, akan dihapus?");
        QVERIFY(Form8->Label2->sizeHint().height() < 60);
    }
};

int main(int argc, char** argv) {
    return runWindowTest<TestWriterLock>(argc, argv);
}

#include "test_writer_lock.moc"
