// One entry's own folder beside the catalog file, apps.d/<key>/, the one home of every kind of
// file kept for a single entry (its DOSBox options, its cover, its captures).
//
// The key comes from the entry's name and program exactly as the catalog stores them, so the
// folder follows the entry through Edit Entry (MoveEntryFolder) and a new kind of per-entry file
// is one function giving its place in the folder, like OptionsFilePath.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "core/PathStyle.h"

inline constexpr const char* kEntryFoldersName = "apps.d";

// The first 16 lower-case hexadecimal digits of SHA-256 over the name's bytes, one LF byte and
// the executable path's bytes, exactly as the catalog stores them.
std::string EntryFolderKey(std::string_view name, std::string_view program);

// The catalog file's folder + "apps.d", with a final separator.
std::string EntryFoldersRoot(const std::string& catalogFile, PathStyle style = NativePathStyle());
// The catalog file's folder + "apps.d" + the key, with a final separator.
std::string EntryFolderFor(const std::string& catalogFile, std::string_view name, std::string_view program,
                           PathStyle style = NativePathStyle());

// Makes the entry folder (and apps.d) when missing; false with the error when it cannot.
bool MakeEntryFolder(const std::string& entryFolder, std::error_code& ec);

// The keys that have a folder in apps.d, for marking many entries at once with one listing.
std::set<std::string> StoredEntryKeys(const std::string& catalogFile, PathStyle style = NativePathStyle());

// What became of an entry's folder when its name or executable path changed.
struct EntryFolderMove {
    enum Outcome {
        Unchanged,     // same key: nothing to do
        NoFolder,      // no folder at the old key: nothing moved
        Moved,         // the folder now lies at the new key
        TargetExists,  // a folder at the new key was there already: neither was touched
        Failed,        // the folder could not be moved; errorText says why
    };
    Outcome outcome = Unchanged;
    std::string from;  // the old folder, with a final separator
    std::string to;    // the new folder, with a final separator
    // After Failed: why. After Moved: empty, or why the files that name their entry inside could
    // not be set to the entry's new name and program (the folder has moved all the same).
    std::string errorText;
};
// Moves the whole folder to the new key; a folder, a file or a dangling link there is never
// replaced. The files that name their entry inside (the options, game.ini) then name the new one.
EntryFolderMove MoveEntryFolder(const std::string& catalogFile, const std::string& oldName,
                                const std::string& oldProgram, const std::string& newName,
                                const std::string& newProgram, PathStyle style = NativePathStyle());
