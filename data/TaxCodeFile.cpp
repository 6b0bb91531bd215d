#include "data/TaxCodeFile.h"

#include "data/FileIO.h"
#include "data/SafeWrite.h"
#include "text/Text.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {
constexpr std::size_t RecSize = sizeof(TMAP);

bool isCode(const TMAP& r, const std::string& accountCode, const std::string& depositCode) {
    return r.Jenis == kind::CodeEntry && r.KodeAkun.str() == accountCode &&
           r.KodeSetor.str() == depositCode;
}

// Every operation of the program holds the file's lock for its duration, so that instances
// sharing the folder never lose one another's codes.
fileio::File openForOperation(const std::string& fileName) {
    return safewrite::openLockedShared(fileName, fileio::Mode::ReadWrite);
}

// The slot a store writes: the first match, else the first free slot, else the end; with the
// record that slot holds (a fresh one at the end).
struct Slot {
    std::uint64_t index = 0;
    TMAP record{};
};
Slot chooseSlot(const fileio::File& file, const std::function<bool(const TMAP&)>& match) {
    std::optional<Slot> matched, free;
    std::uint64_t count = 0;
    safewrite::forEachRecord<TMAP>(file, false, [&](std::uint64_t i, const TMAP& r) {
        count = i + 1;
        if (match(r)) {
            matched = Slot{i, r};
            return true;
        }
        if (!free && r.Jenis == kind::Free)
            free = Slot{i, r};
        return false;
    });
    if (matched)
        return *matched;
    if (free)
        return *free;
    return Slot{file.size() / RecSize, TMAP{}};
}

// Writes `rec` at slot `slot` (slot == count appends, over any trailing partial record).
void writeSlot(fileio::File& file, std::uint64_t slot, const TMAP& rec) {
    safewrite::writeRecord(file, slot * RecSize, &rec, RecSize);
}

ThicknessSetting thicknessOf(const TMAP& r) {
    ThicknessSetting setting;
    {
        setting.found = true;
        std::string text = r.KodeSetor.str();
        if (auto value = thicknessFromText(text)) {
            setting.selectorText = text;
            setting.TebalGaris = *value;
        } else {
            setting.selectorText.assign(1, '1');
            setting.TebalGaris = 1;
        }
    }
    return setting;
}

// The first settings record's thickness, and the code entries when `codes` is given.
ThicknessSetting readFile(const fileio::File& file, bool stable, std::vector<TMAP>* codes) {
    ThicknessSetting setting;
    safewrite::forEachRecord<TMAP>(file, stable, [&](std::uint64_t, const TMAP& r) {
        if (r.Jenis == kind::Settings && !setting.found)
            setting = thicknessOf(r);
        if (r.Jenis == kind::CodeEntry && codes)
            codes->push_back(r);
        return setting.found && !codes;
    });
    return setting;
}
} // namespace

void ensureTaxCodeFile(const std::string& fileName) {
    struct stat st {};
    if (::stat(fileName.c_str(), &st) == 0)
        return; // something of that name exists; the operations on it report any problem
    if (errno != ENOENT)
        fileio::fail(fileName, errno);
    fileio::File file(fileName, fileio::Mode::CreateOrOpen);
    file.sync();
}

std::optional<std::uint8_t> thicknessFromText(const std::string& text) {
    const std::optional<std::int32_t> value = wholeNumber(text);
    if (!value)
        return std::nullopt;
    // The low eight bits (two's complement for negative numbers: -1 gives 255).
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(*value) & 0xFFu);
}

ThicknessSetting readThickness(const std::string& fileName) {
    fileio::File file = openForOperation(fileName);
    return readFile(file, false, nullptr);
}

std::vector<TMAP> listCodes(const std::string& fileName) {
    fileio::File file = openForOperation(fileName);
    std::vector<TMAP> codes;
    readFile(file, false, &codes);
    return codes;
}

void storeCode(const std::string& accountCode, const std::string& depositCode,
               const std::string& description1, const std::string& description2,
               const std::string& description3, const std::string& fileName) {
    fileio::File file = openForOperation(fileName);
    // The pair is matched as it would be stored, so storing it again replaces the entry.
    TMAP probe{};
    probe.KodeAkun.assign(accountCode);
    probe.KodeSetor.assign(depositCode);
    const std::string account = probe.KodeAkun.str(), deposit = probe.KodeSetor.str();
    Slot slot = chooseSlot(file, [&](const TMAP& r) { return isCode(r, account, deposit); });
    TMAP rec = slot.record;
    rec.Jenis = kind::CodeEntry;
    rec.KodeAkun.assign(accountCode);
    rec.KodeSetor.assign(depositCode);
    rec.Uraian1.assign(description1);
    rec.Uraian2.assign(description2);
    rec.Uraian3.assign(description3);
    writeSlot(file, slot.index, rec);
}

bool deleteCode(const std::string& accountCode, const std::string& depositCode,
                const std::string& fileName) {
    fileio::File file = openForOperation(fileName);
    std::optional<Slot> found;
    safewrite::forEachRecord<TMAP>(file, false, [&](std::uint64_t i, const TMAP& r) {
        if (isCode(r, accountCode, depositCode))
            found = Slot{i, r};
        return found.has_value();
    });
    if (!found)
        return false;
    found->record.Jenis = kind::Free;
    writeSlot(file, found->index, found->record);
    return true;
}

std::uint8_t storeThickness(const std::string& text, const std::string& fileName) {
    fileio::File file = openForOperation(fileName);
    Slot slot = chooseSlot(file, [](const TMAP& r) { return r.Jenis == kind::Settings; });
    TMAP rec = slot.record;
    rec.Jenis = kind::Settings;
    rec.KodeSetor.assign(text);
    writeSlot(file, slot.index, rec);
    return thicknessFromText(rec.KodeSetor.str()).value_or(1);
}

TaxCodeContents readTaxCodeFileReadOnly(const std::string& fileName) {
    fileio::File file(fileName, fileio::Mode::ReadOnly);
    TaxCodeContents contents;
    contents.thickness = readFile(file, true, &contents.codes);
    return contents;
}
