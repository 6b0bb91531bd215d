#pragma once
// ssp-tool's commands: one table (CommandTable.cpp) declares what each command takes, the
// command line (CommandLine.h) reads every command's arguments and writes every help text from
// it, and every command writes its output, its warnings and its errors through the routines
// below.
#include "data/FileError.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Exit status of a command line the tool cannot use (an unknown command or option, a missing
// or extra argument, a value that an option never takes), as shell tools use it.
inline constexpr int ExitUsage = 2;

// A word the command takes in its place: "FILE", "CSV", "NOMOR".
struct Operand {
    const char* name;
    bool optional = false; // only the last operands may be optional
    bool path = false;     // names a file (kept relative to the starting folder under --dir)
    bool repeats = false;  // the last operand only: one or more words ("FILE_ATAU_FOLDER...")
};

// An option: "--name=VALUE" or "--name VALUE", or a flag "--name" when `value` is null.
struct Option {
    const char* name;                      // the English name, e.g. "--account"
    const char* value = nullptr;           // the value's placeholder in the help, e.g. "KODE"
    const char* help = "";                 // what it does, one Indonesian phrase
    std::vector<const char*> aliases = {}; // earlier names that keep working, e.g. "--akun"
    bool required = false;
    bool path = false; // the value names a file ("-": standard input or output)
};

// A command's arguments as the command line read them against its table row.
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options; // by the option's English name
    std::set<std::string> flags;                // by the flag's English name

    bool has(const std::string& option) const { return options.count(option) != 0; }
    bool flag(const std::string& name) const { return flags.count(name) != 0; }
    // The option's value; `otherwise` when it was not given.
    std::string value(const std::string& option, const std::string& otherwise = {}) const;
};

using CommandFn = int (*)(const Arguments& args);

struct Command {
    const char* name;
    std::vector<Operand> operands;
    std::vector<Option> options;
    const char* summary; // what the command does: the Indonesian sentence(s) of its help
    CommandFn run;
    // The options part of the usage line when it is not simply every option in table order
    // (options that exclude each other), e.g. "(--from=TAHUN1 --to=TAHUN2 | ...)".
    const char* optionsUsage = nullptr;
};

// Every command, in the order --help lists them.
const std::vector<Command>& commandTable();

// Thrown for a command line that does not go together: the command line shows `detail` (if
// any) followed by the command's usage line, with exit status 2 (ExitUsage).
struct UsageError {
    std::string detail;
};

// Adds `text` to standard output. A failed write makes the command exit with status 1, or with
// SavedOutputFailed after savedNote().
void output(const std::string& text);
// The exit status of a write command whose save succeeded but whose output could not be
// written: running it again would save twice.
constexpr int SavedOutputFailed = 3;
// Records what a write command has saved ("Data SSP nomor 5"), for the message when its output
// then fails.
void savedNote(const std::string& what);
// What savedNote() recorded ("" when nothing).
const std::string& savedWhat();
// Writes one Indonesian sentence to standard error (a warning; the command goes on).
void warn(const std::string& sentence);
// Writes one Indonesian sentence to standard error and returns exit status 1.
int fail(const std::string& sentence);
// `what` ("File", "File data", "File CSV") named by `e` cannot be `verb` ("dibaca",
// "ditulis"), with the reason in Indonesian; returns exit status 1.
int fileFailed(const std::string& what, const FileError& e, const std::string& verb);

// A stored text as one output field: TAB and line breaks become spaces.
std::string field(const std::string& text);
// The same, added to the end of `out`.
void appendField(std::string& out, std::string_view text);

// Standard output through one buffer: a long listing adds its lines to text() and calls
// lineDone() after each; the buffer goes out through output() whenever it holds 64 KiB, and
// at the end. Its memory is the same for the whole listing.
class BufferedOutput {
public:
    BufferedOutput();
    ~BufferedOutput();
    BufferedOutput(const BufferedOutput&) = delete;
    BufferedOutput& operator=(const BufferedOutput&) = delete;
    std::string& text() { return text_; }
    void lineDone() {
        if (text_.size() >= Size)
            flush();
    }
    void flush();

private:
    static constexpr std::size_t Size = 64 * 1024;
    std::string text_;
};

// The name "-" given for a file: standard input (import) or standard output (the exports).
inline bool isStandardStream(const std::string& name) {
    return name == "-";
}

// The commands, one source each.
int runAdd(const Arguments& args);
int runBackups(const Arguments& args);
int runCodes(const Arguments& args);
int runDelete(const Arguments& args);
int runDeleted(const Arguments& args);
int runHistory(const Arguments& args);
int runImport(const Arguments& args);
int runList(const Arguments& args);
int runNext(const Arguments& args);
int runOverview(const Arguments& args);
// Runs the print program (ssp-print) with the command's words; the pages are drawn there.
int runPrint(const Arguments& args);
int runReport(const Arguments& args);
int runRestore(const Arguments& args);
int runTaxpayer(const Arguments& args);
int runTerbilang(const Arguments& args);
// The print command's own work, in the print program: the entries' pages into one PDF.
int printPages(const Arguments& args);
