// Other launchers' libraries brought into the catalog: what one game of such a library gives (its
// program, options, images, details and pictures), what cannot be brought over and why, and the
// errors of damaged files. Each kind of library has its reader (LaunchBoxLibrary, DfendLibrary, DbglLibrary,
// LutrisLibrary, BoxerLibrary);
// the import dialog finds a library where it usually lives (FindLibraries), reads it
// (ReadLibrary) and offers the games and the problems.
//
// Every path a library's file writes is made absolute against the library's root and matched on
// the disk without regard to letter case (LibraryPaths); a path that leads outside the root, or
// through a link to a place outside it, is never read and never given to a game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <unordered_map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/EntryOptions.h"
#include "core/GameInfo.h"

enum class LibraryKind { LaunchBox, Dfend, Dbgl, Lutris, Boxer };

// One game of another library, as an entry of the catalog would take it.
struct ImportedGame {
    std::string name;
    std::string program;        // absolute path (may not exist yet: a game not unpacked)
    std::string parameters;     // the program's parameters, one DOS command line
    std::string workingFolder;  // absolute; empty when the library gives none
    std::string manual;         // absolute, an existing file; empty for none
    // The entry's options fragment ([quorvane] without name= and program=, which the import sets
    // once the entry's name is chosen): DOSBox settings, start lines, CD and floppy images.
    EntryOptions options;
    GameInfo info;              // genre, year, developer, publisher, series, favourite, notes
    std::uint32_t playCount = 0;
    std::uint64_t playSeconds = 0;
    std::string cover;                     // absolute, an existing file; empty for none
    std::vector<std::string> screenshots;  // absolute, existing files
    std::string group;    // the other library's genre or category: the catalog group offered
    std::string source;   // the library file the game came from
    std::string id;       // the game's own identity in its library (a GUID, a file name)
};

// Something of a library that is not brought over: a whole damaged file (nothing of it is
// imported; `line` or `element` say where it broke), or a part of one game or of the library
// that this program has no place for.
struct LibraryProblem {
    enum class Kind { DamagedFile, NotBroughtOver };
    Kind kind = Kind::NotBroughtOver;
    std::string file;     // the library's file
    int line = 0;         // 1-based; 0 when not known
    std::string element;  // the XML element, INI section and key, ... when known
    std::string game;     // the game's name when the problem is one game's
    std::string text;     // what and why, one line in the user's language
    bool operator==(const LibraryProblem&) const = default;
};

// One line for a list: "<file>:<line>: <element>: <game>: <text>", the parts that are known.
std::string DescribeProblem(const LibraryProblem& problem);

struct LibraryRead {
    std::vector<ImportedGame> games;
    std::vector<LibraryProblem> problems;
};

// What a kind of library keeps that this program never brings over, whatever the library holds,
// one line each (shown once per library beside its games), in the user's language.
std::vector<std::string> NotBroughtOver(LibraryKind kind);
// Texts marked for translation (context "Texts"), each in the user's language.
std::vector<std::string> TranslatedLines(std::initializer_list<const char*> sources);

// The folders where a library of the kind usually lives that hold one, for a user whose home
// folder is `home` (on Windows also the usual drive folders): each a root to give ReadLibrary.
std::vector<std::string> FindLibraries(LibraryKind kind, const std::string& home);

// Reads the library whose root is `root` (the folder the user chose, or one FindLibraries gave).
LibraryRead ReadLibrary(LibraryKind kind, const std::string& root);

// ---- paths ------------------------------------------------------------------------------------

// Paths as a library writes them, made absolute below its root. Names are matched on the disk
// without regard to ASCII letter case; "\" and "/" both separate; "." and ".." are followed but
// never above the root. A Windows drive path ("C:\...") or a rooted one ("\...") is mapped below
// the root when one of its folders has the root folder's own name (a library copied from Windows
// to here: "C:\Users\me\D-Fend Reloaded\VirtualHD" below the root ".../D-Fend Reloaded");
// a POSIX absolute path is taken as it is. Every result is checked: nothing when it is not below
// the root, also once links are followed.
// The object may be used from several threads at once.
class LibraryPaths {
public:
    explicit LibraryPaths(std::string root);
    LibraryPaths(const LibraryPaths& other);
    LibraryPaths& operator=(const LibraryPaths& other);
    const std::string& Root() const { return root_; }

    // The path written in the library, relative to `base` (an absolute folder below the root, as
    // Resolve gave it; empty: the root).
    std::optional<std::string> Resolve(std::string_view written, const std::string& base = {}) const;
    // The same for a file that must exist (a regular file).
    std::optional<std::string> ExistingFile(std::string_view written, const std::string& base = {}) const;
    // True when the absolute path lies below the root, also once links are followed.
    bool Inside(const std::string& path) const;

private:
    // A name on the disk and its type as the folder's listing gave it (a link is a symlink).
    struct ListedName {
        std::string name;
        std::filesystem::file_type type = std::filesystem::file_type::unknown;
    };
    using Listing = std::unordered_map<std::string, std::vector<ListedName>>;  // upper-case name -> names on the disk
    // The folder's names, listed once for the object's life: a library's folders are read again
    // for every game.
    const Listing& ListingOf(const std::filesystem::path& folder) const;

    std::string root_;           // as given, without a final separator
    std::string canonicalRoot_;  // with links followed
    mutable std::unordered_map<std::string, Listing> listings_;
    // Each folder's place with links followed (nothing when it cannot be found), found once for
    // the object's life as the listings are.
    mutable std::unordered_map<std::string, std::optional<std::filesystem::path>> realFolders_;
    mutable std::unordered_map<std::string, bool> withoutLinks_;  // WithoutLinks by folder
    // The caches are shared by the threads that read one library side by side.
    mutable std::shared_mutex cacheMutex_;
    // True when no name of the folder's path below the root is a link, by the listings (a folder
    // outside the root: when its place with links followed is the folder itself).
    bool WithoutLinks(const std::filesystem::path& folder) const;
    // Resolve, telling whether the last name is a regular file in its folder's listing.
    std::optional<std::string> ResolveListed(std::string_view written, const std::string& base, bool& listedFile) const;
    std::optional<std::filesystem::path> RealFolder(const std::filesystem::path& normal) const;
};

// Reads a whole file of the library, at most `limit` bytes; false when it cannot be read or is
// larger (error says which, in the user's language).
bool ReadLibraryFile(const std::string& path, std::size_t limit, std::string& bytes, std::string& error);

// The 1-based line of a byte offset of a file's bytes (0 for a negative offset), by the offsets of
// its line feeds, found once.
class LibraryLineIndex {
public:
    explicit LibraryLineIndex(std::string_view bytes);
    int LineOf(std::ptrdiff_t offset) const;

private:
    std::vector<std::size_t> feeds_;
};

// The year of a date or year text: its first four characters when they are digits from 1000 to
// 9999 ("1993", "1993-01-01T00:00:00-05:00"); 0 for anything else ("199x", "").
int YearOfDate(std::string_view text);

// [autoexec] lines as a library wrote them, with the folders and images of their mount and
// imgmount lines made absolute (LibraryPaths::Resolve against `base`, quoted); a mount of a place
// outside the library is taken out, giving a problem of the game (`problemOfGame` with its text
// set). Every other line stays as it is.
std::vector<std::string> MountsInsideLibrary(const std::vector<std::string>& lines, const LibraryPaths& paths,
                                             const std::string& base, const LibraryProblem& problemOfGame,
                                             std::vector<LibraryProblem>& problems);
