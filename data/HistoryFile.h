#pragma once
// "sejarah.dsj": the recently used data files.
#include "data/FileError.h"
#include "data/Records.h"

#include <string>
#include <vector>

inline const std::string HistoryFileName = "sejarah.dsj";
constexpr int MaxHistory = 15;

struct HistoryEntry {
    double Waktu = 0; // TDateTime: days since 30 December 1899
    std::string NamaFile;
};

// Records `dataFileName` as used at `time`: renews the first record with that name in place,
// else appends one (TambahH). The file must exist.
void simpanhis(const std::string& dataFileName, double time,
               const std::string& fileName = HistoryFileName);
// Appends an entry for `dataFileName` at `time`.
void TambahH(const std::string& dataFileName, double time,
             const std::string& fileName = HistoryFileName);
// The kind-3 entries, newest first (equal times in file order); never writes.
std::vector<HistoryEntry> readHistory(const std::string& fileName = HistoryFileName);
// Creates the file when missing, returns every entry newest first, and trims the file to the
// 15 newest when it holds more.
std::vector<HistoryEntry> Tampil1(const std::string& fileName = HistoryFileName);

// Calendar date and time to TDateTime and back.
double encodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                      int msec = 0);
