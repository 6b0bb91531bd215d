// Speed of ssp-tool at the largest data file (65,534 entries): `ssp-tool list` as a whole
// process, printed beside `cat` of the same file and the read of the file through one 1 MiB
// buffer, both measured in the same run. Built, not run by ctest.
//   bench_cli [SSP_TOOL]   (another build of the tool, e.g. to compare with an earlier one)
#include "BenchFloor.h"
#include "RecordBytes.h"
#include "ToolRun.h"

#include <cstdio>

int main(int argc, char** argv) {
    const std::string tool = argc > 1 ? argv[1] : testutil::toolPath();
    testutil::TempDir dir;
    const std::string file = dir.file("besar.dssp");
    benchfloor::writeLargestFile(file);

    const double floorMs = benchfloor::oneBufferReadMs(file);
    const double catMs = benchfloor::programMs({"/bin/cat", file});
    const double listMs = benchfloor::programMs({tool, "list", file});
    const double startMs = benchfloor::programMs({tool, "--version"});
    const double nextMs = benchfloor::programMs({tool, "next", file});
    const double floorAgain = benchfloor::oneBufferReadMs(file);

    std::printf("one-buffer read of the file (1 MiB buffer), best:   %8.1f ms (again at the end: "
                "%.1f ms)\n",
                floorMs, floorAgain);
    std::printf("cat FILE > /dev/null, whole process, best:          %8.1f ms%s\n", catMs,
                benchfloor::beside(catMs, floorMs).c_str());
    std::printf("ssp-tool list FILE > /dev/null, whole process:      %8.1f ms%s%s  (target: "
                "cat x 5)\n",
                listMs, benchfloor::beside(listMs, floorMs).c_str(),
                benchfloor::beside(listMs, catMs, "cat").c_str());
    std::printf("  of which the start of the process (--version):    %8.1f ms%s\n", startMs,
                benchfloor::beside(startMs, catMs, "cat").c_str());
    std::printf("ssp-tool next FILE, whole process:                  %8.1f ms%s\n", nextMs,
                benchfloor::beside(nextMs, floorMs).c_str());
    return listMs > 0 && nextMs > 0 && startMs > 0 ? 0 : 1;
}
