#include "data/HistoryFile.h"

#include "data/FileIO.h"
#include "data/SafeWrite.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr std::size_t RecSize = sizeof(THis);

// The kind-3 entries, newest first; equal times keep their file order (the order repeated
// neighbour swaps give). A time that is not a number counts as the oldest.
std::vector<HistoryEntry> sortedEntries(const fileio::File& file, bool stable) {
    std::vector<HistoryEntry> entries;
    safewrite::forEachRecord<THis>(file, stable, [&](std::uint64_t, const THis& r) {
        if (r.Jenis == 3)
            entries.push_back(HistoryEntry{r.Waktu, r.NamaFile.str()});
        return false;
    });
    auto key = [](double w) {
        return std::isnan(w) ? -std::numeric_limits<double>::infinity() : w;
    };
    std::stable_sort(
        entries.begin(), entries.end(),
        [&](const HistoryEntry& a, const HistoryEntry& b) { return key(a.Waktu) > key(b.Waktu); });
    return entries;
}

THis makeRecord(const std::string& fileName, double time) {
    THis rec{};
    rec.Jenis = 3;
    rec.Waktu = time;
    rec.NamaFile.assign(fileName);
    return rec;
}
} // namespace

namespace {
// Every operation of the program holds the file's lock for its duration, so that instances
// sharing the folder never lose one another's entries, also while the list is trimmed.
fileio::File openForOperation(const std::string& fileName, fileio::Mode mode) {
    return safewrite::openLockedShared(fileName, mode);
}

void appendEntry(fileio::File& file, const std::string& dataFileName, double time) {
    THis rec = makeRecord(dataFileName, time);
    safewrite::writeRecord(file, file.size() / RecSize * RecSize, &rec, RecSize);
}
} // namespace

void simpanhis(const std::string& dataFileName, double time, const std::string& fileName) {
    fileio::File file = openForOperation(fileName, fileio::Mode::ReadWrite);
    bool renewed = false;
    safewrite::forEachRecord<THis>(file, false, [&](std::uint64_t i, const THis& r) {
        if (r.NamaFile.str() != dataFileName)
            return false; // the kind byte is not looked at: a freed record is revived
        THis rec = r;
        rec.Jenis = 3;
        rec.Waktu = time;
        rec.NamaFile.assign(dataFileName);
        safewrite::writeRecord(file, i * RecSize, &rec, RecSize);
        renewed = true;
        return true;
    });
    if (!renewed)
        appendEntry(file, dataFileName, time); // TambahH, under the same lock
}

void TambahH(const std::string& dataFileName, double time, const std::string& fileName) {
    fileio::File file = openForOperation(fileName, fileio::Mode::ReadWrite);
    appendEntry(file, dataFileName, time);
}

std::vector<HistoryEntry> readHistory(const std::string& fileName) {
    fileio::File file(fileName, fileio::Mode::ReadOnly);
    return sortedEntries(file, true);
}

std::vector<HistoryEntry> Tampil1(const std::string& fileName) {
    fileio::File file = openForOperation(fileName, fileio::Mode::CreateOrOpen);
    std::vector<HistoryEntry> entries = sortedEntries(file, false);
    if (entries.size() > static_cast<std::size_t>(MaxHistory)) {
        // Keep the 15 newest, newest first. The new content replaces the file in one step, so
        // a crash leaves either the old list or the trimmed one; the lock, held until the new
        // file is in place, keeps other instances waiting, and they then open the new file.
        std::vector<unsigned char> bytes(MaxHistory * RecSize);
        for (int i = 0; i < MaxHistory; ++i) {
            THis rec = makeRecord(entries[i].NamaFile, entries[i].Waktu);
            std::memcpy(bytes.data() + i * RecSize, &rec, RecSize);
        }
        fileio::replaceContents(fileName, bytes);
    }
    return entries;
}

double encodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec) {
    // Days since 1 January 1970 of the proleptic Gregorian calendar.
    long long y = year - (month <= 2 ? 1 : 0);
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    long long doy = (153LL * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    long long days = era * 146097 + doe - 719468 + 25569; // 30 December 1899 is day 0
    double time = (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + msec) / 86400000.0;
    // Before day 0 the fraction still counts forward from midnight: -1.25 is 29 December 1899
    // at 06:00.
    return days >= 0 ? static_cast<double>(days) + time : static_cast<double>(days) - time;
}
