/*
 * Stores catalog records as packed texts with copy-on-write, and keeps the group list and the
 * records' group indexes in step. Changes first obtain an unshared buffer through Own. New texts
 * go to the buffer's end, while replaced or removed ones stay as counted waste until compaction
 * rewrites it. Because a change can move or replace the buffer, views and readers taken earlier
 * must not be used after it.
 */
#include "core/Catalog.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <stdexcept>

// ---- one record ---------------------------------------------------------------------------------

CatalogEntry CatalogEntryView::ToEntry() const {
    return CatalogEntry{std::string(name),       std::string(pathToExecutable), std::string(parameters),
                        std::string(pathToIcon), std::string(userManual),       std::string(description),
                        groupIndex};
}

CatalogEntryView CatalogEntryView::Of(const CatalogEntry& entry) {
    // The order must follow the fields' declaration: six of them are texts, so a swap would still
    // compile.
    return CatalogEntryView{entry.name,       entry.pathToExecutable, entry.parameters, entry.pathToIcon,
                            entry.userManual, entry.description,      entry.groupIndex};
}

// ---- the records --------------------------------------------------------------------------------

CatalogEntries::CatalogEntries(std::initializer_list<CatalogEntry> entries) { *this = entries; }

CatalogEntries& CatalogEntries::operator=(std::initializer_list<CatalogEntry> entries) {
    // Releasing first can't harm the new records, even if they were built from this object's own,
    // because each CatalogEntry owns its strings.
    Release();
    Own().records.reserve(entries.size());
    for (const CatalogEntry& entry : entries) push_back(entry);
    return *this;
}

// Makes an empty store on first use, copies everything when another CatalogEntries shares it, and
// otherwise returns the data in place. Callers must take references and positions within the data
// after this call, since it may switch to a new copy.
CatalogEntries::Data& CatalogEntries::Own() {
    if (!data_)
        data_ = std::make_shared<Data>();
    else if (data_.use_count() > 1)
        data_ = std::make_shared<Data>(*data_);
    return *data_;
}

CatalogEntries::Record CatalogEntries::Keep(Data& data, const PackedRecord& record) {
    Record kept;
    kept.groupIndex = record.groupIndex;
    // The ends never decrease, so testing the last one covers all six. Texts of 65,534 bytes in
    // total fit; 65,535 equals the Wide mark, so such a record is kept wide.
    if (record.start <= std::numeric_limits<std::uint32_t>::max() && record.ends[FieldCount - 1] < Wide) {
        kept.start = static_cast<std::uint32_t>(record.start);
        for (std::size_t f = 0; f < FieldCount; ++f) kept.ends[f] = static_cast<std::uint16_t>(record.ends[f]);
        return kept;
    }
    if (data.wide.size() >= std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many long catalog records");
    kept.start = static_cast<std::uint32_t>(data.wide.size());
    // Only the last end marks a wide record; the other five stay 0 and must not be read as
    // offsets.
    kept.ends[FieldCount - 1] = Wide;
    data.wide.push_back(record);
    return kept;
}

CatalogEntries::PackedRecord CatalogEntries::Described(const Data& data, const Record& record) {
    if (record.ends[FieldCount - 1] == Wide) {
        PackedRecord wide = data.wide[record.start];
        // The group index in the wide copy can be stale, because SetGroupIndex and RemoveGroup
        // change only the short record.
        wide.groupIndex = record.groupIndex;
        return wide;
    }
    PackedRecord described;
    described.start = record.start;
    described.groupIndex = record.groupIndex;
    for (std::size_t f = 0; f < FieldCount; ++f) described.ends[f] = record.ends[f];
    return described;
}

// The position must be below size(); it isn't checked. With ends of 4 and 12, field 0 is bytes 0
// to 3 and field 1 the eight bytes from 4.
CatalogEntryView CatalogEntries::View(std::size_t position) const {
    const Data& data = Shared();
    const PackedRecord record = Described(data, data.records[position]);
    const std::string_view texts = data.text.view().substr(record.start, record.ends[FieldCount - 1]);
    const auto field = [&](std::size_t f) {
        const std::uint32_t from = f == 0 ? 0 : record.ends[f - 1];
        return texts.substr(from, record.ends[f] - from);
    };
    return CatalogEntryView{field(0), field(1), field(2), field(3), field(4), field(5), record.groupIndex};
}

CatalogEntries::Record CatalogEntries::AppendTexts(Data& data, const CatalogEntry& entry) {
    // This order fixes the field numbers that View and Text read back.
    const std::string* texts[FieldCount] = {&entry.name,       &entry.pathToExecutable, &entry.parameters,
                                            &entry.pathToIcon, &entry.userManual,       &entry.description};
    std::size_t total = 0;
    for (const std::string* t : texts) total += t->size();
    // Tested before anything is appended, so a refused record leaves the buffer as it was. It also
    // keeps the 32-bit sum of ends below from wrapping.
    if (total > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("catalog record too long");

    PackedRecord record;
    record.start = data.text.size();
    record.groupIndex = entry.groupIndex;
    std::uint32_t end = 0;
    for (std::size_t f = 0; f < FieldCount; ++f) {
        // Once set, the flag stays set and later texts aren't searched. Removing the record that
        // held the break doesn't clear it; releasing the store does.
        if (!data.mayHoldLineBreaks && texts[f]->find_first_of("\r\n") != std::string::npos) data.mayHoldLineBreaks = true;
        data.text.append(*texts[f]);
        end += static_cast<std::uint32_t>(texts[f]->size());
        record.ends[f] = end;
    }
    return Keep(data, record);
}

void CatalogEntries::push_back(const CatalogEntry& entry) {
    Data& data = Own();
    data.records.push_back(AppendTexts(data, entry));
}

void CatalogEntries::Replace(std::size_t position, const CatalogEntry& entry) {
    Data& data = Own();
    // The old size has to be counted before the record is overwritten, since it is read from that
    // record. Even a shorter text is appended and not written over the old one.
    data.unusedBytes += RecordBytes(data, data.records[position]);
    data.records[position] = AppendTexts(data, entry);
    CompactWhenMostlyUnused(data);
}

void CatalogEntries::Erase(std::size_t position) {
    Data& data = Own();
    data.unusedBytes += RecordBytes(data, data.records[position]);
    data.records.erase(data.records.begin() + static_cast<std::ptrdiff_t>(position));
    CompactWhenMostlyUnused(data);
}

// Closes the gaps in place: out never runs ahead of it, so no unread record is overwritten.
// Removing group 1 from records of groups 0, 2, 1, 3 leaves 0, 1, 2.
void CatalogEntries::RemoveGroup(std::int32_t groupIndex) {
    Data& data = Own();
    auto out = data.records.begin();
    for (auto it = data.records.begin(); it != data.records.end(); ++it) {
        if (it->groupIndex == groupIndex) {
            data.unusedBytes += RecordBytes(data, *it);
            continue;
        }
        if (it->groupIndex > groupIndex) --it->groupIndex;
        *out++ = *it;
    }
    data.records.erase(out, data.records.end());
    CompactWhenMostlyUnused(data);
}

// Drops only this object's share; copies that share the data keep it.
void CatalogEntries::Release() { data_.reset(); }

void CatalogEntries::AppendPacked(std::string&& text, std::vector<PackedRecord>&& records, std::size_t unusedBytes) {
    AppendPacked(TextBytes(text), std::move(records), unusedBytes);
}

void CatalogEntries::AppendPacked(TextBytes&& text, std::vector<PackedRecord>&& records, std::size_t unusedBytes) {
    // Packed texts bypass the search in AppendTexts, so a line break in them would leave
    // mayHoldLineBreaks wrongly false.
    assert(text.view().find_first_of("\r\n") == std::string::npos);
    Data& data = Own();
    data.unusedBytes += unusedBytes;
    std::size_t base = data.text.size();
    // An empty store takes the buffer over instead of appending it. Both tests are needed: with
    // all records erased, unused text may remain, and replacing it would leave unusedBytes
    // counting bytes no longer there.
    if (data.records.empty() && data.text.empty()) {
        data.text = std::move(text);
        base = 0;
    } else {
        data.text.append(text.view());
    }
    data.records.reserve(data.records.size() + records.size());
    for (PackedRecord record : records) {
        // Only the start moves, as the ends are relative to it: with 100 bytes already present, 30
        // becomes 130.
        record.start += base;
        data.records.push_back(Keep(data, record));
    }
    // The readers' descriptions go now: they are twice the size of the records kept.
    std::vector<PackedRecord>().swap(records);
}

void CatalogEntries::CompactWhenMostlyUnused(Data& data) {
    // Small waste is left alone, as is waste below half. Of 10,000 bytes, 4,500 unused ones wait
    // (9,000 is less than 10,000), while 5,000 trigger the rewrite.
    if (data.unusedBytes < 4096 || data.unusedBytes * 2 < data.text.size()) return;
    TextBytes kept;
    kept.reserve(data.text.size() - data.unusedBytes);
    // The old wide list is set aside because Keep fills data.wide anew during the loop, while
    // records not yet visited still point into the old one. A wide record can become a short one
    // here if only its start was too far.
    std::vector<PackedRecord> wide = std::move(data.wide);
    data.wide.clear();
    for (Record& record : data.records) {
        PackedRecord described = record.ends[FieldCount - 1] == Wide ? wide[record.start] : Described(data, record);
        described.groupIndex = record.groupIndex;
        const std::size_t start = kept.size();
        kept.append(data.text.view().substr(described.start, described.ends[FieldCount - 1]));
        described.start = start;
        record = Keep(data, described);
    }
    // The old buffer is replaced only after the loop, since each record's texts are copied from
    // it.
    data.text = std::move(kept);
    data.unusedBytes = 0;
}

bool CatalogEntries::operator==(const CatalogEntries& other) const {
    // Texts and group indexes are compared, not the layout, so stores with different unused bytes
    // or buffer orders can be equal.
    if (size() != other.size()) return false;
    for (std::size_t i = 0; i < size(); ++i)
        if (!(View(i) == other.View(i))) return false;
    return true;
}

bool CatalogEntries::operator==(const std::vector<CatalogEntry>& other) const {
    if (size() != other.size()) return false;
    for (std::size_t i = 0; i < size(); ++i)
        if (!(View(i) == other[i])) return false;
    return true;
}

// ---- the catalog --------------------------------------------------------------------------------

std::optional<std::size_t> Catalog::FindGroup(const std::string& name) const {
    const auto it = std::find(groups.begin(), groups.end(), name);
    if (it == groups.end()) return std::nullopt;
    return static_cast<std::size_t>(it - groups.begin());
}

std::optional<std::size_t> Catalog::FindEntry(std::string_view name) const {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries.View(i).name == name) return i;
    return std::nullopt;
}

std::size_t Catalog::AddGroup(const std::string& name) {
    groups.push_back(name);
    return groups.size() - 1;
}

void Catalog::AddEntry(const CatalogEntry& entry) { entries.push_back(entry); }

void Catalog::ChangeEntry(std::size_t position, const CatalogEntry& entry) {
    // A position past the end is silently ignored, here and in DeleteEntry, while the record store
    // itself doesn't check.
    if (position < entries.size()) entries.Replace(position, entry);
}

void Catalog::DeleteEntry(std::size_t position) {
    if (position < entries.size()) entries.Erase(position);
}

std::vector<std::size_t> Catalog::EntryPositionsOfGroup(std::int32_t groupIndex) const {
    // Room for every entry at once: a group can hold nearly all of them, and growing step by step
    // would copy and touch fresh memory at every step. Room not used is never touched; the list
    // is short-lived.
    std::vector<std::size_t> result;
    result.reserve(entries.size());
    // The reader holds raw pointers into the store, so entries must not change while it is in use.
    const CatalogEntries::Reader records(entries);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records.GroupIndexAt(i) == groupIndex) result.push_back(i);
    return result;
}

bool Catalog::HasEntriesInGroup(std::int32_t groupIndex) const {
    const CatalogEntries::Reader records(entries);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records.GroupIndexAt(i) == groupIndex) return true;
    return false;
}

// Moving 1 to 3 turns A B C D into A C D B, so index 1 becomes 3, 2 becomes 1 and 3 becomes 2.
// Moving 3 to 1 gives A D B C, with 3 to 1, 1 to 2 and 2 to 3. Invalid or equal indexes change
// nothing.
void Catalog::MoveGroup(int from, int to) {
    if (!IsValidGroup(from) || !IsValidGroup(to) || from == to) return;

    std::string name = std::move(groups[static_cast<std::size_t>(from)]);
    groups.erase(groups.begin() + from);
    // After the erase the list is one shorter, so inserting at `to` puts the name at exactly that
    // index; for the last index this is the end of the list.
    groups.insert(groups.begin() + to, std::move(name));

    // Indexes outside the span between from and to (negative ones and those beyond the last
    // group included) are untouched, so entries of no group keep their index.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::int32_t b = entries.GroupIndexAt(i);
        if (b == from)
            entries.SetGroupIndex(i, to);
        else if (from < to && from < b && b <= to)
            entries.SetGroupIndex(i, b - 1);
        else if (from > to && to <= b && b < from)
            entries.SetGroupIndex(i, b + 1);
    }
}

void Catalog::DeleteGroup(int g) {
    if (!IsValidGroup(g)) return;
    // RemoveGroup lowers the later indexes by one, just as the erase below moves the later names.
    // Doing one without the other would put entries under the wrong group.
    entries.RemoveGroup(g);
    groups.erase(groups.begin() + g);
}

void Catalog::RenameGroup(int g, const std::string& name) {
    // Records refer to groups by index, so a new name needs no change in them.
    if (IsValidGroup(g)) groups[static_cast<std::size_t>(g)] = name;
}

void Catalog::ReleaseCatalog() {
    // swap with empties so the memory itself is given back, not only the elements
    std::vector<std::string>().swap(groups);
    // Copies of the records held elsewhere keep the shared memory alive until they go too.
    entries.Release();
}
