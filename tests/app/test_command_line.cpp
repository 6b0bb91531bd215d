// The command lines of both programs as a user types them: --help and --version print and end
// without a display, a window or a file; an unknown option ends with status 2.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class CommandLine : public ::testing::Test {
protected:
    fs::path root_;
    fs::path work_;

    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("ssp-cmdline-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        work_ = root_ / "work";
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Runs `program args` in the empty working folder, without any display, as a script would.
    ProgramRun run(const std::string& program, const std::string& args) {
        const fs::path out = root_ / "out.txt", err = root_ / "err.txt";
        const std::string cmd = "cd '" + work_.string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                                "HOME='" +
                                root_.string() + "' '" + program + "' " + args + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
        const int raw = std::system(cmd.c_str());
        ProgramRun r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = readAll(out);
        r.err = readAll(err);
        return r;
    }

    bool workFolderEmpty() const { return fs::is_empty(work_); }
    bool homeUntouched() const { return !fs::exists(root_ / "Temboraya SSP"); }
};

TEST_F(CommandLine, HelpAndVersionPrintAndEndWithoutFiles) {
    const struct {
        std::string program, args, expected;
    } cases[] = {
        {SSP_PROGRAM, "--help", "Pemakaian: temboraya-ssp"},
        {SSP_PROGRAM, "-h", "--folder-data"},
        {SSP_PROGRAM, "--version", "temboraya-ssp (Temboraya SSP) 4.5\n"},
        // Help wins over the folder options: no folder is made.
        {SSP_PROGRAM, "--folder-data --help", "--dir FOLDER"},
        {SSP_PROGRAM, "--dir sub --version", "4.5"},
        {SSP_TOOL, "--version", "ssp-tool (Temboraya SSP) 4.5\n"},
        {SSP_TOOL, "--help", "ssp-tool --version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program + " " + c.args);
        const ProgramRun r = run(c.program, c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(workFolderEmpty());
        EXPECT_TRUE(homeUntouched());
    }
}

TEST_F(CommandLine, UnknownOptionsEndWithStatusTwo) {
    for (const std::string args :
         {"--bogus", "-x", "a.dssp b.dssp", "--dir", "--folder-data --nope", "a.dssp --nope"}) {
        SCOPED_TRACE(args);
        const ProgramRun r = run(SSP_PROGRAM, args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("temboraya-ssp --help"), std::string::npos) << r.err;
        EXPECT_TRUE(workFolderEmpty());
        EXPECT_TRUE(homeUntouched());
    }
}

TEST(CommandLineParse, FolderAndToolkitOptionsLetTheProgramStart) {
    const std::vector<std::vector<const char*>> starts = {
        {"p"},
        {"p", "--dir", "x"},
        {"p", "--dir=x"},
        {"p", "--folder-data"},
        {"p", "-platform", "offscreen", "--folder-data"},
        {"p", "-style", "fusion", "-reverse"},
    };
    for (const auto& argv : starts) {
        std::ostringstream out, err;
        EXPECT_FALSE(handleCommandLine(static_cast<int>(argv.size()), argv.data(), out, err));
        EXPECT_EQ(out.str() + err.str(), "");
        EXPECT_EQ(dataFileArgument(static_cast<int>(argv.size()), argv.data()), "");
    }
    const char* const missing[] = {"p", "-platform"};
    std::ostringstream out, err;
    EXPECT_EQ(handleCommandLine(2, missing, out, err), 2);
    EXPECT_NE(err.str().find("memerlukan nilai"), std::string::npos);
}

TEST(CommandLineParse, OneDataFileAmongTheOptions) {
    // A value of a folder or toolkit option is never taken for the data file.
    const std::vector<std::pair<std::vector<const char*>, std::string>> starts = {
        {{"p", "pajak.dssp"}, "pajak.dssp"},
        {{"p", "--folder-data", "/home/a/Klien B.dssp"}, "/home/a/Klien B.dssp"},
        {{"p", "--dir", "x", "y.dssp"}, "y.dssp"},
        {{"p", "-style", "fusion", "z.DSSP", "-reverse"}, "z.DSSP"},
    };
    for (const auto& [argv, file] : starts) {
        std::ostringstream out, err;
        EXPECT_FALSE(handleCommandLine(static_cast<int>(argv.size()), argv.data(), out, err));
        EXPECT_EQ(out.str() + err.str(), "");
        EXPECT_EQ(dataFileArgument(static_cast<int>(argv.size()), argv.data()), file);
    }
    const char* const two[] = {"p", "a.dssp", "b.dssp"};
    std::ostringstream out, err;
    EXPECT_EQ(handleCommandLine(3, two, out, err), 2);
    EXPECT_NE(err.str().find("hanya satu file data"), std::string::npos) << err.str();
}

} // namespace
