/*
 * Finds the catalog positions whose library data fits the typed text. LibraryFilter tests the
 * query's conditions on each entry first and then narrows the result by the plain words, while
 * EntriesWithDetailsHolding starts from the library's entries and looks for the positions that use
 * them. Both leave out entries with a group index out of range, and both get from position to
 * library data through EntryKeys. Its owner has to clear it when the catalog changes.
 */
#include "ui/LibraryFilter.h"

#include "core/SideBySide.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/Catalog.h"
#include "core/EntryFolder.h"
#include "core/ProgramScan.h"
#include "ui/LibraryStore.h"

const std::vector<const LibraryEntry*>& EntryKeys::dataOf(const Catalog& catalog, const LibraryStore& library) {
    const CatalogEntries::Reader entries(catalog.entries);
    // A renamed entry leaves the count as it was, so only clear() gets it a new key. Emptying
    // data_ as well makes the lookup below run again even when the library is at the same
    // generation.
    if (keys_.size() != entries.size() || keys_.empty()) {
        keys_.clear();
        data_.clear();
        keys_.resize(entries.size());
        // Side by side: 100,000 digests take a thread about 9 ms.
        const std::size_t pieces = ThreadsFor(entries.size(), 5000);
        // keys_ already has its full size, so each thread writes only to strings of its own range.
        RunSideBySide(pieces, [&](std::size_t piece) {
            const auto [first, end] = PieceOf(entries.size(), pieces, piece);
            for (std::size_t i = first; i < end; ++i) keys_[i] = EntryFolderKey(entries.Text(i, 0), entries.Text(i, 1));
        });
    }
    // data_ holds pointers to the library's entries, so they are found again as soon as the
    // generation differs. The returned reference is to data_ itself, which the next call may
    // change.
    if (data_.size() != keys_.size() || dataGeneration_ != library.generation()) {
        data_.resize(keys_.size());
        for (std::size_t i = 0; i < keys_.size(); ++i) data_[i] = library.find(keys_[i]);
        dataGeneration_ = library.generation();
    }
    return data_;
}

std::optional<LibraryFilter> LibraryFilter::fromText(const QString& text) {
    // Has to outlive the parsing, which reads it through a view.
    const QByteArray bytes = text.toUtf8();
    LibraryQuery query = ParseLibraryQuery(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (query.conditions.empty()) return std::nullopt;
    LibraryFilter filter;
    for (const std::string& word : query.words)
        filter.words_.emplace_back(QString::fromUtf8(word.data(), qsizetype(word.size())));
    filter.query_ = std::move(query);
    return filter;
}

std::vector<std::size_t> LibraryFilter::matches(const Catalog& catalog, const LibraryStore& library,
                                                EntryKeys& keys) const {
    std::vector<std::size_t> found;
    const CatalogEntries::Reader entries(catalog.entries);
    const auto groupCount = static_cast<std::int64_t>(catalog.groups.size());
    const LibraryEntry none;
    // An entry without data is judged as an empty one. That answer is the same for all of them, so
    // it is worked out once.
    const bool noneMatches = Matches(query_, none.info, none.plays);  // is:unplayed
    if (library.isEmpty()) {
        // No entry has library data (or none is read yet): every entry is as one without, no key needed.
        if (noneMatches)
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const std::int64_t group = entries.GroupIndexAt(i);
                if (group >= 0 && group < groupCount) found.push_back(i);
            }
    } else {
        const std::vector<const LibraryEntry*>& entryData = keys.dataOf(catalog, library);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::int64_t group = entries.GroupIndexAt(i);
            if (group < 0 || group >= groupCount) continue;
            const LibraryEntry* data = entryData[i];
            if (data ? Matches(query_, data->info, data->plays) : noneMatches) found.push_back(i);
        }
    }
    // Each plain word narrows the matches on its own.
    for (const ShownTextFilter& word : words_) {
        // The last result is passed on as the only candidates, so an entry has to hold every word.
        // An empty result ends the search, as no word can add to it.
        if (found.empty() || word.isEmpty()) continue;
        found = MatchingEntries(catalog, [&word](std::string_view shown) { return word.foundIn(shown); }, &found);
    }
    return found;
}

std::vector<std::size_t> EntriesWithDetailsHolding(const ShownTextFilter& text, const Catalog& catalog,
                                                   const LibraryStore& library, EntryKeys& keys) {
    std::vector<std::size_t> found;
    if (text.isEmpty() || library.isEmpty()) return found;
    // Holds addresses, so the test at the end needs the library's find to return the same objects
    // that entries() walks.
    std::unordered_set<const LibraryEntry*> holding;
    // Each library entry is searched once here, however many catalog entries share its key.
    for (const auto& [key, entry] : library.entries()) {
        if (!entry.hasInfo) continue;
        const GameInfo& info = entry.info;
        // The year is searched as its digits; 0 means no year and is skipped, or typing "0" would
        // find it.
        if (text.foundIn(info.genre) || text.foundIn(info.developer) || text.foundIn(info.publisher) ||
            text.foundIn(info.series) || text.foundIn(info.notes) ||
            (info.year != 0 && text.foundIn(std::to_string(info.year))))
            holding.insert(&entry);
    }
    if (holding.empty()) return found;
    const std::vector<const LibraryEntry*>& entryData = keys.dataOf(catalog, library);
    const CatalogEntries::Reader entries(catalog.entries);
    const auto groupCount = static_cast<std::int64_t>(catalog.groups.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::int64_t group = entries.GroupIndexAt(i);
        if (group >= 0 && group < groupCount && entryData[i] != nullptr && holding.count(entryData[i]) != 0)
            found.push_back(i);
    }
    return found;
}
