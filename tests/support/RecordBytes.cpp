#include "RecordBytes.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace testutil {

void writeFile(const std::string& name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + name);
}

Bytes readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + name);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes slice(const Bytes& b, std::size_t off, std::size_t n) {
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(off),
                 b.begin() + static_cast<std::ptrdiff_t>(off + n));
}

std::uint16_t le16(const Bytes& b, std::size_t off) {
    return static_cast<std::uint16_t>(b.at(off) | (b.at(off + 1) << 8));
}

std::int32_t le32(const Bytes& b, std::size_t off) {
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | b.at(off + i);
    return static_cast<std::int32_t>(u);
}

double leDouble(const Bytes& b, std::size_t off) {
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i)
        u = (u << 8) | b.at(off + i);
    return std::bit_cast<double>(u);
}

std::string storedStr(const Bytes& b, std::size_t off) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(off + 1),
                       b.begin() + static_cast<std::ptrdiff_t>(off + 1 + b.at(off)));
}

Record ssp::entry(const Fields& f) {
    Record r = ofKind(f.kind);
    r.u16(NoSSP, f.no)
        .str(Tanggal, 25, f.date_.value_or("1 Maret " + std::to_string(f.year)))
        .str(Uraian1, 50, f.description1.value_or("Uraian " + std::to_string(f.no)))
        .str(Uraian2, 50, f.description2)
        .str(Uraian3, 50, f.description3)
        .str(TTD, 30, f.signerName)
        .str(KodeAkun, 6, f.account)
        .str(KodeSetor, 3, f.deposit)
        .i32(Tahun, f.year)
        .str(No_Ketetapan, 15, f.assessmentNo)
        .f64(Nilai, f.amount);
    for (int m : f.month)
        r.u8(Bulan + static_cast<std::size_t>(m) - 1, f.flag);
    return r;
}

std::vector<int> ssp::months(int mask) {
    std::vector<int> out;
    for (int m = 1; m <= 12; ++m)
        if (mask >> (m - 1) & 1)
            out.push_back(m);
    return out;
}

Record ssp::taxpayer(const TaxpayerFields& f) {
    Record tp = ofKind(1);
    tp.str(NPWP, 15, f.npwp)
        .str(Kota, 25, f.city)
        .str(NamaWP, 75, f.name)
        .str(Alamat1, 75, f.address1)
        .str(AlamatOP1, 75, f.objectAddress1)
        .str(Alamat2, 75, f.address2)
        .str(AlamatOP2, 75, f.objectAddress2)
        .str(TTD, 30, f.signerName)
        .str(NOP, 18, f.nop);
    return tp;
}

Record ssp::taxpayer() {
    return taxpayer({.npwp = "012345678901234",
                     .city = "Bandung",
                     .name = "PT Maju",
                     .address1 = "Jl. A",
                     .objectAddress1 = "Jl. B",
                     .address2 = "RT 1",
                     .objectAddress2 = "RT 2",
                     .signerName = "Ani",
                     .nop = "NOP-9"});
}

void putStrAt(char* p, const std::string& text) {
    p[0] = static_cast<char>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        p[1 + i] = text[i];
}

std::string strAt(const char* p) {
    return std::string(p + 1, static_cast<unsigned char>(p[0]));
}

namespace journal {
Bytes build(const std::string& dataFile, const std::vector<Range>& ranges, std::uint64_t oldLength,
            bool intact) {
    struct stat st {};
    if (::stat(dataFile.c_str(), &st) != 0)
        throw std::runtime_error("no data file for the journal");
    Bytes j = {'S', 'S', 'P', 'J', 'R', 'N', 'L', '2'};
    auto u64 = [&](std::uint64_t v) {
        for (int i = 0; i < 8; ++i)
            j.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    u64(static_cast<std::uint64_t>(st.st_dev));
    u64(static_cast<std::uint64_t>(st.st_ino));
    u64(oldLength);
    u64(ranges.size());
    for (const Range& r : ranges) {
        u64(r.offset);
        u64(r.length == ~std::uint64_t(0) ? r.old.size() : r.length);
        j.insert(j.end(), r.old.begin(), r.old.end());
    }
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : j)
        h = (h ^ c) * 1099511628211ull;
    u64(intact ? h : h + 1);
    return j;
}

std::string nameFor(const std::string& dataFile) {
    return std::filesystem::canonical(dataFile).string() + ".journal";
}
} // namespace journal

} // namespace testutil
