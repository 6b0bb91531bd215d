#include "ToolRun.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace testutil {
namespace {

// A temporary file that the child writes one stream into; read back and removed afterwards.
class Capture {
public:
    Capture() {
        char name[] = "/tmp/ssptool-XXXXXX";
        fd_ = ::mkstemp(name);
        if (fd_ < 0)
            throw std::runtime_error("mkstemp failed");
        ::unlink(name); // only the open descriptor keeps it
    }
    ~Capture() { ::close(fd_); }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    int fd() const { return fd_; }
    std::string text() const {
        std::string s;
        char buf[4096];
        for (off_t at = 0;;) {
            const ssize_t got = ::pread(fd_, buf, sizeof buf, at);
            if (got <= 0)
                return s;
            s.append(buf, static_cast<std::size_t>(got));
            at += got;
        }
    }

private:
    int fd_ = -1;
};

// Forks, sets up the child's folder and streams, and runs `argv` there.
ToolRun run(const std::string& cwd, const std::vector<std::string>& argv, bool asNobody,
            const std::string& input = {}) {
    Capture in, out, err;
    if (::pwrite(in.fd(), input.data(), input.size(), 0) != static_cast<ssize_t>(input.size()))
        throw std::runtime_error("the tool's input cannot be written");
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (::chdir(cwd.c_str()) != 0 || ::lseek(in.fd(), 0, SEEK_SET) != 0)
            ::_exit(120);
        ::dup2(in.fd(), 0);
        ::dup2(out.fd(), 1);
        ::dup2(err.fd(), 2);
        if (asNobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(122);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(121);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ToolRun r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 200;
    r.out = out.text();
    r.err = err.text();
    return r;
}

} // namespace

const char* toolPath() {
    return SSP_TOOL;
}

ToolRun runTool(const std::string& cwd, const std::vector<std::string>& args, bool asNobody) {
    std::vector<std::string> argv{SSP_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    return run(cwd, argv, asNobody);
}

ToolRun runToolWithInput(const std::string& cwd, const std::vector<std::string>& args,
                         const std::string& input) {
    std::vector<std::string> argv{SSP_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    return run(cwd, argv, false, input);
}

ToolRun runToolLine(const std::string& cwd, const std::string& argsLine) {
    return run(cwd, {"/bin/sh", "-c", std::string("exec '") + SSP_TOOL + "' " + argsLine}, false);
}

} // namespace testutil
