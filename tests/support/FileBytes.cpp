#include "FileBytes.h"

#include <QFile>

namespace filebytes {

QByteArray readBack(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool write(const QString& name, const QByteArray& contents) {
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(contents) == contents.size();
}

} // namespace filebytes
