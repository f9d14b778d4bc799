// Small text helpers shared by the whole program. Texts are 8-bit strings held as bytes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Removes every leading and trailing character whose code is 32 or less. Case is never folded.
std::string Trim(std::string_view text);

// Fills the placeholders %s, %d, %u and %x of a pattern from the table of texts, in order, with
// already formatted arguments. "%%" gives one percent sign. The arguments are inserted as they
// are, so a user's text never acts as a format.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

// Upper-case hexadecimal without leading zeros ("0" for zero).
std::string HexUpper(std::uint32_t value);

// Turns the 26 ASCII letters a to z into A to Z; every other byte stays.
std::string UpperAscii(std::string_view text);
