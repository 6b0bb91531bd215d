#include "cli/CommandLine.h"

#include <algorithm>

namespace {

bool isNamed(const Option& option, std::string_view name) {
    return name == option.name || std::any_of(option.aliases.begin(), option.aliases.end(),
                                              [&](const char* a) { return name == a; });
}

const Option* findOption(const Command& command, std::string_view name) {
    for (const Option& o : command.options)
        if (isNamed(o, name))
            return &o;
    return nullptr;
}

// A word that reads as an option: "--name", "--name=VALUE" or a dash and a letter ("-x"). A
// lone "-" and a negative number ("-2500") are operands.
bool looksLikeOption(const std::string& word) {
    if (word.starts_with("--"))
        return true;
    return word.size() >= 2 && word[0] == '-' &&
           ((word[1] >= 'a' && word[1] <= 'z') || (word[1] >= 'A' && word[1] <= 'Z'));
}

std::string operandsUsage(const Command& command) {
    std::string text;
    for (const Operand& o : command.operands)
        text += std::string(" ") + (o.optional ? "[" : "") + o.name + (o.repeats ? "..." : "") +
                (o.optional ? "]" : "");
    return text;
}

std::string optionUsage(const Option& o) {
    const std::string form = std::string(o.name) + (o.value ? std::string("=") + o.value : "");
    return o.required ? form : "[" + form + "]";
}

} // namespace

std::string Arguments::value(const std::string& option, const std::string& otherwise) const {
    const auto it = options.find(option);
    return it == options.end() ? otherwise : it->second;
}

const Command* findCommand(std::string_view name) {
    for (const Command& c : commandTable())
        if (name == c.name)
            return &c;
    return nullptr;
}

CommandLine parseCommandLine(const Command& command, const std::vector<std::string>& words) {
    CommandLine line;
    // The help wins over every other word, so "CMD --help" works whatever else is typed.
    for (const std::string& word : words) {
        if (word == "--")
            break;
        if (word == "--help" || word == "-h") {
            line.help = true;
            return line;
        }
    }
    Arguments& args = line.args;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !looksLikeOption(word)) {
            const bool more = !command.operands.empty() && command.operands.back().repeats;
            if (args.positional.size() >= command.operands.size() && !more)
                throw UsageError{"Argumen \"" + field(word) + "\" berlebih."};
            args.positional.push_back(word);
            continue;
        }
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const Option* option = findOption(command, name);
        if (!option)
            throw UsageError{"Pilihan \"" + field(name) + "\" tidak dikenal."};
        if (!option->value) {
            if (equals != std::string::npos)
                throw UsageError{std::string("Pilihan ") + option->name +
                                 " tidak memerlukan nilai."};
            args.flags.insert(option->name);
        } else if (equals != std::string::npos)
            args.options[option->name] = word.substr(equals + 1);
        else if (i + 1 < words.size())
            args.options[option->name] = words[++i];
        else
            throw UsageError{std::string("Pilihan ") + option->name + " memerlukan nilai."};
    }
    for (std::size_t k = args.positional.size(); k < command.operands.size(); ++k)
        if (!command.operands[k].optional)
            throw UsageError{std::string("Argumen ") + command.operands[k].name + " tidak ada."};
    for (const Option& o : command.options)
        if (o.required && !args.has(o.name))
            throw UsageError{std::string("Pilihan ") + o.name + " harus diisi."};
    return line;
}

std::string usageLine(const Command& command) {
    std::string text = std::string("ssp-tool ") + command.name + operandsUsage(command);
    if (command.optionsUsage)
        return text + " " + command.optionsUsage;
    for (const Option& o : command.options)
        text += " " + optionUsage(o);
    return text;
}

std::string optionLabel(const Option& option) {
    std::string label =
        std::string(option.name) + (option.value ? "=" : "") + (option.value ? option.value : "");
    for (std::size_t k = 0; k < option.aliases.size(); ++k)
        label += std::string(k == 0 ? " (juga " : ", ") + option.aliases[k];
    return label + (option.aliases.empty() ? "" : ")");
}

std::string commandHelp(const Command& command) {
    std::string text = "Pemakaian: " + usageLine(command) + "\n\n" + command.summary + "\n\n";
    text += "Pilihan:\n";
    for (const Option& o : command.options)
        text += "  " + optionLabel(o) + "\n      " + o.help + "\n";
    text += "  -h, --help\n      bantuan perintah ini\n";
    return text;
}

std::string generalHelp() {
    std::string text = "Pemakaian: ssp-tool PERINTAH [ARGUMEN...] [PILIHAN...]\n\nPerintah:\n";
    for (const Command& c : commandTable())
        text += "  " + usageLine(c) + "\n";
    text += "  ssp-tool help PERINTAH, ssp-tool PERINTAH --help   (bantuan satu perintah)\n"
            "  ssp-tool --version   (versi program)\n\n"
            "Pilihan ditulis --nama=NILAI atau --nama NILAI. \"-\" sebagai nama file berarti "
            "masukan standar (import) atau keluaran standar (--csv, --xlsx, --pdf).\n\n"
            "Status keluar: 0 berhasil; 1 gagal; " +
            std::to_string(ExitUsage) + " baris perintah salah; " +
            std::to_string(SavedOutputFailed) +
            " data sudah disimpan, tetapi hasilnya tidak dapat ditulis ke keluaran standar.\n";
    return text;
}
