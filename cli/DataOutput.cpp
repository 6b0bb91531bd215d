#include "cli/DataOutput.h"

#include "cli/Commands.h"
#include "text/Text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

std::string text(const std::string& stored) {
    return field(validUtf8(stored));
}

std::string lines(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += '\t';
        line += fields[i];
    }
    line += '\n';
    return line;
}

namespace {
// The common reasons in Indonesian; any other as the system gives it.
std::string reason(const std::string& reason) {
    const std::pair<int, const char*> known[] = {
        {ENOENT, "file tidak ada"},
        {EACCES, "tidak ada izin membaca"},
        {EISDIR, "nama itu sebuah folder"},
    };
    for (const auto& [err, text] : known)
        if (reason == std::strerror(err))
            return text;
    return validUtf8(reason);
}
} // namespace

int readFailed(const FileError& e) {
    return fail("File \"" + validUtf8(e.fileName()) + "\" tidak dapat dibaca (" +
                reason(e.reason()) + ").");
}

int write(const std::string& output) {
    if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() ||
        std::fflush(stdout) != 0)
        return fail("Hasil tidak dapat ditulis ke keluaran standar.");
    return 0;
}
