// The run configuration: a copy of DOSBox's configuration whose [autoexec] section ends with a
// marked block that mounts the entry's folder, switches to that drive and starts the program,
// plus the display keys of the DOSBox options.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/EntryOptions.h"
#include "core/PathStyle.h"

// A failure of BuildRunConfig; its text is shown to the user as it is.
class RunConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What an entry's own options add to its run configuration. Paths are absolute.
struct EntryRunSetup {
    std::vector<std::string> cdImages;    // CD images, or one folder when cdIsFolder
    bool cdIsFolder = false;              // mounted as a CD drive instead of imaged
    std::vector<std::string> floppyImages;
    bool oneFloppyImage = false;          // the classic DOSBox takes one image per floppy drive
    std::string programFolder;            // mounted as the program's drive; empty: the executable's folder
    std::vector<std::string> autoexecLines;  // run in the program's folder, before the program
    // The lines are the whole start: they stand in place of the mounts, the change of drive and
    // folder and the program's line; only the program's own line among them gets what the run
    // gives it (CALL for a batch file when DOSBox closes after it, the entry's parameters).
    bool replaceStartLines = false;
    std::vector<ConfigSetting> settings;  // set over the base configuration's values, in order
    // Keys taken out of the base configuration first (a key of another dialect that would
    // override the settings).
    std::vector<ConfigSetting> removedKeys;  // section and key; the value is not looked at
};

// The drives of an entry's images: the floppy drive is the first free of A and B, the CD drive
// the first free from D on; the program's drive is never taken.
struct EntryDriveLetters {
    char floppy = 'A';
    char cd = 'D';
};
EntryDriveLetters DriveLettersBeside(char programDrive);

struct RunConfigOptions {
    char driveLetter = 'C';
    bool autoClose = true;
    bool fullScreen = true;
    bool keepFullscreenAspect = true;
    unsigned screenWidth = 0;   // the primary screen, in pixels
    unsigned screenHeight = 0;
    PathStyle style = NativePathStyle();
    // The display keys written with keepFullscreenAspect besides aspect; DOSBox variants that do
    // not know them warn about them.
    bool writeFullResolution = true;
    bool writeOutputOverlay = true;
    // Puts an "[autoexec]" header in front of the block when the file has none in any letter case.
    bool addMissingAutoexecHeader = false;
    // The entry's own options; nothing for an entry without them.
    std::optional<EntryRunSetup> entry;
};

// Splits text into lines: a line ends at CR LF, a lone LF or a lone CR; a last line without a
// break is still a line. Empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);

// Reads a file as lines (SplitLines). Returns false with the system's description of the error
// when the file cannot be opened or read.
bool ReadLinesFromFile(const std::string& path, std::vector<std::string>& lines, std::string& errorText);

// The executable's file name: the part after the last separator (Windows style: "\" or ":").
std::string ExecutableFileName(const std::string& executablePath, PathStyle style);

// The executable's folder without its final separator, except where that separator is the root
// (a drive root such as "D:\" or "/" keeps it). Empty when the path has no separator.
std::string ExecutableFolder(const std::string& executablePath, PathStyle style);

// The DOS command that starts the program: the file name and the trimmed parameters. With
// autoClose a batch file is started with CALL, since DOS would not come back from a batch file
// started directly and so never reach the "exit" that follows it.
std::string StartCommand(const std::string& executablePath, const std::string& parameters, bool autoClose,
                         PathStyle style);

// The DOS path of the executable's folder below the program folder ("\GAME\BIN"), empty when it is
// that folder; nothing when the executable lies outside it.
std::optional<std::string> FolderBelow(const std::string& executablePath, const std::string& programFolder,
                                       PathStyle style);

// The marked block: six or seven lines, more with the entry's own mounts, folder and lines.
std::vector<std::string> MakeConfigBlock(const std::string& executablePath, const std::string& parameters,
                                         const RunConfigOptions& options);

// Where the block goes: at the end of the [autoexec] section, in front of the line that precedes
// the next section header; at the end of the list when there is no such section or header.
std::size_t ConfigBlockIndex(const std::vector<std::string>& lines);

// Writes the run configuration to destination from the configuration at source. Throws
// RunConfigError on the first failure; nothing is done after it.
void BuildRunConfig(const std::string& source, const std::string& destination, const std::string& executablePath,
                    const std::string& parameters, const RunConfigOptions& options);
