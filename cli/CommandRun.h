#pragma once
// Running one command of ssp-tool from its words, and the exit status of the whole run.
#include "cli/Commands.h"

#include <string>
#include <vector>

// A usage error as one sentence on standard error, with the command's usage line when
// `command` is given; returns the usage status.
int usageFailed(const Command* command, const std::string& detail);
// Runs the command on the words after its name; every failure that reaches here becomes one
// sentence: status 2 for a command line that does not go together, 1 for everything else.
int runCommand(const Command& command, const std::vector<std::string>& words);
// The run's exit status once standard output is flushed: output that did not reach its
// destination is a failure (after a save, the status of its own).
int finish(int status);
