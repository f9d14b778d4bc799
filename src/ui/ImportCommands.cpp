/*
 * Routes what the user drops or picks to one of three ways in: the entry dialog for a single
 * program, a scan for folders and several files, or unpacking for archives. ProgramImport and
 * ArchiveInstall do the long work and report by signals, which the constructor connects to
 * EntryCommands, where the found programs are offered. The menu commands and takeDrop start
 * nothing while either of the two is busy.
 */
#include "ui/ImportCommands.h"

#include <QDir>
#include <QMimeData>

#include <set>
#include <utility>

#include "core/ArchiveUnpack.h"
#include "core/FileLocations.h"
#include "ui/ArchiveInstall.h"
#include "ui/CatalogDocument.h"
#include "ui/DialogService.h"
#include "ui/EntryCommands.h"
#include "ui/ProgramImport.h"
#include "ui/ProgramRunner.h"
#include "ui/UiText.h"

ImportCommands::ImportCommands(QWidget* window, CatalogDocument& document, EntryCommands& entries,
                               ProgramRunner& runner, const DosboxSettings& settings, const PathMap* pathMap)
    : QObject(window),
      window_(window),
      document_(document),
      entries_(entries),
      settings_(settings),
      import_(new ProgramImport(window)),
      archives_(new ArchiveInstall(window)) {
    // ArchiveInstall has a ProgramImport of its own, so the finder is set on both. It asks the
    // runner at each call instead of keeping a path, and holds it by reference, so the runner must
    // live as long as scans can ask.
    import_->setScummvmFinder([&runner] { return runner.scummvm(); });
    archives_->programImport().setScummvmFinder([&runner] { return runner.scummvm(); });
    import_->setPathMap(pathMap);

    connect(import_, &ProgramImport::searchCancelled, this, [this] { emit statusMessage(tr("Import cancelled."), 5000); });
    connect(import_, &ProgramImport::searchFailed, this, [this](const QString& message) { showError(window_, message); });
    connect(import_, &ProgramImport::programsFound, this,
            [this](const std::vector<ProgramCandidate>& found) { entries_.offerImported(found); });
    connect(archives_, &ArchiveInstall::statusMessage, this, &ImportCommands::statusMessage);
    connect(&entries_, &EntryCommands::archivesChosen, this, &ImportCommands::installArchives);
    // The programs lie in folders that were just unpacked, so the offer carries a callback that
    // can remove them again. It copies the folder list, since the signal's reference need not
    // outlive this call.
    connect(archives_, &ArchiveInstall::gamesFound, this,
            [this](const std::vector<ProgramCandidate>& found, const std::vector<std::string>& folders) {
                entries_.offerImported(found, [folders] { ArchiveInstall::removeUnpacked(folders); });
            });
}

bool ImportCommands::isBusy() const { return isScanning() || archives_->isBusy(); }

bool ImportCommands::acceptsDrop(const QMimeData* mime) const { return !archives_->isBusy() && import_->acceptsDrop(mime); }

bool ImportCommands::takeDrop(const QMimeData* mime) {
    // The paths are read now because the mime data belongs to the drag and may be gone when the
    // queued call runs.
    std::vector<std::string> paths = ProgramImport::droppedPaths(mime);
    if (paths.empty() || isBusy()) return false;
    // Queued, the call runs from the event loop after the drop handler has returned; with this
    // object as context it is dropped if the object is destroyed first.
    QMetaObject::invokeMethod(this, [this, paths = std::move(paths)] { addDroppedFiles(paths); }, Qt::QueuedConnection);
    return true;
}

void ImportCommands::addDroppedFiles(const std::vector<std::string>& paths) {
    std::vector<std::string> archives;
    for (const std::string& path : paths)
        if (IsArchiveName(path) && FileExists(path)) archives.push_back(path);
    // Archives take precedence over the rest of a drop: with two archives and one program, 2 < 3
    // shows the message and only the two archives go on.
    if (!archives.empty()) {
        if (archives.size() < paths.size())
            emit statusMessage(tr("Only the archives are installed; drop the other files on their own."), 5000);
        installArchives(archives);
        return;
    }
    // A path without a separator works too: npos + 1 is 0, so the whole path is taken as the file
    // name.
    if (paths.size() == 1 && FileExists(paths.front())) {
        const std::string& path = paths.front();
        if (!IsDosProgramName(path.substr(path.find_last_of("/\\") + 1))) {
            emit statusMessage(tr("Only DOS programs (.exe, .com, .bat) and archives (.zip, .7z, .rar, .lha) can be added."),
                               5000);
            return;
        }
        const ProgramCandidate found = DescribeProgram(path);
        entries_.addEntry(&found);
        return;
    }
    startImport(paths);
}

// The busy test comes before the dialog, so the user is not asked for a folder that could not be
// scanned. A cancelled dialog leaves no folder and ends the command.
void ImportCommands::importFolder() {
    if (isBusy()) return;
    const std::optional<QString> folder =
        dialogs().chooseFolder(window_, tr("Choose the folder to import DOS programs from:"), QString());
    if (!folder || folder->isEmpty()) return;
    startImport({PathFromQt(*folder)});
}

void ImportCommands::installFromArchive() {
    if (isBusy()) return;
    const std::vector<QString> files = dialogs().openFiles(
        window_, QString(),
        //: A file dialog's filters: only the words are translated, the patterns in brackets and ";;" stay.
        tr("Archives (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;All files (*)"));
    std::vector<std::string> archives;
    for (const QString& file : files)
        if (!file.isEmpty()) archives.push_back(PathFromQt(file));
    if (!archives.empty()) installArchives(archives);
}

// The executables already in the catalog go along as a set, in which entries that share a program
// count once.
void ImportCommands::installArchives(const std::vector<std::string>& archives) {
    const Catalog& catalog = document_.catalog();
    std::set<std::string> known;
    for (std::size_t i = 0; i < catalog.entries.size(); ++i) known.emplace(catalog.entries.View(i).pathToExecutable);
    archives_->install(archives, gamesFolder(), std::move(known));
}

void ImportCommands::startImport(const std::vector<std::string>& targets) { import_->start(targets, document_.catalog()); }

// Both are told, since either may be the one under way.
void ImportCommands::cancel() {
    import_->cancel();
    archives_->cancel();
}

bool ImportCommands::isScanning() const { return import_->isScanning(); }
QProgressDialog* ImportCommands::scanProgress() const { return import_->progress(); }
QProgressDialog* ImportCommands::unpackProgress() const { return archives_->progress(); }

std::string ImportCommands::gamesFolder() const { return GamesFolderOf(settings_, PathFromQt(QDir::homePath())); }
