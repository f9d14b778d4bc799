// The in-memory catalog: named groups and the DOS program entries listed under them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// groups[i] is the group with index i and the caption of tab i. entries is in catalog order
// (file order, new entries at the end) and owns its records. modified is set by the caller
// after every change and never cleared.
class Catalog {
public:
    std::vector<std::string> groups;
    std::vector<CatalogEntry> entries;
    bool modified = false;

    // Exact, case-sensitive, whole-text lookups; the first match in order wins.
    std::optional<std::size_t> FindGroup(const std::string& name) const;
    std::optional<std::size_t> FindEntry(const std::string& name) const;

    // Appends a group name; returns its index (the old count).
    std::size_t AddGroup(const std::string& name);
    // Appends a record at the end of Entries.
    void AddEntry(const CatalogEntry& entry);
    // Overwrites all seven fields of the record at a position; the position does not change.
    void ChangeEntry(std::size_t position, const CatalogEntry& entry);
    // Removes the record at a position; later records move up by one.
    void DeleteEntry(std::size_t position);

    // Every record whose GroupIndex equals the index, in catalog order.
    std::vector<const CatalogEntry*> EntriesOfGroup(std::int32_t groupIndex) const;

    // Moves group `from` so that it stands at index `to`, renumbering GroupIndex so that every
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
