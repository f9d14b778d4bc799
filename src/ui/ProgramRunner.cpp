#include "ui/ProgramRunner.h"

#include <QGuiApplication>
#include <QScreen>

#include <exception>

#include "core/DosboxLauncher.h"
#include "core/PathStyle.h"
#include "core/ReadMe.h"
#include "core/Scummvm.h"
#include "core/Texts.h"
#include "core/TextUtil.h"
#include "shell/DosboxVersionQuery.h"
#include "shell/LocalText.h"
#include "shell/Opener.h"
#include "shell/Processes.h"
#include "ui/AboutDialog.h"
#include "ui/DialogService.h"
#include "ui/ProgramSearch.h"
#include "ui/Translations.h"

namespace {

DosboxLaunchInputs launchInputs(const FileLocations& locations, const DosboxSettings& settings,
                                DosboxVersionQuery& versionQuery) {
    DosboxLaunchInputs inputs;
    inputs.settings = settings;
    inputs.dataFolder = locations.dataFolder;
    inputs.versionQuery = &versionQuery;
    inputs.homeFolder = HomeFolderPath();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The screen's own resolution, in device pixels.
        const QSize size = screen->size() * screen->devicePixelRatio();
        inputs.screenWidth = static_cast<unsigned>(size.width());
        inputs.screenHeight = static_cast<unsigned>(size.height());
    }
    return inputs;
}

}  // namespace

ProgramRunner::ProgramRunner(QWidget* owner, const FileLocations& locations, const DosboxSettings& settings)
    : owner_(owner), locations_(locations), settings_(settings) {}

DetachedStarter& ProgramRunner::starter() const {
    static QtDetachedStarter real;
    return starter_ != nullptr ? *starter_ : real;
}

ConsoleRunner& ProgramRunner::runner() const {
    static QtConsoleRunner real;
    return runner_ != nullptr ? *runner_ : real;
}

DocumentOpener& ProgramRunner::opener() const {
    static QtDocumentOpener real;
    return opener_ != nullptr ? *opener_ : real;
}

DosboxVersionQuery& ProgramRunner::versionQuery() const {
    static QtDosboxVersionQuery real;
    return versionQuery_ != nullptr ? *versionQuery_ : real;
}

void ProgramRunner::runEntry(const std::string& name, const std::string& executable, const std::string& parameters) {
    DialogMessageSink errors(owner_);
    try {
        DosboxLaunchInputs inputs = launchInputs(locations_, settings_, versionQuery());
        inputs.catalogFile = locations_.catalogFile;
        inputs.entryName = name;
        inputs.pathMap = pathMap_;
        BeforeStart beforeStart;
        if (runStarting_)
            beforeStart = [&](const std::vector<std::string>& folders) { runStarting_(name, executable, folders); };
        if (EntryRunsInScummvm(locations_.catalogFile, name, executable)) {
            runScummvmEntry(name, executable, errors, beforeStart);
            return;
        }
        if (RunApplication(inputs, executable, parameters, starter(), runner(), errors, beforeStart) && runStarted_)
            if (const std::int64_t pid = starter().LastProcessId(); pid > 0) runStarted_(name, executable, pid);
    } catch (const std::exception& error) {
        // Ends the command; the program goes on.
        showApplicationError(owner_, Local(error.what()));
    }
}

std::optional<ScummvmProgram> ProgramRunner::scummvm() const {
    return FindScummvm(ScummvmSearchHere(settings_.scummvmProgram));
}

void ProgramRunner::prefetchScummvmVersion() const {
    if (const std::optional<ScummvmProgram> program = scummvm()) PrefetchScummvmVersion(*program);
}

void ProgramRunner::runScummvmEntry(const std::string& name, const std::string& executable, MessageSink& errors,
                                    const std::function<void(const std::vector<std::string>&)>& beforeStart) {
    ScummvmLaunchInputs inputs;
    inputs.catalogFile = locations_.catalogFile;
    inputs.entryName = name;
    inputs.fullScreen = settings_.fullScreen;
    inputs.pathMap = pathMap_;
    inputs.program = scummvm();
    if (RunScummvmEntry(inputs, executable, starter(), errors, beforeStart) && runStarted_)
        if (const std::int64_t pid = starter().LastProcessId(); pid > 0) runStarted_(name, executable, pid);
}

std::optional<std::vector<std::string>> ProgramRunner::mountedFolders(QWidget* owner, const std::string& name,
                                                                     const std::string& executable) const {
    try {
        DosboxLaunchInputs inputs = launchInputs(locations_, settings_, versionQuery());
        inputs.catalogFile = locations_.catalogFile;
        inputs.entryName = name;
        inputs.pathMap = pathMap_;
        if (EntryRunsInScummvm(locations_.catalogFile, name, executable))
            return std::vector<std::string>{ScummvmSaveFolder(locations_.catalogFile, name, executable)};
        return EntryMountedFolders(inputs, executable);
    } catch (const std::exception& error) {
        showApplicationError(owner, Local(error.what()));
        return std::nullopt;
    }
}

void ProgramRunner::runDosbox() {
    DialogMessageSink errors(owner_);
    try {
        RunDosbox(launchInputs(locations_, settings_, versionQuery()), starter(), errors);
    } catch (const std::exception& error) {
        showApplicationError(owner_, Local(error.what()));
    }
}

void ProgramRunner::openManual(const std::string& stored) {
    const std::string manual = pathMap_ != nullptr && !pathMap_->empty() ? pathMap_->Apply(stored) : stored;
    if (FileExists(manual))
        opener().OpenDocument(manual);
    else
        showError(owner_, Local(FormatText(Texts::Tr(Texts::CannotFindFile), {manual})));
}

void ProgramRunner::showReadMe() { opener().OpenInTextViewer(ReadMePath(locations_.programFolder, NativePathStyle())); }

void ProgramRunner::openCompanyHomePage() { opener().OpenDocument(Texts::CompanyHomePage); }

void ProgramRunner::openProgramHomePage() { opener().OpenDocument(Texts::ProgramHomePage); }

void ProgramRunner::showAbout() {
    AboutDialog about(&opener(), owner_);
    about.exec();
}
