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

void checkStandardOutputs(const Arguments& args) {
    int toStandardOutput = 0;
    for (const char* option : {"--csv", "--xlsx"})
        toStandardOutput += args.has(option) && isStandardStream(args.value(option));
    if (toStandardOutput > 1)
        throw UsageError{"Hanya satu keluaran boleh ditulis ke keluaran standar (\"-\")."};
}

std::optional<int> writeExports(const Arguments& args, const Exports& exports, bool& listingShown) {
    if (args.has("--csv")) {
        const std::string target = args.value("--csv");
        try {
            if (isStandardStream(target)) {
                output(exports.csv());
                listingShown = false;
            } else
                exports.writeCsv(target);
        } catch (const FileError& e) {
            return fileFailed("File CSV", e, "ditulis");
        }
    }
    if (args.has("--xlsx")) {
        const std::string target = args.value("--xlsx");
        try {
            if (isStandardStream(target)) {
                const std::vector<unsigned char> bytes = exports.xlsxBytes();
                output(std::string(bytes.begin(), bytes.end()));
                listingShown = false;
            } else
                exports.writeXlsx(target);
        } catch (const FileError& e) {
            return fileFailed("File XLSX", e, "ditulis");
        }
    }
    return std::nullopt;
}
