// The main window's side of the automatic backups: the copies are named by the program's
// clock, and "Buka Cadangan…" opens the file dialog in the folder of the copies.
#include "data/Backup.h"
#include "ui/ErrorReport.h"
#include "ui/FileCommands.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"

#include <sys/stat.h>

void useProgramClockForBackups() {
    backup::setClock([] {
        const QDateTime t = seams::now();
        return backup::Moment{t.date().year(), t.date().month(),  t.date().day(),
                              t.time().hour(), t.time().minute(), t.time().second()};
    });
}

void TForm1::mnCadanganClick() {
    const std::string folder = backup::folderOf(NamaFileData);
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        seams::message(QString::fromStdString("Belum ada cadangan untuk file \"" + NamaFileData +
                                              "\"; cadangan dibuat di folder " + folder +
                                              " sebelum penulisan pertama setiap hari."));
        return;
    }
    const QString choice = seams::chooseOpenFile(
        this, "Buka Cadangan", "File data SSP (*.dssp *.DSSP)", QString::fromStdString(folder));
    if (choice.isEmpty())
        return;
    const std::string name = choice.toStdString();
    if (!filecommands::extensionAllowed(name)) {
        seams::message("File tidak bisa dibuka");
        return;
    }
    if (name == NamaFileBuka)
        return; // already in use
    // A copy opens like any data file; "Simpan Sebagai" puts it back under a data file's name.
    if (!guarded("Buka Cadangan", [&] { filecommands::switchDataFile(*this, name); }))
        return;
    guarded("Buka Cadangan", [this] { filecommands::showDataFile(*this); });
    guarded("Mencatat sejarah file", [this] { simpanhis(); });
}
