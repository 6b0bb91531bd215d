#pragma once
// Shared by the ssp-tool commands that read the record files.
#include "data/FileError.h"

#include <string>
#include <vector>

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
