#pragma once
// The loop of a crash writer: new entries (into free records or appended), edits of existing
// entries in place and deletions, chosen at random, each announced on standard output before
// it starts ("W n v", "X n") and reported after it returned ("S n v", "D n").
#include "CrashRecord.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

struct WriterOps {
    std::function<void(int n, int v)> add;  // saves entry n (new) in version v
    std::function<void(int n, int v)> edit; // overwrites entry n with version v
    std::function<void(int n)> remove;      // deletes entry n
};

// The entries the file holds now: number -> version.
inline std::map<int, int> entriesIn(const std::string& path) {
    std::map<int, int> entries;
    forEachEntry(path, [&](const unsigned char* r) {
        entries[numberAt(r)] = claimedVersion(r).value_or(0);
    });
    return entries;
}

inline void announce(const char* what, int n, int v = 0) {
    std::printf("%s %d %d\n", what, n, v);
    std::fflush(stdout);
}

inline void runWriterLoop(const std::string& path, unsigned seed, const WriterOps& ops,
                          long rounds = -1) {
    std::map<int, int> entries = entriesIn(path);
    std::mt19937 rng(seed);
    for (long round = 0; rounds < 0 || round < rounds; ++round) {
        const int choice = static_cast<int>(rng() % 100);
        std::vector<int> numbers;
        for (const auto& e : entries)
            numbers.push_back(e.first);
        const int pick = numbers.empty() ? 0 : numbers[rng() % numbers.size()];
        if (numbers.empty() || (choice < 40 && numbers.size() < 40)) {
            const int n = entries.empty() ? 1 : entries.rbegin()->first + 1; // NoBaru
            announce("W", n, 0);
            ops.add(n, 0);
            announce("S", n, 0);
            entries[n] = 0;
        } else if (choice < 75) {
            const int v = entries[pick] + 1;
            announce("W", pick, v);
            ops.edit(pick, v);
            announce("S", pick, v);
            entries[pick] = v;
        } else {
            announce("X", pick);
            ops.remove(pick);
            announce("D", pick);
            entries.erase(pick);
        }
    }
}
