// The filter's library words: with them in the text, an entry matches when each plain word is
// found in its texts and every library word holds for its game details and play history.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameLibrary.h"
#include "ui/UiText.h"

struct Catalog;
class LibraryStore;

struct LibraryEntry;

// Every entry's folder key by catalog position, made once for a catalog state (a key is a
// SHA-256, too slow to compute for every entry at every typed character), and each entry's
// library data found by it once for a library state (a lookup by key for every entry is still
// slower than the plain filter).
class EntryKeys {
public:
    // Each catalog position's library data, null for an entry that has none. The keys are made
    // when there are none or the entries are not as many.
    const std::vector<const LibraryEntry*>& dataOf(const Catalog& catalog, const LibraryStore& library);
    // The catalog changed: the keys are made again at the next use.
    void clear() {
        keys_.clear();
        data_.clear();
    }

private:
    std::vector<std::string> keys_;
    std::vector<const LibraryEntry*> data_;
    std::uint64_t dataGeneration_ = 0;  // the library's generation that data_ was found in
};

// The entries whose game details hold the plain filter's text (genre, year, developer, publisher,
// series, notes), in catalog order, none of a group index that names no group; none when no
// entry's details do (the keys are then not made).
std::vector<std::size_t> EntriesWithDetailsHolding(const ShownTextFilter& text, const Catalog& catalog,
                                                   const LibraryStore& library, EntryKeys& keys);

class LibraryFilter {
public:
    // Nothing when the text holds no library word: the plain filter takes the text as it is.
    static std::optional<LibraryFilter> fromText(const QString& text);

    // The positions of the matching entries (in catalog order, none of a group index that names
    // no group).
    std::vector<std::size_t> matches(const Catalog& catalog, const LibraryStore& library, EntryKeys& keys) const;

private:
    LibraryQuery query_;
    std::vector<ShownTextFilter> words_;  // the plain words, each found on its own
};
