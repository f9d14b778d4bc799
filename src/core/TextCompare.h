// The entry list's text comparison: only the ASCII letters ignore case, every other byte
// compares by its unsigned value, and a prefix sorts before the longer text.
#pragma once

#include <string_view>

// Negative when a goes before b, positive when after, 0 when they are equal after mapping
// a to z onto A to Z.
int CompareListText(std::string_view a, std::string_view b);
