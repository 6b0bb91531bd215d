// ssp-tool: reads and prints the program's files for scripts, without the windows.
#include "cli/Commands.h"
#include "data/ErrorReason.h"
#include "data/SafeWrite.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <new>
#include <string>

namespace {

std::string helpText() {
    std::string text = "Pemakaian: ssp-tool PERINTAH [ARGUMEN...]\n";
    for (const Command& c : commandTable())
        text += std::string("  ssp-tool ") + c.help + "\n";
    text += "  ssp-tool --version   (versi program)\n";
    text += "Status keluar: 0 berhasil; 1 gagal; " + std::to_string(SavedOutputFailed) +
            " data sudah disimpan, tetapi hasilnya tidak dapat ditulis ke keluaran standar.\n";
    return text;
}

bool isOneOf(const std::string& word, const std::vector<const char*>& names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return word == n; });
}

// The positional arguments, then (for a command with options) each option with its value and
// each flag. Throws UsageError on a missing or extra argument, an unknown option, an option
// without its value and a required option left out.
Arguments parse(const Syntax& syntax, const std::vector<std::string>& words) {
    Arguments args;
    const bool takesOptions = !syntax.options.empty() || !syntax.flags.empty();
    std::size_t i = 0;
    // With options, a word that starts with "--" is never a positional argument.
    while (i < words.size() && args.positional.size() < syntax.maxPositional &&
           !(takesOptions && words[i].starts_with("--")))
        args.positional.push_back(words[i++]);
    if (args.positional.size() < syntax.minPositional || (!takesOptions && i < words.size()))
        throw UsageError{};
    for (; i < words.size(); ++i) {
        const std::string& name = words[i];
        if (isOneOf(name, syntax.flags))
            args.flags.insert(name);
        else if (!isOneOf(name, syntax.options))
            throw UsageError{"Pilihan \"" + field(name) + "\" tidak dikenal."};
        else if (i + 1 >= words.size())
            throw UsageError{"Pilihan " + name + " memerlukan nilai."};
        else
            args.options[name] = words[++i];
    }
    for (const char* option : syntax.required)
        if (!args.has(option))
            throw UsageError{std::string("Pilihan ") + option + " harus diisi."};
    return args;
}

// Runs the command; every failure that reaches here becomes one sentence and status 1.
int runCommand(const Command& command, const std::vector<std::string>& words) {
    try {
        return command.run(parse(command.syntax, words));
    } catch (const UsageError& e) {
        return fail(e.detail.empty() ? command.usage : e.detail + " " + command.usage);
    } catch (const FileError& e) {
        return fileFailed("File", e, "dipakai");
    } catch (const std::bad_alloc&) {
        return fail("Memori tidak cukup.");
    } catch (const std::exception& e) {
        return fail("Gagal: " + field(reasonInIndonesian(e.what())));
    }
}

// Output that did not reach its destination (a full disk, a closed pipe) is a failure; after a
// save that succeeded it has a status of its own, so that a script does not save again.
int finish(int status) {
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written && !savedWhat().empty()) {
        fail(savedWhat() + " sudah disimpan, tetapi hasilnya tidak dapat ditulis ke keluaran "
                           "standar; jangan diulang.");
        return SavedOutputFailed;
    }
    if (!written && status == 0)
        return fail("Hasil tidak dapat ditulis ke keluaran standar.");
    return written ? status : 1;
}

} // namespace

std::string Arguments::value(const std::string& option, const std::string& otherwise) const {
    const auto it = options.find(option);
    return it == options.end() ? otherwise : it->second;
}

int main(int argc, char** argv) {
    // A journal that read commands ignore is named on standard error like every message.
    safewrite::setJournalWarning([](const std::string& text) { warn(field(text)); });
    const std::string name = argc < 2 ? "--help" : argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        output(helpText());
        return finish(0);
    }
    if (name == "--version") {
        output(std::string("ssp-tool (Temboraya SSP) ") + SSP_VERSION + "\n");
        return finish(0);
    }
    const auto& table = commandTable();
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const Command& c) { return name == c.name; });
    if (it == table.end())
        return fail("Perintah \"" + field(name) + "\" tidak dikenal; lihat ssp-tool --help.");
    return finish(runCommand(*it, std::vector<std::string>(argv + 2, argv + argc)));
}
