// Starting DOSBox: Run Application (an entry in DOSBox, through a run configuration) and Run
// DOSBox (DOSBox alone, in its default state). The decisions live here; the shell layer starts
// the processes and the ui shows the messages.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/DosboxSettings.h"
#include "core/DosboxVariant.h"
#include "core/MessageSink.h"
#include "core/PathMap.h"
#include "core/PathStyle.h"
#include "core/ProcessInterfaces.h"
#include "core/RunConfig.h"

inline constexpr const char* kDosboxProgramNameWindows = "dosbox.exe";
inline constexpr const char* kDosboxProgramNameOther = "dosbox";
constexpr const char* NativeDosboxProgramName() {
#ifdef _WIN32
    return kDosboxProgramNameWindows;
#else
    return kDosboxProgramNameOther;
#endif
}

// The configuration query must never hold the program forever.
inline constexpr int kConfigQueryTimeLimitMs = 30000;

struct DosboxLaunchInputs {
    DosboxSettings settings;
    std::string dataFolder;  // ends with a separator
    unsigned screenWidth = 0;
    unsigned screenHeight = 0;
    PathStyle style = NativePathStyle();
    std::string dosboxProgramName = NativeDosboxProgramName();
    int queryTimeLimitMs = kConfigQueryTimeLimitMs;
    // Tells a classic "dosbox" from Staging; without it every "dosbox" is the classic DOSBox.
    DosboxVersionQuery* versionQuery = nullptr;
    // The only folder a Flatpak DOSBox can read; empty when not known (nothing is checked).
    std::string homeFolder;
    // The entry's own options in apps.d/ beside the catalog file: the catalog file's path and the
    // entry's name, both as the catalog holds them. With no catalog file none are looked for and
    // every entry runs with the base configuration and the DOSBox of the settings.
    std::string catalogFile;
    std::string entryName;
    // This machine's places of folders written on another one (none: paths as the catalog has
    // them). The program's path is looked up through it; the entry's options stay found by the
    // path as the catalog holds it.
    const PathMap* pathMap = nullptr;
    // DOSBox writes stdout.txt itself on Windows; elsewhere its standard output is sent there.
#ifdef _WIN32
    bool redirectQueryOutput = false;
#else
    bool redirectQueryOutput = true;
#endif
};

// The DOSBox folder with a final separator.
std::string DosboxFolderPath(const std::string& dosboxFolder, PathStyle style);
// DataFolder + "dosbox.conf".
std::string RunConfigFilePath(const std::string& dataFolder);
// DataFolder + "stdout.txt".
std::string QueryOutputFilePath(const std::string& dataFolder);
// ["-noconsole"]? then "-conf" and the run configuration.
std::vector<std::string> LaunchArguments(bool hideConsole, const std::string& runConfigFile);
// The arguments for the variant: Staging gets "--noprimaryconf --nolocalconf" in front of "-conf",
// so that the run configuration stands alone instead of being layered on its own configurations.
std::vector<std::string> LaunchArguments(DosboxVariant variant, bool hideConsole, const std::string& runConfigFile);
// The arguments of Run DOSBox: the console switch; DOSBox-X also gets "-nopromptfolder", which
// keeps it from asking for a folder first.
std::vector<std::string> RunDosboxArguments(DosboxVariant variant, bool hideConsole);
// The run configuration's options for the variant: each gets only the display keys it knows.
RunConfigOptions RunConfigOptionsFor(const DosboxLaunchInputs& inputs, DosboxVariant variant);

// A path of an options file: an absolute one as it is, a relative one below the options folder.
std::string OptionsPath(const std::string& path, const std::string& optionsFolder, PathStyle style);

// True for a version of DOSBox Staging at or after major.minor; an unknown version counts as new.
bool StagingAtLeast(const std::string& version, int major, int minor);

// The entry's DOSBox settings in the dialect of the DOSBox that runs it, the captures key first
// (the entry's own value then counts over it). Staging 0.82 and later set a fixed or the highest
// speed with cpu_cycles (a cycles key would bring back the old behaviour); Staging 0.81 and
// later keep captures in [capture] capture_dir.
void AddVariantSettings(EntryRunSetup& setup, const std::vector<ConfigSetting>& settings,
                        const std::string& capturesFolder, DosboxVariant variant, const std::string& version);

// What the entry's options add to the run in that DOSBox: paths made absolute, a single existing
// folder as the CD, the classic DOSBox's one floppy image, the start lines without the overlay
// mounts it cannot carry out (UsableStartLines), startlines=replace.
EntryRunSetup EntryRunSetupFor(const EntryOptions& options, const std::string& optionsFolder, DosboxVariant variant,
                               const std::string& version, PathStyle style);

// Runs the entry with the given executable path and parameters. When the entry has an options
// folder, its fragment is applied and its own DOSBox, if it names one, is used for the query, the
// arguments and the start. Messages of the known failures go to messages as errors; a
// RunConfigError from the builder (or from an options file that cannot be read) propagates. Returns true when DOSBox
// was handed to the starter; after any failure nothing is started.
// `beforeStart`, when given, hears the host folders the run mounts (MountedFolders) just before
// DOSBox is handed to the starter.
using BeforeStart = std::function<void(const std::vector<std::string>& mountedFolders)>;
bool RunApplication(const DosboxLaunchInputs& inputs, const std::string& executablePath,
                    const std::string& parameters, DetachedStarter& starter, ConsoleRunner& runner,
                    MessageSink& messages, const BeforeStart& beforeStart = {});
// The host folders a run of the entry would mount (MountedFolders), decided as RunApplication
// decides them; a RunConfigError of an unreadable options file propagates.
std::vector<std::string> EntryMountedFolders(const DosboxLaunchInputs& inputs, const std::string& executablePath);

// Starts DOSBox alone from its folder. Returns true when it was handed to the starter.
bool RunDosbox(const DosboxLaunchInputs& inputs, DetachedStarter& starter, MessageSink& messages);
