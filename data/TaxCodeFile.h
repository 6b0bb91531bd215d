#pragma once
// "Setor.kset": the user's tax codes and the line-thickness settings record. Every operation
// opens the file, does its work and closes it again.
#include "data/FileError.h"
#include "data/Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline const std::string TaxCodeFileName = "Setor.kset";

struct ThicknessSetting {
    bool found = false;       // a settings record exists
    std::string selectorText; // text for the thickness selector ("1" when invalid)
    std::uint8_t TebalGaris = 0;
};

// Creates the file empty when nothing of that name exists.
void ensureTaxCodeFile(const std::string& fileName = TaxCodeFileName);
// The first kind-9 record's thickness; found=false when there is none.
ThicknessSetting readThickness(const std::string& fileName = TaxCodeFileName);
// Text to thickness: whole number modulo 256; nullopt when not a whole number.
std::optional<std::uint8_t> thicknessFromText(const std::string& text);
// All kind-3 records, in file order.
std::vector<TMAP> listCodes(const std::string& fileName = TaxCodeFileName);
// Replaces the entry with the same code pair, else fills the first free slot, else appends.
void storeCode(const std::string& accountCode, const std::string& depositCode,
               const std::string& description1, const std::string& description2,
               const std::string& description3, const std::string& fileName = TaxCodeFileName);
// Frees the first entry with this code pair in place; false when none matched.
bool deleteCode(const std::string& accountCode, const std::string& depositCode,
                const std::string& fileName = TaxCodeFileName);
// Stores the settings record (text cut to 3 bytes); returns the new TebalGaris (1 when the
// stored text is not a whole number, as start-up would read it).
std::uint8_t storeThickness(const std::string& text, const std::string& fileName = TaxCodeFileName);

// Everything a reader wants in one pass, opening the file for reading only (for tools that
// must never write and may lack write permission).
struct TaxCodeContents {
    std::vector<TMAP> codes;    // kind-3 records, file order
    ThicknessSetting thickness; // from the first kind-9 record
};
TaxCodeContents readTaxCodeFileReadOnly(const std::string& fileName = TaxCodeFileName);
