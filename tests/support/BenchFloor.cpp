#include "BenchFloor.h"

#include "RecordBytes.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace benchfloor {

namespace {
double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}
} // namespace

void writeLargestFile(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int no = 1; no <= LargestEntries; ++no) {
        const testutil::Bytes b = testutil::ssp::entry({.no = static_cast<std::uint16_t>(no),
                                                        .amount = 1234567,
                                                        .date_ = "12 September 2014",
                                                        .description1 = "",
                                                        .signerName = ""})
                                      .b;
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

double oneBufferReadMs(const std::string& path, int runs) {
    std::vector<char> buffer(1 << 20);
    double best = 1e99;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0)
            throw std::runtime_error("cannot open " + path);
        while (::read(fd, buffer.data(), buffer.size()) > 0) {
        }
        ::close(fd);
        best = std::min(best, msSince(start));
    }
    return best;
}

double programMs(const std::vector<std::string>& argv, int runs) {
    double best = 1e99;
    for (int run = 0; run < runs; ++run) {
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        const double ms = msSince(start);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return -1;
        best = std::min(best, ms);
    }
    return best;
}

double residentMb() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

std::string beside(double ms, double floorMs, const char* floorName) {
    char text[160];
    std::snprintf(text, sizeof text, "  (%s %.1f ms, x %.2f)", floorName, floorMs,
                  floorMs > 0 ? ms / floorMs : 0.0);
    return text;
}

} // namespace benchfloor
