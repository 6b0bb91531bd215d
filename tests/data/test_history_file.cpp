// "sejarah.dsj": recording used files, the newest-first list and the trim to 15.
#include "RecordBytes.h"
#include "data/HistoryFile.h"

#include <gtest/gtest.h>
#include <limits>

using namespace testutil;
namespace o = testutil::his;

namespace {
std::vector<std::string> names(const std::vector<HistoryEntry>& entries) {
    std::vector<std::string> out;
    for (const HistoryEntry& e : entries)
        out.push_back(e.NamaFile);
    return out;
}
} // namespace

TEST(HistoryFile, FirstShowCreatesAnEmptyFile) {
    TempDir dir;
    std::string name = dir.file("sejarah.dsj");
    EXPECT_TRUE(Tampil1(name).empty());
    EXPECT_EQ(readFile(name).size(), 0u);
}

TEST(HistoryFile, ReusingANameRenewsItsTimeInPlace) {
    TempDir dir;
    std::string name = dir.file("sejarah.dsj");
    writeFile(name, {});
    simpanhis("A.dssp", 100.25, name);
    simpanhis("B.dssp", 101.5, name);
    simpanhis("A.dssp", 102.75, name);
    simpanhis("a.dssp", 99.0, name); // letter case counts
    Bytes b = readFile(name);
    ASSERT_EQ(b.size(), 3 * o::Size);
    EXPECT_EQ(b[o::Jenis], 3);
    EXPECT_EQ(leDouble(b, o::Waktu), 102.75);
    EXPECT_EQ(b[o::NamaFile], 6);
    EXPECT_EQ(storedStr(b, o::NamaFile), "A.dssp");
    EXPECT_EQ(slice(b, 1, 7), Bytes(7, 0));
    EXPECT_EQ(leDouble(b, o::Size + o::Waktu), 101.5);
    EXPECT_EQ(names(Tampil1(name)), (std::vector<std::string>{"A.dssp", "B.dssp", "a.dssp"}));
    EXPECT_EQ(readFile(name), b); // 15 or fewer: the file is left as it is
}

TEST(HistoryFile, FreedRecordIsNotListedButRevivedByItsName) {
    TempDir dir;
    std::string name = dir.file("sejarah.dsj");
    writeFile(name, concat({o::entry("A.dssp", 5, 0).b, o::entry("B.dssp", 4, 7).b,
                            o::entry("C.dssp", 3).b}));
    EXPECT_EQ(names(readHistory(name)), (std::vector<std::string>{"C.dssp"}));
    simpanhis("B.dssp", 9, name); // the kind byte is not looked at
    Bytes b = readFile(name);
    ASSERT_EQ(b.size(), 3 * o::Size);
    EXPECT_EQ(b[o::Size], 3);
    EXPECT_EQ(leDouble(b, o::Size + o::Waktu), 9);
    EXPECT_EQ(names(readHistory(name)), (std::vector<std::string>{"B.dssp", "C.dssp"}));
}

TEST(HistoryFile, SeventeenFilesAreTrimmedToTheFifteenNewest) {
    TempDir dir;
    std::string name = dir.file("sejarah.dsj");
    // Times out of order in the file; f3 and f4 share a time and keep their file order.
    const double times[17] = {5, 1, 9, 7, 7, 2, 11, 3, 13, 4, 15, 6, 17, 8, 16, 10, 12};
    Bytes all;
    for (int i = 0; i < 17; ++i) {
        Bytes r = o::entry("f" + std::to_string(i), times[i]).b;
        all.insert(all.end(), r.begin(), r.end());
    }
    writeFile(name, all);
    EXPECT_EQ(readHistory(name).size(), 17u);
    EXPECT_EQ(readFile(name), all); // reading never trims
    const std::vector<std::string> expected = {"f12", "f14", "f10", "f8", "f16", "f6",
                                               "f15", "f2",  "f13", "f3", "f4",  "f11",
                                               "f0",  "f9",  "f7",  "f5", "f1"};
    EXPECT_EQ(names(Tampil1(name)), expected);
    Bytes b = readFile(name);
    ASSERT_EQ(b.size(), 15 * o::Size);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(b[i * o::Size], 3);
        EXPECT_EQ(storedStr(b, i * o::Size + o::NamaFile), expected[i]);
    }
    EXPECT_EQ(leDouble(b, o::Waktu), 17);
    EXPECT_EQ(leDouble(b, 14 * o::Size + o::Waktu), 3);
    auto again = Tampil1(name);
    EXPECT_EQ(names(again), std::vector<std::string>(expected.begin(), expected.begin() + 15));
    EXPECT_EQ(readFile(name), b);
}

TEST(HistoryFile, OverlongNameIsCutAndNeverMatchesAgain) {
    TempDir dir;
    std::string name = dir.file("sejarah.dsj");
    writeFile(name, {});
    std::string longName = std::string(249, 'p') + "\xE2\x82\xAC" + std::string(48, 'q');
    ASSERT_EQ(longName.size(), 300u);
    simpanhis(longName, 1, name);
    simpanhis(longName, 2, name);
    Bytes b = readFile(name);
    ASSERT_EQ(b.size(), 2 * o::Size);
    EXPECT_EQ(b[o::NamaFile], 249); // cut before the character that does not fit
    EXPECT_EQ(storedStr(b, o::NamaFile), std::string(249, 'p'));
    for (int i = 0; i < 20; ++i)
        simpanhis(longName, 3 + i, name);
    EXPECT_EQ(Tampil1(name).size(), 22u);
    EXPECT_EQ(readFile(name).size(), 15 * o::Size);
}

TEST(HistoryFile, RecordingNeedsTheFile) {
    TempDir dir;
    EXPECT_THROW(simpanhis("a.dssp", 1, dir.file("sejarah.dsj")), FileError);
    EXPECT_THROW(TambahH("a.dssp", 1, dir.file("sejarah.dsj")), FileError);
    EXPECT_FALSE(std::filesystem::exists(dir.file("sejarah.dsj")));
}

TEST(HistoryFile, EncodeDateTime) {
    EXPECT_EQ(encodeDateTime(1899, 12, 30), 0.0);
    EXPECT_EQ(encodeDateTime(1900, 1, 1), 2.0);
    EXPECT_EQ(encodeDateTime(2014, 3, 15, 12), 41713.5);
    EXPECT_EQ(encodeDateTime(2000, 2, 29, 6), 36585.25);
    EXPECT_EQ(encodeDateTime(1899, 12, 29, 6), -1.25);
    EXPECT_DOUBLE_EQ(encodeDateTime(2013, 11, 14, 23, 59, 59, 999), 41592 + 86399999 / 86400000.0);
}

TEST(HistoryFile, ATimeThatIsNotANumberSortsAsTheOldest) {
    TempDir dir;
    std::string name = dir.file("sejarah.dsj");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    writeFile(name, concat({o::entry("a.dssp", nan).b, o::entry("b.dssp", 5.0).b,
                            o::entry("c.dssp", -1e300).b, o::entry("d.dssp", nan).b,
                            o::entry("e.dssp", 10.0).b}));
    // Every number is newer; the two without one keep their file order after the oldest.
    const std::vector<std::string> expected{"e.dssp", "b.dssp", "c.dssp", "a.dssp", "d.dssp"};
    EXPECT_EQ(names(readHistory(name)), expected);
    EXPECT_EQ(names(Tampil1(name)), expected);
}
