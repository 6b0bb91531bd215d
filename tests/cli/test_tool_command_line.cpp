// ssp-tool's command line read from its one table: the parser, the help of every command and
// the manual page, which must describe each command's usage line and options as the help does.
#include "cli/CommandLine.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

namespace {

// The manual page as text: font changes dropped, "\-" as "-".
std::string manualText() {
    std::ifstream in(SSP_TOOL_MANUAL);
    std::string text(std::istreambuf_iterator<char>(in), {});
    text = std::regex_replace(text, std::regex(R"(\\f[BIRP])"), "");
    return std::regex_replace(text, std::regex(R"(\\-)"), "-");
}

struct ManualSection {
    std::string usage;                // the lines between .nf and .fi, joined by single spaces
    std::vector<std::string> options; // the tag line of every .TP
};

// The subsections of PERINTAH by command name.
std::map<std::string, ManualSection> manualCommands() {
    std::map<std::string, ManualSection> sections;
    std::istringstream lines(manualText());
    std::string line;
    ManualSection* current = nullptr;
    bool inUsage = false, tagNext = false;
    while (std::getline(lines, line)) {
        if (line.starts_with(".SH")) {
            current = nullptr;
        } else if (line.starts_with(".SS ")) {
            current = &sections[line.substr(4)];
        } else if (!current) {
            continue;
        } else if (line == ".nf") {
            inUsage = true;
        } else if (line == ".fi") {
            inUsage = false;
        } else if (inUsage) {
            std::istringstream words(line);
            std::string word;
            while (words >> word)
                current->usage += (current->usage.empty() ? "" : " ") + word;
        } else if (line == ".TP") {
            tagNext = true;
        } else if (tagNext) {
            current->options.push_back(line);
            tagNext = false;
        }
    }
    return sections;
}

const Command& command(const char* name) {
    const Command* c = findCommand(name);
    if (!c)
        throw std::runtime_error(std::string("no command ") + name);
    return *c;
}

std::string usageErrorOf(const Command& c, const std::vector<std::string>& words) {
    try {
        parseCommandLine(c, words);
    } catch (const UsageError& e) {
        return e.detail;
    }
    return "(accepted)";
}

} // namespace

TEST(CommandLine, TheManualPageDescribesEveryCommandAsItsHelpDoes) {
    const auto manual = manualCommands();
    EXPECT_EQ(manual.size(), commandTable().size());
    for (const Command& c : commandTable()) {
        SCOPED_TRACE(c.name);
        const auto it = manual.find(c.name);
        ASSERT_NE(it, manual.end()) << "no .SS " << c.name << " in the manual page";
        EXPECT_EQ(it->second.usage, usageLine(c));
        std::vector<std::string> labels;
        for (const Option& o : c.options)
            labels.push_back(optionLabel(o));
        EXPECT_EQ(it->second.options, labels);
        // The help shows the same usage line and option labels.
        const std::string help = commandHelp(c);
        EXPECT_NE(help.find("Pemakaian: " + usageLine(c) + "\n"), std::string::npos);
        for (const std::string& label : labels)
            EXPECT_NE(help.find("\n  " + label + "\n"), std::string::npos) << label;
    }
}

TEST(CommandLine, EveryOptionIsInItsCommandsUsageLineAndHasOneEnglishName) {
    const std::regex english("--[a-z][a-z0-9-]*");
    for (const Command& c : commandTable()) {
        for (const Option& o : c.options) {
            const std::string form = std::string(o.name) + (o.value ? "=" : "");
            EXPECT_NE(usageLine(c).find(form), std::string::npos) << c.name << " " << o.name;
            EXPECT_TRUE(std::regex_match(o.name, english)) << o.name;
            // No other option of the command answers to the same name.
            for (const Option& other : c.options)
                for (const char* alias : other.aliases)
                    EXPECT_STRNE(alias, o.name) << c.name;
        }
    }
}

TEST(CommandLine, OptionsTakeTheirValueEitherWayAndUnderTheirEarlierNames) {
    const Command& add = command("add");
    const std::vector<std::vector<std::string>> spellings = {
        {"a.dssp", "--account=411128", "--signer=Ani", "--amount=-5", "--replace"},
        {"--account", "411128", "a.dssp", "--signer", "Ani", "--amount", "-5", "--replace"},
        {"--akun=411128", "--ttd", "Ani", "--nilai=-5", "--ganti", "a.dssp"},
        {"--account=411128", "--signer=Ani", "--amount=-5", "--replace", "--", "a.dssp"},
    };
    for (const auto& words : spellings) {
        std::vector<std::string> all = {"--deposit=420", "--year=2014"};
        all.insert(all.end(), words.begin(), words.end());
        const CommandLine line = parseCommandLine(add, all);
        EXPECT_FALSE(line.help);
        EXPECT_EQ(line.args.positional, std::vector<std::string>{"a.dssp"});
        EXPECT_EQ(line.args.value("--account"), "411128");
        EXPECT_EQ(line.args.value("--signer"), "Ani");
        EXPECT_EQ(line.args.value("--amount"), "-5");
        EXPECT_TRUE(line.args.flag("--replace"));
        EXPECT_FALSE(line.args.has("--akun"));
    }
    // A value may itself hold "=" and a file may be named "-" or start with a dash after "--".
    const CommandLine eq = parseCommandLine(
        add, {"a.dssp", "--account=1", "--deposit=2", "--year=3", "--amount=4", "--signer=a=b"});
    EXPECT_EQ(eq.args.value("--signer"), "a=b");
    EXPECT_EQ(parseCommandLine(command("import"), {"a.dssp", "-"}).args.positional[1], "-");
    EXPECT_EQ(parseCommandLine(command("list"), {"--", "--x.dssp"}).args.positional[0], "--x.dssp");
    EXPECT_EQ(parseCommandLine(command("terbilang"), {"-2500"}).args.positional[0], "-2500");
}

TEST(CommandLine, HelpWinsOverEveryOtherWord) {
    for (const Command& c : commandTable())
        for (const char* help : {"--help", "-h"}) {
            EXPECT_TRUE(parseCommandLine(c, {help}).help) << c.name;
            EXPECT_TRUE(parseCommandLine(c, {"x", "--bogus", help, "y", "z"}).help) << c.name;
        }
    // After "--" it is a file name.
    EXPECT_FALSE(parseCommandLine(command("list"), {"--", "--help"}).help);
}

TEST(CommandLine, UsageErrorsNameWhatIsWrongOnTheCommandLine) {
    const struct {
        const char* command;
        std::vector<std::string> words;
        std::string detail;
    } cases[] = {
        {"list", {}, "Argumen FILE tidak ada."},
        {"list", {"a.dssp", "b.dssp"}, "Argumen \"b.dssp\" berlebih."},
        {"list", {"a.dssp", "--bogus"}, "Pilihan \"--bogus\" tidak dikenal."},
        {"list", {"a.dssp", "-x"}, "Pilihan \"-x\" tidak dikenal."},
        {"list", {"a.dssp", "--csv=ya"}, "Pilihan --csv tidak memerlukan nilai."},
        {"delete", {"a.dssp"}, "Argumen NOMOR tidak ada."},
        {"report", {"a.dssp", "--from"}, "Pilihan --from memerlukan nilai."},
        {"add", {"a.dssp", "--akun", "1"}, "Pilihan --deposit harus diisi."},
        {"print", {"a.dssp", "--entry=1", "--copies=1"}, "Pilihan --pdf harus diisi."},
        {"history", {"x"}, "Argumen \"x\" berlebih."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(usageErrorOf(command(c.command), c.words), c.detail) << c.command;
}
