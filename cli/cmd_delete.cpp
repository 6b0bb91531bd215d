// ssp-tool delete FILE N: the delete confirmation's "Ya" for entry N, under the data file's
// lock.
#include "cli/Commands.h"
#include "cli/WriteCommon.h"
#include "data/SSPFile.h"
#include "text/Text.h"

int runDelete(const Arguments& args) {
    const std::string& fileName = args.positional[0];
    const std::string& number = args.positional[1];
    int no = -1;
    try {
        no = StrToInt(number);
    } catch (const ConvertError&) {
    }
    if (no < 0 || no > MaxNoSSP)
        throw UsageError{"Nomor SSP \"" + field(number) + "\" harus bilangan bulat 0 sd " +
                         std::to_string(MaxNoSSP) + "."};
    SSPFile file;
    if (!openForWriting(file, fileName))
        return 1;
    try {
        if (!file.deleteEntry(static_cast<std::uint16_t>(no)))
            return fail("Data SSP nomor " + std::to_string(no) + " tidak ada di \"" +
                        field(fileName) + "\".");
    } catch (const FileError& e) {
        return fileFailed("File data", e, "ditulis");
    }
    return 0;
}
