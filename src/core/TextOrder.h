// The order of a list's rows by one text of each, as the entry list sorts them: CompareListText's
// order (only a to z ignore case), rows with equal texts keeping their order, descending the
// reverse with equal texts still in their order. Linear in the rows for the most part: a radix sort
// on eight bytes of each text after the beginning all the texts share, and a comparison of texts
// only among rows whose eight bytes are the same. Long lists are keyed in pieces side by side.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Catalog.h"
#include "core/SideBySide.h"
#include "core/TextCompare.h"

// A row's sort key: eight bytes of its text after the beginning all the texts share, with a to z
// as A to Z and zeros after the end, as one number whose order is the texts' order whenever two
// numbers differ.
struct TextSortKey {
    std::uint64_t head;
    int row;
};

namespace text_order {

std::uint64_t KeyHead(std::string_view text);

using ByteCounts = std::array<std::array<std::size_t, 256>, 8>;

// Orders the keys by head, keys with equal heads keeping their order; `counts` holds how many
// heads have each value of each byte, `other` is as long as `keys`. Returns which of the two holds
// the keys in order.
TextSortKey* SortByHead(TextSortKey* keys, TextSortKey* other, std::size_t count, ByteCounts& counts);

}  // namespace text_order

// Orders rows 0 to count - 1 by textAt(row) (a std::string_view, read side by side and more than
// once, never changed meanwhile). `keys` and `other` are scratch arrays of `count` keys, left as
// they are made; returns the one that holds the keys in order, its `row`s the rows in their order.
template <class TextAt>
TextSortKey* OrderRowsByText(std::size_t count, const TextAt& textAt, bool descending, TextSortKey* keys,
                             TextSortKey* other) {
    using text_order::ByteCounts;
    if (count == 0) return keys;
    const std::size_t n = count;
    const std::size_t pieces = ThreadsFor(n, 8192);
    // The beginning all texts share (equal bytes are equal after the mapping too) says nothing.
    const std::string_view first = textAt(0);
    std::vector<std::size_t> sharedOfPiece(pieces, first.size());
    RunSideBySide(pieces, [&](std::size_t piece) {
        const auto [from, to] = PieceOf(n, pieces, piece);
        std::size_t shared = first.size();
        for (std::size_t i = from; i < to && shared != 0; ++i) {
            const std::string_view text = textAt(static_cast<int>(i));
            const std::size_t common = std::min(shared, text.size());
            shared = static_cast<std::size_t>(
                std::mismatch(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(common), first.begin()).first -
                text.begin());
        }
        sharedOfPiece[piece] = shared;
    });
    const std::size_t shared = *std::min_element(sharedOfPiece.begin(), sharedOfPiece.end());
    // The texts are read again where needed instead of kept: a first touch of fresh memory is dear.
    const auto sortText = [&textAt, shared](int row) { return textAt(row).substr(shared); };
    // Descending is ascending over the complemented heads; rows with equal heads then compare
    // their texts, each run on its own, equal texts keeping their order.
    const auto textsBefore = [&sortText, descending](const TextSortKey& a, const TextSortKey& b) {
        const int compared = CompareListText(sortText(a.row), sortText(b.row));
        return descending ? compared > 0 : compared < 0;
    };
    std::vector<ByteCounts> countsOfPiece(pieces);
    RunSideBySide(pieces, [&](std::size_t piece) {
        const auto [from, to] = PieceOf(n, pieces, piece);
        ByteCounts& counts = countsOfPiece[piece];
        for (std::array<std::size_t, 256>& byteCount : counts) byteCount.fill(0);
        for (std::size_t i = from; i < to; ++i) {
            std::uint64_t head = text_order::KeyHead(sortText(static_cast<int>(i)));
            if (descending) head = ~head;
            keys[i] = {head, static_cast<int>(i)};
            other[i] = keys[i];
            for (std::size_t b = 0; b < 8; ++b) ++counts[b][(head >> (8 * b)) & 0xFF];
        }
    });
    ByteCounts counts = countsOfPiece[0];
    for (std::size_t piece = 1; piece < pieces; ++piece)
        for (std::size_t b = 0; b < 8; ++b)
            for (std::size_t v = 0; v < 256; ++v) counts[b][v] += countsOfPiece[piece][b][v];
    TextSortKey* const sortedKeys = text_order::SortByHead(keys, other, n, counts);
    for (TextSortKey* run = sortedKeys; run != sortedKeys + n;) {
        TextSortKey* const end =
            std::find_if(run + 1, sortedKeys + n, [head = run->head](const TextSortKey& k) { return k.head != head; });
        if (end - run > 1) std::stable_sort(run, end, textsBefore);
        run = end;
    }
    return sortedKeys;
}

// The positions of a group's entries (EntryPositionsOfGroup) in the order of one of their texts
// (a field of CatalogEntries::Text), as the entry list sorts them.
std::vector<std::size_t> EntryPositionsOfGroupByText(const Catalog& catalog, std::int32_t groupIndex,
                                                     std::size_t field, bool descending);
