// The main window's drops, handed to the import commands, and what the window tells of them.
#include "ui/MainWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>

#include "ui/EntryCommands.h"
#include "ui/ImportCommands.h"

// Hands each drag and drop to imports_ and accepts the proposed action only when that object
// answers yes, so data it refuses leaves the event as it came. Entering and moving merely ask
// acceptsDrop. The remaining methods pass their call on to imports_ or entryCommands_.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (imports_->acceptsDrop(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (imports_->acceptsDrop(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    // The result of takeDrop decides here, whatever the earlier drag events were told.
    if (imports_->takeDrop(event->mimeData())) event->acceptProposedAction();
}

std::string MainWindow::gamesFolder() const { return imports_->gamesFolder(); }
QProgressDialog* MainWindow::unpackProgress() const { return imports_->unpackProgress(); }
void MainWindow::startImport(const std::vector<std::string>& targets) { imports_->startImport(targets); }
bool MainWindow::isScanning() const { return imports_->isScanning(); }
QProgressDialog* MainWindow::scanProgress() const { return imports_->scanProgress(); }
void MainWindow::addImportedEntries(const QString& groupText, const std::vector<ProgramCandidate>& chosen) {
    entryCommands_->addImported(groupText, chosen);
}
