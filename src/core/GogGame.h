// Games installed by GOG's installers: a folder holding goggame-<digits>.info (JSON) names the
// game and its tasks, each of which runs GOG's own Windows DOSBox with the game's configuration
// files. Here such a folder becomes entries that run with the user's DOSBox instead: the
// configurations' settings become the entry's options, their [autoexec] lines its start lines,
// with the paths made absolute for this system.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EntryOptions.h"

struct ProgramCandidate;

// ---- the info file -------------------------------------------------------------------------

struct GogTask {
    std::string name;
    std::string category;    // "game", "tool", "document", ...
    std::string type;        // "FileTask" or "URLTask"
    std::string path;        // FileTask: the program or document, below the game folder, "\" separated
    std::string workingDir;  // FileTask: below the game folder
    std::string arguments;   // FileTask: one Windows command line
    std::string link;        // URLTask
    bool primary = false;
};

struct GogInfo {
    std::string name;
    std::vector<GogTask> playTasks;
};

// goggame-<one or more digits>.info, in any letter case.
bool IsGogInfoFileName(std::string_view fileName);

// The name and play tasks of an info file's text (JSON, nlohmann-json reads it); nothing when it
// is no JSON object with a name, or not JSON: not UTF-8, or nested more than 64 levels deep.
std::optional<GogInfo> ParseGogInfo(std::string_view json);

// The task that starts the game: the first with isPrimary true, else the first of category
// "game" (letter case ignored); nothing when there is neither.
const GogTask* PrimaryGogTask(const GogInfo& info);

// ---- paths and lines -----------------------------------------------------------------------

// Splits a Windows command line into its words: blanks separate them, double quotes group.
std::vector<std::string> SplitCommandLine(std::string_view line);

// The path that a relative path written for Windows ("..\GAME\Disc.ins") names below `folder`:
// "\" and "/" both separate, "." and ".." are followed, and each name takes the letter case of the
// file or folder on the disk when one matches without regard to ASCII letter case. Names that
// match nothing are kept as written. `folder` is an absolute path as the disk spells it.
std::string ResolveGogPath(const std::string& folder, std::string_view relativePath);

// The "-conf" files of a task's arguments, resolved below its working folder.
std::vector<std::string> GogConfigFiles(const std::string& workingFolder, std::string_view arguments);

// True when the key, set to this value, differs from what DOSBox takes without it (DOSBox 0.74's
// defaults, as GOG's DOSBox and Debian's 0.74-3 write them; a key DOSBox 0.74 does not have always
// differs). Section, key and value are compared
// without regard to ASCII letter case.
bool DiffersFromDosboxDefault(std::string_view section, std::string_view key, std::string_view value);

// The lines of GOG's [autoexec] sections as start lines for any DOSBox: the paths of mount and
// imgmount made absolute below the working folder (ResolveGogPath) and quoted, "exit" and comment
// lines left out, every other line as it is.
std::vector<std::string> TranslateGogAutoexec(const std::vector<std::string>& lines, const std::string& workingFolder);

// The program that the start lines run: the first line that is no DOS command of its own, looked
// up (in any letter case, .COM, .EXE and .BAT tried for a name without extension) in the folder
// that the drive and "cd" lines before it lead to. A program that is not on the disk (a game not
// installed yet) still gives its path. On a drive that is an image, the path is the first image's;
// nothing when no line starts a program.
std::optional<std::string> GogMainProgram(const std::vector<std::string>& startLines);

// A mount line that asks for an overlay ("-t overlay"), and the folder it names.
std::optional<std::string> OverlayMountFolder(const std::string& line);

// The start lines without the overlay mounts a DOSBox cannot carry out: every overlay mount when
// the DOSBox has none, and those of a folder that does not exist.
std::vector<std::string> UsableStartLines(const std::vector<std::string>& lines, bool dosboxHasOverlay);

// The texts of DOSBox configuration files, layered as DOSBox layers them (later keys win, the
// [autoexec] sections follow one another), as an entry's options: startlines=replace, the settings
// that differ from DOSBox's defaults (the window keys fullscreen, output, fullresolution and
// windowresolution left out) and the start lines translated below the working folder
// (TranslateGogAutoexec); with the program those lines run (GogMainProgram). Empty texts count
// as no file.
struct DosboxConfigEntry {
    std::optional<std::string> program;
    EntryOptions options;
};
DosboxConfigEntry OptionsFromDosboxConfigs(const std::vector<std::string>& configs, const std::string& workingFolder);

// ---- the game folder -----------------------------------------------------------------------

// The entries of a GOG game folder: the primary task first (ticked), then every other task that
// runs DOSBox with configuration files, unticked. Each carries the options its entry gets:
// startlines=replace, the settings that differ from DOSBox's defaults (left out: fullscreen,
// output, fullresolution, windowresolution) and the translated start lines. The user manual is
// a URLTask's or a PDF document task's file when it lies in the game folder (the scan fills in
// the folder's icon, and its manual when no task gives one). Nothing when the info file cannot
// be read or its primary task gives no program.
std::vector<ProgramCandidate> ReadGogGame(const std::string& gameFolder, const std::string& infoFile);
