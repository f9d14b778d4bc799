// Finding and adding programs fast: the filter across all groups, dropping program files on the
// window, and importing a whole folder tree.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressDialog>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QBoxLayout>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "core/EntryOptions.h"
#include "core/CatalogMerge.h"
#include "core/FileLocations.h"
#include "core/ProgramScan.h"
#include "ui/DialogService.h"
#include "ui/EntryList.h"
#include "ui/EntryListView.h"
#include "ui/ImportDialog.h"
#include "ui/MainActions.h"
#include "ui/MainWindow.h"
#include "ui/ProgramImport.h"
#include "ui/ToolBarArea.h"
#include "ui/UiText.h"

namespace {

}  // namespace

// ---- filter -------------------------------------------------------------------------------------

void MainWindow::focusFilter() {
    // With the tool bar hidden the field shows in the find bar above the list; the bar's own
    // visibility and its View > Toolbar tick stay as the user set them.
    if (!actions_->showToolBarAction->isChecked()) showFindBar();
    filterEdit_->setFocus(Qt::ShortcutFocusReason);
    filterEdit_->selectAll();
}

void MainWindow::showFindBar() {
    if (closeFindButton_->icon().isNull()) closeFindButton_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    if (filterEdit_->parentWidget() != findBar_) {
        findBarLayout_->insertWidget(0, filterEdit_);
        filterEdit_->show();
    }
    findBar_->show();
}

void MainWindow::closeFindBar() {
    const bool hadFocus = filterEdit_->hasFocus();
    toolBarArea_->takeBackFilterField();
    findBar_->hide();
    if (hadFocus) list_->currentView()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::onFilterTextChanged(const QString& text) {
    const bool wasFiltering = isFiltering();
    const ShownTextFilter previous = std::exchange(filter_, ShownTextFilter(text));
    if (isFiltering()) {
        // A longer text can only keep some of the matches shown: only those need a look.
        const auto holds = [this](std::string_view shown) { return filter_.foundIn(shown); };
        const bool narrowed = wasFiltering && previous.narrowsTo(filter_);
        std::vector<std::size_t> matches =
            narrowed ? MatchingEntries(catalog_, holds, &shownMatches_) : MatchingEntries(catalog_, holds);
        // A character that keeps the same matches (typing on within a word) leaves the list as it
        // is. Matches found among the last ones are the same when they are as many.
        if (!wasFiltering || (narrowed ? matches.size() != shownMatches_.size() : matches != shownMatches_)) {
            fillRows(matches);
            shownMatches_ = std::move(matches);
        }
    } else if (wasFiltering) {
        fillEntryList(currentGroupIndex());
    }
    updateFilterStatus();
}

void MainWindow::refreshFilter(std::optional<std::size_t> keepSelected) {
    if (!isFiltering()) return;
    shownMatches_ = MatchingEntries(catalog_, [this](std::string_view shown) { return filter_.foundIn(shown); });
    fillRows(shownMatches_);
    if (keepSelected) {
        for (int row = 0; row < list_->listItemCount(); ++row) {
            if (list_->model().entryAt(row) == *keepSelected) {
                list_->selectRow(row);
                break;
            }
        }
    }
    updateFilterStatus();
}

void MainWindow::updateFilterStatus() {
    filterCountLabel_->setVisible(isFiltering());
    if (isFiltering()) {
        const QString total = QString::number(catalog_.entries.size());
        // A label of fixed size: a count of another width then changes no layout, and each typed
        // character repaints the label alone instead of the whole window.
        // Measured again only when the number of digits or the font changes, not at every character.
        if (filterCountDigits_ != total.size() || filterCountFont_ != filterCountLabel_->font()) {
            filterCountDigits_ = total.size();
            filterCountFont_ = filterCountLabel_->font();
            const QString widest = QStringLiteral("%1 of %1 entries").arg(QString(total.size(), QLatin1Char('0')));
            const QSize size(filterCountLabel_->fontMetrics().horizontalAdvance(widest) + 2 * filterCountLabel_->margin(),
                             filterCountLabel_->sizeHint().height());
            if (filterCountLabel_->size() != size || filterCountLabel_->minimumSize() != size)
                filterCountLabel_->setFixedSize(size);
        }
        filterCountLabel_->setText(QStringLiteral("%1 of %2 entries").arg(list_->listItemCount()).arg(total));
    }
    updateSelectionCommands();
}

// True when a key pressed in the filter field is a shortcut of one of the window's enabled
// commands that the field has no use for. Ctrl+A and Del stay the field's own (select all, delete).
bool MainWindow::isWindowShortcut(const QKeyEvent* event) const {
    const QKeySequence pressed(event->keyCombination());
    if (pressed == QKeySequence(Qt::CTRL | Qt::Key_A) || pressed == QKeySequence(Qt::Key_Delete)) return false;
    const QList<QAction*> commands = actions();
    return std::any_of(commands.begin(), commands.end(), [&pressed](const QAction* action) {
        return action->isEnabled() && action->shortcuts().contains(pressed);
    });
}

bool MainWindow::handleFilterKey(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool holdsText = !filterEdit_->text().isEmpty();
    // Down, Enter and Esc act on the field's text; with an empty field they are not the field's
    // (Enter is then the window's Run). Esc also closes the find bar.
    const bool fieldKey =
        plain && ((holdsText && (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter ||
                                 key == Qt::Key_Escape)) ||
                  (key == Qt::Key_Escape && findBar_->isVisible()));
    if (event->type() == QEvent::ShortcutOverride) {
        if (fieldKey) {
            event->accept();  // handled on the key press below, not by the window's shortcuts
            return true;
        }
        if (isWindowShortcut(event)) {
            // Not the field's: the window's command runs (Ctrl+E edits, F9 switches the view...).
            event->ignore();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress || !fieldKey) return false;

    QAbstractItemView* view = list_->currentView();
    if (key == Qt::Key_Escape) {
        filterEdit_->clear();
        if (findBar_->isVisible()) closeFindBar();
        view->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (list_->listItemCount() == 0) return true;  // no match: nothing to go to or run
    if (list_->selectedRow() < 0) list_->selectRow(0);
    if (key == Qt::Key_Down) {
        view->setFocus(Qt::OtherFocusReason);
        view->scrollTo(view->currentIndex());
    } else if (actions_->runAction->isEnabled()) {
        actions_->runAction->trigger();
    }
    return true;
}

// ---- drop ---------------------------------------------------------------------------------------

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!isScanning() && !ProgramImport::droppedPaths(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (!isScanning() && !ProgramImport::droppedPaths(event->mimeData()).empty()) event->acceptProposedAction();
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
        addEntryFor(&found);
        return;
    }
    startImport(paths);
}

// ---- import -------------------------------------------------------------------------------------

void MainWindow::importFolder() {
    if (isScanning()) return;
    const std::optional<QString> folder =
        dialogs().chooseFolder(this, QStringLiteral("Choose the folder to import DOS programs from:"), QString());
    if (!folder || folder->isEmpty()) return;
    startImport({PathFromQt(*folder)});
}

void MainWindow::startImport(const std::vector<std::string>& targets) {
    if (isScanning() || targets.empty()) return;
    std::set<std::string> known;
    for (std::size_t i = 0; i < catalog_.entries.size(); ++i)
        known.emplace(catalog_.entries.View(i).pathToExecutable);
    import_->start(targets, std::move(known));
}

bool MainWindow::isScanning() const { return import_->isScanning(); }

QProgressDialog* MainWindow::scanProgress() const { return import_->progress(); }

void MainWindow::showImportDialog(std::vector<ProgramCandidate> found) {
    if (found.empty()) {
        showInformation(this, QStringLiteral("No DOS programs that are not in the catalog yet were found there."));
        return;
    }
    QStringList groups;
    for (const std::string& g : catalog_.groups) groups.append(Local(g));
    const int current = currentGroupIndex();
    const QString group = catalog_.IsValidGroup(current) ? Local(catalog_.groups[std::size_t(current)])
                                                         : QStringLiteral("Imported");
    auto* dialog = new ImportDialog(std::move(found), groups, group, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { addImportedEntries(dialog->groupText(), dialog->chosen()); });
    dialog->open();
}

void MainWindow::addImportedEntries(const QString& groupText, const std::vector<ProgramCandidate>& chosen) {
    if (chosen.empty()) return;
    takeDiskChanges();  // what another program changed meanwhile comes first
    const int groupIndex = groupIndexForText(groupText, fieldText(groupText));
    QStringList unwritten;
    std::vector<CatalogEntry> newEntries;
    newEntries.reserve(chosen.size());
    for (const ProgramCandidate& c : chosen) {
        CatalogEntry entry;
        entry.name = c.name;
        entry.pathToExecutable = c.executable;
        entry.pathToIcon = c.icon;
        entry.userManual = c.manual;
        entry.groupIndex = groupIndex;
        catalog_.AddEntry(entry);
        // A GOG game brings its DOSBox options, under the name it was given here; options kept
        // from an earlier entry of the same name and program stay as they are.
        std::error_code ec;
        if (!c.options.empty() && !FolderExists(OptionsFolderFor(locations_.catalogFile, c.name, c.executable)) &&
            !WriteEntryOptions(locations_.catalogFile, c.name, c.executable, EntryOptions::FromBytes(c.options), ec))
            unwritten.append(Local(OptionsFolderFor(locations_.catalogFile, c.name, c.executable)) + QStringLiteral(": ") +
                             Local(ec.message()));
        newEntries.push_back(std::move(entry));
    }
    showGroupTabs();
    // Show where they went (the matches stay while filtering).
    if (!isFiltering() && currentGroupIndex() != groupIndex) setCurrentTabQuietly(groupIndex);
    fillEntryList(currentGroupIndex());
    // One write for all of them.
    const std::string groupName = catalog_.groups[std::size_t(groupIndex)];
    saveCatalog([newEntries = std::move(newEntries), groupName](Catalog& c) { AddEntriesTo(c, newEntries, groupName); });
    if (!unwritten.isEmpty())
        showWarning(this, QStringLiteral("The DOSBox options of these entries could not be saved:\n") + unwritten.join('\n'));
    const QString added = chosen.size() == 1 ? QStringLiteral("1 program added to the group \"%1\".")
                                             : QStringLiteral("%1 programs added to the group \"%2\".").arg(chosen.size());
    statusBarWidget_->showMessage(added.arg(Local(groupName)), 5000);
}
