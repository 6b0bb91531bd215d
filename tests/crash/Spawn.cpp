#include "Spawn.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
void drain(int fd, std::string& into) {
    char buf[4096];
    ssize_t got;
    while ((got = read(fd, buf, sizeof buf)) > 0)
        into.append(buf, static_cast<std::size_t>(got));
}
} // namespace

ChildResult runChild(const std::vector<std::string>& argv, const SpawnOptions& options) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(out[1]);
        close(err[0]);
        close(err[1]);
        if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0)
            _exit(126);
        if (options.slowWrites) {
            setenv("LD_PRELOAD", SLOW_WRITE_LIB, 1);
            setenv("SSP_SLOW_WRITE_US", std::to_string(options.slowPauseMicros).c_str(), 1);
            // A sanitizer build wants its runtime first among the preloaded libraries.
            const char* asan = getenv("ASAN_OPTIONS");
            const std::string opts =
                std::string(asan ? asan : "") + (asan ? ":" : "") + "verify_asan_link_order=0";
            setenv("ASAN_OPTIONS", opts.c_str(), 1);
        }
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    ChildResult result;
    int status = 0;
    if (options.killAfterMicros >= 0) {
        // Read while waiting, so that a chatty child never blocks on a full pipe.
        fcntl(out[0], F_SETFL, O_NONBLOCK);
        fcntl(err[0], F_SETFL, O_NONBLOCK);
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::microseconds(options.killAfterMicros);
        while (std::chrono::steady_clock::now() < end) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                result.exited = true;
                break;
            }
            drain(out[0], result.out);
            drain(err[0], result.err);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!result.exited)
            kill(pid, SIGKILL);
        fcntl(out[0], F_SETFL, 0);
        fcntl(err[0], F_SETFL, 0);
    }
    drain(out[0], result.out);
    drain(err[0], result.err);
    close(out[0]);
    close(err[0]);
    if (!result.exited || options.killAfterMicros < 0) {
        waitpid(pid, &status, 0);
        result.exited = WIFEXITED(status);
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
