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

TEST_F(Concurrent, ReadersNeverFailWhileAnEditLoopWrites) {
    // Every edit of entry 1 replaces it in place under a journal that comes and goes; the read
    // commands meanwhile must neither fail nor show a record that is not one of its versions.
    ChildResult first = runChild({CRASH_WRITER, path, "1", "1"}); // entry 1 in version 0
    ASSERT_EQ(first.status, 0) << first.err;
    std::atomic<bool> editing{true};
    int edits = 0;
    std::string editError;
    std::thread editor([&] {
        for (int v = 1; v <= 150; ++v) {
            const EntryForm f = crashForm(1, v);
            std::string month;
            for (int m = 0; m < 12; ++m)
                if (f.month[static_cast<std::size_t>(m)])
                    month += (month.empty() ? "" : ",") + std::to_string(m + 1);
            const ChildResult r = runChild(
                {SSP_TOOL,       "add",          path,          "--no",         "1",
                 "--ganti",      "--akun",       f.accountCode, "--setor",      f.depositCode,
                 "--uraian1",    f.description1, "--uraian2",   f.description2, "--uraian3",
                 f.description3, "--bulan",      month,         "--tahun",      f.year,
                 "--ketetapan",  f.assessmentNo, "--nilai",     f.amount,       "--tanggal",
                 f.date,         "--ttd",        f.signerName});
            if (r.status != 0) {
                editError = r.err;
                break;
            }
            ++edits;
        }
        editing = false;
    });
    int reads = 0, failed = 0, wrong = 0;
    std::string failure;
    while (editing) {
        const ChildResult r = runChild({SSP_TOOL, "list", path});
        ++reads;
        if (r.status != 0 || !r.err.empty()) {
            ++failed;
            failure = r.err;
            continue;
        }
        // Number, assessment "v<version>" and the raw amount 1000 + version must agree.
        std::istringstream cells(r.out);
        std::vector<std::string> cols;
        std::string cell;
        while (std::getline(cells, cell, '\t'))
            cols.push_back(cell);
        if (cols.size() < 21 || cols[0] != "1" || cols[7].size() < 2 ||
            cols[20] != std::to_string(1000 + std::atoi(cols[7].c_str() + 1)))
            ++wrong;
    }
    editor.join();
    std::printf("reader loop beside an edit loop: %d reads during %d edits, %d failed, %d "
                "showed a mixed record\n",
                reads, edits, failed, wrong);
    EXPECT_EQ(editError, "");
    EXPECT_EQ(failed, 0) << failure;
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(reads, 20);
}
