#pragma once
// Records of the three record files built byte by byte at their offsets, independent of the
// structures under test; little-endian fields read back; a private temporary folder per test;
// an environment variable set for a scope.
// Plain C++: the record-file tests use it directly, the window tests through FileBytes.h.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace testutil {

using Bytes = std::vector<unsigned char>;

// A fresh folder, removed again at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "sspdata-XXXXXX").string();
        if (!::mkdtemp(tmpl.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// An environment variable set for the life of this object (TMPDIR for a tool run), then put
// back as it was.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

void writeFile(const std::string& name, const Bytes& bytes);

Bytes readFile(const std::string& name);

// Little-endian fields at fixed offsets.
struct Record {
    Bytes b;
    explicit Record(std::size_t size, unsigned char fill = 0) : b(size, fill) {}
    Record& u8(std::size_t off, std::uint8_t v) {
        b.at(off) = v;
        return *this;
    }
    Record& u16(std::size_t off, std::uint16_t v) {
        b.at(off) = v & 0xFF;
        b.at(off + 1) = v >> 8;
        return *this;
    }
    Record& i32(std::size_t off, std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            b.at(off + i) = (u >> (8 * i)) & 0xFF;
        return *this;
    }
    Record& f64(std::size_t off, double v) {
        auto u = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i)
            b.at(off + i) = (u >> (8 * i)) & 0xFF;
        return *this;
    }
    // A string[cap]: length byte, then the text.
    Record& str(std::size_t off, std::size_t cap, const std::string& text) {
        if (text.size() > cap)
            throw std::logic_error("fixture text too long");
        b.at(off) = static_cast<unsigned char>(text.size());
        for (std::size_t i = 0; i < text.size(); ++i)
            b.at(off + 1 + i) = static_cast<unsigned char>(text[i]);
        return *this;
    }
    // A raw length byte (may exceed the capacity) and raw bytes after it.
    Record& rawStr(std::size_t off, std::uint8_t len, const std::string& bytes) {
        b.at(off) = len;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            b.at(off + 1 + i) = static_cast<unsigned char>(bytes[i]);
        return *this;
    }
};

// The records one after another, as a file holds them.
inline Bytes joined(std::initializer_list<Record> records) {
    Bytes all;
    for (const Record& r : records)
        all.insert(all.end(), r.b.begin(), r.b.end());
    return all;
}

// TSSP offsets.
namespace ssp {
constexpr std::size_t Size = 744, Jenis = 0, NoSSP = 2, NPWP = 4, Kota = 20, Tanggal = 46,
                      Uraian1 = 72, Uraian2 = 123, Uraian3 = 174, NamaWP = 225, Alamat1 = 301,
                      AlamatOP1 = 377, Alamat2 = 453, AlamatOP2 = 529, TTD = 605, NOP = 636,
                      KodeAkun = 655, KodeSetor = 662, Bulan = 666, Tahun = 680, No_Ketetapan = 684,
                      Nilai = 704, NamaTTD = 712;
inline Record entry(std::uint16_t no) {
    Record r(Size);
    r.u8(Jenis, 3).u16(NoSSP, no);
    return r;
}
inline Record signer(const std::string& name) {
    Record r(Size);
    r.u8(Jenis, 4).str(NamaTTD, 30, name);
    return r;
}

// The fields of an SSP entry that the tests set; every other byte is 0. Designated
// initializers name the ones a case changes: entry({.no = 7, .year = 2013}).
struct Fields {
    std::uint8_t kind = 3;
    std::uint16_t no = 1;
    std::int32_t year = 2014;
    double amount = 1000000;
    std::string account = "411128", deposit = "420";
    std::vector<int> month = {};               // months 1..12 marked
    std::optional<std::string> date_{};        // default "1 Maret <tahun>"
    std::optional<std::string> description1{}; // default "Uraian <no>"
    std::string description2 = "", description3 = "";
    std::string signerName = "Ani";
    std::string assessmentNo = "";
    std::uint8_t flag = 1; // the byte written for each marked month
};
Record entry(const Fields& f);
// The months of a bit mask (bit 0 = January), for Fields::month.
std::vector<int> months(int mask);

// The identity fields of a taxpayer record (kind 1); every other byte is 0.
struct TaxpayerFields {
    std::string npwp = "012345678901234";
    std::string city = "", name = "", address1 = "", objectAddress1 = "", address2 = "",
                objectAddress2 = "", signerName = "", nop = "";
};
Record taxpayer(const TaxpayerFields& f);
// A taxpayer record with every identity field filled: NPWP "012345678901234", Kota "Bandung",
// NamaWP "PT Maju", Alamat1 "Jl. A", AlamatOP1 "Jl. B", Alamat2 "RT 1", AlamatOP2 "RT 2", TTD
// "Ani", NOP "NOP-9".
Record taxpayer();
inline Record ofKind(std::uint8_t kind) {
    Record r(Size);
    r.u8(Jenis, kind);
    return r;
}
} // namespace ssp

// TMAP offsets.
namespace tmap {
constexpr std::size_t Size = 165, Jenis = 0, Uraian1 = 1, Uraian2 = 52, Uraian3 = 103,
                      KodeAkun = 154, KodeSetor = 161;
inline Record code(const std::string& account, const std::string& deposit,
                   const std::string& u1 = "", const std::string& u2 = "",
                   const std::string& u3 = "") {
    Record r(Size);
    r.u8(Jenis, 3)
        .str(KodeAkun, 6, account)
        .str(KodeSetor, 3, deposit)
        .str(Uraian1, 50, u1)
        .str(Uraian2, 50, u2)
        .str(Uraian3, 50, u3);
    return r;
}
inline Record settings(const std::string& text) {
    Record r(Size);
    r.u8(Jenis, 9).str(KodeSetor, 3, text);
    return r;
}
} // namespace tmap

// THis offsets.
namespace his {
constexpr std::size_t Size = 272, Jenis = 0, Waktu = 8, NamaFile = 16;
inline Record entry(const std::string& name, double time, std::uint8_t kind = 3) {
    Record r(Size);
    r.u8(Jenis, kind).f64(Waktu, time).str(NamaFile, 250, name);
    return r;
}
} // namespace his

// A rollback journal as a writer leaves it, built byte by byte: "SSPJRNL2", the data file's
// device and inode, the length to cut the file back to (NoLength: none), the number of
// ranges, each range (offset, length, old bytes), then the FNV-1a 64 checksum of everything
// before it (off by one when `intact` is false, as a journal write cut short may leave it).
namespace journal {
constexpr std::uint64_t NoLength = ~std::uint64_t(0);
struct Range {
    std::uint64_t offset;
    Bytes old;
    std::uint64_t length = ~std::uint64_t(0); // the length field; the old bytes' size if not set
};
Bytes build(const std::string& dataFile, const std::vector<Range>& ranges,
            std::uint64_t oldLength = NoLength, bool intact = true);
// The journal's name for a data file: beside its real path.
std::string nameFor(const std::string& dataFile);
} // namespace journal

Bytes concat(std::initializer_list<Bytes> parts);

Bytes slice(const Bytes& b, std::size_t off, std::size_t n);

std::uint16_t le16(const Bytes& b, std::size_t off);
std::int32_t le32(const Bytes& b, std::size_t off);
double leDouble(const Bytes& b, std::size_t off);
// The text of a string field as stored: length byte, then that many bytes.
std::string storedStr(const Bytes& b, std::size_t off);

// The same for bytes held elsewhere (a QByteArray): `p` points at the field.
// A string field: length byte, then the text.
void putStrAt(char* p, const std::string& text);
std::string strAt(const char* p);
// A little-endian number, byte by byte.
template <typename T> void putLE(char* p, T v) {
    static_assert(std::is_trivially_copyable_v<T>);
    using U = std::conditional_t<
        sizeof(T) == 1, std::uint8_t,
        std::conditional_t<sizeof(T) == 2, std::uint16_t,
                           std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
    static_assert(sizeof(U) == sizeof(T));
    const U u = std::bit_cast<U>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        p[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}
template <typename T> T getLE(const char* p) {
    using U = std::conditional_t<
        sizeof(T) == 1, std::uint8_t,
        std::conditional_t<sizeof(T) == 2, std::uint16_t,
                           std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
    static_assert(sizeof(U) == sizeof(T));
    U u = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        u = static_cast<U>((u << 8) | static_cast<unsigned char>(p[i]));
    return std::bit_cast<T>(u);
}

} // namespace testutil
