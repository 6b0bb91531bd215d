// The ".dssp" data file: record layout on disk, lookups, free slots and numbering.
#include "RecordBytes.h"
#include "data/SSPFile.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace testutil;
namespace o = testutil::ssp;

namespace {
std::vector<std::uint16_t> numbers(const std::vector<TSSP>& entries) {
    std::vector<std::uint16_t> out;
    for (const TSSP& e : entries)
        out.push_back(e.NoSSP);
    return out;
}
} // namespace

TEST(SSPFile, WritesEveryFieldAtItsOffsetLittleEndian) {
    TempDir dir;
    SSPFile f;
    f.create(dir.file("a.dssp"));
    f.RecSSP.Jenis = 3;
    f.RecSSP.NoSSP = 0x1234;
    f.RecSSP.Tahun = -2; // all four bytes matter
    f.RecSSP.Nilai = 1000000.5;
    f.RecSSP.Bulan[0] = 1;
    f.RecSSP.Bulan[11] = 1;
    f.RecSSP.Tanggal.assign("15 Maret 2014");
    f.RecSSP.Uraian1.assign(std::string(60, 'u')); // cut to 50
    f.RecSSP.KodeAkun.assign("411128");
    f.RecSSP.KodeSetor.assign("4201"); // cut to 3
    f.RecSSP.TTD.assign("Budi");
    f.RecSSP.No_Ketetapan.assign("KET-1");
    f.PosRec = 0;
    f.write();
    Bytes b = readFile(dir.file("a.dssp"));
    ASSERT_EQ(b.size(), o::Size);
    EXPECT_EQ(b[o::Jenis], 3);
    EXPECT_EQ(b[o::NoSSP], 0x34);
    EXPECT_EQ(b[o::NoSSP + 1], 0x12);
    EXPECT_EQ(slice(b, o::Tahun, 4), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(leDouble(b, o::Nilai), 1000000.5);
    EXPECT_EQ(b[o::Nilai + 7], 0x41); // sign and exponent byte last
    EXPECT_EQ(slice(b, o::Bulan, 12), (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(b[o::Tanggal], 13);
    EXPECT_EQ(storedStr(b, o::Tanggal), "15 Maret 2014");
    EXPECT_EQ(b[o::Uraian1], 50);
    EXPECT_EQ(storedStr(b, o::Uraian1), std::string(50, 'u'));
    EXPECT_EQ(storedStr(b, o::KodeAkun), "411128");
    EXPECT_EQ(b[o::KodeSetor], 3);
    EXPECT_EQ(storedStr(b, o::KodeSetor), "420");
    EXPECT_EQ(storedStr(b, o::TTD), "Budi");
    EXPECT_EQ(storedStr(b, o::No_Ketetapan), "KET-1");
}

TEST(SSPFile, ReadsAFileMadeByteByByte) {
    TempDir dir;
    Record tp = ssp::taxpayer();
    Record e = ssp::entry(7);
    e.i32(o::Tahun, 2014).f64(o::Nilai, 2500000).str(o::Uraian1, 50, "Sewa").u8(o::Bulan + 2, 1);
    e.rawStr(o::KodeSetor, 200, "4201"); // length byte above the capacity of 3
    std::string name = dir.file("a.dssp");
    // Taxpayer not at record 0; a trailing partial record of 100 bytes.
    writeFile(name,
              concat({ssp::signer("Ani").b, e.b, tp.b, ssp::signer("Budi").b, Bytes(100, 3)}));
    SSPFile f;
    f.open(name);
    EXPECT_EQ(f.recordCount(), 4);
    auto t = f.findTaxpayer();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NPWP.str(), "012345678901234");
    EXPECT_EQ(t->Kota.str(), "Bandung");
    EXPECT_EQ(t->NamaWP.str(), "PT Maju");
    EXPECT_EQ(t->AlamatOP2.str(), "RT 2");
    EXPECT_EQ(t->NOP.str(), "NOP-9");
    EXPECT_EQ(f.listSigners(), (std::vector<std::string>{"Ani", "Budi"}));
    auto entries = f.listEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].NoSSP, 7);
    EXPECT_EQ(entries[0].Tahun, 2014);
    EXPECT_EQ(entries[0].Nilai, 2500000);
    EXPECT_EQ(entries[0].Uraian1.str(), "Sewa");
    EXPECT_EQ(entries[0].Bulan[2], 1);
    EXPECT_EQ(entries[0].KodeSetor.str(), "420");
    EXPECT_TRUE(f.findEntry(7));
    EXPECT_EQ(f.PosRec, 1);
    f.positionForTaxpayer();
    EXPECT_EQ(f.PosRec, 2);
    EXPECT_EQ(f.RecSSP.NamaWP.str(), "PT Maju");
}

TEST(SSPFile, NewFileIsEmptyAndCreateTruncates) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    writeFile(name, concat({ssp::entry(4).b, ssp::signer("X").b}));
    SSPFile f;
    f.create(name);
    EXPECT_EQ(readFile(name).size(), 0u);
    EXPECT_EQ(f.recordCount(), 0);
    EXPECT_EQ(f.NoBaru(), 1);
    EXPECT_FALSE(f.findTaxpayer());
    EXPECT_TRUE(f.listEntries().empty());
    EXPECT_TRUE(f.listSigners().empty());
    EXPECT_FALSE(f.scan(kind::Entry));
    f.positionForNewEntry();
    EXPECT_EQ(f.PosRec, 0);
}

TEST(SSPFile, DeleteChangesOnlyTheKindAndTheFreeSlotIsReused) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    Record e2 = ssp::entry(2);
    e2.str(o::Uraian1, 50, "kedua").u8(o::Jenis + 1, 0xAB); // padding byte kept too
    writeFile(name, concat({ssp::entry(1).b, e2.b, ssp::entry(3).b}));
    Bytes before = readFile(name);
    SSPFile f;
    f.open(name);
    EXPECT_TRUE(f.deleteEntry(2));
    Bytes after = readFile(name);
    before[o::Size] = 0;
    EXPECT_EQ(after, before);
    EXPECT_FALSE(f.deleteEntry(2)); // nothing left to delete
    EXPECT_EQ(f.NoBaru(), 4);

    f.positionForNewEntry();
    EXPECT_EQ(f.PosRec, 1);
    f.RecSSP.Jenis = 3;
    f.RecSSP.NoSSP = 4;
    f.write();
    after = readFile(name);
    EXPECT_EQ(after.size(), 3 * o::Size);
    EXPECT_EQ(after[o::Size], 3);
    EXPECT_EQ(le16(after, o::Size + o::NoSSP), 4);
    EXPECT_EQ(numbers(f.listEntries()), (std::vector<std::uint16_t>{4, 3, 1}));
}

TEST(SSPFile, SlotOfADeletedSignerIsReusedByTheNextEntry) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    writeFile(name, concat({ssp::entry(1).b, ssp::signer("Ani").b, ssp::entry(2).b}));
    SSPFile f;
    f.open(name);
    EXPECT_TRUE(f.deleteSigner("Ani"));
    EXPECT_EQ(readFile(name)[o::Size], 0);
    EXPECT_TRUE(f.listSigners().empty());
    f.positionForNewEntry();
    EXPECT_EQ(f.PosRec, 1);
}

TEST(SSPFile, OtherKindsAreIgnoredAndNeverReused) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    Record k2 = ssp::ofKind(2), k7 = ssp::ofKind(7), k5 = ssp::ofKind(5);
    k2.u16(o::NoSSP, 99).str(o::NamaTTD, 30, "Ani");
    k7.u16(o::NoSSP, 98).str(o::NPWP, 15, "999");
    writeFile(name, concat({k2.b, k7.b, k5.b, ssp::entry(5).b}));
    SSPFile f;
    f.open(name);
    EXPECT_EQ(f.recordCount(), 4);
    EXPECT_EQ(f.NoBaru(), 6);
    EXPECT_EQ(numbers(f.listEntries()), (std::vector<std::uint16_t>{5}));
    EXPECT_TRUE(f.listSigners().empty());
    EXPECT_FALSE(f.findTaxpayer());
    EXPECT_FALSE(f.findEntry(99));
    f.positionForNewEntry();
    EXPECT_EQ(f.PosRec, 4);
    EXPECT_TRUE(f.addSigner("Ani")); // the kind-2 record with that name does not count
    EXPECT_EQ(f.listSigners(), (std::vector<std::string>{"Ani"}));
}

TEST(SSPFile, NoBaruAfterDeletingTheHighest) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    writeFile(name, concat({ssp::entry(1).b, ssp::entry(2).b, ssp::entry(3).b}));
    SSPFile f;
    f.open(name);
    EXPECT_EQ(f.NoBaru(), 4);
    f.deleteEntry(3);
    EXPECT_EQ(f.NoBaru(), 3);
}

TEST(SSPFile, NumbersRunOutAt65535) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    writeFile(name, concat({ssp::entry(65534).b}));
    SSPFile f;
    f.open(name);
    EXPECT_EQ(f.checkedNoBaru(), 65535);
    writeFile(name, concat({ssp::entry(65535).b, ssp::entry(3).b}));
    EXPECT_EQ(f.NoBaru(), 65536); // not wrapped to 0 or 1
    EXPECT_THROW(f.checkedNoBaru(), NumbersExhausted);
}

TEST(SSPFile, ListsHighestNumberFirstEqualNumbersInFileOrder) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    Record a = ssp::entry(5), b = ssp::entry(5), c = ssp::entry(5);
    a.str(o::Uraian1, 50, "a");
    b.str(o::Uraian1, 50, "b");
    c.str(o::Uraian1, 50, "c");
    writeFile(name, concat({ssp::entry(2).b, a.b, ssp::entry(10).b, b.b, ssp::ofKind(0).b,
                            ssp::entry(7).b, c.b}));
    SSPFile f;
    f.open(name);
    auto list = f.listEntries();
    EXPECT_EQ(numbers(list), (std::vector<std::uint16_t>{10, 7, 5, 5, 5, 2}));
    EXPECT_EQ(list[2].Uraian1.str() + list[3].Uraian1.str() + list[4].Uraian1.str(), "abc");
    EXPECT_EQ(numbers(f.entriesInFileOrder()), (std::vector<std::uint16_t>{2, 5, 10, 5, 7, 5}));
}

TEST(SSPFile, BrokenTailIsIgnoredAndCoveredByTheNextAppend) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    writeFile(name, concat({ssp::entry(1).b, ssp::entry(2).b, Bytes(300, 0)}));
    SSPFile f;
    f.open(name);
    EXPECT_EQ(f.recordCount(), 2);
    f.positionForNewEntry(); // the zero bytes of the tail are no free slot
    EXPECT_EQ(f.PosRec, 2);
    f.RecSSP.Jenis = 3;
    f.RecSSP.NoSSP = 3;
    f.write();
    Bytes b = readFile(name);
    EXPECT_EQ(b.size(), 3 * o::Size);
    EXPECT_EQ(b[2 * o::Size], 3);
    EXPECT_EQ(le16(b, 2 * o::Size + o::NoSSP), 3);
}

TEST(SSPFile, TaxpayerIsAppendedWhenMissingAndOverwrittenAfterwards) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    writeFile(name, concat({ssp::entry(1).b, ssp::ofKind(0).b}));
    SSPFile f;
    f.open(name);
    f.RecSSP = TSSP{};
    f.RecSSP.NamaWP.assign("held");
    f.positionForTaxpayer();
    EXPECT_EQ(f.PosRec, 2); // the free slot is not used
    EXPECT_EQ(f.RecSSP.NamaWP.str(), "held");
    f.RecSSP.Jenis = 1;
    f.RecSSP.NPWP.assign("111");
    f.write();
    f.positionForTaxpayer();
    EXPECT_EQ(f.PosRec, 2);
    f.RecSSP.NPWP.assign("222");
    f.write();
    Bytes b = readFile(name);
    EXPECT_EQ(b.size(), 3 * o::Size);
    EXPECT_EQ(storedStr(b, 2 * o::Size + o::NPWP), "222");
}

TEST(SSPFile, SignerIsStoredOnceEvenWhenTheNameIsCut) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    writeFile(name, {});
    SSPFile f;
    f.open(name);
    // 29 ASCII bytes and a two-byte character: 31 bytes, cut before the character.
    std::string longName = std::string(29, 'N') + "\xC3\xA9" + "xyz";
    EXPECT_TRUE(f.addSigner(longName));
    EXPECT_FALSE(f.addSigner(longName));
    EXPECT_FALSE(f.addSigner(std::string(29, 'N')));
    EXPECT_TRUE(f.addSigner("Ani"));
    Bytes b = readFile(name);
    ASSERT_EQ(b.size(), 2 * o::Size);
    EXPECT_EQ(b[0], 4);
    EXPECT_EQ(b[o::NamaTTD], 29);
    EXPECT_EQ(storedStr(b, o::Size + o::NamaTTD), "Ani");
    EXPECT_TRUE(f.deleteSigner(longName));
    EXPECT_EQ(f.listSigners(), (std::vector<std::string>{"Ani"}));
}

TEST(SSPFile, AnyBytesReadSafely) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    Record e = ssp::entry(9);
    for (std::size_t i = 4; i < o::Size; ++i)
        e.b[i] = 0xFF; // every length byte 255, NaN amount, year -1
    writeFile(name, e.b);
    SSPFile f;
    f.open(name);
    auto list = f.listEntries();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].NoSSP, 9);
    EXPECT_TRUE(std::isnan(list[0].Nilai));
    EXPECT_EQ(list[0].Tahun, -1);
    EXPECT_EQ(list[0].Uraian1.str().size(), 50u);
    EXPECT_EQ(list[0].KodeSetor.str(), "\xFF\xFF\xFF");
    EXPECT_EQ(list[0].NamaTTD.str().size(), 30u);
}

TEST(SSPFile, ManyRecordsSpanSeveralReadBlocks) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    Bytes all;
    const int n = 3000; // more than two blocks of about 1 MB
    for (int i = 1; i <= n; ++i) {
        Bytes r = (i == 2500) ? ssp::ofKind(0).b : ssp::entry(static_cast<std::uint16_t>(i)).b;
        all.insert(all.end(), r.begin(), r.end());
    }
    writeFile(name, all);
    SSPFile f;
    f.open(name);
    EXPECT_EQ(f.NoBaru(), n + 1);
    f.positionForNewEntry();
    EXPECT_EQ(f.PosRec, 2499);
    EXPECT_TRUE(f.findEntry(2999));
    EXPECT_EQ(f.PosRec, 2998);
    EXPECT_FALSE(f.scan(kind::Signer));
    EXPECT_EQ(f.PosRec, n - 1); // a scan that finds nothing ends at the last record
    EXPECT_EQ(f.RecSSP.NoSSP, n);
    auto list = f.listEntries();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(n - 1));
    EXPECT_EQ(list.front().NoSSP, n);
    EXPECT_EQ(list.back().NoSSP, 1);
}

TEST(SSPFile, OrderEqualsRepeatedNeighbourSwaps) {
    TempDir dir;
    std::string name = dir.file("a.dssp");
    Bytes all;
    std::vector<std::pair<std::uint16_t, std::string>> reference;
    for (int i = 0; i < 400; ++i) {
        auto no = static_cast<std::uint16_t>((i * 37 + i / 7) % 53); // many equal numbers
        Record r = ssp::entry(no);
        r.str(ssp::Uraian1, 50, std::to_string(i));
        if (i % 11 == 0)
            r.u8(ssp::Jenis, i % 2 ? 0 : 4); // not entries
        else
            reference.emplace_back(no, std::to_string(i));
        all.insert(all.end(), r.b.begin(), r.b.end());
    }
    writeFile(name, all);
    // The table's sort: swap neighbours while the second has the higher number.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < reference.size(); ++i)
            if (reference[i + 1].first > reference[i].first) {
                std::swap(reference[i], reference[i + 1]);
                swapped = true;
            }
    }
    SSPFile f;
    f.open(name);
    auto list = f.listEntries();
    ASSERT_EQ(list.size(), reference.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].NoSSP, reference[i].first) << i;
        EXPECT_EQ(list[i].Uraian1.str(), reference[i].second) << i;
    }
}

// After a whole walk (the table's read), the taxpayer, the signers, the next number and the
// first free record come from what the walk saw; each must stay what a walk of its own gives
// after the window's own writes and after the file changed behind its back.
TEST(SSPFile, LookupsAfterAWalkMatchTheFileAfterWritesAndOutsideChanges) {
    TempDir dir;
    const std::string name = dir.file("a.dssp");
    writeFile(name, concat({o::entry(5).b, o::ofKind(0).b, o::signer("Ani").b, o::taxpayer().b,
                            o::entry(9).b, o::signer("Budi").b, o::ofKind(0).b}));
    SSPFile f;
    f.open(name);
    // Every lookup, as one line of text, so that each state is compared whole.
    auto lookups = [&] {
        std::string out = "NoBaru " + std::to_string(f.NoBaru()) + "; signers";
        for (const std::string& s : f.listSigners())
            out += " " + s;
        const std::optional<TSSP> t = f.findTaxpayer();
        out += "; taxpayer " + (t ? t->NPWP.str() : std::string("-"));
        f.positionForNewEntry();
        out += "; free " + std::to_string(f.PosRec);
        out += f.findEntry(9) ? "; 9 at " + std::to_string(f.PosRec) : "; 9 missing";
        // Not found: a scan leaves the last record of the file in RecSSP.
        if (f.findEntry(77))
            return out + "; 77 found";
        return out + "; 77 left at " + std::to_string(f.PosRec) + " kind " +
               std::to_string(f.RecSSP.Jenis);
    };
    auto walked = [&] {
        (void)f.entriesInFileOrder();
        return lookups();
    };
    EXPECT_EQ(lookups(), "NoBaru 10; signers Ani Budi; taxpayer 012345678901234; free 1; 9 at 4; "
                         "77 left at 6 kind 0");
    EXPECT_EQ(walked(), "NoBaru 10; signers Ani Budi; taxpayer 012345678901234; free 1; 9 at 4; 77 "
                        "left at 6 kind 0");

    // The window's own writes: an entry into the first free record, a signer added and one
    // deleted, the taxpayer overwritten.
    (void)f.entriesInFileOrder();
    f.positionForNewEntry();
    std::memset(&f.RecSSP, 0, sizeof f.RecSSP);
    f.RecSSP.Jenis = 3;
    f.RecSSP.NoSSP = 12;
    f.write();
    EXPECT_EQ(lookups(), "NoBaru 13; signers Ani Budi; taxpayer 012345678901234; free 6; 9 at 4; "
                         "77 left at 6 kind 0");
    (void)f.entriesInFileOrder();
    EXPECT_TRUE(f.addSigner("Citra"));
    EXPECT_EQ(lookups(), "NoBaru 13; signers Ani Budi Citra; taxpayer 012345678901234; free 6; 9 "
                         "at 4; 77 left at 7 kind 4");
    (void)f.entriesInFileOrder();
    EXPECT_TRUE(f.deleteSigner("Ani"));
    EXPECT_EQ(walked(), "NoBaru 13; signers Budi Citra; taxpayer 012345678901234; free 2; 9 at 4; "
                        "77 left at 7 kind 4");
    f.positionForTaxpayer();
    f.RecSSP.NPWP.assign("999");
    f.write();
    EXPECT_EQ(walked(),
              "NoBaru 13; signers Budi Citra; taxpayer 999; free 2; 9 at 4; 77 left at 7 kind 4");

    // Outside changes: a record appended, then one changed in place (same size).
    (void)f.entriesInFileOrder();
    Bytes bytes = readFile(name);
    const Bytes appended = o::entry(40).b;
    bytes.insert(bytes.end(), appended.begin(), appended.end());
    writeFile(name, bytes);
    EXPECT_EQ(lookups(),
              "NoBaru 41; signers Budi Citra; taxpayer 999; free 2; 9 at 4; 77 left at 8 kind 3");
    (void)f.entriesInFileOrder();
    usleep(20000); // a later change time than the walk saw, on a clock of coarse ticks
    const Bytes changed = o::entry(50).b;
    std::copy(changed.begin(), changed.end(), bytes.begin() + 2 * o::Size);
    writeFile(name, bytes);
    EXPECT_EQ(lookups(),
              "NoBaru 51; signers Budi Citra; taxpayer 999; free 6; 9 at 4; 77 left at 8 kind 3");
}
