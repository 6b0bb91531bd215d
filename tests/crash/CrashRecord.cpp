#include "CrashRecord.h"

#include "RecordBytes.h"

#include <fstream>
#include <iterator>

EntryForm crashForm(int n, int v) {
    EntryForm f;
    f.no = std::to_string(n);
    f.accountCode = std::to_string(411100 + (n * 7 + v) % 100);
    f.depositCode = std::to_string(100 + (n + v) % 900);
    f.assessmentNo = "v" + std::to_string(v);
    f.description1 = "Entri " + std::to_string(n) + " versi " + std::to_string(v) + " " +
                     std::string(static_cast<std::size_t>((n + v) % 30), 'a');
    f.description2 = "u2-" + std::to_string(n * 31 + v);
    f.description3 = std::string(static_cast<std::size_t>(1 + (n * 3 + v) % 49),
                                 static_cast<char>('a' + v % 26));
    for (int m = 0; m < 12; ++m)
        f.month[static_cast<std::size_t>(m)] = ((n * 5 + v) >> m) & 1;
    f.year = std::to_string(2000 + (n + v) % 30);
    f.amount = std::to_string(1000L * n + v);
    f.date = std::to_string(1 + (n + v) % 28) + " Maret 2014";
    f.signerName = "Penanda " + std::to_string(v);
    return f;
}

namespace {
using namespace testutil::ssp;

// A length-prefixed text at `off` with room for `cap` bytes.
std::string text(const unsigned char* r, std::size_t off, std::size_t cap) {
    std::size_t len = r[off] > cap ? cap : r[off];
    return std::string(reinterpret_cast<const char*>(r + off + 1), len);
}
template <typename T> T number(const unsigned char* r, std::size_t off) {
    return testutil::getLE<T>(reinterpret_cast<const char*>(r + off));
}
} // namespace

int kindAt(const unsigned char* r) {
    return r[Jenis];
}

int numberAt(const unsigned char* r) {
    return number<std::uint16_t>(r, NoSSP);
}

std::optional<int> claimedVersion(const unsigned char* r) {
    const std::string k = text(r, No_Ketetapan, 15);
    if (k.size() < 2 || k[0] != 'v' || k.find_first_not_of("0123456789", 1) != std::string::npos)
        return std::nullopt;
    return std::stoi(k.substr(1));
}

bool matchesVersion(const unsigned char* r, int n, int v) {
    const EntryForm f = crashForm(n, v);
    bool ok = kindAt(r) == 3 && numberAt(r) == n && text(r, Tanggal, 25) == f.date &&
              text(r, Uraian1, 50) == f.description1 && text(r, Uraian2, 50) == f.description2 &&
              text(r, Uraian3, 50) == f.description3 && text(r, TTD, 30) == f.signerName &&
              text(r, KodeAkun, 6) == f.accountCode && text(r, KodeSetor, 3) == f.depositCode &&
              number<std::int32_t>(r, Tahun) == std::stoll(f.year) &&
              text(r, No_Ketetapan, 15) == f.assessmentNo &&
              number<double>(r, Nilai) == std::stod(f.amount);
    for (std::size_t m = 0; m < 12 && ok; ++m)
        ok = r[Bulan + m] == (f.month[m] ? 1 : 0);
    return ok;
}

std::string taxpayerRecord() {
    const testutil::Bytes r = testutil::ssp::taxpayer({.npwp = "012345678901234"}).b;
    return std::string(r.begin(), r.end());
}

std::string newDataFile(const std::filesystem::path& folder) {
    const std::string path = (folder / "tanpajudul1.dssp").string();
    std::ofstream(path, std::ios::binary) << taxpayerRecord();
    return path;
}

std::string fileContents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void forEachEntry(const std::string& path, const std::function<void(const unsigned char*)>& f) {
    const std::string bytes = fileContents(path);
    for (std::size_t i = 0; i + RecordSize <= bytes.size(); i += RecordSize) {
        auto* r = reinterpret_cast<const unsigned char*>(bytes.data() + i);
        if (kindAt(r) == 3)
            f(r);
    }
}
