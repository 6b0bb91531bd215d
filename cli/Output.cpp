// ssp-tool's one way to standard output and standard error.
#include "cli/Commands.h"
#include "data/ErrorReason.h"
#include "text/Text.h"

#include <algorithm>
#include <cstdio>

namespace {
void writeAll(std::FILE* stream, const std::string& text) {
    // A failed write leaves the stream's error mark, which main() checks before it exits.
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}
} // namespace

namespace {
std::string& saved() {
    static std::string what;
    return what;
}
} // namespace

void savedNote(const std::string& what) {
    saved() = what;
}

const std::string& savedWhat() {
    return saved();
}

void output(const std::string& text) {
    writeAll(stdout, text);
}

void warn(const std::string& sentence) {
    writeAll(stderr, sentence + "\n");
}

int fail(const std::string& sentence) {
    warn(sentence);
    return 1;
}

int fileFailed(const std::string& what, const FileError& e, const std::string& verb) {
    return fail(what + " \"" + field(validUtf8(e.fileName())) + "\" tidak dapat " + verb + ": " +
                field(validUtf8(reasonInIndonesian(e.reason()))) + ".");
}

std::string field(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    appendField(out, text);
    return out;
}

void appendField(std::string& out, std::string_view text) {
    // No control character reaches the terminal: ESC, OSC and CSI sequences, BEL, backspace
    // and NUL in a stored text could rewrite the user's terminal. TAB and line breaks become a
    // space (they separate fields and records), every other control character U+FFFD.
    static const std::string replacement = "\xEF\xBF\xBD";
    const auto plain = [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c >= 0x20 && c != 0x7F && c != 0xC2;
    };
    if (std::all_of(text.begin(), text.end(), plain)) {
        out.append(text); // nothing to replace, the common case
        return;
    }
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
}

BufferedOutput::BufferedOutput() {
    text_.reserve(Size + 4096);
}

BufferedOutput::~BufferedOutput() {
    flush();
}

void BufferedOutput::flush() {
    if (text_.empty())
        return;
    output(text_);
    text_.clear();
}
