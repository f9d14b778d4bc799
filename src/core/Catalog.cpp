#include "core/Catalog.h"

#include <algorithm>
#include <iterator>

std::optional<std::size_t> Catalog::FindGroup(const std::string& name) const {
    const auto it = std::find(Groups.begin(), Groups.end(), name);
    if (it == Groups.end()) return std::nullopt;
    return static_cast<std::size_t>(it - Groups.begin());
}

std::optional<std::size_t> Catalog::FindEntry(const std::string& name) const {
    const auto it = std::find_if(Entries.begin(), Entries.end(), [&](const TAppEntry& e) { return e.Name == name; });
    if (it == Entries.end()) return std::nullopt;
    return static_cast<std::size_t>(it - Entries.begin());
}

std::size_t Catalog::AddGroup(const std::string& name) {
    Groups.push_back(name);
    return Groups.size() - 1;
}

void Catalog::AddEntry(const TAppEntry& entry) { Entries.push_back(entry); }

void Catalog::ChangeEntry(std::size_t position, const TAppEntry& entry) {
    if (position < Entries.size()) Entries[position] = entry;
}

void Catalog::DeleteEntry(std::size_t position) {
    if (position < Entries.size()) Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(position));
}

std::vector<const TAppEntry*> Catalog::EntriesOfGroup(std::int32_t groupIndex) const {
    std::vector<const TAppEntry*> result;
    for (const TAppEntry& e : Entries)
        if (e.GroupIndex == groupIndex) result.push_back(&e);
    return result;
}

void Catalog::MoveGroup(int from, int to) {
    if (!IsValidGroup(from) || !IsValidGroup(to) || from == to) return;

    std::string name = std::move(Groups[static_cast<std::size_t>(from)]);
    Groups.erase(Groups.begin() + from);
    Groups.insert(Groups.begin() + to, std::move(name));

    // Indexes outside the span between from and to (negative ones and those beyond the last
    // group included) are untouched, so entries of no group keep their index.
    for (TAppEntry& e : Entries) {
        const std::int32_t b = e.GroupIndex;
        if (b == from)
            e.GroupIndex = to;
        else if (from < to && from < b && b <= to)
            e.GroupIndex = b - 1;
        else if (from > to && to <= b && b < from)
            e.GroupIndex = b + 1;
    }
}

void Catalog::DeleteGroup(int g) {
    if (!IsValidGroup(g)) return;

    // One compacting pass: the same outcome as removing the group's records one by one, with the
    // survivors kept in their relative order, but linear in the number of records.
    auto out = Entries.begin();
    for (auto it = Entries.begin(); it != Entries.end(); ++it) {
        if (it->GroupIndex == g) continue;
        if (it->GroupIndex > g) --it->GroupIndex;
        if (out != it) *out = std::move(*it);
        ++out;
    }
    Entries.erase(out, Entries.end());

    Groups.erase(Groups.begin() + g);
}

void Catalog::RenameGroup(int g, const std::string& name) {
    if (IsValidGroup(g)) Groups[static_cast<std::size_t>(g)] = name;
}

void Catalog::ReleaseCatalog() {
    // swap with empties so the memory itself is given back, not only the elements
    std::vector<std::string>().swap(Groups);
    std::vector<TAppEntry>().swap(Entries);
}
