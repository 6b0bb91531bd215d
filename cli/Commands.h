#pragma once
// ssp-tool's commands: one table (CommandTable.cpp) declares what each command takes, main()
// reads every command's arguments the same way, and every command writes its output, its
// warnings and its errors through the routines below.
#include "data/FileError.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What a command takes: positional arguments first, then options with a value ("--akun A") and
// flags without one ("--ganti"), in any order.
struct Syntax {
    std::size_t minPositional = 0, maxPositional = 0;
    std::vector<const char*> options;
    std::vector<const char*> required; // options that must be given
    std::vector<const char*> flags;
};

// A command's arguments as main() read them against its Syntax.
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    std::set<std::string> flags;

    bool has(const std::string& option) const { return options.count(option) != 0; }
    // The option's value; `otherwise` when it was not given.
    std::string value(const std::string& option, const std::string& otherwise = {}) const;
};

using CommandFn = int (*)(const Arguments& args);

struct Command {
    const char* name;
    Syntax syntax;
    const char* usage; // the sentence shown on a usage error
    const char* help;  // the command's line(s) in --help
    CommandFn run;
};

// Every command, in the order --help lists them.
const std::vector<Command>& commandTable();

// Thrown by a command whose arguments do not go together: main() shows `detail` (if any)
// followed by the command's usage sentence, with exit status 1.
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
int runPrint(const Arguments& args);
int runReport(const Arguments& args);
int runRestore(const Arguments& args);
int runTaxpayer(const Arguments& args);
int runTerbilang(const Arguments& args);
