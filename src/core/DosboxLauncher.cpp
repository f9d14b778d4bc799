#include "core/DosboxLauncher.h"

#include "core/FileLocations.h"
#include "core/ResStrs.h"
#include "core/RunConfig.h"
#include "core/TextUtil.h"

namespace {

RunConfigOptions MakeOptions(const DosboxLaunchInputs& inputs) {
    RunConfigOptions options;
    options.DriveLetter = inputs.Settings.DriveLetter;
    options.AutoClose = inputs.Settings.AutoClose;
    options.FullScreen = inputs.Settings.FullScreen;
    options.KeepFullscreenAspect = inputs.Settings.KeepFullscreenAspect;
    options.ScreenWidth = inputs.ScreenWidth;
    options.ScreenHeight = inputs.ScreenHeight;
    options.Style = inputs.Style;
    return options;
}

// Asks DOSBox where its configuration lives. Returns the path, or empty text after showing why
// there is none.
std::string QueryConfigPath(const DosboxLaunchInputs& inputs, const std::string& program, ConsoleRunner& runner,
                            MessageSink& messages) {
    const std::string outputFile = QueryOutputFilePath(inputs.DataFolder);
    const ConsoleRunResult result = runner.Run(program, {"-printconf", "-noconsole"}, inputs.DataFolder,
                                               inputs.RedirectQueryOutput ? outputFile : std::string(),
                                               inputs.QueryTimeLimitMs);
    if (!result.Success) {
        messages.ShowMessage(MessageKind::Error,
                             FormatText(ResStrs::QueryFailedToRun, {HexUpper(result.ErrorCode), result.ErrorText}));
        return {};
    }
    if (result.ExitCode != 0) {
        messages.ShowMessage(MessageKind::Error,
                             FormatText(ResStrs::QueryNonZeroExit, {std::to_string(result.ExitCode)}));
        return {};
    }
    std::vector<std::string> lines;
    std::string errorText;
    if (!ReadLinesFromFile(outputFile, lines, errorText) || lines.empty()) {
        messages.ShowMessage(MessageKind::Error, FormatText(ResStrs::CannotReadDOSBoxOutput, {outputFile}));
        return {};
    }
    if (!FileExists(lines.front())) {
        messages.ShowMessage(MessageKind::Error, ResStrs::DOSBoxConfigMissing);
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
    std::vector<std::string> arguments;
    if (hideConsole) arguments.emplace_back("-noconsole");
    arguments.emplace_back("-conf");
    arguments.push_back(runConfigFile);
    return arguments;
}

bool RunApplication(const DosboxLaunchInputs& inputs, const std::string& executablePath,
                    const std::string& parameters, DetachedStarter& starter, ConsoleRunner& runner,
                    MessageSink& messages) {
    const std::string folder = DosboxFolderPath(inputs.Settings.DOSBoxFolder, inputs.Style);
    const std::string program = folder + inputs.DosboxProgramName;
    const std::string runConfigFile = RunConfigFilePath(inputs.DataFolder);
    const std::string folderConfig = folder + "dosbox.conf";

    std::string source;
    if (FileExists(folderConfig)) {
        BuildRunConfig(folderConfig, runConfigFile, executablePath, parameters, MakeOptions(inputs));
        if (!FileExists(program)) {
            messages.ShowMessage(MessageKind::Error, ResStrs::DOSBoxExeMissing);
            return false;
        }
    } else {
        if (!FileExists(program)) {
            messages.ShowMessage(MessageKind::Error, ResStrs::DOSBoxExeMissing);
            return false;
        }
        source = QueryConfigPath(inputs, program, runner, messages);
        if (source.empty()) return false;
        BuildRunConfig(source, runConfigFile, executablePath, parameters, MakeOptions(inputs));
    }
    starter.StartDetached(program, LaunchArguments(inputs.Settings.HideConsole, runConfigFile), inputs.DataFolder);
    return true;
}

bool RunDosbox(const DosboxLaunchInputs& inputs, DetachedStarter& starter, MessageSink& messages) {
    const std::string folder = DosboxFolderPath(inputs.Settings.DOSBoxFolder, inputs.Style);
    const std::string program = folder + inputs.DosboxProgramName;
    if (!FileExists(program)) {
        messages.ShowMessage(MessageKind::Error, ResStrs::DOSBoxExeMissing);
        return false;
    }
    std::vector<std::string> arguments;
    if (inputs.Settings.HideConsole) arguments.emplace_back("-noconsole");
    starter.StartDetached(program, arguments, folder);
    return true;
}
