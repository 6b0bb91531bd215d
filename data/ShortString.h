#pragma once
// A length-prefixed text field of fixed capacity (one length byte, then N bytes).
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Longest prefix of `text` of at most `capacity` bytes that does not split a UTF-8 character.
std::string_view cutUtf8(std::string_view text, std::size_t capacity);

template <std::size_t N> struct ShortString {
    std::uint8_t len;
    char data[N];

    // The stored text; a length byte above capacity is read as the capacity.
    std::string str() const { return std::string(view()); }
    std::string_view view() const { return std::string_view(data, len > N ? N : len); }
    // Stores `text`, cut to the capacity on a character boundary. Bytes after the text keep
    // what they held.
    void assign(std::string_view text) {
        std::string_view cut = cutUtf8(text, N);
        len = static_cast<std::uint8_t>(cut.size());
        std::memcpy(data, cut.data(), cut.size());
    }
};
