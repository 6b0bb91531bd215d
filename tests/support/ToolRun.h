#pragma once
// ssp-tool run as a program from the build tree, the one way every test folder runs it: its
// exit status and everything it wrote to standard output and standard error. The path of the
// built tool is compiled into this library, so a test only links ssptest_tool.
#include <string>
#include <vector>

namespace testutil {

struct ToolRun {
    int status = -1; // exit status; 200 when the tool did not exit normally
    std::string out, err;
};

// The built ssp-tool.
const char* toolPath();
// Runs ssp-tool in folder `cwd` with `args` (standard input empty); `asNobody` drops root's
// rights first, for tests of files the tool may not read.
ToolRun runTool(const std::string& cwd, const std::vector<std::string>& args,
                bool asNobody = false);
// The same with `input` as standard input.
ToolRun runToolWithInput(const std::string& cwd, const std::vector<std::string>& args,
                         const std::string& input);
// The same with the arguments written as one shell line ("report a.dssp --from 2012"), for
// tables of cases kept as text.
ToolRun runToolLine(const std::string& cwd, const std::string& argsLine);

} // namespace testutil
