// The catalog's changes in a form that finds what it changes again by what the user knows it by:
// an entry by its name and program, a group by its name. When another program has changed the
// catalog file meanwhile, the program reads the file anew and applies its own change to what was
// read, so that neither side's entries are lost.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Catalog.h"

// The first entry of that name and program, in catalog order.
std::optional<std::size_t> FindEntryByNameAndProgram(const Catalog& catalog, std::string_view name,
                                                     std::string_view program);

// The group of that name (the first), appended when there is none.
int GroupIndexByName(Catalog& catalog, const std::string& name);

// Each change below returns false, and changes nothing, when what it changes is gone. The entry's
// own groupIndex is not used: `groupName` names its group, made when missing.

// Add New Entry: the entry of the same name is overwritten in its place, else the entry is appended.
void PutEntry(Catalog& catalog, CatalogEntry entry, const std::string& groupName);
// Edit Entry of the entry known by `name` and `program`.
bool ChangeEntryOf(Catalog& catalog, std::string_view name, std::string_view program, CatalogEntry changed,
                   const std::string& groupName);
bool DeleteEntryOf(Catalog& catalog, std::string_view name, std::string_view program);
bool RenameGroupOf(Catalog& catalog, const std::string& name, const std::string& newName);
bool DeleteGroupOf(Catalog& catalog, const std::string& name);
// Moves the group `from` to the place of the group `to`.
bool MoveGroupOf(Catalog& catalog, const std::string& from, const std::string& to);
// The import: every entry appended to the group.
void AddEntriesTo(Catalog& catalog, std::vector<CatalogEntry> entries, const std::string& groupName);
