#include "data/TaxCodeFile.h"

#include "data/FileIO.h"
#include "text/Text.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>

namespace {
constexpr std::size_t RecSize = sizeof(TMAP);

bool isCode(const TMAP& r, const std::string& kodeAkun, const std::string& kodeSetor) {
    return r.Jenis == kind::CodeEntry && r.KodeAkun.str() == kodeAkun &&
           r.KodeSetor.str() == kodeSetor;
}

// The slot a store writes: the first match, else the first free slot, else the end.
std::size_t chooseSlot(const std::vector<TMAP>& records,
                       const std::function<bool(const TMAP&)>& match) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (match(records[i]))
            return i;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].Jenis == kind::Free)
            return i;
    return records.size();
}

// Writes `rec` at slot `slot` (slot == count appends, over any trailing partial record).
void writeSlot(fileio::File& file, std::size_t slot, const TMAP& rec) {
    file.writeAt(static_cast<std::uint64_t>(slot) * RecSize, &rec, RecSize);
}

ThicknessSetting thicknessOf(const std::vector<TMAP>& records) {
    ThicknessSetting setting;
    for (const TMAP& r : records) {
        if (r.Jenis != kind::Settings)
            continue;
        setting.found = true;
        std::string text = r.KodeSetor.str();
        if (auto value = thicknessFromText(text)) {
            setting.selectorText = text;
            setting.TebalGaris = *value;
        } else {
            setting.selectorText.assign(1, '1');
            setting.TebalGaris = 1;
        }
        break;
    }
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
    fileio::File file(fileName, fileio::Mode::ReadWrite);
    return thicknessOf(fileio::readRecords<TMAP>(file));
}

std::vector<TMAP> listCodes(const std::string& fileName) {
    fileio::File file(fileName, fileio::Mode::ReadWrite);
    std::vector<TMAP> codes;
    for (const TMAP& r : fileio::readRecords<TMAP>(file))
        if (r.Jenis == kind::CodeEntry)
            codes.push_back(r);
    return codes;
}

void storeCode(const std::string& kodeAkun, const std::string& kodeSetor,
               const std::string& uraian1, const std::string& uraian2, const std::string& uraian3,
               const std::string& fileName) {
    fileio::File file(fileName, fileio::Mode::ReadWrite);
    std::vector<TMAP> records = fileio::readRecords<TMAP>(file);
    // The pair is matched as it would be stored, so storing it again replaces the entry.
    TMAP probe{};
    probe.KodeAkun.assign(kodeAkun);
    probe.KodeSetor.assign(kodeSetor);
    const std::string akun = probe.KodeAkun.str(), setor = probe.KodeSetor.str();
    std::size_t slot = chooseSlot(records, [&](const TMAP& r) { return isCode(r, akun, setor); });
    TMAP rec = slot < records.size() ? records[slot] : TMAP{};
    rec.Jenis = kind::CodeEntry;
    rec.KodeAkun.assign(kodeAkun);
    rec.KodeSetor.assign(kodeSetor);
    rec.Uraian1.assign(uraian1);
    rec.Uraian2.assign(uraian2);
    rec.Uraian3.assign(uraian3);
    writeSlot(file, slot, rec);
}

bool deleteCode(const std::string& kodeAkun, const std::string& kodeSetor,
                const std::string& fileName) {
    fileio::File file(fileName, fileio::Mode::ReadWrite);
    std::vector<TMAP> records = fileio::readRecords<TMAP>(file);
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (isCode(records[i], kodeAkun, kodeSetor)) {
            TMAP rec = records[i];
            rec.Jenis = kind::Free;
            writeSlot(file, i, rec);
            return true;
        }
    }
    return false;
}

std::uint8_t storeThickness(const std::string& text, const std::string& fileName) {
    fileio::File file(fileName, fileio::Mode::ReadWrite);
    std::vector<TMAP> records = fileio::readRecords<TMAP>(file);
    std::size_t slot = chooseSlot(records, [](const TMAP& r) { return r.Jenis == kind::Settings; });
    TMAP rec = slot < records.size() ? records[slot] : TMAP{};
    rec.Jenis = kind::Settings;
    rec.KodeSetor.assign(text);
    writeSlot(file, slot, rec);
    return thicknessFromText(rec.KodeSetor.str()).value_or(1);
}

TaxCodeContents readTaxCodeFileReadOnly(const std::string& fileName) {
    fileio::File file(fileName, fileio::Mode::ReadOnly);
    std::vector<TMAP> records = fileio::readRecords<TMAP>(file);
    TaxCodeContents contents;
    for (const TMAP& r : records)
        if (r.Jenis == kind::CodeEntry)
            contents.codes.push_back(r);
    contents.thickness = thicknessOf(records);
    return contents;
}
