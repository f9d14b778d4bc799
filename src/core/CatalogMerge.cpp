/*
 * Applies one change at a time to a catalog, turning names into positions or group indexes just
 * before the Catalog call that uses them. Those numbers are not kept between calls, since a
 * deletion or a group move shifts them. Nothing here sets the catalog's modified flag, so that
 * stays with the caller.
 */
#include "core/CatalogMerge.h"

#include <utility>

std::optional<std::size_t> FindEntryByNameAndProgram(const Catalog& catalog, std::string_view name,
                                                     std::string_view program) {
    for (std::size_t i = 0; i < catalog.entries.size(); ++i) {
        // A view spares copying six texts per record; it stays valid because the loop changes
        // nothing.
        const CatalogEntryView e = catalog.entries.View(i);
        if (e.name == name && e.pathToExecutable == program) return i;
    }
    return std::nullopt;
}

int GroupIndexByName(Catalog& catalog, const std::string& name) {
    if (const std::optional<std::size_t> found = catalog.FindGroup(name)) return static_cast<int>(*found);
    return static_cast<int>(catalog.AddGroup(name));
}

void PutEntry(Catalog& catalog, CatalogEntry entry, const std::string& groupName) {
    entry.groupIndex = GroupIndexByName(catalog, groupName);
    // The name alone decides here, so an entry with the same name but another program is
    // overwritten too.
    if (const std::optional<std::size_t> existing = catalog.FindEntry(entry.name))
        catalog.ChangeEntry(*existing, entry);
    else
        catalog.AddEntry(entry);
}

bool ChangeEntryOf(Catalog& catalog, std::string_view name, std::string_view program, CatalogEntry changed,
                   const std::string& groupName) {
    const std::optional<std::size_t> position = FindEntryByNameAndProgram(catalog, name, program);
    if (!position) return false;
    // Only after the entry is found, as this may append a group that a failed change would leave
    // behind.
    changed.groupIndex = GroupIndexByName(catalog, groupName);
    catalog.ChangeEntry(*position, changed);
    return true;
}

bool DeleteEntryOf(Catalog& catalog, std::string_view name, std::string_view program) {
    const std::optional<std::size_t> position = FindEntryByNameAndProgram(catalog, name, program);
    if (!position) return false;
    catalog.DeleteEntry(*position);
    return true;
}

bool RenameGroupOf(Catalog& catalog, const std::string& name, const std::string& newName) {
    const std::optional<std::size_t> group = catalog.FindGroup(name);
    if (!group) return false;
    catalog.RenameGroup(static_cast<int>(*group), newName);
    return true;
}

bool DeleteGroupOf(Catalog& catalog, const std::string& name) {
    const std::optional<std::size_t> group = catalog.FindGroup(name);
    if (!group) return false;
    catalog.DeleteGroup(static_cast<int>(*group));
    return true;
}

bool MoveGroupOf(Catalog& catalog, const std::string& from, const std::string& to) {
    const std::optional<std::size_t> source = catalog.FindGroup(from);
    const std::optional<std::size_t> target = catalog.FindGroup(to);
    if (!source || !target) return false;
    // With groups A, B, C, moving A to C calls MoveGroup(0, 2) and gives B, C, A.
    catalog.MoveGroup(static_cast<int>(*source), static_cast<int>(*target));
    return true;
}

void AddEntriesTo(Catalog& catalog, std::vector<CatalogEntry> entries, const std::string& groupName) {
    // Looked up once for the whole batch, and made even when the batch is empty. Entries whose
    // names already exist are still appended, unlike in PutEntry.
    const int group = GroupIndexByName(catalog, groupName);
    for (CatalogEntry& entry : entries) {
        entry.groupIndex = group;
        catalog.AddEntry(entry);
    }
}
