// Running one command of ssp-tool from its words, and the exit status of the whole run: shared
// by ssp-tool and by the program that prints its pages.
#include "cli/CommandRun.h"
#include "cli/CommandLine.h"
#include "data/ErrorReason.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <unistd.h>

int usageFailed(const Command* command, const std::string& detail) {
    std::string sentence = detail;
    if (command)
        sentence += std::string(sentence.empty() ? "" : " ") + "Pemakaian: " + usageLine(*command) +
                    "; lihat ssp-tool " + command->name + " --help.";
    warn(sentence);
    return ExitUsage;
}

namespace {

// Under --dir FOLDER the program's own files are read in FOLDER: the tool works there, and
// every file named on the command line is first made absolute, so it still means the file
// beside the user. Standard streams ("-") stay as they are.
void enterProgramFolder(const Command& command, Arguments& args) {
    const std::string folder = args.value("--dir");
    const std::filesystem::path start = std::filesystem::current_path();
    auto anchored = [&](std::string& name) {
        if (!name.empty() && !isStandardStream(name) && name.front() != '/')
            name = (start / name).string();
    };
    for (std::size_t k = 0; k < args.positional.size(); ++k)
        if (command.operands[std::min(k, command.operands.size() - 1)].path)
            anchored(args.positional[k]);
    for (const Option& o : command.options)
        if (o.path && args.has(o.name))
            anchored(args.options[o.name]);
    if (::chdir(folder.c_str()) != 0)
        throw FileError(folder, std::strerror(errno));
}

// Runs the command; every failure that reaches here becomes one sentence: status 2 for a
// command line that does not go together, 1 for everything else.
} // namespace

int runCommand(const Command& command, const std::vector<std::string>& words) {
    try {
        CommandLine line = parseCommandLine(command, words);
        if (line.help) {
            output(commandHelp(command));
            return 0;
        }
        if (line.args.has("--dir")) {
            try {
                enterProgramFolder(command, line.args);
            } catch (const FileError& e) {
                return fileFailed("Folder", e, "dipakai");
            }
        }
        return command.run(line.args);
    } catch (const UsageError& e) {
        return usageFailed(&command, e.detail);
    } catch (const FileError& e) {
        return fileFailed("File", e, "dipakai");
    } catch (const std::bad_alloc&) {
        return fail("Memori tidak cukup.");
    } catch (const std::exception& e) {
        return fail("Gagal: " + field(reasonInIndonesian(e.what())));
    }
}

// Output that did not reach its destination (a full disk, a closed pipe) is a failure; after a
// save that succeeded it has a status of its own, so that a script does not save again.
int finish(int status) {
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written && !savedWhat().empty()) {
        fail(savedWhat() + " sudah disimpan, tetapi hasilnya tidak dapat ditulis ke keluaran "
                           "standar; jangan diulang.");
        return SavedOutputFailed;
    }
    if (!written && status == 0)
        return fail("Hasil tidak dapat ditulis ke keluaran standar.");
    return written ? status : 1;
}
