#pragma once
// ssp-tool subcommands register themselves here; each lives in a source of its own.
#include <string>
#include <vector>

using CommandArgs = std::vector<std::string>;
using CommandFn = int (*)(const CommandArgs& args);

struct Command {
    const char* name;
    const char* usage;
    CommandFn run;
};

// Adds a subcommand to the table main() dispatches on.
struct RegisterCommand {
    RegisterCommand(const char* name, const char* usage, CommandFn run);
};

// Writes one Indonesian sentence to standard error and returns exit status 1.
int gagal(const std::string& kalimat);
// A stored text as one output field: TAB and line breaks become spaces.
std::string field(const std::string& text);
