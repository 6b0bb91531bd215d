// Kill -9 the saver many times over and check what survived.
#include "CrashRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the saver on `path` for `millis` milliseconds, kills it, and returns what it printed.
std::string runAndKill(const std::string& path, int millis) {
    int out[2];
    if (pipe(out) != 0)
        return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execl(CRASH_SAVER, CRASH_SAVER, path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(millis * 1000));
    kill(pid, SIGKILL);
    std::string text;
    char buf[4096];
    ssize_t got;
    while ((got = read(out[0], buf, sizeof buf)) > 0)
        text.append(buf, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return text;
}

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

} // namespace

TEST(Crash, EveryReportedSaveSurvivesKill9) {
    fs::path dir = fs::temp_directory_path() / ("ssp-crash-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string path = (dir / "crash.dssp").string();

    const int kills = envInt("SSP_CRASH_KILLS", 150);
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> wait(2, 80);
    enum class State { Saved, MaybeDeleted, Deleted };
    std::map<int, State> saved; // every number the saver reported
    long checkedEntries = 0;

    for (int k = 0; k < kills; ++k) {
        std::istringstream lines(runAndKill(path, wait(rng)));
        char op;
        int n;
        while (lines >> op >> n)
            saved[n] = op == 'S' ? State::Saved : op == 'd' ? State::MaybeDeleted : State::Deleted;

        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_EQ(bytes.size() % sizeof(TSSP), 0u) << "partial record after kill " << k;

        std::map<int, std::size_t> where; // number -> record index of its kind-3 record
        for (std::size_t i = 0; i < bytes.size() / sizeof(TSSP); ++i) {
            TSSP r;
            std::memcpy(&r, bytes.data() + i * sizeof(TSSP), sizeof r);
            if (r.Jenis == kind::Entry) {
                ASSERT_EQ(where.count(r.NoSSP), 0u) << "number " << r.NoSSP << " stored twice";
                where[r.NoSSP] = i;
            }
        }
        for (const auto& [number, state] : saved) {
            if (state != State::Saved)
                continue;
            ASSERT_EQ(where.count(number), 1u) << "entry " << number << " lost after kill " << k;
            TSSP want = crashRecord(number);
            ASSERT_EQ(std::memcmp(bytes.data() + where[number] * sizeof(TSSP), &want, sizeof want),
                      0)
                << "entry " << number << " changed after kill " << k;
            ++checkedEntries;
        }
    }
    std::printf("kills: %d, entries reported saved: %zu, entry checks: %ld\n", kills, saved.size(),
                checkedEntries);
    fs::remove_all(dir);
}
