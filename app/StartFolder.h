#pragma once
// The folder the program works in. The program keeps its files ("tanpajudul1.dssp",
// "Setor.kset", "sejarah.dsj", the logo and stamp pictures) in its working directory:
//  - started from a terminal, it stays in the folder it was started in;
//  - `--dir FOLDER` moves it to FOLDER (created when missing);
//  - `--folder-data` (the desktop launcher) moves it to "~/Temboraya SSP", created on first
//    start, so files never land in the top of the home folder.
// A new data folder gets the default logo when it has none.
#include <QString>
#include <QStringList>

struct StartFolderResult {
    bool ok = true;
    QString folder; // the working directory now in use
    QString error;  // why the folder could not be used
};

// Reads the folder options from `args` (the program's arguments), changes the working
// directory accordingly and removes the options it used from `args`.
StartFolderResult chooseStartFolder(QStringList& args);

// Copies the installed default logo into `folder` when it has no "logopajak.bmp".
void provideDefaultLogo(const QString& folder);

// The default data folder: "Temboraya SSP" in the home folder.
QString defaultDataFolder();
