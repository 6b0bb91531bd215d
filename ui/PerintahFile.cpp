// The File menu of the main window and the switch of the data file in use.
#include "ui/PerintahFile.h"

#include "data/FileIO.h"
#include "data/HistoryFile.h"
#include "data/SSPFile.h"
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
    std::vector<unsigned char> isi;
    {
        fileio::File sumber(dari, fileio::Mode::ReadOnly);
        isi = sumber.readAll();
    }
    // Written beside the target, synced and renamed over it: a failed copy leaves no
    // half-written file behind.
    fileio::replaceContents(ke, isi);
}

void gantiDataFile(TForm1& f, const std::string& nama) {
    {
        // Read the new file through before letting go of the old one.
        SSPFile uji;
        uji.open(nama);
        (void)uji.entriesInFileOrder();
        (void)uji.listSigners();
    }
    f.FileSSP.open(nama); // on failure the file in use stays open
    f.NamaFileData = nama;
    f.NamaFileBuka = nama;
}

void buatDataFile(TForm1& f, const std::string& nama) {
    {
        SSPFile baru;
        baru.create(nama);
    }
    f.FileSSP.open(nama);
    f.NamaFileData = nama;
    f.NamaFileBuka = nama;
}

void tampilkanDataFile(TForm1& f) {
    f.Tampil2();
    f.isi2();
    f.aturJudul();
    f.Label1->setText(QString::number(f.FileSSP.NoBaru()));
    f.awalan();
    f.DaftarTTD();
}

bool bukaDariSejarah(const std::string& nama) {
    if (!Form1)
        return false;
    try {
        gantiDataFile(*Form1, nama);
        tampilkanDataFile(*Form1);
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
    if (!renewHistoryEntry(NamaFileData, waktuSekarang()))
        TambahH();
}

void TForm1::TambahH() {
    ::TambahH(NamaFileData, waktuSekarang());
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
