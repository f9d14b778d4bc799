#include "core/DosboxLauncher.h"

#include "core/FileLocations.h"
#include "core/Texts.h"
#include "core/RunConfig.h"
#include "core/TextUtil.h"

namespace {

RunConfigOptions MakeOptions(const DosboxLaunchInputs& inputs) {
    RunConfigOptions options;
    options.driveLetter = inputs.settings.driveLetter;
    options.autoClose = inputs.settings.autoClose;
    options.fullScreen = inputs.settings.fullScreen;
    options.keepFullscreenAspect = inputs.settings.keepFullscreenAspect;
    options.screenWidth = inputs.screenWidth;
    options.screenHeight = inputs.screenHeight;
    options.style = inputs.style;
    return options;
}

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
    std::vector<std::string> arguments;
    if (hideConsole) arguments.emplace_back("-noconsole");
    arguments.emplace_back("-conf");
    arguments.push_back(runConfigFile);
    return arguments;
}

bool RunApplication(const DosboxLaunchInputs& inputs, const std::string& executablePath,
                    const std::string& parameters, DetachedStarter& starter, ConsoleRunner& runner,
                    MessageSink& messages) {
    const std::string folder = DosboxFolderPath(inputs.settings.dosboxFolder, inputs.style);
    const std::string program = folder + inputs.dosboxProgramName;
    const std::string runConfigFile = RunConfigFilePath(inputs.dataFolder);
    const std::string folderConfig = folder + "dosbox.conf";

    std::string source;
    if (FileExists(folderConfig)) {
        BuildRunConfig(folderConfig, runConfigFile, executablePath, parameters, MakeOptions(inputs));
        if (!FileExists(program)) {
            messages.ShowMessage(MessageKind::Error, Texts::DOSBoxExeMissing);
            return false;
        }
    } else {
        if (!FileExists(program)) {
            messages.ShowMessage(MessageKind::Error, Texts::DOSBoxExeMissing);
            return false;
        }
        source = QueryConfigPath(inputs, program, runner, messages);
        if (source.empty()) return false;
        BuildRunConfig(source, runConfigFile, executablePath, parameters, MakeOptions(inputs));
    }
    starter.StartDetached(program, LaunchArguments(inputs.settings.hideConsole, runConfigFile), inputs.dataFolder);
    return true;
}

bool RunDosbox(const DosboxLaunchInputs& inputs, DetachedStarter& starter, MessageSink& messages) {
    const std::string folder = DosboxFolderPath(inputs.settings.dosboxFolder, inputs.style);
    const std::string program = folder + inputs.dosboxProgramName;
    if (!FileExists(program)) {
        messages.ShowMessage(MessageKind::Error, Texts::DOSBoxExeMissing);
        return false;
    }
    std::vector<std::string> arguments;
    if (inputs.settings.hideConsole) arguments.emplace_back("-noconsole");
    starter.StartDetached(program, arguments, folder);
    return true;
}
