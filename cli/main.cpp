// ssp-tool: reads and prints the program's files for scripts, without the windows.
#include "cli/Commands.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <map>
#include <string>

namespace {
std::map<std::string, Command>& table() {
    static std::map<std::string, Command> commands;
    return commands;
}

int helpText(std::ostream& out) {
    out << "Pemakaian: ssp-tool PERINTAH [ARGUMEN...]\n";
    for (const auto& [name, cmd] : table())
        out << "  ssp-tool " << cmd.usage << "\n";
    out << "  ssp-tool --version   (versi program)\n";
    return 0;
}
} // namespace

RegisterCommand::RegisterCommand(const char* name, const char* usage, CommandFn run) {
    table()[name] = Command{name, usage, run};
}

int fail(const std::string& sentence) {
    std::cerr << sentence << "\n";
    return 1;
}

std::string field(const std::string& text) {
    // No control character reaches the terminal: ESC, OSC and CSI sequences, BEL, backspace
    // and NUL in a stored text could rewrite the user's terminal. TAB and line breaks become a
    // space (they separate fields and records), every other control character U+FFFD.
    static const std::string replacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\t' || c == '\n' || c == '\r')
            out += ' ';
        else if (c < 0x20 || c == 0x7F)
            out += replacement;
        else if (c == 0xC2 && i + 1 < text.size() &&
                 static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                 static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            out += replacement; // U+0080..U+009F, the C1 controls (CSI is U+009B)
            ++i;
        } else
            out += static_cast<char>(c);
    }
    return out;
}

std::optional<FileAndOptions> readFileAndOptions(const CommandArgs& args,
                                                 std::initializer_list<const char*> known,
                                                 const std::string& usage) {
    if (args.empty() || args[0].starts_with("--")) {
        fail(usage);
        return std::nullopt;
    }
    FileAndOptions result{args[0], {}};
    for (std::size_t i = 1; i < args.size(); i += 2) {
        const std::string& name = args[i];
        bool isKnown = false;
        for (const char* k : known)
            isKnown = isKnown || name == k;
        if (!isKnown) {
            fail("Pilihan \"" + field(name) + "\" tidak dikenal. " + usage);
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            fail("Pilihan " + name + " memerlukan nilai. " + usage);
            return std::nullopt;
        }
        result.options[name] = args[i + 1];
    }
    return result;
}

int main(int argc, char** argv) {
    if (argc < 2)
        return helpText(std::cout);
    std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help")
        return helpText(std::cout);
    if (name == "--version") {
        std::cout << "ssp-tool (Temboraya SSP) " << SSP_VERSION << "\n";
        return 0;
    }
    auto it = table().find(name);
    if (it == table().end())
        return fail("Perintah \"" + name + "\" tidak dikenal; lihat ssp-tool --help.");
    CommandArgs args(argv + 2, argv + argc);
    int status = 0;
    try {
        status = it->second.run(args);
    } catch (const std::exception& e) {
        status = fail(std::string("Gagal: ") + field(e.what()));
    }
    // Output that did not reach its destination (a full disk, a closed pipe) is a failure.
    std::cout.flush();
    const bool written = std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written && status == 0)
        return fail("Hasil tidak dapat ditulis ke keluaran standar.");
    return written ? status : 1;
}
