#include "core/TextOrder.h"

#include <memory>
#include <utility>

namespace text_order {

std::uint64_t KeyHead(std::string_view text) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        unsigned u = i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
        if (u >= 'a' && u <= 'z') u -= 32;
        head = (head << 8) | u;
    }
    return head;
}

// A radix sort, one pass a byte, passes over a byte all keys share skipped. Linear, where a
// comparison sort of 100,000 rows costs seventeen comparisons a row.
TextSortKey* SortByHead(TextSortKey* keys, TextSortKey* other, std::size_t count, ByteCounts& counts) {
    for (std::size_t b = 0; b < 8; ++b) {
        std::array<std::size_t, 256>& byteCount = counts[b];
        if (std::find(byteCount.begin(), byteCount.end(), count) != byteCount.end()) continue;  // one value
        std::size_t sum = 0;
        for (std::size_t& c : byteCount) sum += std::exchange(c, sum);
        for (std::size_t i = 0; i < count; ++i) other[byteCount[(keys[i].head >> (8 * b)) & 0xFF]++] = keys[i];
        std::swap(keys, other);
    }
    return keys;
}

}  // namespace text_order

std::vector<std::size_t> EntryPositionsOfGroupByText(const Catalog& catalog, std::int32_t groupIndex,
                                                     std::size_t field, bool descending) {
    std::vector<std::size_t> positions = catalog.EntryPositionsOfGroup(groupIndex);
    const std::size_t n = positions.size();
    if (n < 2) return positions;
    const CatalogEntries::Reader entries(catalog.entries);
    const auto textAt = [&entries, &positions, field](int row) {
        return entries.Text(positions[static_cast<std::size_t>(row)], field);
    };
    const auto keys = std::make_unique_for_overwrite<TextSortKey[]>(n);
    const auto other = std::make_unique_for_overwrite<TextSortKey[]>(n);
    const TextSortKey* const sorted = OrderRowsByText(n, textAt, descending, keys.get(), other.get());
    // The positions in their order, kept first in the key array that no longer holds keys.
    TextSortKey* const spare = sorted == keys.get() ? other.get() : keys.get();
    const std::size_t pieces = ThreadsFor(n, 8192);
    RunSideBySide(pieces, [&](std::size_t piece) {
        for (auto [i, to] = PieceOf(n, pieces, piece); i < to; ++i)
            spare[i].head = positions[static_cast<std::size_t>(sorted[i].row)];
    });
    RunSideBySide(pieces, [&](std::size_t piece) {
        for (auto [i, to] = PieceOf(n, pieces, piece); i < to; ++i)
            positions[i] = static_cast<std::size_t>(spare[i].head);
    });
    return positions;
}
