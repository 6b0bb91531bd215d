// A full disk while saving SSP entries. The process's file-size limit stands in for a full
// filesystem: a write past it fails with EFBIG, as a write onto a full disk fails with ENOSPC,
// and raising the limit again is the room that deleting other files would make.
#include "FileBytes.h"
#include "Stage.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit9.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {
using filebytes::RecSSP;
constexpr int LoadEntries = 10; // entries that fit before the "disk" is full

// Reads entry fields straight from the file's bytes at their offsets.
struct Recording {
    quint8 kind;
    quint16 no;
    double amount;
};
Recording recording(const QByteArray& file, int i) {
    const int start = i * RecSSP;
    namespace o = testutil::ssp;
    return {filebytes::digitsAt<quint8>(file, start + o::Jenis),
            filebytes::digitsAt<quint16>(file, start + o::NoSSP),
            filebytes::digitsAt<double>(file, start + o::Nilai)};
}
} // namespace

class TestDiskFull : public QObject, public Stage {
    Q_OBJECT

    void sizeLimit(rlim_t limit) {
        rlimit lim{limit, RLIM_INFINITY};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &lim), 0);
    }
    // "No/SSP Baru", an amount of its own, "Simpan  SSP".
    void saveNew(int to) {
        Form1->Button3->click();
        Form1->Edit13->setText(QString::number(1000 * to));
        Form1->Button1->click();
    }
    QByteArray dataFile() const { return filebytes::readBack(name("tanpajudul1.dssp")); }

private slots:
    void init() {
        setUpStage();
        ::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
    }
    void cleanup() {
        sizeLimit(RLIM_INFINITY);
        tearDownStage();
    }

    void saveUntilFullThenAgainAfterRoom() {
        startReady();
        Form2->Edit1->setText("012345678901234");
        Form1->ComboBox3->setEditText("Budi Santoso");

        // Room for ten records and part of an eleventh.
        sizeLimit(LoadEntries * RecSSP + RecSSP / 2);
        for (int to = 1; to <= LoadEntries; ++to) {
            saveNew(to);
            QCOMPARE(message, QStringList{"Data Sudah di Simpan"});
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
            message.clear();
        }
        // The eleventh save does not fit: reported as failed, never as saved.
        saveNew(LoadEntries + 1);
        QCOMPARE(message, QStringList());
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains("tanpajudul1.dssp") && errors[0].contains("terlalu besar"),
                 qPrintable(errors[0]));
        errors.clear();

        // Whole records only, and every entry reported saved is there with its amount.
        QByteArray full = dataFile();
        QCOMPARE(full.size(), LoadEntries * RecSSP);
        for (int i = 0; i < LoadEntries; ++i) {
            Recording r = recording(full, i);
            QCOMPARE(int(r.kind), 3);
            QCOMPARE(int(r.no), i + 1);
            QCOMPARE(r.amount, 1000.0 * (i + 1));
        }

        // Room again: the same save goes through and nothing earlier changed.
        sizeLimit(RLIM_INFINITY);
        Form1->Button1->click();
        QCOMPARE(message, QStringList{"Data Sudah di Simpan"});
        QCOMPARE(errors, QStringList());
        QByteArray reopened = dataFile();
        QCOMPARE(reopened.size(), (LoadEntries + 1) * RecSSP);
        QCOMPARE(reopened.left(LoadEntries * RecSSP), full);
        Recording r = recording(reopened, LoadEntries);
        QCOMPARE(int(r.kind), 3);
        QCOMPARE(int(r.no), LoadEntries + 1);
        QCOMPARE(r.amount, 1000.0 * (LoadEntries + 1));
    }
};

QTEST_MAIN(TestDiskFull)
#include "test_diskfull.moc"
