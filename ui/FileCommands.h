#pragma once
// The File menu of the main window: new file, open, save as, the recent-files choice, and the
// history record of the file in use. The menu handlers themselves are TForm1's
// (mnsimpan1Click, mnBukaClick, MnSimpa2Click); the work is here.
#include <string>

class TForm1;

namespace filecommands {

// A data file name ends in ".dssp" in any letter case.
bool extensionAllowed(const std::string& name);
// `name`, with ".dssp" appended when it does not pass the extension test.
std::string withExtension(const std::string& name);

// Copies `from` byte for byte to `to`, replacing any file of that name. The bytes go to a
// temporary file in the target's folder, which is synced and then renamed over the target, so
// a failure never leaves a half-written target; on failure the temporary file is removed and
// FileError is thrown.
void copyFile(const std::string& from, const std::string& to);

// Makes `name` the data file in use of `form`. The new file is opened and read through first;
// only when that succeeds does it replace the file in use. Throws FileError and leaves the
// file in use, its names and everything shown unchanged when the new file cannot be opened
// or read.
void switchDataFile(TForm1& form, const std::string& name);
// The same for a new file: creates `name` empty (or empties it) and makes it the file in use.
// Throws FileError, the file in use unchanged, when it cannot be created.
void createDataFile(TForm1& form, const std::string& name);

// Shows the file just opened: the table, the taxpayer window's data and signers, the caption,
// the next entry number, the date defaults and the signer box.
void showDataFile(TForm1& form);

// The recent-files choice: opens `name` (no extension test, the file in use is opened
// again), shows it and records it in the history. False, with nothing changed, when the file
// cannot be opened or read; `message` then holds the message for a file open in another window
// (empty for any other failure).
bool openFromHistory(const std::string& name, std::string* message = nullptr);

// Today's date and time from the clock as a TDateTime.
double currentTime();

} // namespace filecommands
