#include "core/DosboxLauncher.h"

#include "core/FileLocations.h"
#include "core/Texts.h"
#include "core/RunConfig.h"
#include "core/TextUtil.h"

namespace {

// The program the DOSBox folder holds; nothing when it holds none.
std::optional<DosboxProgram> FindProgram(const DosboxLaunchInputs& inputs, const std::string& folder) {
    return FindDosboxProgram(folder, inputs.dosboxProgramName, inputs.versionQuery);
}

// A Flatpak DOSBox sees the home folder only; a run configuration elsewhere would never be read.
bool FlatpakCanReadRunConfig(const DosboxLaunchInputs& inputs, const DosboxProgram& program, MessageSink& messages) {
    if (!program.flatpak || inputs.homeFolder.empty() || IsInsideFolder(inputs.dataFolder, inputs.homeFolder))
        return true;
    messages.ShowMessage(MessageKind::Error,
                         FormatText(Texts::FlatpakConfigOutsideHome, {RunConfigFilePath(inputs.dataFolder)}));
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
                             FormatText(Texts::QueryFailedToRun, {HexUpper(result.errorCode), result.errorText}));
        return {};
    }
    if (result.exitCode != 0) {
        messages.ShowMessage(MessageKind::Error,
                             FormatText(Texts::QueryNonZeroExit, {std::to_string(result.exitCode)}));
        return {};
    }
    std::vector<std::string> lines;
    std::string errorText;
    if (!ReadLinesFromFile(outputFile, lines, errorText) || lines.empty()) {
        messages.ShowMessage(MessageKind::Error, FormatText(Texts::CannotReadDOSBoxOutput, {outputFile}));
        return {};
    }
    if (!FileExists(lines.front())) {
        messages.ShowMessage(MessageKind::Error, Texts::DOSBoxConfigMissing);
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

bool RunApplication(const DosboxLaunchInputs& inputs, const std::string& executablePath,
                    const std::string& parameters, DetachedStarter& starter, ConsoleRunner& runner,
                    MessageSink& messages) {
    const std::string folder = DosboxFolderPath(inputs.settings.dosboxFolder, inputs.style);
    const std::string runConfigFile = RunConfigFilePath(inputs.dataFolder);
    const std::string folderConfig = folder + "dosbox.conf";
    const std::optional<DosboxProgram> program = FindProgram(inputs, folder);
    if (program && !FlatpakCanReadRunConfig(inputs, *program, messages)) return false;
    const DosboxVariant variant = program ? program->variant : DosboxVariant::Classic;

    if (FileExists(folderConfig)) {
        BuildRunConfig(folderConfig, runConfigFile, executablePath, parameters, RunConfigOptionsFor(inputs, variant));
        if (!program) {
            messages.ShowMessage(MessageKind::Error, Texts::DOSBoxExeMissing);
            return false;
        }
    } else {
        if (!program) {
            messages.ShowMessage(MessageKind::Error, Texts::DOSBoxExeMissing);
            return false;
        }
        const std::string source = QueryConfigPath(inputs, program->path, runner, messages);
        if (source.empty()) return false;
        BuildRunConfig(source, runConfigFile, executablePath, parameters, RunConfigOptionsFor(inputs, variant));
    }
    starter.StartDetached(program->path, LaunchArguments(variant, inputs.settings.hideConsole, runConfigFile),
                          inputs.dataFolder);
    return true;
}

bool RunDosbox(const DosboxLaunchInputs& inputs, DetachedStarter& starter, MessageSink& messages) {
    const std::string folder = DosboxFolderPath(inputs.settings.dosboxFolder, inputs.style);
    const std::optional<DosboxProgram> program = FindProgram(inputs, folder);
    if (!program) {
        messages.ShowMessage(MessageKind::Error, Texts::DOSBoxExeMissing);
        return false;
    }
    starter.StartDetached(program->path, RunDosboxArguments(program->variant, inputs.settings.hideConsole), folder);
    return true;
}
