#include "core/TextCompare.h"

#include <algorithm>

namespace {
int Mapped(char c) {
    const int u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? u - 32 : u;
}
}  // namespace

int CompareListText(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int d = Mapped(a[i]) - Mapped(b[i]);
        if (d != 0) return d;
    }
    // Sign only: the lengths can exceed the range of int.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}
