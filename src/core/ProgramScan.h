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

// Why the scan took a folder's program (the import dialog says it in words).
enum class ChoiceReason {
    Given,            // a program file given itself (chosen in a dialog, dropped)
    GogGame,          // read from a GOG game's info file
    Launcher,         // the game's own start file: a batch file that starts one of its programs
    OnlyProgram,      // the folder's only program that is no helper
    NamedLikeFolder,  // named like its folder
    FirstOfKind,      // .EXE before .COM before .BAT, then the largest
    ScummvmGame,      // a game ScummVM knows that has no DOS program: its main data file
    Archive,          // a game's archive met on the way (IsArchiveName), to be installed
};

// A proposed catalog entry for a program found on disk.
struct ProgramCandidate {
    std::string folder;      // the folder holding the program
    std::string name;        // the proposed entry name
    std::string executable;  // full path of the chosen program
    std::string icon;        // the folder's only .ico file, else empty
    std::string manual;      // a manual of the folder, else empty
    // Every DOS program of the folder that is not in the catalog yet, the chosen one first.
    std::vector<std::string> programs;
    // What the candidate is: a program found in a folder, a game (or one of its other tasks)
    // read from a GOG game folder, or an archive to unpack into the games folder (`executable`
    // is the archive; its programs are offered once it is unpacked).
    enum class Kind { Program, GogGame, GogTask, Archive };
    Kind kind = Kind::Program;
    bool ticked = true;   // offered ticked in the import dialog
    std::string options;  // the entry's DOSBox options file to write on import; empty: none
    ChoiceReason reason = ChoiceReason::Given;
    // A game ScummVM knows (AddScummvmGames): its id as --detect prints it and its description;
    // inScummvm says whether the entry is imported to run in ScummVM (else in DOSBox).
    std::string scummvmGameId;
    std::string scummvmDescription;
    bool inScummvm = false;

    bool operator==(const ProgramCandidate&) const = default;
};

// A program file: .exe, .com or .bat in any letter case.
bool IsDosProgramName(std::string_view fileName);
// A name of the table of what games ship beside their program (ProgramRoleTable: DOS extenders,
// set-up and sound set-up programs, order forms, read-me viewers, uninstallers), in any case.
bool IsHelperProgramName(std::string_view fileName);
// A name that says nothing about the program (GAME.EXE, START.BAT, ...); the folder names it.
bool IsGenericProgramName(std::string_view fileName);

struct ProgramFile {
    std::string name;  // file name without folder
    std::uintmax_t size = 0;
    bool launcher = false;  // a batch file that starts another program of the game (LaunchersOf)
};

struct ProgramChoice {
    int index = -1;  // into the programs; -1 when none
    ChoiceReason reason = ChoiceReason::FirstOfKind;
};

// The main program among a folder's files, or none when it has only helpers. Rules, in order:
// helpers are skipped (a helper row that may be a program of its own, such as LIST, is taken
// only when nothing else is there); a launcher wins; a name matching the folder's name wins (the
// whole name, or its letters and digits cut to 8 characters as DOS names are); then .EXE before
// .COM before .BAT; then the largest file; then the name in list order.
ProgramChoice ChooseProgram(std::string_view folderName, const std::vector<ProgramFile>& programs);
inline int ChooseMainProgram(std::string_view folderName, const std::vector<ProgramFile>& programs) {
    return ChooseProgram(folderName, programs).index;
}

// The entry proposed for one program file: named after the file without its extension (after the
// folder when the file's name is generic), with the icon and manual of its folder. Entries of the
// folder that cannot be read or converted are passed over; no file system error throws.
ProgramCandidate DescribeProgram(const std::string& executable);

struct ScanProgress {
    std::size_t folders = 0;     // folders looked at so far
    std::size_t candidates = 0;  // candidates found so far
};

// Walks the given folders and their subfolders (symbolic links to folders are not followed) and
// gives one candidate per game folder that holds a main program, named after the folder; the
// given program files give a candidate each. The batch files at a folder's top (only those, each
// only its first BatchFileReadLimit bytes) are read for the programs they start: one that starts
// another program of the folder or of its subfolders is the game's launcher (ProgramFile).
// A subfolder of a game's folder is part of that game, not a game of its own, when a batch file
// at the game's top starts one of its programs, or when it has no launcher and no program
// named like it; its programs join the game's choice list. A subfolder with a launcher, or a
// program named like it, that no batch file of the game starts, is a game of its own. A folder holding a GOG info file (goggame-<digits>.info)
// that describes a game gives that game's entries (ReadGogGame) and is not walked further; the
// same info file, reached twice (a link, overlapping folders, the info file given itself), is read
// once. Every archive of the folders walked (IsArchiveName) is a candidate of its own, of kind
// Archive, named after it (ArchiveFolderName) and offered unticked. A program whose path is in
// `known` is not offered again;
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

// The part of a path after its last / or \.
inline std::string_view ExecutableFileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The positions of the entries (in catalog order, none of a group index that names no group) of
// which a text (the Name, Description or executable file name) passes a test given by the caller,
// such as a filter that reads the texts as they are shown: all entries, or only those at the
// positions in `among`. The record's texts are looked at one by one, the next only when the one
// before does not hold the text: most matches are found in the name.
template <typename Holds>
std::vector<std::size_t> MatchingEntries(const Catalog& catalog, const Holds& holds,
                                         const std::vector<std::size_t>* among = nullptr) {
    constexpr std::size_t name = 0, program = 1, description = 5;
    const CatalogEntries::Reader entries(catalog.entries);
    const std::size_t count = entries.size();
    const auto groupCount = static_cast<std::int64_t>(catalog.groups.size());
    // Looked at for every entry in the loops below: kept inline in each of them.
#if defined(__GNUC__)
    const auto matches = [&](std::size_t i) __attribute__((always_inline)) {
#else
    const auto matches = [&](std::size_t i) {
#endif
        const std::int64_t group = entries.GroupIndexAt(i);
        return group >= 0 && group < groupCount &&
               (holds(entries.Text(i, name)) || holds(entries.Text(i, description)) ||
                holds(ExecutableFileNameOf(entries.Text(i, program))));
    };
    std::vector<std::size_t> found;
    if (!among) {
        for (std::size_t i = 0; i < count; ++i)
            if (matches(i)) found.push_back(i);
        return found;
    }
    const std::size_t* const at = among->data();
    const std::size_t n = among->size();
    found.reserve(n);
    if (n * 4 >= count) {
        for (std::size_t k = 0; k < n; ++k)
            if (at[k] < count && matches(at[k])) found.push_back(at[k]);
        return found;
    }
    // A few earlier matches lie far apart: each record and its texts are fetched a few steps
    // ahead, or each would wait for memory.
    constexpr std::size_t recordsAhead = 8, textsAhead = 4;
    for (std::size_t k = 0; k < n; ++k) {
        if (k + recordsAhead < n && at[k + recordsAhead] < count) entries.PrefetchRecord(at[k + recordsAhead]);
        if (k + textsAhead < n && at[k + textsAhead] < count) entries.PrefetchTexts(at[k + textsAhead]);
        if (at[k] < count && matches(at[k])) found.push_back(at[k]);
    }
    return found;
}
