// ScummVM, the second engine beside DOSBox: reading what its --detect prints, finding the program,
// and the argument list of a run (a list, never a shell).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PathStyle.h"

inline constexpr const char* kScummvmProgramName = "scummvm";
inline constexpr const char* kScummvmFlatpakName = "org.scummvm.ScummVM";
inline constexpr const char* kScummvmDebianProgram = "/usr/games/scummvm";
// The detect answer read is at most this long and lists at most this many games; the rest is
// not read.
inline constexpr std::size_t kMaxDetectBytes = 1u << 20;
inline constexpr std::size_t kMaxDetectGames = 4096;
// A detect call must never hold the import forever.
inline constexpr int kDetectTimeLimitMs = 30000;

// One line of the detect table: "sky:sky  Beneath a Steel Sky (v0.0372 CD/DOS)  /usr/share/...".
struct ScummvmGame {
    std::string gameId;       // as printed: "engine:game" or a bare game id
    std::string description;  // trimmed
    std::string path;         // the game's folder, as printed (no final separator)
    bool operator==(const ScummvmGame&) const = default;
};

// The games of `scummvm --detect` output: the lines after the header "GameID  Description  Full
// Path" and its line of dashes, whose runs of dashes give the columns (a description too long
// for its column pushes the path out: the path is then the last blank-led stretch that names a
// folder below `askedFolder`, when given; else the line is left out). Lines end at LF, CR LF or
// CR; warnings and other lines before the header, no header at all (no game found) or a line
// whose id is not a plain word give nothing. Any bytes; at most kMaxDetectBytes are read and
// kMaxDetectGames games given.
std::vector<ScummvmGame> ParseScummvmDetect(std::string_view output, std::string_view askedFolder = {});

// "--detect", "--path=FOLDER" (one argument, the folder's exact bytes) and "--recursive" when asked.
std::vector<std::string> ScummvmDetectArguments(const std::string& folder, bool recursive);

// A game id, language or graphics mode passed to ScummVM: letters, digits and "_", "-", ":", "+",
// ".", not beginning with "-", at most 64 bytes, so that no text read from a file can become
// another option of the command line.
bool IsScummvmWord(std::string_view text);

// What a run of a ScummVM entry passes to ScummVM.
struct ScummvmRun {
    std::string gameFolder;      // -p
    std::string gameId;          // the last argument
    std::string saveFolder;      // --savepath=, apps.d/<key>/scummvm/ (ends with a separator)
    std::string capturesFolder;  // --screenshotpath=, the entry's captures folder
    bool fullScreen = true;      // -f, else -F (windowed)
    std::string language;        // -q LANG when set
    std::string graphicsMode;    // -g MODE when set
    bool subtitles = false;      // -n
};
// "-p" PATH, "--savepath=...", "--screenshotpath=...", "-f" or "-F", ["-q" LANG], ["-g" MODE],
// ["-n"], the game id. Nothing when the game id is not a plain word (IsScummvmWord) or the folder
// is empty; a language or mode that is not a plain word is left out.
std::optional<std::vector<std::string>> ScummvmRunArguments(const ScummvmRun& run);

// How ScummVM is started: the program and the arguments that go before ScummVM's own (a Flatpak
// run through "flatpak run org.scummvm.ScummVM").
struct ScummvmProgram {
    std::string path;
    std::vector<std::string> leadingArguments;
    bool flatpak = false;
    bool operator==(const ScummvmProgram&) const = default;
};

// Where ScummVM is looked for, in order: the program chosen in Settings (when not empty, only
// it), "scummvm" in the folders of PATH, /usr/games/scummvm, the Flatpak's export wrappers
// (system-wide, then the user's), then "flatpak" on the PATH when the Flatpak is installed.
struct ScummvmSearch {
    std::string chosenProgram;
    std::string pathVariable;
    std::string homeFolder;  // ends with a separator; empty when not known
    PathStyle style = NativePathStyle();
};
std::optional<ScummvmProgram> FindScummvm(const ScummvmSearch& search);
// Every ScummVM the search sees, the best first, without repeats.
std::vector<ScummvmProgram> FindAllScummvm(const ScummvmSearch& search);

// Reads "ScummVM 2.7.0 (Feb 17 2023 14:38:49)" from `scummvm --version` output: "2.7.0", or
// nothing when no line begins so.
std::optional<std::string> ParseScummvmVersion(std::string_view output);

// ---- running a ScummVM entry -------------------------------------------------------------------

class DetachedStarter;
class MessageSink;
class PathMap;

struct ScummvmLaunchInputs {
    // The catalog file's path and the entry's name as the catalog holds them: the entry's options
    // are found beside the catalog (apps.d/<key>/), and its saves go there.
    std::string catalogFile;
    std::string entryName;
    bool fullScreen = true;  // Settings' Full screen
    std::optional<ScummvmProgram> program;  // FindScummvm's answer
    const PathMap* pathMap = nullptr;       // this machine's places of the catalog's folders
    PathStyle style = NativePathStyle();
};

// Whether the entry's options say engine=scummvm; an unreadable fragment propagates as a
// RunConfigError, as in the DOSBox run.
bool EntryRunsInScummvm(const std::string& catalogFile, const std::string& entryName, const std::string& executablePath,
                        PathStyle style = NativePathStyle());

// The save folder a ScummVM run of the entry uses: apps.d/<key>/scummvm/, with a final separator
// (a folder of its own, so that the snapshots in apps.d/<key>/saves/ are not inside it).
inline constexpr const char* kScummvmSavesFolderName = "scummvm";
std::string ScummvmSaveFolder(const std::string& catalogFile, const std::string& entryName,
                              const std::string& executablePath, PathStyle style = NativePathStyle());

// Runs a ScummVM entry: the game folder is the folder of the entry's program (its DOS program or
// main data file); the saves go to ScummvmSaveFolder and the screenshots to its captures folder, both
// made when missing. No ScummVM, a game id that is not a plain word, or a game folder that is gone
// gives an error message and starts nothing. `beforeStart` hears the save folder just before
// ScummVM is handed to the starter. Returns whether it was.
bool RunScummvmEntry(const ScummvmLaunchInputs& inputs, const std::string& executablePath, DetachedStarter& starter,
                     MessageSink& messages,
                     const std::function<void(const std::vector<std::string>& saveFolders)>& beforeStart = {});
