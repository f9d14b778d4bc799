// Small text helpers shared by the whole program. Texts are 8-bit strings held as bytes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Removes every leading and trailing character whose code is 32 or less. Case is never folded.
std::string Trim(std::string_view text);

// Fills the placeholders %s, %d, %u and %x of a pattern from the table of texts, in order, with
// already formatted arguments. "%%" gives one percent sign. The arguments are inserted as they
// are, so a user's text never acts as a format.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

// The text with every line break (CR LF, LF or a lone CR) turned into one blank. The catalog and
// the run configuration hold one text per line, so a pasted break must not split a text.
std::string SingleLine(std::string_view text);

// Upper-case hexadecimal without leading zeros ("0" for zero).
std::string HexUpper(std::uint32_t value);

// Turns the 26 ASCII letters a to z into A to Z; every other byte stays.
std::string UpperAscii(std::string_view text);

// The ASCII letters a to z as A to Z; every other byte as it is.
inline char UpperAsciiLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// True when the text contains the needle at a start from `from` on, the needle given with its
// ASCII letters in upper case and the text's ASCII letters compared in either case: start by start.
inline bool ContainsUpperNeedleFrom(std::string_view text, std::string_view upperNeedle, std::size_t from) {
    const std::size_t length = upperNeedle.size();
    for (std::size_t start = from; start + length <= text.size(); ++start) {
        if (UpperAsciiLetter(text[start]) != upperNeedle[0]) continue;
        std::size_t k = 1;
        while (k < length && UpperAsciiLetter(text[start + k]) == upperNeedle[k]) ++k;
        if (k == length) return true;
    }
    return false;
}

// True when the text contains the needle, given with its ASCII letters in upper case, ignoring the
// case of the text's ASCII letters. Short texts (most names) are looked through here, longer ones
// sixteen starts at a time where the processor can.
bool ContainsUpperNeedleInLongText(std::string_view text, std::string_view upperNeedle);
inline bool ContainsUpperNeedle(std::string_view text, std::string_view upperNeedle) {
    if (upperNeedle.empty()) return true;
    if (text.size() < upperNeedle.size()) return false;
    if (text.size() - upperNeedle.size() >= 16) return ContainsUpperNeedleInLongText(text, upperNeedle);
    return ContainsUpperNeedleFrom(text, upperNeedle, 0);
}

// Converts a whole text to a signed 32-bit integer. Leading spaces are allowed, then an optional
// "+" or "-" and decimal digits (the value must fit signed 32-bit), or hexadecimal digits after
// "$", "x", "X", "0x" or "0X" (up to FFFFFFFF, wrapped to signed 32-bit, so $FFFFFFFF is -1; a
// "-" may stand before the prefix and negates). Nothing may follow the digits. Empty when not such
// a number. The catalog file and the settings file read integers by this rule.
std::optional<std::int32_t> ParseInteger(std::string_view text);
