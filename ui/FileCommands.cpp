// The File menu of the main window and the switch of the data file in use.
#include "ui/FileCommands.h"

#include "data/Backup.h"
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
#include "ui/Unit9.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <filesystem>
#include <sys/stat.h>

namespace filecommands {

namespace {

bool fileExists(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0;
}

// A new data file starts with no identity: the taxpayer window's nine fields, its signer list
// and the main window's signer box are emptied, so that nothing of the previous taxpayer is
// saved into the new file or printed on its forms. Then the taxpayer window is shown.
void startEmpty(TForm1& f) {
    f.clearTable();
    if (Form2)
        Form2->clearTaxpayer();
    f.DaftarTTD();
    f.mnDataWPClick();
}

// Empties or creates the file chosen by "Baru" after "Ya" and shows the new, empty file.
void overwriteDataFile(TForm1& f, const std::string& name) {
    if (!guarded("Baru", [&] { createDataFile(f, name); }))
        return;
    startEmpty(f);
    f.setCaption();
    f.Label1->setText("1");
    guarded("Mencatat sejarah file", [&] { f.simpanhis(); });
}

} // namespace

bool extensionAllowed(const std::string& name) {
    if (name.size() < 5)
        return false;
    return upperAscii(name.substr(name.size() - 5)) == ".DSSP";
}

std::string withExtension(const std::string& name) {
    return extensionAllowed(name) ? name : name + ".dssp";
}

void copyFile(const std::string& from, const std::string& to) {
    // A target that another window has open is not replaced under it.
    fileio::File target;
    struct stat statFrom {
    }, statTo{};
    if (::stat(to.c_str(), &statTo) == 0 && S_ISREG(statTo.st_mode) &&
        !(::stat(from.c_str(), &statFrom) == 0 && statFrom.st_dev == statTo.st_dev &&
          statFrom.st_ino == statTo.st_ino)) {
        target.open(to, fileio::Mode::ReadOnly);
        safewrite::lockOrFail(target);
        // The data file about to be replaced is kept as a backup copy first.
        backup::copyStamped(target, to, backup::now());
    }
    std::vector<unsigned char> contents;
    {
        fileio::File source(from, fileio::Mode::ReadOnly);
        contents = source.readAll();
    }
    // Written beside the target, synced and renamed over it: a failed copy leaves no
    // half-written file behind.
    fileio::replaceContents(to, contents);
}

namespace {
// Makes `baru`, open under its writer lock, the file in use; the record buffer and position
// stay as they were.
void useDataFile(TForm1& f, SSPFile&& fresh, const std::string& name) {
    const TSSP rec = f.FileSSP.RecSSP;
    const std::int32_t pos = f.FileSSP.PosRec;
    f.FileSSP = std::move(fresh);
    f.FileSSP.RecSSP = rec;
    f.FileSSP.PosRec = pos;
    f.NamaFileData = name;
    f.NamaFileBuka = name;
}
} // namespace

void switchDataFile(TForm1& f, const std::string& name) {
    if (f.FileSSP.isSameFile(name)) {
        // The file in use, opened again: it keeps its lock and is read through once more.
        f.FileSSP.forEachEntry([](std::int32_t, const TSSP&) {});
        (void)f.FileSSP.listSigners();
        f.NamaFileData = name;
        f.NamaFileBuka = name;
        return;
    }
    // Opened (and locked) and read through before the old one is let go; on failure the file
    // in use stays open.
    SSPFile fresh;
    fresh.open(name);
    fresh.forEachEntry([](std::int32_t, const TSSP&) {});
    (void)fresh.listSigners();
    useDataFile(f, std::move(fresh), name);
}

void createDataFile(TForm1& f, const std::string& name) {
    if (f.FileSSP.isSameFile(name))
        f.FileSSP.close(); // emptied under another name: our own lock must not stand in the way
    SSPFile fresh;
    fresh.create(name);
    useDataFile(f, std::move(fresh), name);
}

void showDataFile(TForm1& f) {
    f.Tampil2();
    f.isi2();
    f.setCaption();
    f.Label1->setText(QString::number(f.FileSSP.NoBaru()));
    f.awalan();
    f.DaftarTTD();
}

bool openFromHistory(const std::string& name, std::string* message) {
    if (!Form1)
        return false;
    try {
        switchDataFile(*Form1, name);
        showDataFile(*Form1);
    } catch (const FileInUse& e) {
        if (message)
            *message = e.message();
        return false;
    } catch (...) {
        return false;
    }
    return true;
}

bool sameFile(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    if (a.empty() || b.empty())
        return false;
    // The file dialog gives a full path, the start-up file is a bare name: the same file can
    // come under two names, and opening it twice would meet its own writer lock.
    std::error_code ignored;
    return std::filesystem::equivalent(a, b, ignored);
}

double currentTime() {
    const QDateTime t = seams::now();
    const QDate d = t.date();
    const QTime j = t.time();
    return encodeDateTime(d.year(), d.month(), d.day(), j.hour(), j.minute(), j.second(), j.msec());
}

} // namespace filecommands

using namespace filecommands;

// --- The File menu of the main window ----------------------------------------------------

void TForm1::simpanhis() {
    ::simpanhis(NamaFileData, currentTime());
}

void TForm1::mnsimpan1Click() {
    const QString choice = seams::chooseSaveFile(this, "Baru", QString());
    if (choice.isEmpty())
        return;
    std::string name = choice.toStdString();
    if (name == NamaFileBuka)
        return; // already the file in use
    name = withExtension(name);
    if (fileExists(name)) {
        // "File akan ditimpa?": nothing changes until it is answered with "Ya".
        if (Form4 && seams::runModal(Form4) == QDialog::Accepted)
            overwriteDataFile(*this, name);
        return;
    }
    if (!guarded("Baru", [&] { createDataFile(*this, name); }))
        return;
    startEmpty(*this); // and the taxpayer window for the new file
    setCaption();
    awalan();
    Label1->setText("1");
    guarded("Mencatat sejarah file", [this] { simpanhis(); });
}

void TForm1::mnBukaClick() {
    const QString choice =
        seams::chooseOpenFile(this, "Buka File", "File data SSP (*.dssp *.DSSP)");
    if (choice.isEmpty())
        return;
    openChosenFile(choice.toStdString());
}

bool TForm1::openChosenFile(const std::string& name) {
    if (!extensionAllowed(name)) {
        seams::message("File tidak bisa dibuka");
        return false;
    }
    if (sameFile(name, NamaFileBuka))
        return true; // already in use, under this or another name
    if (!guarded("Buka File", [&] { switchDataFile(*this, name); }))
        return false;
    guarded("Buka File", [this] { showDataFile(*this); });
    guarded("Mencatat sejarah file", [this] { simpanhis(); });
    return true;
}

void TForm1::openStartFile(const std::string& name) {
    // The file named at start is the user's choice, so the recent-files window that offers one
    // goes away; when the file cannot be opened it stays for another choice.
    if (openChosenFile(name) && Form9)
        Form9->close();
}

void TForm1::MnSimpa2Click() {
    const QString choice = seams::chooseSaveFile(this, "Simpan Sebagai", QString());
    if (choice.isEmpty())
        return;
    if (!fileExists(NamaFileData)) {
        seams::message("File data tidak ada");
        return;
    }
    const std::string fresh = withExtension(choice.toStdString());
    const bool ontoItself = fresh == NamaFileData || FileSSP.isSameFile(fresh);
    // Another file of that name (another taxpayer's data) is replaced only when the user says
    // so; the file in use itself is left as it is.
    if (!ontoItself && !seams::mayWrite(qs(fresh), this))
        return;
    // The file in use stays open and in use until the copy is complete on the disk.
    if (!ontoItself && !guarded("Simpan Sebagai", [&] { copyFile(NamaFileData, fresh); }))
        return;
    if (!guarded("Simpan Sebagai", [&] { switchDataFile(*this, fresh); }))
        return;
    setCaption();
    guarded("Mencatat sejarah file", [this] { simpanhis(); });
}
