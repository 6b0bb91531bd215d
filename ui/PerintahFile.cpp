// The File menu of the main window and the switch of the data file in use.
#include "ui/PerintahFile.h"

#include "data/FileIO.h"
#include "data/HistoryFile.h"
#include "data/SSPFile.h"
#include "data/SafeWrite.h"
#include "text/Characters.h"
#include "ui/ErrorReport.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <sys/stat.h>

namespace perintahfile {

namespace {

bool fileAda(const std::string& nama) {
    struct stat st {};
    return ::stat(nama.c_str(), &st) == 0;
}

// Empties or creates the file chosen by "Baru" after "Ya" and shows the new, empty file.
void timpaDataFile(TForm1& f, const std::string& nama) {
    if (!aman("Baru", [&] { buatDataFile(f, nama); }))
        return;
    f.kosongkanTabel();
    f.mnDataWPClick();
    if (Form2)
        Form2->Edit1->clear();
    f.aturJudul();
    f.Label1->setText("1");
    aman("Mencatat sejarah file", [&] { f.simpanhis(); });
}

} // namespace

bool lolosEkstensi(const std::string& nama) {
    if (nama.size() < 5)
        return false;
    return upperAscii(nama.substr(nama.size() - 5)) == ".DSSP";
}

std::string denganEkstensi(const std::string& nama) {
    return lolosEkstensi(nama) ? nama : nama + ".dssp";
}

void salinFile(const std::string& dari, const std::string& ke) {
    // A target that another window has open is not replaced under it.
    fileio::File sasaran;
    struct stat stDari {
    }, stKe{};
    if (::stat(ke.c_str(), &stKe) == 0 && S_ISREG(stKe.st_mode) &&
        !(::stat(dari.c_str(), &stDari) == 0 && stDari.st_dev == stKe.st_dev &&
          stDari.st_ino == stKe.st_ino)) {
        sasaran.open(ke, fileio::Mode::ReadOnly);
        safewrite::lockOrFail(sasaran);
    }
    std::vector<unsigned char> isi;
    {
        fileio::File sumber(dari, fileio::Mode::ReadOnly);
        isi = sumber.readAll();
    }
    // Written beside the target, synced and renamed over it: a failed copy leaves no
    // half-written file behind.
    fileio::replaceContents(ke, isi);
}

namespace {
// Makes `baru`, open under its writer lock, the file in use; the record buffer and position
// stay as they were.
void pakaiDataFile(TForm1& f, SSPFile&& baru, const std::string& nama) {
    const TSSP rec = f.FileSSP.RecSSP;
    const std::int32_t pos = f.FileSSP.PosRec;
    f.FileSSP = std::move(baru);
    f.FileSSP.RecSSP = rec;
    f.FileSSP.PosRec = pos;
    f.NamaFileData = nama;
    f.NamaFileBuka = nama;
}
} // namespace

void gantiDataFile(TForm1& f, const std::string& nama) {
    if (f.FileSSP.isSameFile(nama)) {
        // The file in use, opened again: it keeps its lock and is read through once more.
        (void)f.FileSSP.entriesInFileOrder();
        (void)f.FileSSP.listSigners();
        f.NamaFileData = nama;
        f.NamaFileBuka = nama;
        return;
    }
    // Opened (and locked) and read through before the old one is let go; on failure the file
    // in use stays open.
    SSPFile baru;
    baru.open(nama);
    (void)baru.entriesInFileOrder();
    (void)baru.listSigners();
    pakaiDataFile(f, std::move(baru), nama);
}

void buatDataFile(TForm1& f, const std::string& nama) {
    if (f.FileSSP.isSameFile(nama))
        f.FileSSP.close(); // emptied under another name: our own lock must not stand in the way
    SSPFile baru;
    baru.create(nama);
    pakaiDataFile(f, std::move(baru), nama);
}

void tampilkanDataFile(TForm1& f) {
    f.Tampil2();
    f.isi2();
    f.aturJudul();
    f.Label1->setText(QString::number(f.FileSSP.NoBaru()));
    f.awalan();
    f.DaftarTTD();
}

bool bukaDariSejarah(const std::string& nama, std::string* pesan) {
    if (!Form1)
        return false;
    try {
        gantiDataFile(*Form1, nama);
        tampilkanDataFile(*Form1);
    } catch (const FileInUse& e) {
        if (pesan)
            *pesan = e.message();
        return false;
    } catch (...) {
        return false;
    }
    return true;
}

double waktuSekarang() {
    const QDateTime t = seams::sekarang();
    const QDate d = t.date();
    const QTime j = t.time();
    return encodeDateTime(d.year(), d.month(), d.day(), j.hour(), j.minute(), j.second(), j.msec());
}

} // namespace perintahfile

using namespace perintahfile;

// --- The File menu of the main window ----------------------------------------------------

void TForm1::simpanhis() {
    ::simpanhis(NamaFileData, waktuSekarang());
}

void TForm1::mnsimpan1Click() {
    const QString pilihan = seams::pilihFileSimpan(this, "Baru", QString());
    if (pilihan.isEmpty())
        return;
    std::string nama = pilihan.toStdString();
    if (nama == NamaFileBuka)
        return; // already the file in use
    nama = denganEkstensi(nama);
    if (fileAda(nama)) {
        // "File akan ditimpa?": nothing changes until it is answered with "Ya".
        if (Form4 && seams::jalankanModal(Form4) == QDialog::Accepted)
            timpaDataFile(*this, nama);
        return;
    }
    if (!aman("Baru", [&] { buatDataFile(*this, nama); }))
        return;
    kosongkanTabel();
    mnDataWPClick(); // the taxpayer window for the new file
    aturJudul();
    awalan();
    Label1->setText("1");
    aman("Mencatat sejarah file", [this] { simpanhis(); });
}

void TForm1::mnBukaClick() {
    const QString pilihan =
        seams::pilihFileBuka(this, "Buka File", "File data SSP (*.dssp *.DSSP)");
    if (pilihan.isEmpty())
        return;
    const std::string nama = pilihan.toStdString();
    if (!lolosEkstensi(nama)) {
        seams::pesan("File tidak bisa dibuka");
        return;
    }
    if (nama == NamaFileBuka)
        return; // already in use
    if (!aman("Buka File", [&] { gantiDataFile(*this, nama); }))
        return;
    aman("Buka File", [this] { tampilkanDataFile(*this); });
    aman("Mencatat sejarah file", [this] { simpanhis(); });
}

void TForm1::MnSimpa2Click() {
    const QString pilihan = seams::pilihFileSimpan(this, "Simpan Sebagai", QString());
    if (pilihan.isEmpty())
        return;
    if (!fileAda(NamaFileData)) {
        seams::pesan("File data tidak ada");
        return;
    }
    const std::string baru = denganEkstensi(pilihan.toStdString());
    // The file in use stays open and in use until the copy is complete on the disk.
    if (baru != NamaFileData && !aman("Simpan Sebagai", [&] { salinFile(NamaFileData, baru); }))
        return;
    if (!aman("Simpan Sebagai", [&] { gantiDataFile(*this, baru); }))
        return;
    aturJudul();
    aman("Mencatat sejarah file", [this] { simpanhis(); });
}
