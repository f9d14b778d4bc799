// Paths of a catalog written on another machine (another user's home, another disk, Windows'
// "C:\GAMES\..."): a change of folder found from one program the user points to its place here,
// the other entries it finds, and a map of such changes that this machine keeps for itself, so that
// a catalog two machines share works on both without either rewriting the other's paths.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PathStyle.h"

// Every path that begins with the folder `from` begins with `to` instead. `from` is compared
// without regard to ASCII letter case, and `\` and `/` count as the same separator in it.
struct PathChange {
    std::string from;  // a folder, ending with its separator
    std::string to;    // the folder here, ending with this machine's separator

    bool operator==(const PathChange&) const = default;
};

// The change of folder that takes a program's old path to its place here: the two paths' common
// tail of folder and file names (the file's name at least, compared without regard to letter case)
// is left as it is, the folders before it make the change. Empty when the file names differ or
// when the two paths are the same.
std::optional<PathChange> ChangeFromPointedProgram(std::string_view oldPath, std::string_view newPath,
                                                   PathStyle style = NativePathStyle());

// The path with the change made when it applies: the rest after `from` keeps its names, its
// separators turned into this machine's; nothing when the change does not apply.
std::optional<std::string> ApplyChange(const PathChange& change, std::string_view path,
                                       PathStyle style = NativePathStyle());

// A path as written below an existing folder, found on the disk without regard to letter case:
// each name not found as written is looked for among the folder's names ignoring ASCII case.
// The path as given when it exists or when no such names are found.
std::string FindIgnoringCase(const std::string& path, PathStyle style = NativePathStyle());

// This machine's changes, the longest `from` first, so that the closest folder wins.
class PathMap {
public:
    const std::vector<PathChange>& changes() const { return changes_; }
    bool empty() const { return changes_.empty(); }
    // Adds a change, or replaces the one of the same `from`.
    void Add(PathChange change);
    void Remove(std::size_t index);
    // The path as this machine has it: the first change that applies, the names found on the
    // disk ignoring case; the path unchanged when none applies.
    std::string Apply(std::string_view path, PathStyle style = NativePathStyle()) const;

    // The map's file: "[paths]" and for each change "from<n>=" and "to<n>=" lines, CR LF, the
    // paths' bytes as they are. Lines that are not a whole pair are skipped on reading.
    std::string ToBytes() const;
    static PathMap FromBytes(std::string_view bytes);

private:
    std::vector<PathChange> changes_;
};

// The map's file beside the catalog, one for each machine: "paths-<machine>.ini".
std::string PathMapFilePath(const std::string& catalogFile, const std::string& machine);

// Of the entries' programs that are missing (`exists` says), those the change finds: their
// positions among `programs` and their paths here, in order.
struct FoundProgram {
    std::size_t position = 0;
    std::string path;
};
std::vector<FoundProgram> ProgramsFoundByChange(const std::vector<std::string_view>& programs, const PathChange& change,
                                                const std::function<bool(const std::string&)>& exists,
                                                PathStyle style = NativePathStyle());
