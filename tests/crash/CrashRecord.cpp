#include "CrashRecord.h"

#include <cstring>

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
    f.date_ = std::to_string(1 + (n + v) % 28) + " Maret 2014";
    f.signerName = "Penanda " + std::to_string(v);
    return f;
}

namespace {
// A length-prefixed text at `off` with room for `cap` bytes.
std::string text(const unsigned char* r, std::size_t off, std::size_t cap) {
    std::size_t len = r[off] > cap ? cap : r[off];
    return std::string(reinterpret_cast<const char*>(r + off + 1), len);
}
long long i32(const unsigned char* r, std::size_t off) {
    std::uint32_t v = r[off] | r[off + 1] << 8 | r[off + 2] << 16 | std::uint32_t(r[off + 3]) << 24;
    return static_cast<std::int32_t>(v);
}
double f64(const unsigned char* r, std::size_t off) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | r[off + static_cast<std::size_t>(i)];
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}
} // namespace

int kindAt(const unsigned char* r) {
    return r[0];
}

int numberAt(const unsigned char* r) {
    return r[2] | r[3] << 8;
}

std::optional<int> claimedVersion(const unsigned char* r) {
    const std::string k = text(r, 684, 15);
    if (k.size() < 2 || k[0] != 'v' || k.find_first_not_of("0123456789", 1) != std::string::npos)
        return std::nullopt;
    return std::stoi(k.substr(1));
}

bool matchesVersion(const unsigned char* r, int n, int v) {
    const EntryForm f = crashForm(n, v);
    bool ok = kindAt(r) == 3 && numberAt(r) == n && text(r, 46, 25) == f.date_ &&
              text(r, 72, 50) == f.description1 && text(r, 123, 50) == f.description2 &&
              text(r, 174, 50) == f.description3 && text(r, 605, 30) == f.signerName &&
              text(r, 655, 6) == f.accountCode && text(r, 662, 3) == f.depositCode &&
              i32(r, 680) == std::stoll(f.year) && text(r, 684, 15) == f.assessmentNo &&
              f64(r, 704) == std::stod(f.amount);
    for (int m = 0; m < 12 && ok; ++m)
        ok = r[666 + m] == (f.month[static_cast<std::size_t>(m)] ? 1 : 0);
    return ok;
}

std::string taxpayerRecord() {
    std::string r(RecordSize, '\0');
    r[0] = 1;
    const std::string npwp = "012345678901234";
    r[4] = static_cast<char>(npwp.size());
    r.replace(5, npwp.size(), npwp);
    return r;
}
