#pragma once
// Record bytes held in a QByteArray, as the window tests write and read their files: string
// fields (length byte, then the text) and little-endian numbers at an offset, whole files, and
// the records of RecordBytes.h as QByteArray.
#include "RecordBytes.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>

namespace filebytes {

inline void putText(QByteArray& r, int off, const std::string& s) {
    testutil::putStrAt(r.data() + off, s);
}
template <typename T> void putNum(QByteArray& r, int off, T v) {
    testutil::putLE(r.data() + off, v);
}
inline std::string textAt(const QByteArray& f, int off) {
    return testutil::strAt(f.constData() + off);
}
template <typename T> T digitsAt(const QByteArray& f, int off) {
    return testutil::getLE<T>(f.constData() + off);
}

// The whole file; empty when it cannot be read.
QByteArray readBack(const QString& name);
// Replaces the file with `contents`; false when it cannot be written whole.
bool write(const QString& name, const QByteArray& contents);

inline QByteArray bytes(const testutil::Record& r) {
    return QByteArray(reinterpret_cast<const char*>(r.b.data()),
                      static_cast<qsizetype>(r.b.size()));
}

// --- ".dssp" ---
constexpr int RecSSP = static_cast<int>(testutil::ssp::Size);
// An SSP entry (kind 3) with the fields named.
inline QByteArray entryBytes(const testutil::ssp::Fields& f) {
    return bytes(testutil::ssp::entry(f));
}
// The same, for the common cases; `month` is a bit mask, bit 0 = January.
inline QByteArray entryBytes(std::uint16_t no, std::int32_t year = 2014, double amount = 1000000,
                             const std::string& account = "411128",
                             const std::string& deposit = "420", int month = 0) {
    return entryBytes({.no = no,
                       .year = year,
                       .amount = amount,
                       .account = account,
                       .deposit = deposit,
                       .month = testutil::ssp::months(month)});
}
// A taxpayer record (kind 1) with this NPWP and the name "PT Contoh".
inline QByteArray taxpayerName(const std::string& npwp) {
    return bytes(testutil::ssp::taxpayer({.npwp = npwp, .name = "PT Contoh"}));
}
// A signer record (kind 4).
inline QByteArray signerBytes(const std::string& name) {
    return bytes(testutil::ssp::signer(name));
}
// The text field at `off` of record `rec`, and a number there.
inline std::string textAt(const QByteArray& f, int rec, int off) {
    return textAt(f, rec * RecSSP + off);
}
template <typename T> T numAt(const QByteArray& f, int rec, int off) {
    return digitsAt<T>(f, rec * RecSSP + off);
}

// --- "Setor.kset" ---
constexpr int CodeRecord = static_cast<int>(testutil::tmap::Size);
constexpr int KsetUraian1 = static_cast<int>(testutil::tmap::Uraian1);
constexpr int KsetUraian2 = static_cast<int>(testutil::tmap::Uraian2);
constexpr int KsetUraian3 = static_cast<int>(testutil::tmap::Uraian3);
constexpr int KsetAkun = static_cast<int>(testutil::tmap::KodeAkun);
constexpr int KsetSetor = static_cast<int>(testutil::tmap::KodeSetor);
inline QByteArray code(const std::string& account, const std::string& deposit,
                       const std::string& description1, const std::string& description2 = "",
                       const std::string& description3 = "") {
    return bytes(testutil::tmap::code(account, deposit, description1, description2, description3));
}

// --- "sejarah.dsj" ---
constexpr int HistoryRecord = static_cast<int>(testutil::his::Size);
// The name is written as given, with its length byte, even past the field's 250 bytes (up to
// the end of the record), for the tests of damaged files.
inline QByteArray history(const std::string& name, double time, char kind = 3) {
    testutil::Record r = testutil::his::entry("", time, static_cast<std::uint8_t>(kind));
    r.rawStr(testutil::his::NamaFile, static_cast<std::uint8_t>(name.size()), name);
    return bytes(r);
}
inline std::string historyName(const QByteArray& f, int i) {
    return textAt(f, i * HistoryRecord + static_cast<int>(testutil::his::NamaFile));
}
inline double historyTime(const QByteArray& f, int i) {
    return digitsAt<double>(f, i * HistoryRecord + static_cast<int>(testutil::his::Waktu));
}

} // namespace filebytes
