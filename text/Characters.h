#pragma once
// Walking a UTF-8 text character by character, and ASCII case. Every part of the program that
// counts, cuts or splits characters goes through these, so all of them agree on what one
// character is.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Byte length of the character starting at text[i]: a well-formed UTF-8 sequence counts as one
// character, every byte that does not start one counts as a character of its own.
std::size_t utf8CharWidth(std::string_view text, std::size_t i);
// The text split into characters (see utf8CharWidth).
std::vector<std::string_view> utf8Characters(std::string_view text);
// The number of characters (see utf8CharWidth).
std::size_t utf8Length(std::string_view text);
// The text with 'a' to 'z' made 'A' to 'Z'; every other byte unchanged.
std::string upperAscii(std::string_view text);
