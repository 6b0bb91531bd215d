#pragma once
// Starting the writers and ssp-tool as child processes, killing them, and what they printed.
#include <string>
#include <vector>

struct ChildResult {
    std::string out;     // standard output
    std::string err;     // standard error
    bool exited = false; // ended by itself (not killed)
    int status = -1;     // exit status when it ended by itself
};

struct SpawnOptions {
    std::string cwd;            // working folder ("" = the test's own)
    bool slowWrites = false;    // preload the write splitter
    int slowPauseMicros = 1000; // its pause between the pieces of a write
    int killAfterMicros = -1;   // SIGKILL after this long; -1 waits for the end
};

ChildResult runChild(const std::vector<std::string>& argv, const SpawnOptions& options = {});
