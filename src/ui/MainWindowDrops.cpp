// The main window's drops and the start of an import: program files, archives and folders dropped
// on the window, File > Import Folder, File > Install from Archive.
#include "ui/MainWindow.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>

#include "core/ArchiveUnpack.h"
#include "core/FileLocations.h"
#include "ui/ArchiveInstall.h"
#include "ui/DialogService.h"
#include "ui/EntryCommands.h"
#include "ui/ProgramImport.h"
#include "ui/UiText.h"

// ---- drop and import ------------------------------------------------------------------------

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!archives_->isBusy() && import_->acceptsDrop(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (!archives_->isBusy() && import_->acceptsDrop(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths = ProgramImport::droppedPaths(event->mimeData());
    if (paths.empty() || isScanning() || archives_->isBusy()) return;
    event->acceptProposedAction();
    // The dialogs open once the drop is over, so that the program the files came from is free.
    QMetaObject::invokeMethod(this, [this, paths = std::move(paths)] { addDroppedFiles(paths); }, Qt::QueuedConnection);
}

void MainWindow::addDroppedFiles(const std::vector<std::string>& paths) {
    std::vector<std::string> archives;
    for (const std::string& path : paths)
        if (IsArchiveName(path) && FileExists(path)) archives.push_back(path);
    if (!archives.empty()) {
        if (archives.size() < paths.size())
            statusBarWidget_->showMessage(tr("Only the archives are installed; drop the other files on their own."), 5000);
        installArchives(archives);
        return;
    }
    if (paths.size() == 1 && FileExists(paths.front())) {
        const std::string& path = paths.front();
        if (!IsDosProgramName(path.substr(path.find_last_of("/\\") + 1))) {
            statusBarWidget_->showMessage(
                tr("Only DOS programs (.exe, .com, .bat) and archives (.zip, .7z, .rar, .lha) can be added."), 5000);
            return;
        }
        const ProgramCandidate found = DescribeProgram(path);
        entryCommands_->addEntry(&found);
        return;
    }
    startImport(paths);
}

void MainWindow::importFolder() {
    if (isScanning() || archives_->isBusy()) return;
    const std::optional<QString> folder =
        dialogs().chooseFolder(this, tr("Choose the folder to import DOS programs from:"), QString());
    if (!folder || folder->isEmpty()) return;
    startImport({PathFromQt(*folder)});
}

void MainWindow::installFromArchive() {
    if (isScanning() || archives_->isBusy()) return;
    const std::vector<QString> files = dialogs().openFiles(
        this, QString(),
        //: A file dialog's filters: only the words are translated, the patterns in brackets and ";;" stay.
        tr("Archives (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;All files (*)"));
    std::vector<std::string> archives;
    for (const QString& file : files)
        if (!file.isEmpty()) archives.push_back(PathFromQt(file));
    if (!archives.empty()) installArchives(archives);
}

void MainWindow::installArchives(const std::vector<std::string>& archives) {
    std::set<std::string> known;
    for (std::size_t i = 0; i < catalog().entries.size(); ++i) known.emplace(catalog().entries.View(i).pathToExecutable);
    archives_->install(archives, gamesFolder(), std::move(known));
}

std::string MainWindow::gamesFolder() const { return GamesFolderOf(dosboxSettings_, PathFromQt(QDir::homePath())); }
QProgressDialog* MainWindow::unpackProgress() const { return archives_->progress(); }

void MainWindow::startImport(const std::vector<std::string>& targets) { import_->start(targets, catalog()); }

bool MainWindow::isScanning() const { return import_->isScanning(); }
QProgressDialog* MainWindow::scanProgress() const { return import_->progress(); }
void MainWindow::addImportedEntries(const QString& groupText, const std::vector<ProgramCandidate>& chosen) {
    entryCommands_->addImported(groupText, chosen);
}
