// The packed rows of the SSP table and of `ssp-tool list`: each row gives exactly the cells of
// the stored record, however odd its bytes, and filling them from the file keeps file order and
// record indexes across the read blocks.
#include "RecordBytes.h"
#include "data/EntryRows.h"
#include "data/EntryView.h"
#include "data/SSPFile.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

using namespace testutil;
namespace o = testutil::ssp;

namespace {
TSSP asRecord(const Record& r) {
    TSSP t;
    std::memcpy(&t, r.b.data(), sizeof t);
    return t;
}

// Records whose every shown or loaded field holds something unusual.
std::vector<Record> oddRecords() {
    std::vector<Record> out;
    Record full = o::entry({.no = 65535,
                            .year = -1,
                            .amount = 1234567.25,
                            .account = "411128",
                            .deposit = "420",
                            .month = {1, 12},
                            .date_ = "31 Desember 2099",
                            .description1 = std::string(50, 'a'),
                            .description2 = "dua",
                            .description3 = "tiga",
                            .signerName = std::string(30, 's'),
                            .assessmentNo = "KET/15/2014"});
    out.push_back(full);
    Record over = o::entry(7);
    // Length bytes above capacity read as the capacity, bytes that are not UTF-8, odd flags.
    over.rawStr(o::Tanggal, 255, std::string(25, 'T'))
        .rawStr(o::KodeAkun, 200, "\xC3\x28zzzz")
        .rawStr(o::KodeSetor, 9, "\xFF\xFE\xFD")
        .rawStr(o::Uraian1, 51, std::string(50, 'x'))
        .rawStr(o::No_Ketetapan, 16, std::string(15, 'k'))
        .rawStr(o::Uraian2, 60, "Caf\xC3")
        .rawStr(o::Uraian3, 0, "ignored")
        .rawStr(o::TTD, 31, std::string(30, 'z'))
        .u8(o::Bulan + 3, 2)
        .u8(o::Bulan + 11, 255)
        .f64(o::Nilai, std::numeric_limits<double>::quiet_NaN());
    out.push_back(over);
    Record negative = o::entry({.no = 0, .amount = -12.5});
    out.push_back(negative);
    Record huge = o::entry({.no = 3, .amount = 1e300});
    out.push_back(huge);
    return out;
}
} // namespace

TEST(EntryRows, EveryCellIsTheStoredRecordsCell) {
    EntryRows rows;
    const std::vector<Record> records = oddRecords();
    for (std::size_t i = 0; i < records.size(); ++i)
        rows.add(static_cast<std::int32_t>(i), asRecord(records[i]));
    ASSERT_EQ(rows.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TSSP stored = asRecord(records[i]);
        for (int k = 0; k < EntryColumnCount; ++k)
            EXPECT_EQ(rows.cell(i, k), entryCell(stored, k)) << "row " << i << " column " << k;
        EXPECT_EQ(rows.number(i), stored.NoSSP);
    }
}

TEST(EntryRows, PutReplacesOrInsertsWithTheStoredCells) {
    EntryRows rows;
    const std::vector<Record> records = oddRecords();
    rows.add(2, asRecord(records[0]));
    rows.add(5, asRecord(records[1]));
    EXPECT_EQ(rows.lowerBound(5), 1u);
    EXPECT_EQ(rows.lowerBound(3), 1u);
    EXPECT_EQ(rows.lowerBound(9), 2u);
    rows.put(1, false, 5, asRecord(records[2])); // overwritten in place
    rows.put(1, true, 3, asRecord(records[3]));  // a free record between
    ASSERT_EQ(rows.size(), 3u);
    const std::size_t expected[] = {0, 3, 2};
    const std::int32_t positions[] = {2, 3, 5};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows.position(i), positions[i]);
        for (int k = 0; k < EntryColumnCount; ++k)
            EXPECT_EQ(rows.cell(i, k), entryCell(asRecord(records[expected[i]]), k));
    }
}

TEST(EntryRows, FillReadsEveryEntryAcrossBlocksAndRefillsOverTheOldRows) {
    // More records than one read block holds, entries between free, signer and taxpayer
    // records; the last record is cut short.
    TempDir dir;
    Bytes file;
    std::vector<std::int32_t> positions;
    std::int32_t index = 0;
    for (int i = 0; i < 4000; ++i, ++index) {
        Bytes r;
        if (i % 7 == 3)
            r = o::ofKind(0).b;
        else if (i % 11 == 5)
            r = o::signer("Ani").b;
        else if (i == 1)
            r = o::taxpayer().b;
        else {
            r = o::entry({.no = static_cast<std::uint16_t>(i % 300), .amount = i * 1.0}).b;
            positions.push_back(index);
        }
        file.insert(file.end(), r.begin(), r.end());
    }
    file.resize(file.size() + 100, 0x03);
    writeFile(dir.file("a.dssp"), file);
    SSPFile f;
    f.openReadOnly(dir.file("a.dssp"));
    EntryRows rows;
    rows.add(99, asRecord(oddRecords()[0])); // replaced by the fill
    for (int round = 0; round < 2; ++round) {
        rows.fill(f);
        ASSERT_EQ(rows.size(), positions.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ASSERT_EQ(rows.position(i), positions[i]);
            const int n = positions[i];
            ASSERT_EQ(rows.number(i), n % 300);
            ASSERT_EQ(rows.cell(i, ColAmountPlain), std::to_string(n));
            ASSERT_EQ(rows.cell(i, ColDescription1), "Uraian " + std::to_string(n % 300));
        }
    }
}

TEST(EntryRows, OrderByNumberIsHighestFirstEqualNumbersInFileOrder) {
    const std::vector<std::uint16_t> numbers = {2, 5, 65535, 0, 5, 7, 5, 0};
    std::vector<std::uint32_t> order = {9, 9}; // reused
    orderByNumber(order, numbers.size(), [&](std::size_t i) { return numbers[i]; });
    EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 5, 1, 4, 6, 0, 3, 7}));
    orderByNumber(order, 0, [&](std::size_t i) { return numbers[i]; });
    EXPECT_TRUE(order.empty());
}
