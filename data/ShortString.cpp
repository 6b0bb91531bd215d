#include "data/ShortString.h"

#include "text/Characters.h"

std::string_view cutUtf8(std::string_view text, std::size_t capacity) {
    if (text.size() <= capacity)
        return text;
    // Whole characters while they fit; a byte that starts no well-formed character is kept or
    // cut like a character of its own.
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + utf8CharWidth(text, end);
        if (next > capacity)
            break;
        end = next;
    }
    return text.substr(0, end);
}
