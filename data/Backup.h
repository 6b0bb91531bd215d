#pragma once
// Automatic copies of a data file in the folder "cadangan" beside it: one before the first
// write of each calendar day ("NAME-YYYY-MM-DD.dssp") and one before every change of the whole
// file at once, such as an import ("NAME-YYYY-MM-DD-HHMMSS.dssp"). A copy is written to a
// temporary file, synced and renamed, so after a crash it is whole or absent; the newest
// `Keep` copies of each data file stay, older ones are removed.
//
// The folder may be shared with other users: nothing there is followed through a link, and
// only regular files this user owns count as copies (listed, kept, pruned).
#include "data/FileError.h"
#include "data/FileIO.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace backup {

// Copies kept per data file.
constexpr std::size_t Keep = 10;

// A local date and time, as the clock gives it.
struct Moment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The clock the copies are named by. The program sets it to its own clock (the one tests
// drive); without one it is the system's local time.
using Clock = std::function<Moment()>;
void setClock(Clock clock);
Moment now();

// A copy that cannot be made: the write it was to protect does not happen.
class BackupFailed : public FileError {
public:
    BackupFailed(const std::string& dataFile, const std::string& copyPath,
                 const std::string& reason);
    const std::string& copyPath() const { return copyPath_; }

private:
    std::string copyPath_;
};

// The folder of the copies of `dataFile`: "cadangan" beside it (a data file that is itself in
// such a folder, a copy opened for work, keeps its own copies beside it).
std::string folderOf(const std::string& dataFile);
// NAME: the file name of `dataFile` without its folder and without the ".dssp" extension.
std::string baseName(const std::string& dataFile);
// "NAME-YYYY-MM-DD.dssp" and "NAME-YYYY-MM-DD-HHMMSS.dssp".
std::string dailyName(const std::string& dataFile, const Moment& when);
std::string stampedName(const std::string& dataFile, const Moment& when);

struct Copy {
    std::string path; // folderOf(dataFile) + "/" + name
    std::string name;
    Moment when;                  // from the name; a daily copy has no time of day
    bool stamped;                 // NAME-YYYY-MM-DD-HHMMSS.dssp
    std::string dateText() const; // "2026-12-15" or "2026-12-15 10:20:30"
};

// The copies of `dataFile`, newest first (a day's stamped copies are newer than its daily copy,
// which was made before the first write of that day).
// No folder means no copies; a folder that cannot be read throws FileError.
std::vector<Copy> listCopies(const std::string& dataFile);

// The number of SSP entries (kind-3 records) in a copy; nothing when it cannot be read.
std::optional<std::size_t> entryCount(const Copy& copy);

// Before the first write of the day `when.year/month/day`: copies the bytes of `source` (the
// open data file `dataFile`, under its writer lock) to the daily copy unless a copy of that
// day exists already or the file is empty. Returns the path written, or empty. Throws
// BackupFailed.
std::string copyForDay(const fileio::File& source, const std::string& dataFile, const Moment& when);
// Before a change of the whole file (import, emptying, replacing): copies `source` to a
// stamped copy (the next free second when that name is taken). Returns the path written, or
// empty for an empty file. Throws BackupFailed.
std::string copyStamped(const fileio::File& source, const std::string& dataFile,
                        const Moment& when);

} // namespace backup
