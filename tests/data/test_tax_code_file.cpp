// "Setor.kset": code entries, the settings record and the slot choice of a store.
#include "RecordBytes.h"
#include "data/TaxCodeFile.h"

#include <gtest/gtest.h>

using namespace testutil;
namespace o = testutil::tmap;

TEST(TaxCodeFile, EnsureCreatesAnEmptyFileOnlyWhenMissing) {
    TempDir dir;
    std::string name = dir.file("Setor.kset");
    ensureTaxCodeFile(name);
    EXPECT_EQ(readFile(name).size(), 0u);
    EXPECT_TRUE(listCodes(name).empty());
    ThicknessSetting t = readThickness(name);
    EXPECT_FALSE(t.found);
    EXPECT_EQ(t.TebalGaris, 0);
    writeFile(name, o::code("411128", "420").b);
    ensureTaxCodeFile(name);
    EXPECT_EQ(readFile(name), o::code("411128", "420").b);
}

TEST(TaxCodeFile, ThicknessFromTheFirstSettingsRecord) {
    struct Case {
        std::string stored;
        bool valid;
        std::uint8_t thickness;
    };
    const Case cases[] = {
        {"10", true, 10},  {"0", true, 0},         {"300", true, 44}, {"255", true, 255},
        {"256", true, 0},  {"-1", true, 255},      {"+5", true, 5},   {"007", true, 7},
        {"abc", false, 1}, {"", false, 1},         {"1a", false, 1},  {" 5", false, 1},
        {"-", false, 1},   {"\xC3\xA9", false, 1},
    };
    TempDir dir;
    std::string name = dir.file("Setor.kset");
    for (const Case& c : cases) {
        Bytes content = concat({o::code("1", "2").b, o::settings(c.stored).b});
        writeFile(name, content);
        ThicknessSetting t = readThickness(name);
        EXPECT_TRUE(t.found) << c.stored;
        EXPECT_EQ(t.TebalGaris, c.thickness) << c.stored;
        EXPECT_EQ(t.selectorText, c.valid ? c.stored : "1") << c.stored;
        EXPECT_EQ(readFile(name), content) << "reading never changes the file";
    }
    EXPECT_EQ(thicknessFromText("2147483647"), 255);
    EXPECT_EQ(thicknessFromText("-2147483648"), 0);
    EXPECT_EQ(thicknessFromText("2147483648"), std::nullopt);
}

TEST(TaxCodeFile, TwoSettingsRecordsOnlyTheFirstCounts) {
    TempDir dir;
    std::string name = dir.file("Setor.kset");
    Record first = o::settings("3"), second = o::settings("7");
    first.str(o::Uraian1, 50, "sisa"); // leftovers of an earlier record
    writeFile(name, concat({o::code("1", "2").b, first.b, second.b}));
    EXPECT_EQ(readThickness(name).TebalGaris, 3);
    EXPECT_EQ(storeThickness("1234", name), 123); // cut to three bytes
    Bytes b = readFile(name);
    ASSERT_EQ(b.size(), 3 * o::Size);
    EXPECT_EQ(b[o::Size + o::Jenis], 9);
    EXPECT_EQ(b[o::Size + o::KodeSetor], 3);
    EXPECT_EQ(storedStr(b, o::Size + o::KodeSetor), "123");
    EXPECT_EQ(storedStr(b, o::Size + o::Uraian1), "sisa"); // the other fields are kept
    EXPECT_EQ(slice(b, 2 * o::Size, o::Size), second.b);
    EXPECT_EQ(storeThickness("300", name), 44);
    EXPECT_EQ(readThickness(name).TebalGaris, 44);
}

TEST(TaxCodeFile, StoringAnExistingPairReplacesItsDescriptions) {
    TempDir dir;
    std::string name = dir.file("Setor.kset");
    writeFile(name, concat({o::code("411121", "100", "a").b, o::code("411128", "420", "b").b}));
    storeCode("411128", "420", "PPh Final", std::string(60, 'x'), "", name);
    Bytes b = readFile(name);
    ASSERT_EQ(b.size(), 2 * o::Size);
    EXPECT_EQ(b[o::Size], 3);
    EXPECT_EQ(storedStr(b, o::Size + o::Uraian1), "PPh Final");
    EXPECT_EQ(b[o::Size + o::Uraian2], 50);
    EXPECT_EQ(storedStr(b, o::Size + o::Uraian3), "");
    EXPECT_EQ(storedStr(b, o::Size + o::KodeAkun), "411128");
    EXPECT_EQ(storedStr(b, o::Size + o::KodeSetor), "420");
    // A code longer than its field is matched as it is stored: no second "420" entry.
    storeCode("411128", "4201", "lagi", "", "", name);
    auto codes = listCodes(name);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[1].Uraian1.str(), "lagi");
}

TEST(TaxCodeFile, FreedSlotIsReusedByCodesAndSettings) {
    TempDir dir;
    std::string name = dir.file("Setor.kset");
    Bytes content = concat({o::code("1", "1").b, o::code("2", "2").b, o::code("3", "3").b});
    writeFile(name, content);
    EXPECT_FALSE(deleteCode("2", "02", name)); // compared as text
    EXPECT_EQ(readFile(name), content);
    EXPECT_TRUE(deleteCode("2", "2", name));
    Bytes expected = content;
    expected[o::Size] = 0; // only the kind byte changes
    EXPECT_EQ(readFile(name), expected);
    storeCode("4", "4", "", "", "", name);
    Bytes b = readFile(name);
    EXPECT_EQ(b.size(), 3 * o::Size);
    EXPECT_EQ(storedStr(b, o::Size + o::KodeAkun), "4");

    EXPECT_TRUE(deleteCode("3", "3", name));
    storeThickness("5", name);
    b = readFile(name);
    EXPECT_EQ(b.size(), 3 * o::Size);
    EXPECT_EQ(b[2 * o::Size], 9);
    EXPECT_EQ(storedStr(b, 2 * o::Size + o::KodeSetor), "5");
    EXPECT_EQ(storedStr(b, 2 * o::Size + o::KodeAkun), "3"); // the slot's other fields stay
}

TEST(TaxCodeFile, PartialRecordIsOverwrittenByTheNextAppend) {
    TempDir dir;
    std::string name = dir.file("Setor.kset");
    writeFile(name, concat({o::code("1", "1").b, Bytes(5, 0)})); // 170 bytes
    EXPECT_EQ(listCodes(name).size(), 1u);
    storeCode("411128", "420", "u", "", "", name);
    Bytes b = readFile(name);
    ASSERT_EQ(b.size(), 330u);
    EXPECT_EQ(b[o::Size], 3);
    EXPECT_EQ(storedStr(b, o::Size + o::KodeAkun), "411128");
}

TEST(TaxCodeFile, OtherKindsAreNeitherListedNorReused) {
    TempDir dir;
    std::string name = dir.file("Setor.kset");
    Record k5 = o::code("1", "1");
    k5.u8(o::Jenis, 5);
    writeFile(name, concat({k5.b, o::code("2", "2").b}));
    auto codes = listCodes(name);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].KodeAkun.str(), "2");
    EXPECT_FALSE(deleteCode("1", "1", name));
    storeCode("1", "1", "", "", "", name);
    Bytes b = readFile(name);
    EXPECT_EQ(b.size(), 3 * o::Size);
    EXPECT_EQ(b[0], 5);
    EXPECT_FALSE(readThickness(name).found);
}

TEST(TaxCodeFile, ReadOnlySnapshot) {
    TempDir dir;
    std::string name = dir.file("Setor.kset");
    writeFile(name, concat({o::settings("x").b, o::code("411128", "420", "a", "b", "c").b,
                            o::settings("9").b}));
    TaxCodeContents c = readTaxCodeFileReadOnly(name);
    ASSERT_EQ(c.codes.size(), 1u);
    EXPECT_EQ(c.codes[0].Uraian3.str(), "c");
    EXPECT_TRUE(c.thickness.found);
    EXPECT_EQ(c.thickness.TebalGaris, 1);
    EXPECT_EQ(c.thickness.selectorText, "1");
}
