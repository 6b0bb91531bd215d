// ssp-print: the pages of `ssp-tool print`, drawn with Qt. ssp-tool runs it with the command's
// words (without the command's name), and it reads them against the same row of the table of
// commands, so that help, usage errors and exit statuses are the tool's own.
#include "cli/CommandLine.h"
#include "cli/CommandRun.h"
#include "cli/Commands.h"
#include "data/SafeWrite.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    safewrite::setJournalWarning([](const std::string& text) { warn(field(text)); });
    Command print = *findCommand("print");
    print.run = printPages;
    return finish(runCommand(print, std::vector<std::string>(argv + 1, argv + argc)));
}
