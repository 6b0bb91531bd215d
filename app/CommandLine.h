#pragma once
// The program's own command-line options, read before the toolkit starts: --help and
// --version print and end the program without a window and without touching any file; an
// option the program does not know ends it with status 2.
#include <iosfwd>
#include <optional>

// The program's version text, e.g. "4.5".
const char* programVersion();

#include <string>

// Checks the arguments. Returns the exit status when the program must end now (0 after --help
// or --version, 2 after an unknown option, a folder option without its folder or more than one
// data file), or nothing when it may start. Help and version go to `out`, complaints to `err`.
std::optional<int> handleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);

// The data file named on the command line (the one argument that is not an option, as a file
// manager passes it), or empty when there is none. Call after handleCommandLine let the
// program start.
std::string dataFileArgument(int argc, const char* const* argv);
