// Entries out to spreadsheets and back: what `list --csv` and the report's CSV write, `import`
// reads into a fresh file as the same entries, in both CSV forms; the amounts and months as
// people write them; `list --json` as JSON.
#include "RecordBytes.h"
#include "ToolRun.h"

#include <cstdio>
#include <gtest/gtest.h>

using namespace testutil;
namespace fs = std::filesystem;

namespace {

// Entries with what a spreadsheet tends to break: leading zeros, separators, quotes, a line
// break, formula-like texts, an apostrophe, UTF-8, decimals, every month, an empty field.
std::vector<ssp::Fields> awkwardEntries() {
    std::vector<ssp::Fields> e(6);
    e[0] = {.no = 3,
            .year = 2013,
            .amount = 1500000,
            .account = "011121",
            .deposit = "099",
            .month = {1, 2, 12},
            .description1 = std::string("Sewa, gedung; \"A\"")};
    e[0].assessmentNo = "00012/KET";
    e[1] = {.no = 7,
            .year = 2014,
            .amount = 1234.5,
            .month = {6},
            .description1 = std::string("=HYPERLINK(\"http://x\")")};
    e[1].description2 = "baris\ndua";
    e[1].description3 = "-5 bulan";
    e[2] = {.no = 8,
            .year = 2014,
            .amount = 0,
            .month = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
            .date_ = std::string("@rumah"),
            .description1 = std::string("'=bukan rumus")};
    e[2].signerName = "Dédé Çağ";
    e[3] = {.no = 12,
            .year = 2012,
            .amount = 987654321012,
            .month = {},
            .description1 = std::string("")};
    e[3].assessmentNo = "+62";
    e[4] = {
        .no = 2, .year = 2013, .amount = 1.125, .month = {9}, .description1 = std::string("''")};
    e[5] = {.no = 65535, .year = 2013, .amount = 42, .month = {11}};
    return e;
}

// A data file with the taxpayer record and these entries.
void dataFile(const std::string& name, const std::vector<ssp::Fields>& entries) {
    Bytes all = ssp::taxpayer().b;
    for (const ssp::Fields& f : entries) {
        const Bytes e = ssp::entry(f).b;
        all.insert(all.end(), e.begin(), e.end());
    }
    writeFile(name, all);
}

std::string text(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

} // namespace

// The awkward entries with whole amounts: import takes whole rupiah only, as the window does.
std::vector<ssp::Fields> awkwardWholeEntries() {
    std::vector<ssp::Fields> e = awkwardEntries();
    e[1].amount = 1234;
    e[4].amount = 1;
    return e;
}

TEST(Exchange, ListCsvAndTheReportCsvImportAsTheSameEntries) {
    TempDir dir;
    const std::string cwd = dir.path().string();
    dataFile(dir.file("asal.dssp"), awkwardWholeEntries());
    const ToolRun original = runTool(cwd, {"list", "asal.dssp"});
    ASSERT_EQ(original.status, 0) << original.err;
    const struct {
        std::vector<std::string> write;
        const char* csv;
    } exports[] = {
        {{"list", "asal.dssp", "--csv"}, nullptr},
        {{"list", "asal.dssp", "--csv", "--semicolon"}, nullptr},
        {{"report", "asal.dssp", "--from=1900", "--to=2100", "--csv=laporan.csv"}, "laporan.csv"},
        {{"report", "asal.dssp", "--from=1900", "--to=2100", "--csv=id.csv", "--semicolon"},
         "id.csv"},
    };
    int k = 0;
    for (const auto& e : exports) {
        const ToolRun written = runTool(cwd, e.write);
        ASSERT_EQ(written.status, 0) << written.err;
        const std::string csv = e.csv ? text(readFile(dir.file(e.csv))) : written.out;
        const std::string fresh = "baru" + std::to_string(k++) + ".dssp";
        dataFile(dir.file(fresh), {});
        const ToolRun imported = runToolWithInput(cwd, {"import", fresh, "-"}, csv);
        ASSERT_EQ(imported.status, 0) << imported.err << "\n" << csv;
        const ToolRun back = runTool(cwd, {"list", fresh});
        EXPECT_EQ(back.out, original.out) << "exported with " << e.write[0] << "\n" << csv;
    }
}

TEST(Exchange, ImportReadsAmountsAndMonthsAsPeopleWriteThem) {
    const struct {
        const char* amount;
        const char* months;
        const char* storedAmount; // as list shows it in its plain-amount column
        const char* storedMonths; // the twelve flags
    } cases[] = {
        {"1.500.000", "1,2,12", "1500000", "1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1"},
        {"Rp 1.500.000,00", "Jan, Feb, Des", "1500000", "1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1"},
        {"1500000,-", "\"januari;desember\"", "1500000", "1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1"},
        {"1.500.000", "Ags", "1500000", "0\t0\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0"},
        {"", "", "0", "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0"},
        {" 2500 ", "Mei 3", "2500", "0\t0\t1\t0\t1\t0\t0\t0\t0\t0\t0\t0"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dataFile(dir.file("a.dssp"), {});
        const std::string csv = std::string("akun;setor;tahun;nilai;ttd;bulan\n411128;420;2014;") +
                                c.amount + ";Ani;" + c.months + "\n";
        const ToolRun r = runToolWithInput(dir.path().string(), {"import", "a.dssp", "-"}, csv);
        ASSERT_EQ(r.status, 0) << c.amount << ": " << r.err;
        const std::string row = runTool(dir.path().string(), {"list", "a.dssp"}).out;
        EXPECT_NE(row.find(std::string("\t") + c.storedMonths + "\t" + c.storedAmount + "\t"),
                  std::string::npos)
            << c.amount << " " << c.months << ": " << row;
    }
    // What is not an amount or a month is named with its row and column, and nothing is saved;
    // a decimal part is no whole rupiah, and more than 15 digits are more than the window takes.
    for (const char* bad : {"1,500,000;1", "1.50.000;1", "Rp -5;1", "100;Maret2", "100;13",
                            "1.500.000,75;1", "12,5;1", "1234567890123456;1"}) {
        TempDir dir;
        dataFile(dir.file("a.dssp"), {});
        const Bytes before = readFile(dir.file("a.dssp"));
        const ToolRun r = runToolWithInput(dir.path().string(), {"import", "a.dssp", "-"},
                                           std::string("akun;setor;tahun;ttd;Nilai;Masa Pajak\n"
                                                       "411128;420;2014;Ani;") +
                                               bad + "\n");
        EXPECT_EQ(r.status, 1) << bad;
        EXPECT_TRUE(r.err.starts_with("Baris 2, kolom ")) << bad << ": " << r.err;
        EXPECT_EQ(readFile(dir.file("a.dssp")), before) << bad;
    }
}

TEST(Exchange, AnExportedAmountWithADecimalPartIsRefusedOnImport) {
    TempDir dir;
    const std::string cwd = dir.path().string();
    dataFile(dir.file("asal.dssp"), {{.no = 4, .year = 2014, .amount = 1234.5}});
    dataFile(dir.file("baru.dssp"), {});
    const Bytes before = readFile(dir.file("baru.dssp"));
    for (const std::vector<std::string>& list :
         {std::vector<std::string>{"list", "asal.dssp", "--csv"},
          std::vector<std::string>{"list", "asal.dssp", "--csv", "--semicolon"}}) {
        const ToolRun csv = runTool(cwd, list);
        ASSERT_EQ(csv.status, 0) << csv.err;
        const ToolRun r = runToolWithInput(cwd, {"import", "baru.dssp", "-"}, csv.out);
        EXPECT_EQ(r.status, 1) << csv.out;
        EXPECT_TRUE(r.err.starts_with("Baris 2, kolom amount: Jumlah Pembayaran \"1234")) << r.err;
        EXPECT_EQ(readFile(dir.file("baru.dssp")), before);
    }
}

TEST(Exchange, ImportKeepsGivenNumbersAndNumbersTheOthersAfterThem) {
    TempDir dir;
    dataFile(dir.file("a.dssp"), {{.no = 5}});
    const std::string cwd = dir.path().string();
    const std::string header = "No,Kode Akun Pajak,Kode Jenis Setoran,Tahun,Nilai,TTD\n";
    // A number the file has already, or one given twice, saves nothing.
    for (const char* rows : {"5,411128,420,2014,1,Ani\n", "9,411128,420,2014,1,Ani\n"
                                                          "9,411128,420,2014,1,Ani\n"}) {
        const ToolRun r = runToolWithInput(cwd, {"import", "a.dssp", "-"}, header + rows);
        EXPECT_EQ(r.status, 1) << rows;
        EXPECT_NE(r.err.find("kolom No: Data SSP nomor"), std::string::npos) << r.err;
    }
    const ToolRun r = runToolWithInput(cwd, {"import", "a.dssp", "-"},
                                       header + ",411128,420,2014,1,Ani\n"
                                                "20,411128,420,2014,2,Ani\n"
                                                "Total,,,,3,\n"
                                                ",411128,420,2014,4,Ani\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "21\n20\n22\n");
}

TEST(Exchange, ListJsonHoldsTheSameColumns) {
    TempDir dir;
    dataFile(dir.file("a.dssp"), awkwardEntries());
    const std::string json = runTool(dir.path().string(), {"list", "a.dssp", "--json"}).out;
    writeFile(dir.file("list.json"), Bytes(json.begin(), json.end()));
    // An independent reader: Python's json module.
    const std::string cmd =
        "/usr/bin/python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); "
        "print(len(d)); print(sorted(d[0])); "
        "print([(e[\"number\"], e[\"months\"], e[\"amount\"]) for e in d]); "
        "print(d[3][\"description1\"], d[3][\"description2\"], d[2][\"signer\"])' " +
        dir.file("list.json");
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    for (std::size_t got; (got = fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, got);
    EXPECT_EQ(pclose(p), 0) << json;
    EXPECT_EQ(out, "6\n"
                   "['account', 'amount', 'assessment', 'date', 'deposit', 'description1', "
                   "'description2', 'description3', 'months', 'number', 'signer', 'year']\n"
                   "[(65535, [11], 42), (12, [], 987654321012), (8, [1, 2, 3, 4, 5, 6, 7, 8, 9, "
                   "10, 11, 12], 0), (7, [6], 1234.5), (3, [1, 2, 12], 1500000), "
                   "(2, [9], 1.125)]\n"
                   "=HYPERLINK(\"http://x\") baris\ndua Dédé Çağ\n")
        << json;
    EXPECT_EQ(runTool(dir.path().string(), {"list", "a.dssp", "--json", "--csv"}).status, 2);
}
