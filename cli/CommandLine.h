#pragma once
// ssp-tool's command line, read and explained from the one table of commands: the parser every
// command goes through, the usage line of a usage error and the help texts.
#include "cli/Commands.h"

#include <string>
#include <string_view>
#include <vector>

// What a command's words asked for: its help, or the command run with `args`.
struct CommandLine {
    bool help = false;
    Arguments args;
};

// Reads the words after the command's name. Options come in any order, before, between or
// after the operands, as "--name=VALUE", "--name VALUE" or "--name" (a flag), under their
// English name or an earlier one; "--" ends the options; "-" is an operand (standard input or
// output); "--help" or "-h" anywhere asks for the command's help. Throws UsageError for an
// unknown option, an option without its value, a flag given a value, a missing or extra operand
// and a required option left out.
CommandLine parseCommandLine(const Command& command, const std::vector<std::string>& words);

// The command of that name; null when there is none.
const Command* findCommand(std::string_view name);

// "ssp-tool report FILE (--from=TAHUN1 ...) [--account=KODE] ...": the command's usage line.
std::string usageLine(const Command& command);
// "--account=KODE (juga --akun)": an option as the help and the manual page name it.
std::string optionLabel(const Option& option);
// The command's help: its usage line, what it does and each option with what it does.
std::string commandHelp(const Command& command);
// The tool's help: every command's usage line and the general options.
std::string generalHelp();
