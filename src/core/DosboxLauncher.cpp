#include "core/DosboxLauncher.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "core/EntryOptions.h"
#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "core/GogGame.h"
#include "core/Texts.h"
#include "core/RunConfig.h"
#include "core/SaveSnapshots.h"
#include "core/TextUtil.h"

namespace {

// The program the DOSBox folder holds; nothing when it holds none.
std::optional<DosboxProgram> FindProgram(const DosboxLaunchInputs& inputs, const std::string& folder) {
    return FindDosboxProgram(folder, inputs.dosboxProgramName, inputs.versionQuery);
}

// The DOSBox program at a path an entry's options name. Its name says what it is where it is one
// of the names looked for in a folder; otherwise the version query tells.
std::optional<DosboxProgram> ProgramAt(const DosboxLaunchInputs& inputs, const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    const std::string name = ExecutableFileName(path, inputs.style);
    DosboxProgram program{path, DosboxVariant::Classic, false, {}};
    bool toldApart = true;
    for (const DosboxProgramName& candidate : DosboxProgramNames(inputs.dosboxProgramName)) {
        if (candidate.name != name) continue;
        program.variant = candidate.variant;
        program.flatpak = candidate.flatpak;
        toldApart = candidate.variant == DosboxVariant::Classic;
        break;
    }
    const std::optional<std::string> output =
        inputs.versionQuery != nullptr ? inputs.versionQuery->VersionOutput(path) : std::nullopt;
    const std::optional<DosboxVersion> answer = output ? ParseDosboxVersion(*output) : std::nullopt;
    if (answer && (toldApart || answer->variant == program.variant)) {
        program.variant = answer->variant;
        program.version = answer->version;
    }
    return program;
}

// The folder of a file path, with its final separator.
std::string FolderOf(const std::string& path, PathStyle style) {
    std::size_t end = path.size();
    while (end > 0 && !(path[end - 1] == Separator(style) || (style == PathStyle::Windows && path[end - 1] == '/')))
        --end;
    return path.substr(0, end);
}

// A Flatpak DOSBox sees the home folder only; a run configuration elsewhere would never be read.
bool FlatpakCanReadRunConfig(const DosboxLaunchInputs& inputs, const DosboxProgram& program, MessageSink& messages) {
    if (!program.flatpak || inputs.homeFolder.empty() || IsInsideFolder(inputs.dataFolder, inputs.homeFolder))
        return true;
    messages.ShowMessage(MessageKind::Error,
                         FormatText(Texts::Tr(Texts::FlatpakConfigOutsideHome), {RunConfigFilePath(inputs.dataFolder)}));
    return false;
}

}  // namespace

RunConfigOptions RunConfigOptionsFor(const DosboxLaunchInputs& inputs, DosboxVariant variant) {
    RunConfigOptions options;
    options.driveLetter = inputs.settings.driveLetter;
    options.autoClose = inputs.settings.autoClose;
    options.fullScreen = inputs.settings.fullScreen;
    options.keepFullscreenAspect = inputs.settings.keepFullscreenAspect;
    options.screenWidth = inputs.screenWidth;
    options.screenHeight = inputs.screenHeight;
    options.style = inputs.style;
    // Staging keeps the aspect in full screen by default and ignores fullresolution; neither it
    // nor DOSBox-X knows the overlay output.
    options.writeFullResolution = variant != DosboxVariant::Staging;
    options.writeOutputOverlay = variant == DosboxVariant::Classic;
    options.addMissingAutoexecHeader = true;
    return options;
}

namespace {

// Asks DOSBox where its configuration lives. Returns the path, or empty text after showing why
// there is none.
std::string QueryConfigPath(const DosboxLaunchInputs& inputs, const std::string& program, ConsoleRunner& runner,
                            MessageSink& messages) {
    const std::string outputFile = QueryOutputFilePath(inputs.dataFolder);
    const ConsoleRunResult result = runner.Run(program, {"-printconf", "-noconsole"}, inputs.dataFolder,
                                               inputs.redirectQueryOutput ? outputFile : std::string(),
                                               inputs.queryTimeLimitMs);
    if (!result.success) {
        messages.ShowMessage(MessageKind::Error,
                             FormatText(Texts::Tr(Texts::QueryFailedToRun), {HexUpper(result.errorCode), result.errorText}));
        return {};
    }
    if (result.exitCode != 0) {
        messages.ShowMessage(MessageKind::Error,
                             FormatText(Texts::Tr(Texts::QueryNonZeroExit), {std::to_string(result.exitCode)}));
        return {};
    }
    std::vector<std::string> lines;
    std::string errorText;
    if (!ReadLinesFromFile(outputFile, lines, errorText) || lines.empty()) {
        messages.ShowMessage(MessageKind::Error, FormatText(Texts::Tr(Texts::CannotReadDOSBoxOutput), {outputFile}));
        return {};
    }
    if (!FileExists(lines.front())) {
        messages.ShowMessage(MessageKind::Error, Texts::Tr(Texts::DOSBoxConfigMissing));
        return {};
    }
    return lines.front();
}

}  // namespace

std::string DosboxFolderPath(const std::string& dosboxFolder, PathStyle style) {
    const char separator = Separator(style);
    if (!dosboxFolder.empty() && dosboxFolder.back() == separator) return dosboxFolder;
    return dosboxFolder + separator;
}

std::string RunConfigFilePath(const std::string& dataFolder) { return dataFolder + "dosbox.conf"; }

std::string QueryOutputFilePath(const std::string& dataFolder) { return dataFolder + "stdout.txt"; }

std::vector<std::string> LaunchArguments(bool hideConsole, const std::string& runConfigFile) {
    return LaunchArguments(DosboxVariant::Classic, hideConsole, runConfigFile);
}

std::vector<std::string> LaunchArguments(DosboxVariant variant, bool hideConsole, const std::string& runConfigFile) {
    std::vector<std::string> arguments;
    if (hideConsole) arguments.emplace_back("-noconsole");
    if (variant == DosboxVariant::Staging) arguments.insert(arguments.end(), {"--noprimaryconf", "--nolocalconf"});
    arguments.emplace_back("-conf");
    arguments.push_back(runConfigFile);
    return arguments;
}

std::vector<std::string> RunDosboxArguments(DosboxVariant variant, bool hideConsole) {
    std::vector<std::string> arguments;
    if (hideConsole) arguments.emplace_back("-noconsole");
    if (variant == DosboxVariant::DosboxX) arguments.emplace_back("-nopromptfolder");
    return arguments;
}

std::string OptionsPath(const std::string& path, const std::string& optionsFolder, PathStyle style) {
    const bool absolute = style == PathStyle::Windows
                              ? (!path.empty() && (path[0] == '\\' || path[0] == '/')) || (path.size() >= 2 && path[1] == ':')
                              : !path.empty() && path[0] == '/';
    return absolute ? path : optionsFolder + path;
}

bool StagingAtLeast(const std::string& version, int major, int minor) {
    int parts[2] = {0, 0};
    std::size_t at = 0;
    for (int& part : parts) {
        const std::size_t start = at;
        while (at < version.size() && version[at] >= '0' && version[at] <= '9' && at - start < 6)
            part = part * 10 + (version[at++] - '0');
        if (at == start) return true;  // not a version number: take it for a new one
        if (at < version.size() && version[at] == '.') ++at;
    }
    return parts[0] != major ? parts[0] > major : parts[1] >= minor;
}

void AddVariantSettings(EntryRunSetup& setup, const std::vector<ConfigSetting>& settings,
                        const std::string& capturesFolder, DosboxVariant variant, const std::string& version) {
    const bool staging = variant == DosboxVariant::Staging;
    if (staging && StagingAtLeast(version, 0, 81))
        setup.settings.push_back({"capture", "capture_dir", capturesFolder});
    else
        setup.settings.push_back({"dosbox", "captures", capturesFolder});

    const bool cpuCycles = staging && StagingAtLeast(version, 0, 82);
    for (const ConfigSetting& setting : settings) {
        if (!cpuCycles || UpperAscii(setting.section) != "CPU" || UpperAscii(setting.key) != "CYCLES") {
            setup.settings.push_back(setting);
            continue;
        }
        // "fixed N", a bare N or "max"; any other form (auto, limits, percentages) is left to the
        // old key, which Staging still takes.
        std::string value = Trim(setting.value);
        const std::string upper = UpperAscii(value);
        if (upper.rfind("FIXED", 0) == 0 && upper.size() > 5 && static_cast<unsigned char>(upper[5]) <= 32)
            value = Trim(value.substr(5));
        const bool number = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
        if (!number && UpperAscii(value) != "MAX") {
            setup.settings.push_back(setting);
            continue;
        }
        setup.removedKeys.push_back({setting.section, setting.key, {}});
        setup.settings.push_back({setting.section, "cpu_cycles", number ? value : "max"});
        setup.settings.push_back({setting.section, "cpu_cycles_protected", "auto"});
    }
}

EntryRunSetup EntryRunSetupFor(const EntryOptions& options, const std::string& optionsFolder, DosboxVariant variant,
                               const std::string& version, PathStyle style) {
    EntryRunSetup setup;
    for (const std::string& image : options.CdImages()) setup.cdImages.push_back(OptionsPath(image, optionsFolder, style));
    setup.cdIsFolder = setup.cdImages.size() == 1 && FolderExists(setup.cdImages.front());
    for (const std::string& image : options.FloppyImages())
        setup.floppyImages.push_back(OptionsPath(image, optionsFolder, style));
    setup.oneFloppyImage = variant == DosboxVariant::Classic;
    if (const std::string folder = options.ProgramFolder(); !folder.empty())
        setup.programFolder = OptionsPath(folder, optionsFolder, style);
    // An overlay mount that this DOSBox cannot carry out would stop the lines after it.
    setup.autoexecLines = UsableStartLines(options.AutoexecLines(), variant != DosboxVariant::Classic);
    setup.replaceStartLines = options.ReplacesStartLines();
    AddVariantSettings(setup, options.Settings(), CapturesFolderPath(optionsFolder), variant, version);
    return setup;
}

namespace {

// The entry's stored options (when a catalog file is given) and the DOSBox that runs it: the
// entry's own DOSBox, a program or a folder, counts over the one of the settings.
struct EntryProgram {
    StoredOptions stored;
    std::string folder;
    std::optional<DosboxProgram> program;
};

EntryProgram FindEntryProgram(const DosboxLaunchInputs& inputs, const std::string& executablePath) {
    EntryProgram found;
    StoredOptions& stored = found.stored;
    if (!inputs.catalogFile.empty()) {
        stored = ReadEntryOptions(inputs.catalogFile, inputs.entryName, executablePath, inputs.style);
        if (stored.state == OptionsState::Unreadable)
            throw RunConfigError(FormatText(Texts::Tr(Texts::CannotOpenFile), {OptionsFilePath(stored.folder), stored.errorText}));
    }
    const bool hasOptions = stored.state == OptionsState::Present;
    found.folder = DosboxFolderPath(inputs.settings.dosboxFolder, inputs.style);
    const std::string ownDosbox =
        hasOptions && !stored.options.Dosbox().empty() ? OptionsPath(stored.options.Dosbox(), stored.folder, inputs.style)
                                                       : std::string();
    if (ownDosbox.empty() || FolderExists(ownDosbox)) {
        if (!ownDosbox.empty()) found.folder = DosboxFolderPath(ownDosbox, inputs.style);
        found.program = FindProgram(inputs, found.folder);
    } else {
        found.folder = FolderOf(ownDosbox, inputs.style);
        found.program = ProgramAt(inputs, ownDosbox);
    }
    return found;
}

}  // namespace

namespace {

// The program's path on this machine.
std::string HostPath(const DosboxLaunchInputs& inputs, const std::string& path) {
    return inputs.pathMap != nullptr && !inputs.pathMap->empty() ? inputs.pathMap->Apply(path, inputs.style) : path;
}

}  // namespace

std::vector<std::string> EntryMountedFolders(const DosboxLaunchInputs& inputs, const std::string& executablePath) {
    const EntryProgram found = FindEntryProgram(inputs, executablePath);
    const DosboxVariant variant = found.program ? found.program->variant : DosboxVariant::Classic;
    RunConfigOptions options = RunConfigOptionsFor(inputs, variant);
    if (found.stored.state == OptionsState::Present)
        options.entry = EntryRunSetupFor(found.stored.options, found.stored.folder, variant,
                                         found.program ? found.program->version : "", inputs.style);
    return MountedFolders(HostPath(inputs, executablePath), options);
}

bool RunApplication(const DosboxLaunchInputs& inputs, const std::string& executablePath,
                    const std::string& parameters, DetachedStarter& starter, ConsoleRunner& runner,
                    MessageSink& messages, const BeforeStart& beforeStart) {
    EntryProgram found = FindEntryProgram(inputs, executablePath);
    const std::string hostPath = HostPath(inputs, executablePath);
    const StoredOptions& stored = found.stored;
    const bool hasOptions = stored.state == OptionsState::Present;
    const std::string& folder = found.folder;
    const std::optional<DosboxProgram>& program = found.program;
    const std::string runConfigFile = RunConfigFilePath(inputs.dataFolder);
    const std::string folderConfig = folder + "dosbox.conf";
    if (program && !FlatpakCanReadRunConfig(inputs, *program, messages)) return false;
    const DosboxVariant variant = program ? program->variant : DosboxVariant::Classic;
    RunConfigOptions options = RunConfigOptionsFor(inputs, variant);
    if (hasOptions) {
        options.entry = EntryRunSetupFor(stored.options, stored.folder, variant, program ? program->version : "",
                                         inputs.style);
        // DOSBox 0.74 makes the captures folder itself, the others may not; a failure here only
        // means screenshots land nowhere.
        if (const std::optional<std::filesystem::path> captures = TextPath(CapturesFolderPath(stored.folder))) {
            std::error_code ec;
            std::filesystem::create_directories(*captures, ec);
        }
    }

    if (FileExists(folderConfig)) {
        BuildRunConfig(folderConfig, runConfigFile, hostPath, parameters, options);
        if (!program) {
            messages.ShowMessage(MessageKind::Error, Texts::Tr(Texts::DOSBoxExeMissing));
            return false;
        }
    } else {
        if (!program) {
            messages.ShowMessage(MessageKind::Error, Texts::Tr(Texts::DOSBoxExeMissing));
            return false;
        }
        const std::string source = QueryConfigPath(inputs, program->path, runner, messages);
        if (source.empty()) return false;
        BuildRunConfig(source, runConfigFile, hostPath, parameters, options);
    }
    if (beforeStart) beforeStart(MountedFolders(hostPath, options));
    starter.StartDetached(program->path, LaunchArguments(variant, inputs.settings.hideConsole, runConfigFile),
                          inputs.dataFolder);
    return true;
}

bool RunDosbox(const DosboxLaunchInputs& inputs, DetachedStarter& starter, MessageSink& messages) {
    const std::string folder = DosboxFolderPath(inputs.settings.dosboxFolder, inputs.style);
    const std::optional<DosboxProgram> program = FindProgram(inputs, folder);
    if (!program) {
        messages.ShowMessage(MessageKind::Error, Texts::Tr(Texts::DOSBoxExeMissing));
        return false;
    }
    starter.StartDetached(program->path, RunDosboxArguments(program->variant, inputs.settings.hideConsole), folder);
    return true;
}
