// Starts other programs for the main window: an entry or DOSBox alone in DOSBox, a user manual,
// the user's guide, the home pages, the About box.
//
// Tests put their own starters and opener in place of the real ones.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DosboxSettings.h"
#include "core/DosboxVariant.h"
#include "core/FileLocations.h"
#include "core/PathMap.h"
#include "core/ProcessInterfaces.h"
#include "core/Scummvm.h"

class QWidget;

class ProgramRunner {
public:
    // The ScummVM a run or an import's detection uses (Settings' program, else FindScummvm's).
    std::optional<ScummvmProgram> scummvm() const;
    // Asks that ScummVM for its version in the background, so that Settings can show it.
    void prefetchScummvmVersion() const;
    // Messages show over `owner`; the settings are read at each run, so they may change.
    ProgramRunner(QWidget* owner, const FileLocations& locations, const DosboxSettings& settings);

    // Starters of other programs; the real ones serve while none is set.
    void setDetachedStarter(DetachedStarter* starter) { starter_ = starter; }
    // This machine's places of folders the catalog names as another machine has them.
    void setPathMap(const PathMap* map) { pathMap_ = map; }
    void setConsoleRunner(ConsoleRunner* runner) { runner_ = runner; }
    void setDocumentOpener(DocumentOpener* opener) { opener_ = opener; }
    void setVersionQuery(DosboxVersionQuery* query) { versionQuery_ = query; }
    // Told of each entry whose DOSBox started, with its process id when the starter knows it.
    using RunStarted = std::function<void(const std::string& name, const std::string& executable, std::int64_t pid)>;
    void setRunStarted(RunStarted runStarted) { runStarted_ = std::move(runStarted); }
    // Told of the host folders an entry's run mounts just before its DOSBox starts.
    using RunStarting = std::function<void(const std::string& name, const std::string& executable,
                                           const std::vector<std::string>& mountedFolders)>;
    void setRunStarting(RunStarting runStarting) { runStarting_ = std::move(runStarting); }
    // The host folders a run of the entry mounts, decided as its run decides them; nothing after
    // saying why over `owner` when its options cannot be read.
    std::optional<std::vector<std::string>> mountedFolders(QWidget* owner, const std::string& name,
                                                           const std::string& executable) const;
    // The opener of documents and folders, and the DOSBox version query, in use (set or real).
    DocumentOpener& opener() const;
    DosboxVersionQuery& versionQuery() const;

    // Runs the entry's program with its parameters in DOSBox, with the entry's own options when it
    // has them (found by its name and program); failures are shown, never thrown.
    void runEntry(const std::string& name, const std::string& executable, const std::string& parameters);
    void runDosbox();
    // Opens the manual in its program, or says that the file is not there.
    void openManual(const std::string& manual);
    void showReadMe();
    void openCompanyHomePage();
    void openProgramHomePage();
    void showAbout();

private:
    DetachedStarter& starter() const;
    ConsoleRunner& runner() const;
    // An entry whose options say engine=scummvm: ScummVM (FindScummvm, or Settings' program).
    void runScummvmEntry(const std::string& name, const std::string& executable, class MessageSink& errors,
                         const std::function<void(const std::vector<std::string>&)>& beforeStart);

    QWidget* owner_;
    const FileLocations& locations_;
    const DosboxSettings& settings_;
    const PathMap* pathMap_ = nullptr;
    DetachedStarter* starter_ = nullptr;
    ConsoleRunner* runner_ = nullptr;
    DocumentOpener* opener_ = nullptr;
    DosboxVersionQuery* versionQuery_ = nullptr;
    RunStarted runStarted_;
    RunStarting runStarting_;
};
