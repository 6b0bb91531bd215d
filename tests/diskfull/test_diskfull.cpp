// A full disk while saving SSP entries. The process's file-size limit stands in for a full
// filesystem: a write past it fails with EFBIG, as a write onto a full disk fails with ENOSPC,
// and raising the limit again is the room that deleting other files would make.
#include "FileBytes.h"
#include "Panggung.h"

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
constexpr int MuatEntri = 10; // entries that fit before the "disk" is full

// Reads entry fields straight from the file's bytes at their offsets.
struct Rekaman {
    quint8 jenis;
    quint16 no;
    double nilai;
};
Rekaman rekaman(const QByteArray& file, int i) {
    const int awal = i * RecSSP;
    namespace o = testutil::ssp;
    return {filebytes::angkaDi<quint8>(file, awal + o::Jenis),
            filebytes::angkaDi<quint16>(file, awal + o::NoSSP),
            filebytes::angkaDi<double>(file, awal + o::Nilai)};
}
} // namespace

class TestDiskFull : public QObject, public Panggung {
    Q_OBJECT

    void batasUkuran(rlim_t batas) {
        rlimit lim{batas, RLIM_INFINITY};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &lim), 0);
    }
    // "No/SSP Baru", an amount of its own, "Simpan  SSP".
    void simpanBaru(int ke) {
        Form1->Button3->click();
        Form1->Edit13->setText(QString::number(1000 * ke));
        Form1->Button1->click();
    }
    QByteArray dataFile() const { return filebytes::baca(nama("tanpajudul1.dssp")); }

private slots:
    void init() {
        pasangPanggung();
        ::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
    }
    void cleanup() {
        batasUkuran(RLIM_INFINITY);
        bongkarPanggung();
    }

    void simpanSampaiPenuhLaluLagiSetelahAdaRuang() {
        mulaiSiap();
        Form2->Edit1->setText("012345678901234");
        Form1->ComboBox3->setEditText("Budi Santoso");

        // Room for ten records and part of an eleventh.
        batasUkuran(MuatEntri * RecSSP + RecSSP / 2);
        for (int ke = 1; ke <= MuatEntri; ++ke) {
            simpanBaru(ke);
            QCOMPARE(pesan, QStringList{"Data Sudah di Simpan"});
            QVERIFY2(galat.isEmpty(), qPrintable(galat.join('\n')));
            pesan.clear();
        }
        // The eleventh save does not fit: reported as failed, never as saved.
        simpanBaru(MuatEntri + 1);
        QCOMPARE(pesan, QStringList());
        QCOMPARE(galat.size(), 1);
        QVERIFY2(galat[0].contains("tanpajudul1.dssp") && galat[0].contains("terlalu besar"),
                 qPrintable(galat[0]));
        galat.clear();

        // Whole records only, and every entry reported saved is there with its amount.
        QByteArray penuh = dataFile();
        QCOMPARE(penuh.size(), MuatEntri * RecSSP);
        for (int i = 0; i < MuatEntri; ++i) {
            Rekaman r = rekaman(penuh, i);
            QCOMPARE(int(r.jenis), 3);
            QCOMPARE(int(r.no), i + 1);
            QCOMPARE(r.nilai, 1000.0 * (i + 1));
        }

        // Room again: the same save goes through and nothing earlier changed.
        batasUkuran(RLIM_INFINITY);
        Form1->Button1->click();
        QCOMPARE(pesan, QStringList{"Data Sudah di Simpan"});
        QCOMPARE(galat, QStringList());
        QByteArray lagi = dataFile();
        QCOMPARE(lagi.size(), (MuatEntri + 1) * RecSSP);
        QCOMPARE(lagi.left(MuatEntri * RecSSP), penuh);
        Rekaman r = rekaman(lagi, MuatEntri);
        QCOMPARE(int(r.jenis), 3);
        QCOMPARE(int(r.no), MuatEntri + 1);
        QCOMPARE(r.nilai, 1000.0 * (MuatEntri + 1));
    }
};

QTEST_MAIN(TestDiskFull)
#include "test_diskfull.moc"
