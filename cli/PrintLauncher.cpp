// ssp-tool print, as ssp-tool runs it: the pages are drawn by a program of their own, the only
// one that loads Qt and the printing libraries, so that every other command starts as fast as
// a plain C++ program. The command line was read and checked here; the print program gets it
// back in one canonical form (options as --name=VALUE, operands after "--"), in the folder the
// command works in, and replaces this process: its output and exit status are the command's.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "data/ErrorReason.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The print program, at its fixed place relative to this program (the same in the build tree
// and installed), never looked up in PATH.
std::filesystem::path printProgram() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        throw FileError("/proc/self/exe", ec.message());
    return (self.parent_path() / SSP_PRINT_PROGRAM).lexically_normal();
}

// The command's words as the print program reads them. The folder option is left out: this
// process already works there and every file operand is absolute.
std::vector<std::string> canonicalWords(const Command& command, const Arguments& args) {
    std::vector<std::string> words;
    for (const Option& option : command.options) {
        const std::string name = option.name;
        if (name == "--dir")
            continue;
        if (args.has(name))
            words.push_back(name + "=" + args.value(name));
        else if (args.flag(name))
            words.push_back(name);
    }
    words.push_back("--");
    words.insert(words.end(), args.positional.begin(), args.positional.end());
    return words;
}

} // namespace

int runPrint(const Arguments& args) {
    const Command* print = findCommand("print");
    const std::filesystem::path program = printProgram();
    std::vector<std::string> words = canonicalWords(*print, args);
    words.insert(words.begin(), program.string());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    ::execv(argv[0], argv.data());
    return fail("Program pencetak \"" + field(program.string()) + "\" tidak dapat dijalankan: " +
                field(reasonInIndonesian(std::strerror(errno))) + ".");
}
