#pragma once
// ssp-tool subcommands register themselves here; each lives in a source of its own.
#include <initializer_list>
#include <map>
#include <optional>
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
int fail(const std::string& sentence);
// A stored text as one output field: TAB and line breaks become spaces.
std::string field(const std::string& text);

// `FILE --name value ...`: the file and the options, each of them one of `known`. On a missing
// file, an unknown option or an option without its value, writes the sentence with `usage`
// to standard error and returns nothing.
struct FileAndOptions {
    std::string file;
    std::map<std::string, std::string> options;
};
std::optional<FileAndOptions> readFileAndOptions(const CommandArgs& args,
                                                 std::initializer_list<const char*> known,
                                                 const std::string& usage);
