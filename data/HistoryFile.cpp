#include "data/HistoryFile.h"

#include "data/FileIO.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr std::size_t RecSize = sizeof(THis);

// The kind-3 entries, newest first; equal times keep their file order (the order repeated
// neighbour swaps give). A time that is not a number counts as the oldest.
std::vector<HistoryEntry> sortedEntries(const std::vector<THis>& records) {
    std::vector<HistoryEntry> entries;
    for (const THis& r : records)
        if (r.Jenis == 3)
            entries.push_back(HistoryEntry{r.Waktu, r.NamaFile.str()});
    auto key = [](double w) {
        return std::isnan(w) ? -std::numeric_limits<double>::infinity() : w;
    };
    std::stable_sort(
        entries.begin(), entries.end(),
        [&](const HistoryEntry& a, const HistoryEntry& b) { return key(a.Waktu) > key(b.Waktu); });
    return entries;
}

THis makeRecord(const std::string& namaFile, double waktu) {
    THis rec{};
    rec.Jenis = 3;
    rec.Waktu = waktu;
    rec.NamaFile.assign(namaFile);
    return rec;
}
} // namespace

bool renewHistoryEntry(const std::string& namaFileData, double waktu, const std::string& fileName) {
    fileio::File file(fileName, fileio::Mode::ReadWrite);
    std::vector<THis> records = fileio::readRecords<THis>(file);
    for (std::size_t i = 0; i < records.size(); ++i) {
        THis rec = records[i];
        if (rec.NamaFile.str() != namaFileData)
            continue; // the kind byte is not looked at: a freed record is revived
        rec.Jenis = 3;
        rec.Waktu = waktu;
        rec.NamaFile.assign(namaFileData);
        file.writeAt(i * RecSize, &rec, RecSize);
        return true;
    }
    return false;
}

void simpanhis(const std::string& namaFileData, double waktu, const std::string& fileName) {
    if (!renewHistoryEntry(namaFileData, waktu, fileName))
        TambahH(namaFileData, waktu, fileName);
}

void TambahH(const std::string& namaFileData, double waktu, const std::string& fileName) {
    fileio::File file(fileName, fileio::Mode::ReadWrite);
    THis rec = makeRecord(namaFileData, waktu);
    file.writeAt(file.size() / RecSize * RecSize, &rec, RecSize);
}

std::vector<HistoryEntry> readHistory(const std::string& fileName) {
    fileio::File file(fileName, fileio::Mode::ReadOnly);
    return sortedEntries(fileio::readRecords<THis>(file));
}

std::vector<HistoryEntry> Tampil1(const std::string& fileName) {
    std::vector<HistoryEntry> entries;
    {
        fileio::File file(fileName, fileio::Mode::CreateOrOpen);
        entries = sortedEntries(fileio::readRecords<THis>(file));
    }
    if (entries.size() > static_cast<std::size_t>(MaxSejarah)) {
        // Keep the 15 newest, newest first. The new content replaces the file in one step, so
        // a crash leaves either the old list or the trimmed one.
        std::vector<unsigned char> bytes(MaxSejarah * RecSize);
        for (int i = 0; i < MaxSejarah; ++i) {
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
