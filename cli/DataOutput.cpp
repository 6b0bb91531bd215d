#include "cli/DataOutput.h"

#include "cli/Commands.h"
#include "text/Characters.h"
#include "text/Text.h"

#include <filesystem>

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

int readFailed(const FileError& e) {
    return fileFailed("File", e, "dibaca");
}

bool isRecordFileTarget(const std::string& target, const std::string& dataFile) {
    const std::string upper = upperAscii(target);
    std::error_code ec;
    return upper.ends_with(".DSSP") || upper.ends_with(".KSET") || upper.ends_with(".DSJ") ||
           std::filesystem::equivalent(target, dataFile, ec);
}
