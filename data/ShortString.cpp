#include "data/ShortString.h"

std::string_view cutUtf8(std::string_view text, std::size_t capacity) {
    if (text.size() <= capacity)
        return text;
    std::size_t end = capacity;
    // Step back over continuation bytes (10xxxxxx) to the lead byte of the character that
    // straddles the limit, and cut before it unless it is complete.
    std::size_t lead = end;
    while (lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80)
        --lead;
    if (lead == end)
        return text.substr(0, end); // the next byte starts a character: nothing is split
    unsigned char c = static_cast<unsigned char>(text[lead]);
    std::size_t width = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (lead + width <= end)
        return text.substr(0, end); // malformed run: keep the bytes as they are
    return text.substr(0, lead);
}
