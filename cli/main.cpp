// ssp-tool: reads and prints the program's files for scripts, without the windows.
#include "cli/Commands.h"

#include <exception>
#include <iostream>
#include <map>
#include <string>

namespace {
std::map<std::string, Command>& table() {
    static std::map<std::string, Command> commands;
    return commands;
}

int bantuan(std::ostream& out) {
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

int gagal(const std::string& kalimat) {
    std::cerr << kalimat << "\n";
    return 1;
}

std::string field(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return out;
}

std::optional<FileAndOptions> readFileAndOptions(const CommandArgs& args,
                                                 std::initializer_list<const char*> known,
                                                 const std::string& usage) {
    if (args.empty() || args[0].starts_with("--")) {
        gagal(usage);
        return std::nullopt;
    }
    FileAndOptions result{args[0], {}};
    for (std::size_t i = 1; i < args.size(); i += 2) {
        const std::string& name = args[i];
        bool isKnown = false;
        for (const char* k : known)
            isKnown = isKnown || name == k;
        if (!isKnown) {
            gagal("Pilihan \"" + field(name) + "\" tidak dikenal. " + usage);
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            gagal("Pilihan " + name + " memerlukan nilai. " + usage);
            return std::nullopt;
        }
        result.options[name] = args[i + 1];
    }
    return result;
}

int main(int argc, char** argv) {
    if (argc < 2)
        return bantuan(std::cout);
    std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help")
        return bantuan(std::cout);
    if (name == "--version") {
        std::cout << "ssp-tool (Temboraya SSP) " << SSP_VERSION << "\n";
        return 0;
    }
    auto it = table().find(name);
    if (it == table().end())
        return gagal("Perintah \"" + name + "\" tidak dikenal; lihat ssp-tool --help.");
    CommandArgs args(argv + 2, argv + argc);
    try {
        return it->second.run(args);
    } catch (const std::exception& e) {
        return gagal(std::string("Gagal: ") + e.what());
    }
}
