#pragma once
// Record bytes held in a QByteArray, as the window tests write and read their files: string
// fields (length byte, then the text) and little-endian numbers at an offset, and whole files.
#include "RecordBytes.h"

#include <QByteArray>
#include <QString>
#include <string>

namespace filebytes {

inline void putText(QByteArray& r, int off, const std::string& s) {
    testutil::putStrAt(r.data() + off, s);
}
template <typename T> void putNum(QByteArray& r, int off, T v) {
    testutil::putLE(r.data() + off, v);
}
inline std::string teksDi(const QByteArray& f, int off) {
    return testutil::strAt(f.constData() + off);
}
template <typename T> T angkaDi(const QByteArray& f, int off) {
    return testutil::getLE<T>(f.constData() + off);
}

// The whole file; empty when it cannot be read.
QByteArray baca(const QString& nama);
// Replaces the file with `isi`.
void tulis(const QString& nama, const QByteArray& isi);

} // namespace filebytes
