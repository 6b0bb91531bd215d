// ssp-tool next FILE: the next free SSP number.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "data/SSPFile.h"

int runNext(const Arguments& args) {
    int no = 0;
    try {
        SSPFile file;
        file.openReadOnly(args.positional[0]);
        no = file.checkedNoBaru();
    } catch (const FileError& e) {
        return readFailed(e);
    } catch (const NumbersExhausted& e) {
        return fail(e.what());
    }
    output(std::to_string(no) + "\n");
    return 0;
}
