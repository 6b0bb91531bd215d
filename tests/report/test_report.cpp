// Yearly and monthly totals, their filters and messages, the CSV export and ssp-tool report,
// over data files made byte by byte here.
#include "data/Csv.h"
#include "data/Overview.h"
#include "data/Report.h"
#include "data/SSPFile.h"

#include "RecordBytes.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An SSP entry with the report's usual fields; a case changes the ones it is about.
struct Entry : testutil::ssp::Fields {
    Entry() {
        year = 2013;
        account = "411121";
        deposit = "100";
        month = {1};
        date_ = "14 November 2013";
        description1 = "PPh 21";
        signerName = "Budi";
    }
};

std::string record(const Entry& e) {
    const testutil::Bytes b = testutil::ssp::entry(e).b;
    return std::string(b.begin(), b.end());
}

class Report : public ::testing::Test {
protected:
    std::string write(const std::vector<std::string>& records, const std::string& tail = "") {
        const std::string path = (dir_ / "pajak.dssp").string();
        std::ofstream out(path, std::ios::binary);
        for (const auto& r : records)
            out << r;
        out << tail;
        return path;
    }
    // A data file of these entries.
    std::string fileOf(const std::vector<Entry>& entries) {
        std::vector<std::string> records;
        for (const auto& e : entries)
            records.push_back(record(e));
        return write(records);
    }
    // Opens a file of these entries and returns the yearly total.
    ReportResult yearly(const std::vector<Entry>& entries, const char* from, const char* until,
                        const char* account = "Semua", const char* deposit = "Semua") {
        SSPFile f;
        f.openReadOnly(fileOf(entries));
        return yearlyTotal(f, from, until, account, deposit);
    }
    ReportResult monthly(const std::vector<Entry>& entries, const char* month, const char* year,
                         const char* account = "Semua", const char* deposit = "Semua") {
        SSPFile f;
        f.openReadOnly(fileOf(entries));
        return monthlyTotal(f, month, year, account, deposit);
    }
    static std::vector<int> numbers(const ReportResult& h) {
        std::vector<int> out;
        for (const auto& b : h.lines)
            out.push_back(std::stoi(b.column[0]));
        return out;
    }

    testutil::TempDir folder_;
    const fs::path dir_ = folder_.path();
};

TEST_F(Report, ChoiceListsInOrderOfFirstAppearance) {
    std::vector<std::string> recs;
    Entry e;
    auto add = [&](std::uint8_t kind, std::int32_t year, const char* account, const char* deposit) {
        e.kind = kind, e.year = year, e.account = account, e.deposit = deposit;
        recs.push_back(record(e));
    };
    add(1, 1999, "X", "X"); // taxpayer record: not an entry
    add(3, 2014, "411211", "100");
    add(3, 2012, "411121", "");
    add(0, 2000, "FREE", "F"); // deleted entry
    add(3, 2014, "411211", "300");
    add(3, 0, "", "100");
    add(5, 2001, "K5", "K5"); // unknown kind
    add(3, 2013, "411121", "300");
    SSPFile f;
    f.openReadOnly(write(recs));
    const ReportChoices p = reportChoices(f);
    EXPECT_EQ(p.year, (std::vector<std::string>{"2014", "2012", "0", "2013"}));
    EXPECT_EQ(p.accountCode, (std::vector<std::string>{"Semua", "411211", "411121", ""}));
    EXPECT_EQ(p.depositCode, (std::vector<std::string>{"Semua", "100", "", "300"}));

    const ReportChoices empty_ = reportChoices(std::vector<TSSP>{});
    EXPECT_TRUE(empty_.year.empty());
    EXPECT_EQ(empty_.accountCode, std::vector<std::string>{"Semua"});
    EXPECT_EQ(empty_.depositCode, std::vector<std::string>{"Semua"});
}

TEST_F(Report, YearlyTotalSumsTheRangeInFileOrder) {
    Entry a, b, c, d, gone;
    a.no = 7, a.year = 2013, a.amount = 1000000;
    b.no = 3, b.year = 2012, b.amount = 1000000;
    c.no = 9, c.year = 2014, c.amount = 5; // outside the range
    d.no = 4, d.year = 2011, d.amount = 5; // outside the range
    gone.kind = 0, gone.year = 2012;       // deleted
    const ReportResult h = yearly({a, b, c, d, gone}, "2012", "2013");
    EXPECT_EQ(numbers(h), (std::vector<int>{7, 3}));
    EXPECT_EQ(h.total, 2000000);
    EXPECT_EQ(h.totalText, "2.000.000");
    // Equal years are a range of one; a year not in the file simply counts nothing.
    EXPECT_EQ(numbers(yearly({a, b, c, d}, "2014", "2014")), std::vector<int>{9});
    const ReportResult none = yearly({a, b}, "1990", "1991");
    EXPECT_TRUE(none.lines.empty());
    EXPECT_EQ(none.totalText, "0");
}

TEST_F(Report, RowHoldsTheTenColumns) {
    Entry e;
    e.no = 12, e.year = 2013, e.amount = 1234567, e.date_ = "5 Agustus 2013";
    e.account = "411121", e.deposit = "100", e.description1 = "satu", e.description2 = "dua",
    e.description3 = "tiga", e.signerName = "Ani";
    const ReportResult h = yearly({e}, "2013", "2013");
    ASSERT_EQ(h.lines.size(), 1u);
    EXPECT_EQ(h.lines[0].column,
              (std::array<std::string, 10>{"12", "2013", "5 Agustus 2013", "1.234.567", "411121",
                                           "100", "satu", "dua", "tiga", "Ani"}));
    EXPECT_EQ(h.lines[0].amount, 1234567);
}

TEST_F(Report, MonthlyTotalCountsEachMarkedMonthWithTheWholeAmount) {
    Entry janFeb, feb, other, two, jan14;
    janFeb.no = 1, janFeb.month = {1, 2}, janFeb.amount = 300000;
    feb.no = 2, feb.month = {2}, feb.amount = 50000;
    other.no = 3, other.month = {3};
    two.no = 4, two.month = {1}, two.flag = 2; // a flag counts only when it is exactly 1
    jan14.no = 5, jan14.month = {1}, jan14.year = 2014;
    const std::vector<Entry> all = {janFeb, feb, other, two, jan14};
    const ReportResult jan = monthly(all, "1", "2013");
    EXPECT_EQ(numbers(jan), std::vector<int>{1});
    EXPECT_EQ(jan.totalText, "300.000");
    const ReportResult february = monthly(all, "2", "2013");
    EXPECT_EQ(numbers(february), (std::vector<int>{1, 2}));
    EXPECT_EQ(february.totalText, "350.000");
    EXPECT_EQ(numbers(monthly(all, "12", "2013")), std::vector<int>{});
    EXPECT_EQ(numbers(monthly(all, "1", "2014")), std::vector<int>{5});
}

TEST_F(Report, CodeFilters) {
    Entry e1, e2, e3, e4, e5;
    e1.no = 1, e1.account = "411121", e1.deposit = "100";
    e2.no = 2, e2.account = "411211", e2.deposit = "300";
    e3.no = 3, e3.account = "", e3.deposit = "";
    e4.no = 4, e4.account = "SEMUA", e4.deposit = "100";
    e5.no = 5, e5.account = "abc", e5.deposit = "ABC";
    const std::vector<Entry> all = {e1, e2, e3, e4, e5};
    const struct {
        const char* account;
        const char* deposit;
        std::vector<int> counted;
    } cases[] = {
        {"Semua", "Semua", {1, 2, 3, 4, 5}},
        {"semua", "SeMuA", {1, 2, 3, 4, 5}}, // the word in any letter case
        {"SEMUA", "Semua", {1, 2, 3, 4, 5}}, // stored "SEMUA" counted once
        {"", "", {3}},                       // an empty filter matches only empty codes
        {"", "Semua", {3}},
        {"411121", "Semua", {1}},
        {"Semua", "100", {1, 4}},
        {"411211", "100", {}},
        {"abc", "Semua", {}}, // filter upper-cased, stored code compared as it is
        {"Semua", "abc", {5}},
        {"41112", "Semua", {}}, // exact, not a prefix
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbers(yearly(all, "2013", "2013", c.account, c.deposit)), c.counted)
            << "akun '" << c.account << "' setor '" << c.deposit << "'";
    // Filters apply to the monthly total alike.
    EXPECT_EQ(numbers(monthly(all, "1", "2013", "", "")), std::vector<int>{3});
}

TEST_F(Report, InvalidInputGivesTheWindowsMessage) {
    const std::vector<Entry> one = {Entry{}};
    const struct {
        bool yearly;
        const char* a;
        const char* b;
        const char* message;
    } cases[] = {
        {true, "", "", "Data Tahun Salah, isikan sesuai daftar"},
        {true, "2012", "", "Data Tahun Salah, isikan sesuai daftar"},
        {true, "dua", "2013", "Data Tahun Salah, isikan sesuai daftar"},
        {true, "2012.0", "2013", "Data Tahun Salah, isikan sesuai daftar"},
        {true, "2014", "2013", "Tahun awal lebih besar dari tahun akhir"},
        {false, "1", "", "Data Tahun atau bulan Salah, isikan sesuai daftar"},
        {false, "", "2013", "Data Tahun atau bulan Salah, isikan sesuai daftar"},
        {false, "x", "2013", "Data Tahun atau bulan Salah, isikan sesuai daftar"},
        {false, "0", "2013", "Data Tahun atau bulan Salah, isikan sesuai daftar"},
        {false, "13", "2013", "Data Tahun atau bulan Salah, isikan sesuai daftar"},
    };
    for (const auto& c : cases) {
        try {
            if (c.yearly)
                yearly(one, c.a, c.b);
            else
                monthly(one, c.a, c.b);
            ADD_FAILURE() << "no message for '" << c.a << "' '" << c.b << "'";
        } catch (const ReportError& e) {
            EXPECT_STREQ(e.what(), c.message) << "'" << c.a << "' '" << c.b << "'";
        }
    }
    // Any whole number is a year, listed or not; negative too.
    EXPECT_NO_THROW(yearly(one, "-5", "+2013"));
}

TEST_F(Report, TotalTooLongForTheGroupedForm) {
    Entry a, b;
    a.amount = 123456789012.25;
    b.amount = 0.125; // the total's general text has 16 characters
    EXPECT_EQ(yearly({a, b}, "2013", "2013").totalText, "Nilai Terlalu Besar");
    // 15 characters: grouped by position, the decimal point counted like a digit.
    EXPECT_EQ(yearly({a}, "2013", "2013").totalText, "123.456.789.012..25");
    Entry big;
    big.amount = 999999999999999;
    EXPECT_EQ(yearly({big}, "2013", "2013").totalText, "999.999.999.999.999");
}

TEST_F(Report, BrokenTextsAndTornRecordsAreShownSafely) {
    Entry e;
    e.description1 = "caf\xC3"; // a character cut by an older program
    e.signerName = "\xFF"
                   "Ani";
    std::string rec = record(e);
    rec[testutil::ssp::Uraian1] = 60; // length byte above the 50-byte capacity reads as 50
    SSPFile f;
    f.openReadOnly(write({rec}, std::string(100, '\3'))); // a torn trailing record
    const ReportResult h = yearlyTotal(f, "2013", "2013", "Semua", "Semua");
    ASSERT_EQ(h.lines.size(), 1u);
    EXPECT_EQ(h.lines[0].column[6].substr(0, 6), "caf\xEF\xBF\xBD");
    EXPECT_EQ(h.lines[0].column[9], "\xEF\xBF\xBD"
                                    "Ani");
}

// The year-by-month view over one year: rows per code pair, month cells by the monthly rule,
// "Tanpa Bulan" and the year by the yearly rule.
class Matrix : public Report {
protected:
    MonthlyMatrix matrixOf(const std::vector<Entry>& entries, const char* year = "2013") {
        SSPFile f;
        f.openReadOnly(fileOf(entries));
        return monthlyMatrix(f, year);
    }
    // The amounts of a row, months first, then "Tanpa Bulan" and the year; -1 for a cell
    // without entries.
    static std::vector<double> amounts(const MatrixRow& r) {
        std::vector<double> out;
        for (const MatrixCell& c : r.month)
            out.push_back(c.empty() ? -1 : c.amount);
        out.push_back(r.noMonth.empty() ? -1 : r.noMonth.amount);
        out.push_back(r.year.empty() ? -1 : r.year.amount);
        return out;
    }
};

TEST_F(Matrix, ThreeMonthEntryCountsInEachMonthAndOnceInTheYear) {
    Entry three, jan, none, other, gone, twoFlag, nextYear;
    three.no = 1, three.month = {1, 2, 3}, three.amount = 300000;
    jan.no = 2, jan.month = {1}, jan.amount = 50000;
    none.no = 3, none.month = {}, none.amount = 7000;
    other.no = 4, other.account = "411211", other.deposit = "100", other.month = {12},
    other.amount = 5;
    gone.kind = 0, gone.no = 5, gone.month = {4}; // deleted: never counted
    twoFlag.no = 6, twoFlag.month = {5}, twoFlag.flag = 2, twoFlag.amount = 11; // no mark
    nextYear.no = 7, nextYear.year = 2014, nextYear.month = {6};
    const MonthlyMatrix m = matrixOf({three, jan, none, other, gone, twoFlag, nextYear});
    EXPECT_EQ(m.year, 2013);
    ASSERT_EQ(m.rows.size(), 2u);
    EXPECT_EQ(m.rows[0].accountCode, "411121");
    EXPECT_EQ(m.rows[0].depositCode, "100");
    const double x = -1;
    EXPECT_EQ(amounts(m.rows[0]), (std::vector<double>{350000, 300000, 300000, x, x, x, x, x, x, x,
                                                       x, x, 7011, 357011}));
    EXPECT_EQ(m.rows[0].month[0].entries, 2u);
    EXPECT_EQ(m.rows[0].year.entries, 4u);
    EXPECT_EQ(amounts(m.rows[1]), (std::vector<double>{x, x, x, x, x, x, x, x, x, x, x, 5, x, 5}));
    // Totals: month columns by the monthly rule, the year once per entry.
    EXPECT_EQ(amounts(m.total), (std::vector<double>{350000, 300000, 300000, x, x, x, x, x, x, x, x,
                                                     5, 7011, 357016}));
    // The sum of the month cells is more than the year when an entry marks several months.
    EXPECT_EQ(matrixCellText(m.total.year, true), "357.016");
    EXPECT_EQ(matrixCellText(m.total.month[3], true), "0");
    EXPECT_EQ(matrixCellText(m.rows[0].month[3]), "");
    EXPECT_EQ(matrixCellText(m.rows[0].month[1]), "300.000");
    // The year of the yearly total is the same sum.
    EXPECT_EQ(yearly({three, jan, none, other, gone, twoFlag, nextYear}, "2013", "2013").total,
              m.total.year.amount);
}

TEST_F(Matrix, RowsSortedByCodeBytesAndGapsFound) {
    Entry a, b, c, d, e;
    a.account = "411211", a.deposit = "300", a.month = {2};
    b.account = "411121", b.deposit = "402", b.month = {};
    c.account = "", c.deposit = "", c.month = {1}; // an empty code sorts first
    d.account = "411121", d.deposit = "100", d.month = {1, 12}, d.amount = 0; // 0 still paid
    e.account = "411211", e.deposit = "300", e.month = {3};
    const MonthlyMatrix m = matrixOf({a, b, c, d, e});
    std::vector<std::string> pairs;
    for (const MatrixRow& r : m.rows)
        pairs.push_back(r.accountCode + "/" + r.depositCode);
    EXPECT_EQ(pairs, (std::vector<std::string>{"/", "411121/100", "411121/402", "411211/300"}));
    // A gap is an empty month in a row with payments in another month.
    EXPECT_FALSE(m.rows[1].missing(0));
    EXPECT_TRUE(m.rows[1].missing(1));
    EXPECT_FALSE(m.rows[1].missing(11));
    for (std::size_t k = 0; k < 12; ++k)
        EXPECT_FALSE(m.rows[2].missing(k)) << "a row without monthly payments has no gap";
    EXPECT_EQ(m.rows[3].missing(0), true);
    EXPECT_EQ(m.rows[3].missing(1) || m.rows[3].missing(2), false);
}

TEST_F(Matrix, YearWithoutEntriesAndWrongYear) {
    const MonthlyMatrix none = matrixOf({Entry{}}, "1999");
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(matrixCellText(none.total.year, true), "0");
    for (const char* year : {"", "dua", "2013.0", " 2013"}) {
        try {
            matrixOf({Entry{}}, year);
            ADD_FAILURE() << "no message for '" << year << "'";
        } catch (const ReportError& e) {
            EXPECT_STREQ(e.what(), MsgWrongYear) << year;
        }
    }
}

TEST_F(Matrix, CsvHasTitlesRowsTotalAndTheRules) {
    Entry a, b;
    a.account = "=41112", a.deposit = "100", a.month = {1, 2, 3}, a.amount = 1500.5;
    b.account = "411211", b.deposit = "010", b.month = {}, b.amount = 20;
    const std::string csv = matrixCsv(matrixOf({a, b}));
    const std::string table = "Kode Akun Pajak,Kode Jenis Setoran,Jan,Feb,Mar,Apr,Mei,Jun,Jul,"
                              "Ags,Sep,Okt,Nov,Des,Tanpa Bulan,Jumlah Setahun\r\n"
                              "411211,010,,,,,,,,,,,,,20,20\r\n" // codes sorted as bytes: "4" < "="
                              "'=41112,100,1500.5,1500.5,1500.5,,,,,,,,,,,1500.5\r\n"
                              "Jumlah,,1500.5,1500.5,1500.5,0,0,0,0,0,0,0,0,0,20,1520.5\r\n"
                              "\r\n";
    EXPECT_EQ(csv.substr(0, table.size()), table);
    // Both rules follow the table, one per row.
    const std::string rules = csv.substr(std::min(table.size(), csv.size()));
    EXPECT_NE(rules.find(MatrixMonthRule), std::string::npos) << rules;
    EXPECT_NE(rules.find(MatrixYearRule), std::string::npos) << rules;
    EXPECT_EQ(std::count(rules.begin(), rules.end(), '\n'), 2) << rules;
}

// Many data files at once: one row per file, an unreadable file a row with its reason.
class OverviewFiles : public Report {
protected:
    void put(const std::string& name, const std::vector<Entry>& entries,
             const char* npwp = "012345678901234", const char* taxpayerName = "PT Maju") {
        std::ofstream out(dir_ / name, std::ios::binary);
        const testutil::Bytes t = testutil::ssp::taxpayer({.npwp = npwp, .name = taxpayerName}).b;
        out << std::string(t.begin(), t.end());
        for (const Entry& e : entries)
            out << record(e);
    }
    static std::string rowText(const OverviewRow& r) {
        const std::string name = fs::path(r.fileName).filename().string();
        if (!r.read())
            return name + " | " + r.reason;
        return name + " | " + r.npwp + " | " + r.name + " | " + std::to_string(r.entries) + " | " +
               GroupedAmount(r.total);
    }
};

TEST_F(OverviewFiles, FolderRowsInNameOrderUnreadableOnesSayWhy) {
    Entry a12, a13, a14, b13;
    a12.year = 2012, a12.amount = 100;
    a13.year = 2013, a13.amount = 2000, a13.account = "411211"; // any code counts
    a14.year = 2014, a14.amount = 5;                            // outside the range
    b13.year = 2013, b13.amount = 7;
    put("b.dssp", {a12, a13, a14}, "012345678901234", "PT Maju");
    put("A.DSSP", {b13}, "99", "CV \xFF"); // an NPWP that is not 15 digits stays as it is
    put("catatan.txt", {b13});             // not a data file name: left out
    fs::create_symlink(dir_ / "b.dssp", dir_ / "tautan.dssp");
    fs::create_directory(dir_ / "map.dssp");
    ASSERT_EQ(::mkfifo((dir_ / "pipa.dssp").c_str(), 0600), 0);
    const Overview o = overview({dir_.string()}, "2012", "2013");
    std::vector<std::string> rows;
    for (const OverviewRow& r : o.rows)
        rows.push_back(rowText(r));
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "A.DSSP | 99 | CV \xEF\xBF\xBD | 1 | 7",
                        "b.dssp | 01.234.567.8-901.234 | PT Maju | 2 | 2.100",
                        "map.dssp | Bukan file biasa",
                        "pipa.dssp | Bukan file biasa",
                        "tautan.dssp | Tautan simbolik, tidak diikuti",
                    }));
    EXPECT_EQ(o.entries, 3u);
    EXPECT_EQ(o.total, 2107);
    EXPECT_EQ(o.unreadable, 3u);
    EXPECT_EQ(o.rows[1].fileName, (dir_ / "b.dssp").string());
}

TEST_F(OverviewFiles, FilesAsGivenAndOneThatCannotBeReadDoesNotStopTheOthers) {
    Entry e;
    e.year = 2013, e.amount = 1500;
    put("satu.dssp", {e, e});
    put("dua.dssp", {});
    fs::create_symlink(dir_ / "satu.dssp", dir_ / "tautan.dssp");
    const Overview o = overview({(dir_ / "hilang.dssp").string(), (dir_ / "satu.dssp").string(),
                                 (dir_ / "dua.dssp").string(), (dir_ / "tautan.dssp").string()},
                                "2013", "2013");
    ASSERT_EQ(o.rows.size(), 4u);
    EXPECT_EQ(rowText(o.rows[0]), "hilang.dssp | File atau folder tidak ditemukan");
    EXPECT_EQ(rowText(o.rows[1]), "satu.dssp | 01.234.567.8-901.234 | PT Maju | 2 | 3.000");
    EXPECT_EQ(rowText(o.rows[2]), "dua.dssp | 01.234.567.8-901.234 | PT Maju | 0 | 0");
    // A link named by the user is the user's choice: it is read.
    EXPECT_EQ(rowText(o.rows[3]), "tautan.dssp | 01.234.567.8-901.234 | PT Maju | 2 | 3.000");
    EXPECT_EQ(o.entries, 4u);
    EXPECT_EQ(o.total, 6000);
    EXPECT_EQ(o.unreadable, 1u);
}

TEST_F(OverviewFiles, WrongYearsStopBeforeAnyFile) {
    const struct {
        const char* from;
        const char* until;
        const char* message;
    } cases[] = {{"", "2013", MsgWrongYear},
                 {"2013", "x", MsgWrongYear},
                 {"2014", "2013", MsgYearsReversed}};
    for (const auto& c : cases) {
        try {
            overview({"tidak-ada.dssp"}, c.from, c.until);
            ADD_FAILURE() << c.from << " " << c.until;
        } catch (const ReportError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(OverviewFiles, CsvRowsReasonAndTotal) {
    Entry e;
    e.year = 2013, e.amount = 12.5;
    put("satu.dssp", {e}, "012345678901234", "=PT \"Maju\", Tbk");
    const std::string one = (dir_ / "satu.dssp").string();
    const std::string missing = (dir_ / "hilang.dssp").string();
    EXPECT_EQ(overviewCsv(overview({one, missing}, "2013", "2013")),
              "File,NPWP,Nama Wajib Pajak,Jumlah Entri,Total,Keterangan\r\n" + one +
                  ",01.234.567.8-901.234,\"'=PT \"\"Maju\"\", Tbk\",1,12.5,\r\n" + missing +
                  ",,,,,File atau folder tidak ditemukan\r\nJumlah,,,1,12.5,\r\n");
}

// A failed export keeps the earlier file whole; a new file is created where none was.
TEST(Csv, FailedExportKeepsTheOldFile) {
    fs::path dir = fs::temp_directory_path() / ("ssp-csv-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string name = (dir / "laporan.csv").string();
    ReportResult h;
    ReportRow b;
    b.column = {"1", "2013", "", "1.000", "", "", std::string(3000, 'u'), "", "", ""};
    b.amount = 1000;
    h.lines.push_back(b);

    writeReportCsv(ReportResult{}, name); // new file
    const std::string before = reportCsv(ReportResult{});
    std::ifstream first(name, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), before);

    pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{1000, 1000}; // room for the old file, not for the new one
        ::setrlimit(RLIMIT_FSIZE, &lim);
        try {
            writeReportCsv(h, name);
        } catch (const FileError&) {
            ::_exit(0);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream after(name, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

TEST(Csv, TitlesPlainAmountsAndQuoting) {
    ReportResult h;
    ReportRow b;
    b.column = {"1",   "2013",         "14 November 2013", "1.000.000",  "411121",
                "100", "Sewa, gedung", "kata \"lunas\"",   "baris\ndua", "Ani"};
    b.amount = 1000000;
    b.month[0] = b.month[11] = 1;
    b.month[1] = 2; // only a flag of exactly 1 counts
    b.assessmentNo = "KET-1";
    h.lines.push_back(b);
    b.column = {"2", "2013", "", "12,5", "", "", "", "", "cr\rx", ""};
    b.amount = 12.5;
    b.month = {};
    b.assessmentNo = "=1";
    h.lines.push_back(b);
    h.total = 1000012.5;
    EXPECT_EQ(reportCsv(h),
              "No,Tahun,Tanggal,Nilai,Kode Akun Pajak,Kode Jenis Setoran,Uraian,Uraian2,Uraian3,"
              "TTD,Masa Pajak,Nomor Ketetapan\r\n"
              "1,2013,14 November 2013,1000000,411121,100,\"Sewa, gedung\",\"kata \"\"lunas\"\"\","
              "\"baris\ndua\",Ani,\"Jan, Des\",KET-1\r\n"
              "2,2013,,12.5,,,,,\"cr\rx\",,,'=1\r\n"
              "Total,,,1000012.5,,,,,,,,\r\n");
    // For an Indonesian spreadsheet: a byte-order mark, ";" between the fields, a decimal comma.
    EXPECT_EQ(
        reportCsv(h, IndonesianCsv),
        "\xEF\xBB\xBFNo;Tahun;Tanggal;Nilai;Kode Akun Pajak;Kode Jenis Setoran;Uraian;Uraian2;"
        "Uraian3;TTD;Masa Pajak;Nomor Ketetapan\r\n"
        "1;2013;14 November 2013;1000000;411121;100;Sewa, gedung;\"kata \"\"lunas\"\"\";"
        "\"baris\ndua\";Ani;Jan, Des;KET-1\r\n"
        "2;2013;;12,5;;;;;\"cr\rx\";;;'=1\r\n"
        "Total;;;1000012,5;;;;;;;;\r\n");
    EXPECT_EQ(reportCsv(ReportResult{}),
              "No,Tahun,Tanggal,Nilai,Kode Akun Pajak,Kode Jenis Setoran,Uraian,Uraian2,Uraian3,"
              "TTD,Masa Pajak,Nomor Ketetapan\r\nTotal,,,0,,,,,,,,\r\n");
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class ReportCommand : public Report {
protected:
    // ssp-tool report, run as a program in the test's folder.
    testutil::ToolRun run(const std::string& args) {
        return testutil::runToolLine(dir_.string(), "report " + args);
    }
    void SetUp() override {
        Report::SetUp();
        Entry a, b, c;
        a.no = 1, a.year = 2012, a.month = {1, 2}, a.description2 = "a\tb";
        b.no = 2, b.year = 2013, b.account = "411211", b.deposit = "300",
        b.description1 = "Sewa, \"A\"";
        c.no = 3, c.year = 2013, c.amount = 2500, c.month = {2};
        write({record(a), record(b), record(c)});
    }
};

TEST_F(ReportCommand, YearlyAndMonthlyLines) {
    const std::string row1 =
        "1\t2012\t14 November 2013\t1.000.000\t411121\t100\tPPh 21\ta b\t\tBudi\n";
    const std::string row2 =
        "2\t2013\t14 November 2013\t1.000.000\t411211\t300\tSewa, \"A\"\t\t\tBudi\n";
    const std::string row3 = "3\t2013\t14 November 2013\t2.500\t411121\t100\tPPh 21\t\t\tBudi\n";
    const struct {
        const char* args;
        std::string out;
    } cases[] = {
        {"pajak.dssp --from 2012 --to 2013", row1 + row2 + row3 + "Total\t2.002.500\n"},
        {"pajak.dssp --from 2013 --to 2013 --akun semua --setor 300", row2 + "Total\t1.000.000\n"},
        {"pajak.dssp --from 2012 --to 2013 --akun 411121", row1 + row3 + "Total\t1.002.500\n"},
        {"pajak.dssp --month 2 --year 2012", row1 + "Total\t1.000.000\n"},
        {"pajak.dssp --month 2 --year 2013 --setor 100", row3 + "Total\t2.500\n"},
        {"pajak.dssp --month 3 --year 2013", "Total\t0\n"},
        {"pajak.dssp --from 2012 --to 2013 --akun ''", "Total\t0\n"},
    };
    for (const auto& c : cases) {
        const testutil::ToolRun r = run(c.args);
        EXPECT_EQ(r.status, 0) << c.args << "\n" << r.err;
        EXPECT_EQ(r.out, c.out) << c.args;
        EXPECT_EQ(r.err, "") << c.args;
    }
}

TEST_F(ReportCommand, InvalidInputNamesTheOptionAndExitsTwo) {
    const struct {
        const char* args;
        const char* err; // the sentence before the usage line; nullptr: any one sentence
        int status = 2;
    } cases[] = {
        {"pajak.dssp --from 2014 --to 2013",
         "Tahun --from (2014) lebih besar dari tahun --to (2013)."},
        {"pajak.dssp --from x --to 2013", "Tahun \"x\" pada --from bukan bilangan bulat."},
        {"pajak.dssp --to 2013", "Pilihan --from harus diisi bersama --to."},
        {"pajak.dssp --month 13 --year 2013", "Bulan \"13\" pada --month harus 1 sd 12."},
        {"pajak.dssp --month 1", "Pilihan --year harus diisi bersama --month."},
        {"hilang.dssp --from 2012 --to 2013", nullptr, 1},
        {"pajak.dssp", nullptr},
        {"pajak.dssp --from 2012 --to 2013 --month 1 --year 2013", nullptr},
        {"pajak.dssp --from 2012 --to", nullptr},
        {"pajak.dssp --from 2012 --to 2013 --bogus 1", nullptr},
        {"", nullptr},
        {"pajak.dssp --from 2012 --to 2013 --csv nodir/out.csv", nullptr, 1},
    };
    for (const auto& c : cases) {
        const testutil::ToolRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        if (c.err) {
            EXPECT_TRUE(r.err.starts_with(std::string(c.err) + " Pemakaian: ssp-tool report "))
                << c.args << ": " << r.err;
        }
        ASSERT_FALSE(r.err.empty()) << c.args;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.args << ": " << r.err;
        // The window's lists are not there to choose from.
        EXPECT_EQ(r.err.find("isikan sesuai daftar"), std::string::npos) << c.args;
    }
    EXPECT_FALSE(fs::exists(dir_ / "nodir"));
}

TEST_F(ReportCommand, CsvExport) {
    const testutil::ToolRun r = run("pajak.dssp --from 2013 --to 2013 --csv laporan.csv");
    EXPECT_EQ(r.status, 0) << r.err;
    // The listing is printed as without --csv.
    EXPECT_EQ(r.out.substr(r.out.rfind("Total")), "Total\t1.002.500\n");
    EXPECT_EQ(slurp((dir_ / "laporan.csv").string()),
              "No,Tahun,Tanggal,Nilai,Kode Akun Pajak,Kode Jenis Setoran,Uraian,Uraian2,Uraian3,"
              "TTD,Masa Pajak,Nomor Ketetapan\r\n"
              "2,2013,14 November 2013,1000000,411211,300,\"Sewa, \"\"A\"\"\",,,Budi,Jan,\r\n"
              "3,2013,14 November 2013,2500,411121,100,PPh 21,,,Budi,Feb,\r\n"
              "Total,,,1002500,,,,,,,,\r\n");
    // --semicolon writes it for an Indonesian spreadsheet.
    ASSERT_EQ(run("pajak.dssp --from=2013 --to=2013 --csv=id.csv --semicolon").status, 0);
    EXPECT_TRUE(slurp((dir_ / "id.csv").string())
                    .starts_with("\xEF\xBB\xBFNo;Tahun;Tanggal;Nilai;Kode Akun Pajak;"));
    // An invalid input writes no CSV.
    EXPECT_EQ(run("pajak.dssp --from 2014 --to 2013 --csv salah.csv").status, 2);
    EXPECT_FALSE(fs::exists(dir_ / "salah.csv"));
}

TEST(Csv, TextThatASpreadsheetTakesForAFormulaStaysText) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"=HYPERLINK(\"http://x\",\"klik\")", "'=HYPERLINK(\"http://x\",\"klik\")"},
        {"+62 811", "'+62 811"},
        {"-1+1", "'-1+1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTAB", "'\tTAB"},
        {"\rCR", "'\rCR"},
        {"Sewa = 10%", "Sewa = 10%"},
        {"", ""},
        {"'sudah", "'sudah"},
        {"'=", "''="}, // an apostrophe already there before a formula-like text is kept
        {"''", "'''"}, // and before another apostrophe
        {"'", "'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvText(c.text), c.written) << c.text;
        EXPECT_EQ(csvUnguarded(c.written), c.text) << c.written; // import reads the text back
    }

    // In the file: every text column is guarded; No, Tahun and a negative amount stay numbers.
    ReportResult h;
    ReportRow b;
    b.column = {"-1", "-2013", "=1+1", "-2.500", "+411", "-1", "@a", "=b", "+c", "-d"};
    b.amount = -2500;
    h.lines.push_back(b);
    const std::string csv = reportCsv(h);
    EXPECT_NE(csv.find("\r\n-1,-2013,'=1+1,-2500,'+411,'-1,'@a,'=b,'+c,'-d,,\r\n"),
              std::string::npos)
        << csv;
}

class XlsxExport : public ReportCommand {
protected:
    // The spreadsheet as openpyxl reads it, one line per row (with "--layout": its layout).
    std::vector<std::string> readBack(const std::string& name, const std::string& how = "") {
        const std::string cmd = "/usr/bin/python3 '" + std::string(READ_XLSX) + "' " + how + " '" +
                                (dir_ / name).string() + "' 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        std::string out;
        char buf[4096];
        for (std::size_t got; (got = fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, got);
        EXPECT_EQ(pclose(p), 0) << out;
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // A taxpayer record first, then the entries.
    void writeWithTaxpayer(const std::vector<Entry>& entries) {
        const testutil::Bytes t = testutil::ssp::taxpayer().b;
        std::vector<std::string> records{std::string(t.begin(), t.end())};
        for (const Entry& e : entries)
            records.push_back(record(e));
        write(records);
    }
};

TEST_F(XlsxExport, TitleBlockTableAndTotalFormula) {
    Entry a, b, c;
    a.no = 1, a.year = 2012, a.month = {1, 2, 12}, a.account = "011121", a.deposit = "099";
    a.assessmentNo = "KET-7";
    b.no = 2, b.year = 2013, b.amount = 1234.5, b.description1 = "=HYPERLINK(\"http://x\")";
    b.month = {3}, b.flag = 2; // a flag other than 1 is no mark
    c.no = 3, c.year = 2013, c.amount = 2500, c.date_ = "1 Maret 2014", c.month = {};
    writeWithTaxpayer({a, b, c});

    const testutil::ToolRun r = run("pajak.dssp --from 2012 --to 2013 --xlsx laporan.xlsx");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string t = "\t", thousands = "|[$-421]#,##0", decimals = "|[$-421]#,##0.00";
    const std::string empty9 = "\t-:\t-:\t-:\t-:\t-:\t-:\t-:\t-:\t-:\t-:\t-:";
    // An empty text is an empty cell.
    const std::vector<std::string> expected = {
        "sheet:Laporan",
        "s:Laporan Pembayaran Pajak" + empty9,
        "s:Wajib Pajak: PT Maju" + empty9,
        "s:NPWP: 01.234.567.8-901.234" + empty9,
        "s:Periode: Tahun 2012 s/d 2013" + empty9,
        "s:Kode Akun Pajak: Semua; Kode Jenis Setoran: Semua" + empty9,
        "-:" + empty9,
        "s:No\ts:Tahun\ts:Tanggal\ts:Nilai\ts:Kode Akun Pajak\ts:Kode Jenis Setoran\ts:Uraian\t"
        "s:Uraian2\ts:Uraian3\ts:TTD\ts:Masa Pajak\ts:Nomor Ketetapan",
        "n:1|General\tn:2012|General\ts:14 November 2013\tn:1000000" + thousands +
            "\ts:011121\ts:099\ts:PPh 21\t-:\t-:\ts:Budi\ts:Jan, Feb, Des\ts:KET-7",
        "n:2|General\tn:2013|General\ts:14 November 2013\tn:1234.5" + decimals +
            "\ts:411121\ts:100\ts:=HYPERLINK(\"http://x\")\t-:\t-:\ts:Budi\t-:\t-:",
        "n:3|General\tn:2013|General\ts:1 Maret 2014\tn:2500" + thousands +
            "\ts:411121\ts:100\ts:PPh 21\t-:\t-:\ts:Budi\t-:\t-:",
        // The total computes in the spreadsheet and carries its value for readers that don't.
        "s:Total\t-:\t-:\tf:=SUM(D8:D10)=>1003734.5" + decimals +
            "\t-:\t-:\t-:\t-:\t-:\t-:\t-:\t-:",
    };
    EXPECT_EQ(readBack("laporan.xlsx"), expected);
    // The table's title row frozen and filtered; landscape A4, one page wide, the title row on
    // every page.
    const std::vector<std::string> layout = {
        "freeze:A8",      "filter:A7:L10", "orientation:landscape", "paper:9",
        "fitToPage:True", "fit:1x0",       "repeat:$7:$7",          "footer:Halaman &P dari &N",
    };
    EXPECT_EQ(readBack("laporan.xlsx", "--layout"), layout);
}

TEST_F(XlsxExport, TheHeadingNamesAMonthAndTheCodeFilters) {
    Entry a;
    a.month = {3};
    writeWithTaxpayer({a});
    ASSERT_EQ(
        run("pajak.dssp --month=3 --year=2013 --akun=411121 --deposit=semua --xlsx=b.xlsx").status,
        0);
    const std::vector<std::string> rows = readBack("b.xlsx");
    ASSERT_GE(rows.size(), 6u);
    EXPECT_TRUE(rows[4].starts_with("s:Periode: Maret 2013\t")) << rows[4];
    EXPECT_TRUE(rows[5].starts_with("s:Kode Akun Pajak: 411121; Kode Jenis Setoran: Semua\t"))
        << rows[5];
}

TEST_F(XlsxExport, EmptyReportHasTitlesAndAZeroTotal) {
    ASSERT_EQ(run("pajak.dssp --month 7 --year 2013 --xlsx kosong.xlsx").status, 0);
    const std::vector<std::string> rows = readBack("kosong.xlsx");
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_TRUE(rows[2].starts_with("s:Wajib Pajak: \t")) << rows[2]; // a file without one
    EXPECT_EQ(rows[8].substr(0, rows[8].find("\t-:\t-:\tn:")), "s:Total");
    EXPECT_NE(rows[8].find("n:0|[$-421]#,##0"), std::string::npos) << rows[8];
    EXPECT_EQ(readBack("kosong.xlsx", "--layout")[1], "filter:A7:L7");
}

TEST_F(XlsxExport, NeverWritesOverARecordFileOrIntoAMissingFolder) {
    const std::string before = slurp((dir_ / "pajak.dssp").string());
    for (const char* args : {"pajak.dssp --from 2012 --to 2013 --xlsx pajak.dssp",
                             "pajak.dssp --from 2012 --to 2013 --xlsx ./pajak.dssp",
                             "pajak.dssp --from 2012 --to 2013 --csv Setor.KSET",
                             "pajak.dssp --from 2012 --to 2013 --xlsx nodir/out.xlsx"}) {
        const testutil::ToolRun r = run(args);
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_FALSE(r.err.empty()) << args;
    }
    EXPECT_EQ(slurp((dir_ / "pajak.dssp").string()), before);
    EXPECT_FALSE(fs::exists(dir_ / "Setor.KSET"));
    EXPECT_FALSE(fs::exists(dir_ / "nodir"));
}

} // namespace

// The one CSV splitter that import and readCsv share: records end at a line break outside
// quotes, cells at a separator outside quotes. Each case is read whole (readCsv) and as a
// stream that hands over one byte at a time, so that every record and quote crosses a buffer
// boundary; both give the same rows and the lines they start on.
TEST(Csv, RecordsAndCellsSplitOutsideQuotesOnly) {
    using Rows = std::vector<std::pair<int, std::vector<std::string>>>;
    const struct {
        std::string text;
        char separator;
        Rows rows;
    } cases[] = {
        {"a,\"b,c\",d\n", ',', {{1, {"a", "b,c", "d"}}}},
        {"\"kata \"\"lunas\"\"\",x\r\n", ',', {{1, {"kata \"lunas\"", "x"}}}},
        {"\"baris\ndua\",y\nberikut,z\n", ',', {{1, {"baris\ndua", "y"}}, {3, {"berikut", "z"}}}},
        {"x,\"a\r\nb\"\r\n", ',', {{1, {"x", "a\r\nb"}}}},
        {"\xEF\xBB\xBF"
         "a;\"b;c\";d,e\n",
         ';',
         {{1, {"a", "b;c", "d,e"}}}},
        {"\n\na,b", ',', {{3, {"a", "b"}}}},
        {"a,,\n,\n", ',', {{1, {"a", "", ""}}, {2, {"", ""}}}},
        {"a,b,c\nd\n", ',', {{1, {"a", "b", "c"}}, {2, {"d"}}}}, // fewer cells after more
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readCsv(c.text, c.separator), c.rows) << c.text;
        std::size_t at = 0;
        CsvReader reader([&](char* buffer, std::size_t) {
            if (at == c.text.size())
                return std::size_t{0};
            buffer[0] = c.text[at++];
            return std::size_t{1};
        });
        Rows streamed;
        std::string record;
        std::vector<std::string> cells; // reused, as import reuses it
        int line = 0;
        while (reader.next(record, line))
            if (!record.empty()) {
                csvCells(record, c.separator, cells);
                streamed.emplace_back(line, cells);
            }
        EXPECT_EQ(streamed, c.rows) << c.text;
    }
}

TEST(Csv, WrittenFieldsReadBackWhole) {
    const std::vector<std::string> fields = {
        "Sewa, gedung", "kata \"lunas\"", "baris\r\ndua", "a;b", "", "'=1+1"};
    for (const CsvStyle& style : {PlainCsv, IndonesianCsv}) {
        const std::string text = (style.byteOrderMark ? std::string(ByteOrderMark) : "") +
                                 csvLine(fields, style) + csvLine({"x"}, style);
        EXPECT_EQ(readCsv(text, style.separator),
                  (std::vector<std::pair<int, std::vector<std::string>>>{{1, fields}, {3, {"x"}}}))
            << text;
    }
}

TEST(Csv, ARecordLongerThanTheLimitEndsTheReading) {
    std::string text = "abc\n\"de\nfghij\"\nk\n";
    std::size_t at = 0;
    CsvReader reader(
        [&](char* buffer, std::size_t count) {
            const std::size_t n = text.copy(buffer, count, at);
            at += n;
            return n;
        },
        6);
    std::string record;
    int line = 0;
    ASSERT_TRUE(reader.next(record, line));
    EXPECT_EQ(record, "abc");
    EXPECT_FALSE(reader.tooLong());
    EXPECT_FALSE(reader.next(record, line)); // the quoted line break does not end it
    EXPECT_TRUE(reader.tooLong());
}

// The workbook is written through a private temporary file, which is gone afterwards.
TEST_F(XlsxExport, LeavesNoTemporaryFile) {
    Entry a;
    writeWithTaxpayer({a});
    const fs::path temporary = dir_ / "tmp";
    fs::create_directories(temporary);
    const testutil::ScopedEnvironment tmpdir("TMPDIR", temporary.string());
    const testutil::ToolRun r = run("pajak.dssp --from 2000 --to 2030 --xlsx laporan.xlsx");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(readBack("laporan.xlsx").empty());
    EXPECT_TRUE(fs::is_empty(temporary));
}
