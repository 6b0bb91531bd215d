#pragma once
// What ssp-tool's write commands share: opening the data file for writing under its lock,
// the taxpayer's NPWP, the month list and today's date text.
#include "data/EntrySave.h"
#include "data/SSPFile.h"

#include <array>
#include <optional>
#include <string>

// Opens `fileName` for writing (lock taken, leftover journal rolled back). On failure writes
// the sentence to standard error ("... sedang dibuka di jendela lain." when another window or
// command has it) and returns false.
bool openForWriting(SSPFile& file, const std::string& fileName);

// The amount field's limit in the window.
constexpr std::size_t MaxAmountDigits = 15;
// The digits of an amount as the window can produce it: whole rupiah, not negative, at most
// 15 digits, also written the Indonesian way ("1.500.000", "Rp 1.500.000,00"); empty is 0.
// Nothing for any other text.
std::optional<std::string> amountDigits(const std::string& text);
// The message for an amount amountDigits() refuses, naming it.
std::string amountRefused(const std::string& text);

// At most this many bytes of a user's text are quoted in a message.
constexpr std::size_t MaxQuoted = 80;
// `text` cut to MaxQuoted bytes (at a character's start), with "..." when cut.
std::string quotedPart(const std::string& text);

// "1,2,12" (also separated by spaces or semicolons; empty for none) to the twelve marks; a
// month may also be named, in full or as the report's abbreviation, in any letter case
// ("Januari", "jan", "Ags"). Nothing when an item is not a month.
std::optional<std::array<bool, 12>> readMonths(const std::string& text);

// The text without blanks and TABs at either end.
std::string trim(const std::string& text);

// Today's date as the entry form proposes it (TanggalTeks).
std::string todayText();

// Writes "Anda Akan membayar pada bulan yang lebih besar dari hari ini" to standard error
// when a marked month starts after today, as marking it in the window warns.
void monthWarning(const EntryForm& form);
