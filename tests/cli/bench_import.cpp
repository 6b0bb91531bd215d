// Speed of ssp-tool import: 20,000 rows into a data file, against the yardstick of writing the
// same record bytes once into a new file with one sync, in the same folder and the same run.
// Built, not run by ctest: bench_import [FOLDER] (default: the system's temporary folder).
#include "RecordBytes.h"
#include "ToolRun.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace testutil;
namespace fs = std::filesystem;

namespace {
constexpr int Rows = 20000;

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Writes `bytes` into a new file with one write and one fdatasync; seconds taken.
double writeOnceWithOneSync(const std::string& name, const Bytes& bytes) {
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fdatasync(fd) != 0)
        std::perror(name.c_str());
    ::close(fd);
    return seconds(std::chrono::steady_clock::now() - start);
}
} // namespace

int main(int argc, char** argv) {
    const fs::path base = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
    std::string folder = (base / "bench-import-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    std::string csv = "akun,setor,uraian1,bulan,tahun,nilai,tanggal,ttd\n";
    for (int i = 0; i < Rows; ++i)
        csv += "411128,420,Sewa gedung baris " + std::to_string(i) + ",\"1,2,3\",2014," +
               std::to_string(1000 + i) + ",3 Maret 2014,Budi\n";
    writeFile(folder + "/in.csv", Bytes(csv.begin(), csv.end()));
    const Bytes records(static_cast<std::size_t>(Rows) * ssp::Size, 'x');
    double best = 1e9, bestYardstick = 1e9;
    for (int round = 0; round < 3; ++round) {
        writeFile(folder + "/a.dssp", ssp::taxpayer().b);
        const auto start = std::chrono::steady_clock::now();
        const ToolRun r = runTool(folder, {"import", "a.dssp", "in.csv"});
        const double took = seconds(std::chrono::steady_clock::now() - start);
        if (r.status != 0) {
            std::fprintf(stderr, "import failed: %s", r.err.c_str());
            return 1;
        }
        best = std::min(best, took);
        bestYardstick =
            std::min(bestYardstick, writeOnceWithOneSync(folder + "/same.bin", records));
    }
    std::printf("import of %d rows (ssp-tool, process start included): %.3f s\n", Rows, best);
    std::printf("the same %zu bytes written once with one sync: %.3f s\n", records.size(),
                bestYardstick);
    std::printf("ratio %.1f (target: under 1 s, ratio at most 10)\n", best / bestYardstick);
    fs::remove_all(folder);
    return 0;
}
