// ssp-tool next FILE: the next free SSP number.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/SSPFile.h"

namespace {
int next(const CommandArgs& args) {
    if (args.size() != 1)
        return fail("Pemakaian: ssp-tool next FILE.");
    int no = 0;
    try {
        SSPFile file;
        file.openReadOnly(args[0]);
        no = file.checkedNoBaru();
    } catch (const FileError& e) {
        return readFailed(e);
    } catch (const NumbersExhausted& e) {
        return fail(e.what());
    }
    return write(std::to_string(no) + "\n");
}

RegisterCommand reg("next", "next FILE   (nomor SSP berikutnya)", next);
} // namespace
