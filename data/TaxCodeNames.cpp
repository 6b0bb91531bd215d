#include "data/TaxCodeNames.h"

#include "data/TaxCodeNamesData.h"

#include <set>
#include <sstream>
#include <utility>

namespace {

constexpr std::size_t DescriptionBytes = 50; // bytes of one description line

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cols;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        cols.push_back(line.substr(start, tab - start));
    cols.push_back(line.substr(start));
    return cols;
}

std::vector<TaxCodeName> parseList() {
    std::vector<TaxCodeName> list;
    std::istringstream in(TaxCodeNamesTsv);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> c = splitTabs(line);
        if (c.size() == 4)
            list.push_back({c[0], c[1], c[2], c[3]});
    }
    return list;
}

// Breaks `text` between words into lines of at most DescriptionBytes bytes.
std::vector<std::string> wrapWords(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string line;
    for (std::string w; words >> w;) {
        if (w.size() > DescriptionBytes)
            w.resize(DescriptionBytes);
        if (!line.empty() && line.size() + 1 + w.size() > DescriptionBytes) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + w;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

const std::vector<TaxCodeName>& taxCodeNames() {
    static const std::vector<TaxCodeName> list = parseList();
    return list;
}

std::optional<std::string> depositCodeName(std::string_view accountCode,
                                           std::string_view depositCode) {
    for (const TaxCodeName& e : taxCodeNames())
        if (e.account == accountCode && e.deposit == depositCode)
            return e.name;
    return std::nullopt;
}

std::optional<std::string> accountCodeName(std::string_view accountCode) {
    return depositCodeName(accountCode, "");
}

std::array<std::string, 3> referenceDescriptions(const TaxCodeName& pair) {
    std::string text = pair.name;
    if (auto account = accountCodeName(pair.account);
        account && text.find(*account) == std::string::npos)
        text += " (" + *account + ")";
    std::array<std::string, 3> out;
    const std::vector<std::string> lines = wrapWords(text);
    for (std::size_t i = 0; i < out.size() && i < lines.size(); ++i)
        out[i] = lines[i];
    return out;
}

int addReferenceCodes(const std::string& fileName) {
    ensureTaxCodeFile(fileName);
    std::set<std::pair<std::string, std::string>> ada;
    for (const TMAP& m : listCodes(fileName))
        ada.emplace(m.KodeAkun.str(), m.KodeSetor.str());
    int added = 0;
    for (const TaxCodeName& e : taxCodeNames()) {
        if (e.deposit.empty() || !ada.emplace(e.account, e.deposit).second)
            continue;
        const std::array<std::string, 3> u = referenceDescriptions(e);
        storeCode(e.account, e.deposit, u[0], u[1], u[2], fileName);
        ++added;
    }
    return added;
}
