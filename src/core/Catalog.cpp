#include "core/Catalog.h"

#include <algorithm>
#include <iterator>

std::optional<std::size_t> Catalog::FindGroup(const std::string& name) const {
    const auto it = std::find(groups.begin(), groups.end(), name);
    if (it == groups.end()) return std::nullopt;
    return static_cast<std::size_t>(it - groups.begin());
}

std::optional<std::size_t> Catalog::FindEntry(const std::string& name) const {
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const CatalogEntry& e) { return e.name == name; });
    if (it == entries.end()) return std::nullopt;
    return static_cast<std::size_t>(it - entries.begin());
}

std::size_t Catalog::AddGroup(const std::string& name) {
    groups.push_back(name);
    return groups.size() - 1;
}

void Catalog::AddEntry(const CatalogEntry& entry) { entries.push_back(entry); }

void Catalog::ChangeEntry(std::size_t position, const CatalogEntry& entry) {
    if (position < entries.size()) entries[position] = entry;
}

void Catalog::DeleteEntry(std::size_t position) {
    if (position < entries.size()) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
}

std::vector<const CatalogEntry*> Catalog::EntriesOfGroup(std::int32_t groupIndex) const {
    std::vector<const CatalogEntry*> result;
    for (const CatalogEntry& e : entries)
        if (e.groupIndex == groupIndex) result.push_back(&e);
    return result;
}

void Catalog::MoveGroup(int from, int to) {
    if (!IsValidGroup(from) || !IsValidGroup(to) || from == to) return;

    std::string name = std::move(groups[static_cast<std::size_t>(from)]);
    groups.erase(groups.begin() + from);
    groups.insert(groups.begin() + to, std::move(name));

    // Indexes outside the span between from and to (negative ones and those beyond the last
    // group included) are untouched, so entries of no group keep their index.
    for (CatalogEntry& e : entries) {
        const std::int32_t b = e.groupIndex;
        if (b == from)
            e.groupIndex = to;
        else if (from < to && from < b && b <= to)
            e.groupIndex = b - 1;
        else if (from > to && to <= b && b < from)
            e.groupIndex = b + 1;
    }
}

void Catalog::DeleteGroup(int g) {
    if (!IsValidGroup(g)) return;

    // One compacting pass: the same outcome as removing the group's records one by one, with the
    // survivors kept in their relative order, but linear in the number of records.
    auto out = entries.begin();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->groupIndex == g) continue;
        if (it->groupIndex > g) --it->groupIndex;
        if (out != it) *out = std::move(*it);
        ++out;
    }
    entries.erase(out, entries.end());

    groups.erase(groups.begin() + g);
}

void Catalog::RenameGroup(int g, const std::string& name) {
    if (IsValidGroup(g)) groups[static_cast<std::size_t>(g)] = name;
}

void Catalog::ReleaseCatalog() {
    // swap with empties so the memory itself is given back, not only the elements
    std::vector<std::string>().swap(groups);
    std::vector<CatalogEntry>().swap(entries);
}
