#pragma once
// What the benchmarks share: the largest data file (65,534 entries), and the yardsticks each
// figure is printed beside, measured in the same run: reading the file through one 1 MiB
// buffer (the floor of any reader of the file) and whole programs such as `cat`.
#include <string>
#include <vector>

namespace benchfloor {

constexpr int LargestEntries = 65534;

// Writes the data file of LargestEntries entries numbered 1 .. 65,534 (amount 1,234,567, date
// "12 September 2014", Uraian and signer empty).
void writeLargestFile(const std::string& path);
// The best of `runs` reads of the whole file through one 1 MiB buffer, in milliseconds.
double oneBufferReadMs(const std::string& path, int runs = 7);
// The best of `runs` runs of the program `argv` (standard output to /dev/null), whole process
// from start to exit, in milliseconds; -1 when it does not exit with status 0.
double programMs(const std::vector<std::string>& argv, int runs = 7);
// The resident memory of this process now, in MB.
double residentMb();
// "  (floor 12.3 ms, x 1.85)": a figure's yardstick and its ratio to it.
std::string beside(double ms, double floorMs, const char* floorName = "one-buffer read");

} // namespace benchfloor
