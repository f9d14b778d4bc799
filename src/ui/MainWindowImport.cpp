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
#include <QUrl>
#include <QBoxLayout>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "core/FileLocations.h"
#include "core/ProgramScan.h"
#include "ui/DialogService.h"
#include "ui/EntryList.h"
#include "ui/EntryListView.h"
#include "ui/ImportDialog.h"
#include "ui/MainActions.h"
#include "ui/MainWindow.h"
#include "ui/ToolBarArea.h"
#include "ui/UiText.h"

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path of a file: address in its bytes, as the list of dropped addresses holds it. A name that
// is not UTF-8 stays as its bytes; Qt's own reading would put replacement characters in it.
std::optional<std::string> pathOfFileAddress(std::string_view address) {
    constexpr std::string_view scheme = "file://";
    if (address.size() < scheme.size()) return std::nullopt;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return std::nullopt;
    address.remove_prefix(scheme.size());
    const std::size_t slash = address.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = address.substr(0, slash);
    if (!host.empty() && host != "localhost") return std::nullopt;  // another machine's file
    address.remove_prefix(slash);
    std::string path;
    for (std::size_t i = 0; i < address.size(); ++i) {
        if (address[i] == '%' && i + 2 < address.size() && hexValue(address[i + 1]) >= 0 && hexValue(address[i + 2]) >= 0) {
            path.push_back(static_cast<char>(hexValue(address[i + 1]) * 16 + hexValue(address[i + 2])));
            i += 2;
        } else {
            path.push_back(address[i]);
        }
    }
    return path;
}

// The local files of a drop, as the bytes of their paths.
std::vector<std::string> localPaths(const QMimeData* mime) {
    std::vector<std::string> paths;
    if (mime == nullptr || !mime->hasUrls()) return paths;
#ifndef Q_OS_WIN
    const QByteArray list = mime->data(QStringLiteral("text/uri-list"));
    if (!list.isEmpty()) {
        for (QByteArray line : list.split('\n')) {
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith('#')) continue;
            if (auto path = pathOfFileAddress(std::string_view(line.constData(), std::size_t(line.size()))))
                paths.push_back(*std::move(path));
        }
        return paths;
    }
#endif
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) paths.push_back(PathFromQt(url.toLocalFile()));
    return paths;
}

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
        std::vector<std::size_t> matches = wasFiltering && previous.narrowsTo(filter_)
                                               ? FilterEntriesBy(catalog_, holds, shownMatches_)
                                               : FilterEntriesBy(catalog_, holds);
        // A character that keeps the same matches (typing on within a word) leaves the list as it is.
        if (!wasFiltering || matches != shownMatches_) {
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
    shownMatches_ = FilterEntriesBy(catalog_, [this](std::string_view shown) { return filter_.foundIn(shown); });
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
        const QString widest = QStringLiteral("%1 of %1 entries").arg(QString(total.size(), QLatin1Char('0')));
        const QSize size(filterCountLabel_->fontMetrics().horizontalAdvance(widest) + 2 * filterCountLabel_->margin(),
                         filterCountLabel_->sizeHint().height());
        if (filterCountLabel_->size() != size || filterCountLabel_->minimumSize() != size) filterCountLabel_->setFixedSize(size);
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
    if (!isScanning() && !localPaths(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (!isScanning() && !localPaths(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths = localPaths(event->mimeData());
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

    scanJob_ = new ProgramScanJob(std::move(targets), std::move(known), this);
    scanProgress_ = new QProgressDialog(QStringLiteral("Looking for DOS programs..."), QStringLiteral("Cancel"), 0, 0, this);
    scanProgress_->setObjectName(QStringLiteral("scanProgress"));
    scanProgress_->setWindowTitle(QStringLiteral("Import Folder"));
    scanProgress_->setWindowModality(Qt::WindowModal);
    scanProgress_->setMinimumDuration(0);
    scanProgress_->setAutoClose(false);
    scanProgress_->setAutoReset(false);

    connect(scanJob_, &ProgramScanJob::progressed, scanProgress_, [this](qulonglong folders, qulonglong found) {
        if (scanProgress_)
            scanProgress_->setLabelText(
                QStringLiteral("Looking for DOS programs...\n%1 folders, %2 programs found").arg(folders).arg(found));
    });
    connect(scanProgress_, &QProgressDialog::canceled, this, [this] {
        if (scanJob_) scanJob_->cancel();
    });
    connect(scanJob_, &ProgramScanJob::finished, this, [this] {
        const bool cancelled = scanJob_->cancelled();
        const QString failure = scanJob_->failed() ? scanJob_->errorText() : QString();
        std::vector<ProgramCandidate> found = scanJob_->takeCandidates();
        scanJob_->deleteLater();
        scanJob_ = nullptr;
        scanProgress_->deleteLater();
        scanProgress_ = nullptr;
        if (cancelled) {
            statusBarWidget_->showMessage(QStringLiteral("Import cancelled."), 5000);
            return;
        }
        if (!failure.isEmpty()) {
            showError(this, failure);
            return;
        }
        showImportDialog(std::move(found));
    });
    scanJob_->start();
    scanProgress_->show();
}

void MainWindow::cancelScan() {
    if (!scanJob_) return;
    delete scanJob_;  // cancels and waits for its thread
    scanJob_ = nullptr;
    delete scanProgress_;
    scanProgress_ = nullptr;
}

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
    const int groupIndex = groupIndexForText(groupText, fieldText(groupText));
    for (const ProgramCandidate& c : chosen) {
        CatalogEntry entry;
        entry.name = c.name;
        entry.pathToExecutable = c.executable;
        entry.pathToIcon = c.icon;
        entry.userManual = c.manual;
        entry.groupIndex = groupIndex;
        catalog_.AddEntry(entry);
    }
    showGroupTabs();
    // Show where they went (the matches stay while filtering).
    if (!isFiltering() && currentGroupIndex() != groupIndex) setCurrentTabQuietly(groupIndex);
    fillEntryList(currentGroupIndex());
    saveCatalog();  // one write for all of them
    const QString added = chosen.size() == 1 ? QStringLiteral("1 program added to the group \"%1\".")
                                             : QStringLiteral("%1 programs added to the group \"%2\".").arg(chosen.size());
    statusBarWidget_->showMessage(added.arg(Local(catalog_.groups[static_cast<std::size_t>(groupIndex)])), 5000);
}
