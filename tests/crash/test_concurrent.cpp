// Writers on one data file at the same time: two ssp-tool add loops, and the program (the main
// window's save) with an ssp-tool add loop. Only one writer may have the file at a time; every
// save that was reported is in the file, and no number is stored twice.
#include "CrashRecord.h"
#include "RecordBytes.h"
#include "Spawn.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Loop {
    std::vector<int> reported; // numbers the command printed as saved
    int refused = 0;           // "sedang dibuka di jendela lain"
    std::string otherError;
};

// Runs `count` ssp-tool adds of new entries one after another.
void addLoop(const std::string& path, int count, Loop& loop) {
    for (int i = 0; i < count; ++i) {
        const EntryForm f = crashForm(0, 0);
        ChildResult r = runChild({SSP_TOOL, "add", path, "--akun", f.accountCode, "--setor",
                                  f.depositCode, "--tahun", f.year, "--nilai", f.amount,
                                  "--ketetapan", "v0", "--ttd", f.signerName});
        if (r.status == 0)
            loop.reported.push_back(std::stoi(r.out));
        else if (r.err.find("sedang dibuka di jendela lain") != std::string::npos &&
                 r.err.find(path) != std::string::npos)
            ++loop.refused;
        else
            loop.otherError = r.err;
    }
}

// number -> how often it is stored as an entry
std::map<int, int> storedNumbers(const std::string& path) {
    std::map<int, int> numbers;
    forEachEntry(path, [&](const unsigned char* r) { ++numbers[numberAt(r)]; });
    return numbers;
}

class Concurrent : public ::testing::Test {
protected:
    testutil::TempDir dir;
    std::string path = newDataFile(dir.path());

    void expectAllReportedOnce(const std::vector<int>& reported) {
        const std::map<int, int> stored = storedNumbers(path);
        std::set<int> unique(reported.begin(), reported.end());
        EXPECT_EQ(unique.size(), reported.size()) << "a number was reported twice";
        for (int n : reported)
            EXPECT_EQ(stored.count(n), 1u) << "reported save " << n << " is not in the file";
        for (const auto& [n, times] : stored)
            EXPECT_EQ(times, 1) << "number " << n << " stored " << times << " times";
        EXPECT_EQ(stored.size(), unique.size()) << "an entry nobody reported";
    }
};

} // namespace

TEST_F(Concurrent, TwoSspToolAddLoops) {
    Loop a, b;
    std::thread ta([&] { addLoop(path, 60, a); });
    std::thread tb([&] { addLoop(path, 60, b); });
    ta.join();
    tb.join();
    EXPECT_EQ(a.otherError, "");
    EXPECT_EQ(b.otherError, "");
    std::vector<int> all = a.reported;
    all.insert(all.end(), b.reported.begin(), b.reported.end());
    std::printf("two add loops: %zu saves reported, %d refused while the other had the file\n",
                all.size(), a.refused + b.refused);
    EXPECT_EQ(all.size() + static_cast<std::size_t>(a.refused + b.refused), 120u);
    expectAllReportedOnce(all);
}

TEST_F(Concurrent, ProgramAndSspTool) {
    // The program saves, edits and deletes for 150 rounds while an ssp-tool loop tries to add; the
    // program holds the file for its whole run, so every add meanwhile is refused with the message.
    Loop tool;
    std::atomic<bool> programRunning{true};
    ChildResult program;
    std::thread tp([&] {
        program = runChild({CRASH_WINDOW_WRITER, dir.path().string(), "5", "150"},
                           SpawnOptions{dir.path().string()});
        programRunning = false;
    });
    // Wait until the program has the file, then add while it runs.
    while (programRunning && storedNumbers(path).empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    int triedWhileRunning = 0;
    while (programRunning) {
        addLoop(path, 1, tool);
        ++triedWhileRunning;
    }
    tp.join();
    ASSERT_EQ(program.status, 0) << program.err;
    EXPECT_EQ(tool.otherError, "");
    // The program's own saves: its "S n v" and "D n" lines.
    std::map<int, bool> programEntries;
    std::istringstream lines(program.out);
    std::string op;
    int n, v;
    while (lines >> op >> n >> v) {
        if (op == "S")
            programEntries[n] = true;
        if (op == "D")
            programEntries.erase(n);
    }
    std::printf("program and ssp-tool: program kept %zu entries, ssp-tool refused %d of %d adds "
                "while the program ran, saved %zu\n",
                programEntries.size(), tool.refused, triedWhileRunning, tool.reported.size());
    // After the program has ended the file is free again.
    addLoop(path, 3, tool);
    std::vector<int> all = tool.reported;
    for (const auto& e : programEntries)
        all.push_back(e.first);
    expectAllReportedOnce(all);
    EXPECT_GE(tool.reported.size(), 3u);
}
