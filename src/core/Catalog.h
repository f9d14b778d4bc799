// The in-memory catalog: named groups and the DOS program entries listed under them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextBytes.h"

struct CatalogEntry {
    std::string name;
    std::string pathToExecutable;
    std::string parameters;
    std::string pathToIcon;
    std::string userManual;
    std::string description;
    std::int32_t groupIndex = 0;

    bool operator==(const CatalogEntry&) const = default;
};

// A record read in place: its texts point into the catalog and stay valid only until the
// catalog's entries next change.
struct CatalogEntryView {
    std::string_view name;
    std::string_view pathToExecutable;
    std::string_view parameters;
    std::string_view pathToIcon;
    std::string_view userManual;
    std::string_view description;
    std::int32_t groupIndex = 0;

    // The texts of an entry held elsewhere, valid as long as it is.
    static CatalogEntryView Of(const CatalogEntry& entry);
    CatalogEntry ToEntry() const;
    bool operator==(const CatalogEntryView&) const = default;
    bool operator==(const CatalogEntry& entry) const { return *this == Of(entry); }
};

// The records of a catalog in catalog order. The six texts of every record live in one shared
// buffer, so that a catalog of 100,000 records takes a few allocations and little more memory than
// its file. Indexing gives a copy of a record, which stays valid whatever happens next; View gives
// the texts in place, for loops over many records that change nothing. A copy of the records shares
// them with the original until either changes (then the one changed takes its own), so that a copy
// kept beside the catalog, such as the list's, costs nothing while they agree.
class CatalogEntries {
public:
    static constexpr std::size_t FieldCount = 6;

    // How a reader that lays the texts out itself describes a record: its six texts stand back to
    // back from `start`, each ending at the offset (from `start`) in `ends`.
    struct PackedRecord {
        std::size_t start = 0;
        std::array<std::uint32_t, FieldCount> ends{};
        std::int32_t groupIndex = 0;
    };

private:
    // A record as kept: 20 bytes, where a PackedRecord takes 40 (a large catalog holds a record
    // for every entry). Its texts start within the first 4 GiB of the buffer and end within
    // 65,534 bytes of their start; a record whose texts do not (none that a person wrote) is
    // kept wide: `ends`' last is `Wide` and `start` is its place among the wide records.
    static constexpr std::uint16_t Wide = 0xFFFF;
    struct Record {
        std::uint32_t start = 0;
        std::array<std::uint16_t, FieldCount> ends{};
        std::int32_t groupIndex = 0;
    };
    static_assert(sizeof(Record) == 20);

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CatalogEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = CatalogEntry;

        const_iterator() = default;
        const_iterator(const CatalogEntries* owner, std::size_t position) : owner_(owner), position_(position) {}
        CatalogEntry operator*() const { return (*owner_)[position_]; }
        const_iterator& operator++() {
            ++position_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++position_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return position_ == other.position_; }

    private:
        const CatalogEntries* owner_ = nullptr;
        std::size_t position_ = 0;
    };

    CatalogEntries() = default;
    CatalogEntries(std::initializer_list<CatalogEntry> entries);
    CatalogEntries& operator=(std::initializer_list<CatalogEntry> entries);

    // Container-style names (size, begin, push_back ...) so that loops and tests read as with a
    // vector of entries.
    std::size_t size() const { return Shared().records.size(); }
    bool empty() const { return Shared().records.empty(); }
    const CatalogEntry operator[](std::size_t position) const { return View(position).ToEntry(); }
    const CatalogEntry back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    CatalogEntryView View(std::size_t position) const;
    // One text of a record in place (field 0 to 5: name, path to executable, parameters, path to
    // icon, user manual, description).
    std::string_view Text(std::size_t position, std::size_t field) const {
        const Data& data = Shared();
        return TextOf(data.text.data(), data.records.data(), data.wide.data(), position, field);
    }
    // The texts and group indexes of many records in place, for a loop over them that changes
    // nothing: the shared buffer is looked up once, not for every text.
    class Reader {
    public:
        explicit Reader(const CatalogEntries& entries)
            : text_(entries.Shared().text.data()), textEnd_(text_ + entries.Shared().text.size()),
              records_(entries.Shared().records.data()), wide_(entries.Shared().wide.data()),
              count_(entries.Shared().records.size()) {}
        std::size_t size() const { return count_; }
        std::string_view Text(std::size_t position, std::size_t field) const {
            return TextOf(text_, records_, wide_, position, field);
        }
        std::int32_t GroupIndexAt(std::size_t position) const { return records_[position].groupIndex; }
        // Where the texts' buffer ends: a loop may read a few bytes past a text as long as they are
        // before this.
        const char* TextEnd() const { return textEnd_; }
        // Asks for a record, or its texts, to be brought into the cache ahead of a loop's reading
        // it: records visited out of order would each wait for memory otherwise.
        void PrefetchRecord(std::size_t position) const {
#if defined(__GNUC__)
            __builtin_prefetch(records_ + position);
#endif
        }
        void PrefetchTexts(std::size_t position) const {
#if defined(__GNUC__)
            const Record& record = records_[position];
            if (record.ends[FieldCount - 1] == Wide) return;
            for (std::size_t at = 0; at < record.ends[FieldCount - 1]; at += 64)
                __builtin_prefetch(text_ + record.start + at);
#endif
        }

    private:
        const char* text_;
        const char* textEnd_;
        const Record* records_;
        const PackedRecord* wide_;
        std::size_t count_;
    };

    // False while no record was ever given a text holding a CR or LF; the file writer then need
    // not look for them.
    bool MayHoldLineBreaks() const { return Shared().mayHoldLineBreaks; }
    std::int32_t GroupIndexAt(std::size_t position) const { return Shared().records[position].groupIndex; }

    void reserve(std::size_t count) { Own().records.reserve(count); }
    void push_back(const CatalogEntry& entry);
    void Replace(std::size_t position, const CatalogEntry& entry);
    void Erase(std::size_t position);
    void SetGroupIndex(std::size_t position, std::int32_t groupIndex) { Own().records[position].groupIndex = groupIndex; }
    // Removes every record of the group and moves the records of later groups down by one, in
    // one pass; the others keep their order.
    void RemoveGroup(std::int32_t groupIndex);
    // Gives every record and its memory back.
    void Release();

    // Appends records whose texts a reader has laid out in `text` (see PackedRecord); the texts
    // hold no CR and no LF, as lines of a file read line by line cannot. `unusedBytes` of `text`
    // belong to no record.
    void AppendPacked(std::string&& text, std::vector<PackedRecord>&& records, std::size_t unusedBytes = 0);
    void AppendPacked(TextBytes&& text, std::vector<PackedRecord>&& records, std::size_t unusedBytes = 0);

    bool operator==(const CatalogEntries& other) const;
    bool operator==(const std::vector<CatalogEntry>& other) const;

private:

    struct Data {
        TextBytes text;
        std::vector<Record> records;
        std::vector<PackedRecord> wide;  // the wide records (see Record); their group stays in `records`
        std::size_t unusedBytes = 0;
        bool mayHoldLineBreaks = false;
    };

    static std::string_view TextOf(const char* text, const Record* records, const PackedRecord* wide,
                                   std::size_t position, std::size_t field) {
        const Record& record = records[position];
        if (record.ends[FieldCount - 1] != Wide) [[likely]] {
            const std::uint16_t from = field == 0 ? 0 : record.ends[field - 1];
            return std::string_view(text + record.start + from, record.ends[field] - from);
        }
        const PackedRecord& w = wide[record.start];
        const std::uint32_t from = field == 0 ? 0 : w.ends[field - 1];
        return std::string_view(text + w.start + from, w.ends[field] - from);
    }
    // A record kept as a reader describes it, and back.
    static Record Keep(Data& data, const PackedRecord& record);
    static PackedRecord Described(const Data& data, const Record& record);
    static std::size_t RecordBytes(const Data& data, const Record& record) {
        return record.ends[FieldCount - 1] != Wide ? record.ends[FieldCount - 1]
                                                   : data.wide[record.start].ends[FieldCount - 1];
    }
    const Data& Shared() const {
        static const Data none;
        return data_ ? *data_ : none;
    }
    // The records to change: their own copy first when they are shared.
    Data& Own();
    Record AppendTexts(Data& data, const CatalogEntry& entry);
    // Rewrites the buffer with only the texts that records still use, once the unused ones make
    // up more than half of it.
    static void CompactWhenMostlyUnused(Data& data);

    std::shared_ptr<Data> data_;  // null when empty (and after a move)
};

// groups[i] is the group with index i and the caption of tab i. entries is in catalog order
// (file order, new entries at the end). modified is set by the caller after every change and
// never cleared.
class Catalog {
public:
    std::vector<std::string> groups;
    CatalogEntries entries;
    bool modified = false;

    // Exact, case-sensitive, whole-text lookups; the first match in order wins.
    std::optional<std::size_t> FindGroup(const std::string& name) const;
    std::optional<std::size_t> FindEntry(std::string_view name) const;

    // Appends a group name; returns its index (the old count).
    std::size_t AddGroup(const std::string& name);
    // Appends a record at the end of Entries.
    void AddEntry(const CatalogEntry& entry);
    // Overwrites all seven fields of the record at a position; the position does not change.
    void ChangeEntry(std::size_t position, const CatalogEntry& entry);
    // Removes the record at a position; later records move up by one.
    void DeleteEntry(std::size_t position);

    // The positions of every record whose group index equals the index, in catalog order.
    std::vector<std::size_t> EntryPositionsOfGroup(std::int32_t groupIndex) const;
    // True when any entry lives in the group (looked at without gathering their positions).
    bool HasEntriesInGroup(std::int32_t groupIndex) const;

    // Moves group `from` so that it stands at index `to`, renumbering group indexes so that every
    // entry stays with the group of the same name. Both must be valid indexes.
    void MoveGroup(int from, int to);
    // Removes group g and all of its entries; entries of later groups move down by one.
    void DeleteGroup(int g);
    // Replaces the name of group g; no check of the text.
    void RenameGroup(int g, const std::string& name);

    // Empties the catalog: groups and records are released.
    void ReleaseCatalog();

    bool IsValidGroup(std::int64_t g) const { return g >= 0 && g < static_cast<std::int64_t>(groups.size()); }
};
