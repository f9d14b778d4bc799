// The main window's drops and the start of an import: program files and folders dropped on the
// window, File > Import Folder.
#include "ui/MainWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>

#include "core/FileLocations.h"
#include "ui/DialogService.h"
#include "ui/EntryCommands.h"
#include "ui/ProgramImport.h"
#include "ui/UiText.h"

// ---- drop and import ------------------------------------------------------------------------

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (import_->acceptsDrop(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (import_->acceptsDrop(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths = ProgramImport::droppedPaths(event->mimeData());
    if (paths.empty() || isScanning()) return;
    event->acceptProposedAction();
    // The dialogs open once the drop is over, so that the program the files came from is free.
    QMetaObject::invokeMethod(this, [this, paths = std::move(paths)] { addDroppedFiles(paths); }, Qt::QueuedConnection);
}

void MainWindow::addDroppedFiles(const std::vector<std::string>& paths) {
    if (paths.size() == 1 && FileExists(paths.front())) {
        const std::string& path = paths.front();
        if (!IsDosProgramName(path.substr(path.find_last_of("/\\") + 1))) {
            statusBarWidget_->showMessage(QStringLiteral("Only DOS programs (.exe, .com, .bat) can be added."), 5000);
            return;
        }
        const ProgramCandidate found = DescribeProgram(path);
        entryCommands_->addEntry(&found);
        return;
    }
    startImport(paths);
}

void MainWindow::importFolder() {
    if (isScanning()) return;
    const std::optional<QString> folder =
        dialogs().chooseFolder(this, QStringLiteral("Choose the folder to import DOS programs from:"), QString());
    if (!folder || folder->isEmpty()) return;
    startImport({PathFromQt(*folder)});
}

void MainWindow::startImport(const std::vector<std::string>& targets) { import_->start(targets, catalog()); }

bool MainWindow::isScanning() const { return import_->isScanning(); }
QProgressDialog* MainWindow::scanProgress() const { return import_->progress(); }
void MainWindow::addImportedEntries(const QString& groupText, const std::vector<ProgramCandidate>& chosen) {
    entryCommands_->addImported(groupText, chosen);
}
