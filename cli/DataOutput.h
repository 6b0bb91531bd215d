#pragma once
// Shared by the ssp-tool commands that read the record files.
#include "data/FileError.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Arguments;

// A stored text as one output field: ill-formed UTF-8 shown as U+FFFD, TAB and line breaks
// as spaces.
std::string text(const std::string& stored);
// One output line: the fields joined by TAB, ended by a line break.
std::string lines(const std::vector<std::string>& fields);
// The sentence for a file that cannot be read; returns exit status 1.
int readFailed(const FileError& e);
// Whether writing `target` would replace the data file `dataFile` or one of the program's
// record files (.dssp, .kset, .dsj, in any case), which an export never does.
bool isRecordFileTarget(const std::string& target, const std::string& dataFile);

// The exports of a listing command (--csv, --xlsx): each one as text or bytes, and written to
// a file (replaced whole or kept as it was).
struct Exports {
    std::function<std::string()> csv;
    std::function<std::vector<unsigned char>()> xlsxBytes;
    std::function<void(const std::string&fileName)> writeCsv, writeXlsx;
};
// Throws UsageError when both --csv and --xlsx name standard output ("-").
void checkStandardOutputs(const Arguments& args);
// Writes the exports the options ask for, to their files or to standard output for "-";
// `listingShown` turns false when standard output took an export, so that the listing stays
// out of it. The exit status of a failed write; nothing when every export was written.
std::optional<int> writeExports(const Arguments& args, const Exports& exports, bool& listingShown);
