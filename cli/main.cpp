// ssp-tool: reads and prints the program's files for scripts, without the windows.
#include "cli/CommandLine.h"
#include "cli/CommandRun.h"
#include "cli/Commands.h"
#include "data/SafeWrite.h"

#include <cstdio>
#include <string>

namespace {

int unknownCommand(const std::string& name) {
    return usageFailed(nullptr,
                       "Perintah \"" + field(name) + "\" tidak dikenal; lihat ssp-tool --help.");
}

} // namespace

int main(int argc, char** argv) {
    // A journal that read commands ignore is named on standard error like every message.
    safewrite::setJournalWarning([](const std::string& text) { warn(field(text)); });
    const std::vector<std::string> words(argv + 1, argv + argc);
    const std::string name = words.empty() ? "--help" : words[0];
    if (name == "--help" || name == "-h" || (name == "help" && words.size() == 1)) {
        output(generalHelp());
        return finish(0);
    }
    if (name == "help") {
        const Command* command = findCommand(words[1]);
        if (!command)
            return unknownCommand(words[1]);
        if (words.size() > 2)
            return usageFailed(nullptr, "Pemakaian: ssp-tool help PERINTAH.");
        output(commandHelp(*command));
        return finish(0);
    }
    if (name == "--version") {
        output(std::string("ssp-tool (Temboraya SSP) ") + SSP_VERSION + "\n");
        return finish(0);
    }
    const Command* command = findCommand(name);
    if (!command)
        return unknownCommand(name);
    return finish(runCommand(*command, std::vector<std::string>(words.begin() + 1, words.end())));
}
