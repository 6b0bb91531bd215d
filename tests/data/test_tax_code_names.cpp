// The reference names of the common tax codes: the data file's form, the lookups, the
// descriptions a pair gets, and adding the pairs to a tax-code file without replacing any.
#include "data/TaxCodeNames.h"

#include "RecordBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {

bool digits(const std::string& s, std::size_t n) {
    return s.size() == n && s.find_first_not_of("0123456789") == std::string::npos;
}

TEST(TaxCodeNames, EveryEntryOfTheDataFileIsWellFormedAndNamesItsSource) {
    // The compiled-in list is the data file, line for line.
    std::ifstream in(SSP_TAX_NAMES_TSV);
    ASSERT_TRUE(in);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        ++lines;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 3) << line;
    }
    const std::vector<TaxCodeName>& list = taxCodeNames();
    ASSERT_EQ(list.size(), lines);
    ASSERT_GT(list.size(), 40u);

    std::set<std::pair<std::string, std::string>> seen;
    for (const TaxCodeName& e : list) {
        SCOPED_TRACE(e.account + "-" + e.deposit);
        EXPECT_TRUE(digits(e.account, 6));
        EXPECT_TRUE(e.deposit.empty() || digits(e.deposit, 3));
        EXPECT_FALSE(e.name.empty());
        EXPECT_TRUE(std::regex_search(e.source, std::regex("^PER-[0-9]+/PJ/[0-9]{4}"))) << e.source;
        EXPECT_TRUE(seen.emplace(e.account, e.deposit).second) << "listed twice";
        // A deposit-type code comes under an account code the list names.
        EXPECT_TRUE(accountCodeName(e.account).has_value());
    }
}

TEST(TaxCodeNames, Lookups) {
    const struct {
        const char* account;
        const char* deposit;
        const char* name; // nullptr: not in the list
    } cases[] = {
        {"411121", "", "PPh Pasal 21"},
        {"411128", "", "PPh Final"},
        {"411211", "", "PPN Dalam Negeri"},
        {"411121", "100", "Masa PPh Pasal 21"},
        {"411211", "100", "Setoran Masa PPN Dalam Negeri"},
        {"411125", "200", "Tahunan PPh Orang Pribadi"},
        {"411128", "420",
         "PPh Final Pasal 4 ayat (2) atas Penghasilan dari Usaha yang Diterima atau Diperoleh "
         "Wajib Pajak yang Memiliki Peredaran Bruto Tertentu"},
        {"411126", "100", "Masa PPh Pasal 25 Badan"},
        {"411128", "100", nullptr}, // the final tax has no monthly pair of its own
        {"411229", "", nullptr},
        {"", "", nullptr},
        {"41112", "", nullptr},
        {"411121 ", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.account) + "-" + c.deposit);
        const auto name =
            *c.deposit ? depositCodeName(c.account, c.deposit) : accountCodeName(c.account);
        if (c.name)
            EXPECT_EQ(name, std::optional<std::string>(c.name));
        else
            EXPECT_FALSE(name.has_value());
    }
}

// The pairs people use most, among them the program's own default 411128/420: each is in the
// list and "Tambah Kode Umum" (addReferenceCodes) puts it into a fresh tax-code file.
TEST(TaxCodeNames, TheMonthlyAndCommonPairsAreListedAndAdded) {
    const std::set<std::pair<std::string, std::string>> common = {
        {"411121", "100"}, {"411122", "100"}, {"411124", "100"}, {"411125", "100"},
        {"411126", "100"}, {"411127", "100"}, {"411128", "420"}, {"411128", "402"},
        {"411128", "403"}, {"411128", "404"}, {"411128", "405"}, {"411128", "409"},
        {"411211", "100"}, {"411126", "200"}, {"411125", "200"}};
    testutil::TempDir dir;
    const std::string file = dir.file("Setor.kset");
    ensureTaxCodeFile(file);
    addReferenceCodes(file);
    std::set<std::pair<std::string, std::string>> added;
    for (const TMAP& m : listCodes(file))
        added.emplace(m.KodeAkun.str(), m.KodeSetor.str());
    for (const auto& [account, deposit] : common) {
        SCOPED_TRACE(account + "/" + deposit);
        EXPECT_TRUE(depositCodeName(account, deposit).has_value());
        EXPECT_TRUE(added.count({account, deposit}));
    }
    // Every account code of the list comes with its monthly payment: deposit type 100
    // ("Masa ..."), or for the final tax, which has none, the pair the program proposes.
    for (const TaxCodeName& e : taxCodeNames()) {
        if (!e.deposit.empty())
            continue;
        SCOPED_TRACE(e.account);
        EXPECT_TRUE(added.count({e.account, e.account == "411128" ? "420" : "100"}));
    }
}

TEST(TaxCodeNames, DescriptionsFitTheThreeLinesOfTheTaxCodeFile) {
    EXPECT_EQ(referenceDescriptions({"411121", "100", "Masa PPh Pasal 21", "x"}),
              (std::array<std::string, 3>{"Masa PPh Pasal 21", "", ""}));
    EXPECT_EQ(referenceDescriptions({"411211", "300", "STP PPN Dalam Negeri", "x"})[0],
              "STP PPN Dalam Negeri");
    // A name without the account code's name gets it in parentheses.
    EXPECT_EQ(referenceDescriptions({"411211", "103", "Setoran Kegiatan Membangun Sendiri", "x"}),
              (std::array<std::string, 3>{"Setoran Kegiatan Membangun Sendiri (PPN Dalam",
                                          "Negeri)", ""}));
    for (const TaxCodeName& e : taxCodeNames()) {
        const std::array<std::string, 3> u = referenceDescriptions(e);
        EXPECT_FALSE(u[0].empty());
        std::string joined;
        for (const std::string& line : u) {
            EXPECT_LE(line.size(), 50u) << line;
            if (!line.empty())
                joined += (joined.empty() ? "" : " ") + line;
        }
        // Only what does not fit three lines is left out.
        EXPECT_EQ(e.name.substr(0, std::min(e.name.size(), joined.size())),
                  joined.substr(0, std::min(e.name.size(), joined.size())));
    }
}

TEST(TaxCodeNames, AddingThePairsKeepsTheUsersCodesAndFillsFreeSlots) {
    testutil::TempDir dir;
    const std::string file = dir.file("Setor.kset");
    ensureTaxCodeFile(file);
    storeCode("411121", "100", "Gaji kami", "", "", file);
    storeCode("999999", "1", "hapus", "", "", file);
    storeThickness("2", file);
    ASSERT_TRUE(deleteCode("999999", "1", file)); // a free slot at record 1

    std::size_t pairs = 0;
    for (const TaxCodeName& e : taxCodeNames())
        pairs += e.deposit.empty() ? 0 : 1;
    EXPECT_EQ(addReferenceCodes(file), static_cast<int>(pairs) - 1);

    const std::vector<TMAP> codes = listCodes(file);
    ASSERT_EQ(codes.size(), pairs);
    EXPECT_EQ(codes[0].Uraian1.str(), "Gaji kami"); // the user's own description stays
    EXPECT_EQ(codes[1].KodeAkun.str(), "411111");   // the freed slot is used first
    EXPECT_EQ(codes[1].KodeSetor.str(), "100");
    EXPECT_EQ(readThickness(file).TebalGaris, 2); // the settings record stays

    // A second time adds nothing and leaves the file as it is.
    const testutil::Bytes before = testutil::readFile(file);
    EXPECT_EQ(addReferenceCodes(file), 0);
    EXPECT_EQ(testutil::readFile(file), before);
}

} // namespace
