#include "core/TextCompare.h"

#include <algorithm>
#include <cstring>

namespace {
int Mapped(char c) {
    const int u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? u - 32 : u;
}
}  // namespace

int CompareListText(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < common) {
        // Equal bytes are equal after the mapping too: skip them eight at a time (texts of one
        // list often share long beginnings, such as a folder or "Entry ").
        while (i + 8 <= common && std::memcmp(a.data() + i, b.data() + i, 8) == 0) i += 8;
        while (i < common && a[i] == b[i]) ++i;
        if (i == common) break;
        const int d = Mapped(a[i]) - Mapped(b[i]);
        if (d != 0) return d;
        ++i;
    }
    // Sign only: the lengths can exceed the range of int.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}
