// Finding DOS programs on disk: which file of a folder is its main program, which icon and manual
// go with it, and the walk over a folder tree that gives one candidate entry per program folder.
// Also the entry filter of the main window, which matches entries across all groups.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Catalog.h"

// A proposed catalog entry for a program found on disk.
struct ProgramCandidate {
    std::string folder;      // the folder holding the program
    std::string name;        // the proposed entry name
    std::string executable;  // full path of the chosen program
    std::string icon;        // the folder's only .ico file, else empty
    std::string manual;      // a manual of the folder, else empty
    // Every DOS program of the folder that is not in the catalog yet, the chosen one first.
    std::vector<std::string> programs;
    // What the candidate is: a program found in a folder, or a game (or one of its other tasks)
    // read from a GOG game folder.
    enum class Kind { Program, GogGame, GogTask };
    Kind kind = Kind::Program;
    bool ticked = true;   // offered ticked in the import dialog
    std::string options;  // the entry's DOSBox options file to write on import; empty: none

    bool operator==(const ProgramCandidate&) const = default;
};

// A program file: .exe, .com or .bat in any letter case.
bool IsDosProgramName(std::string_view fileName);
// A setup, sound-setup, uninstall or read-me program that never serves as the main program:
// SETUP, INSTALL, INSTALLER, UNINST*, CONFIG, SETSOUND, SOUND*, CATALOG, README (any case).
bool IsHelperProgramName(std::string_view fileName);
// A name that says nothing about the program (GAME.EXE, START.BAT, ...); the folder names it.
bool IsGenericProgramName(std::string_view fileName);

struct ProgramFile {
    std::string name;  // file name without folder
    std::uintmax_t size = 0;
};

// The main program among a folder's files (index into programs), or -1 when it has none but
// helpers. Rules, in order: helpers are skipped; a name matching the folder's name wins (the
// whole name, or its letters and digits cut to 8 characters as DOS names are); then .EXE before
// .COM before .BAT; then the largest file; then the name in list order.
int ChooseMainProgram(std::string_view folderName, const std::vector<ProgramFile>& programs);

// The entry proposed for one program file: named after the file without its extension (after the
// folder when the file's name is generic), with the icon and manual of its folder. Entries of the
// folder that cannot be read or converted are passed over; no file system error throws.
ProgramCandidate DescribeProgram(const std::string& executable);

struct ScanProgress {
    std::size_t folders = 0;     // folders looked at so far
    std::size_t candidates = 0;  // candidates found so far
};

// Walks the given folders and their subfolders (symbolic links to folders are not followed) and
// gives one candidate per folder that holds a main program, named after the folder; the given
// program files give a candidate each. A folder holding a GOG info file (goggame-<digits>.info)
// that describes a game gives that game's entries (ReadGogGame) and is not walked further; the
// same info file, reached twice (a link, overlapping folders, the info file given itself), is read
// once. A program whose path is in `known` is not offered again;
// a folder whose main program is known gives no candidate. Folders nobody may read are skipped,
// and so is every folder entry that cannot be read or whose name cannot be held as the program's
// 8-bit text (on Windows a name outside the code page; elsewhere a name is its bytes, whatever
// they are); no file system error throws.
// Stops early, giving what it has, when `cancel` becomes true; `progress` (may be empty) is called
// now and then from the scanning thread.
std::vector<ProgramCandidate> ScanForPrograms(const std::vector<std::string>& paths, const std::set<std::string>& known,
                                              const std::atomic<bool>& cancel,
                                              const std::function<void(const ScanProgress&)>& progress = {});

// ---- entry filter ---------------------------------------------------------------------------

// True when the entry's Name, Description or executable file name (the part of the path after
// the last / or \) contains the text, ignoring the case of the ASCII letters. Every entry
// contains the empty text.
bool EntryMatchesFilter(const CatalogEntry& entry, std::string_view text);
// The positions in Entries of the entries that match, in catalog order. An entry whose group index
// names no group is never listed.
std::vector<std::size_t> FilterEntries(const Catalog& catalog, std::string_view text);
// The same, looking only at the given positions (in catalog order): the matches of a text are
// among the matches of every text it contains, so typing on needs only the last matches.
std::vector<std::size_t> FilterEntries(const Catalog& catalog, std::string_view text,
                                       const std::vector<std::size_t>& among);
// True when every entry that matches `longer` also matches `shorter` (ASCII letter case ignored).
bool FilterNarrows(std::string_view shorter, std::string_view longer);

// The same with a test of one text of an entry (its Name, Description or executable file name)
// given by the caller, for a filter that reads the texts as they are shown.
using FilterTextTest = std::function<bool(std::string_view text)>;
bool EntryMatchesFilterBy(const CatalogEntryView& entry, const FilterTextTest& holds);
std::vector<std::size_t> FilterEntriesBy(const Catalog& catalog, const FilterTextTest& holds);
std::vector<std::size_t> FilterEntriesBy(const Catalog& catalog, const FilterTextTest& holds,
                                         const std::vector<std::size_t>& among);
// True when the text contains the needle, given with its ASCII letters in upper case, ignoring the
// case of the text's ASCII letters.
bool ContainsUpperNeedle(std::string_view text, std::string_view upperNeedle);
