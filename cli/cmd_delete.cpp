// ssp-tool delete FILE N: the delete confirmation's "Ya" for entry N, under the data file's
// lock.
#include "cli/Commands.h"
#include "cli/WriteCommon.h"
#include "data/SSPFile.h"
#include "text/Text.h"

namespace {
int destroy(const CommandArgs& args) {
    if (args.size() != 2)
        return fail("Pemakaian: ssp-tool delete FILE NOMOR.");
    int no = -1;
    try {
        no = StrToInt(args[1]);
    } catch (const ConvertError&) {
    }
    if (no < 0 || no > MaxNoSSP)
        return fail("Nomor SSP \"" + field(args[1]) + "\" harus bilangan bulat 0 sd " +
                    std::to_string(MaxNoSSP) + ".");
    SSPFile file;
    if (!openForWriting(file, args[0]))
        return 1;
    try {
        if (!file.deleteEntry(static_cast<std::uint16_t>(no)))
            return fail("Data SSP nomor " + std::to_string(no) + " tidak ada di \"" +
                        field(args[0]) + "\".");
    } catch (const FileError& e) {
        return fail("File data \"" + field(e.fileName()) +
                    "\" tidak dapat ditulis: " + field(e.reason()) + ".");
    }
    return 0;
}

RegisterCommand reg("delete", "delete FILE NOMOR   (hapus entri SSP bernomor NOMOR)", destroy);
} // namespace
