#include "FileBytes.h"

#include <QFile>

namespace filebytes {

QByteArray baca(const QString& nama) {
    QFile f(nama);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void tulis(const QString& nama, const QByteArray& isi) {
    QFile f(nama);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(isi);
}

} // namespace filebytes
