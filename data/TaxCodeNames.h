#pragma once
// Names of the common tax account codes (KAP) and deposit-type codes (KJS) from the published
// regulations, for showing beside the codes and for filling the user's tax-code list on
// request. The list is data/tax_code_names.tsv, compiled in; each entry names its source.
#include "data/TaxCodeFile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TaxCodeName {
    std::string account; // KAP, six digits
    std::string deposit; // KJS, three digits; empty for the name of the KAP itself
    std::string name;
    std::string source; // the regulation the entry comes from
};

// Every entry of the reference list, in its order.
const std::vector<TaxCodeName>& taxCodeNames();

// The name of an account code, or nothing when the list does not hold it.
std::optional<std::string> accountCodeName(std::string_view accountCode);
// The name of a deposit-type code under an account code (the same number means different
// payments under different account codes), or nothing.
std::optional<std::string> depositCodeName(std::string_view accountCode,
                                           std::string_view depositCode);

// The three description lines a reference pair gets in the tax-code file: its name, followed by
// the account code's name in parentheses when the name does not already contain it, broken
// between words into lines of at most 50 bytes (a word longer than a line is cut); what does
// not fit three lines is left out.
std::array<std::string, 3> referenceDescriptions(const TaxCodeName& pair);

// Adds each reference pair (account code with deposit-type code) that the tax-code file does
// not hold yet, with referenceDescriptions as descriptions, into free slots or at the end. Codes
// the user already has are never replaced. Returns how many were added. Throws FileError.
int addReferenceCodes(const std::string& fileName = TaxCodeFileName);
