// The main window's construction, start-up and shut-down, window preferences, bars and group tabs.
#include "ui/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QHelpEvent>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "core/CatalogFile.h"
#include "core/CatalogMerge.h"
#include "core/CatalogPreload.h"
#include "core/EntryOptions.h"
#include "core/FileIO.h"
#include "core/IniFile.h"
#include "core/MessageSink.h"
#include "core/Texts.h"
#include "core/TextUtil.h"
#include "shell/DosboxVersionQuery.h"
#include "shell/SystemFolders.h"
#include "shell/TerminationSignals.h"
#include "ui/CatalogWatcher.h"
#include "ui/DialogService.h"
#include "ui/EntryList.h"
#include "ui/EntryListView.h"
#include "ui/GroupTabBar.h"
#include "ui/MainActions.h"
#include "ui/PicturesPane.h"
#include "ui/ProgramImport.h"
#include "ui/ProgramRunner.h"
#include "ui/ToolBarArea.h"
#include "ui/ProgramEnd.h"
#include "ui/SingleInstance.h"
#include "ui/UiText.h"

namespace {

const char* const PreferencesSection = "Preferences";
constexpr int DefaultWidth = 544;
constexpr int DefaultHeight = 336;
constexpr int DefaultColumnWidths[EntryColumnCount] = {120, 200, 100, 200, 250};
constexpr int DefaultPicturesWidth = 200;
const char* const ColumnWidthKeys[EntryColumnCount] = {"00", "01", "02", "03", "04"};
// Qt's own limit for a widget's size and position.
constexpr std::int64_t GeometryLimit = 16777215;
// How often the catalog file is looked at where the system sends no notifications, and how often
// a failed save is tried again.
constexpr int CatalogPollInterval = 2000;
constexpr int SaveRetryInterval = 5000;


// Wayland gives a window no say over, and no knowledge of, its place on the screen.
bool platformReportsWindowPosition() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

int clampInt(std::int64_t value, std::int64_t low, std::int64_t high) {
    return static_cast<int>(std::clamp(value, low, high));
}

}  // namespace

// The resources live in a static library: make sure the linker keeps them.
static void initResources() { Q_INIT_RESOURCE(quorvane); }

// ---- construction ---------------------------------------------------------------------------

MainWindow::MainWindow(const FileLocations& locations, QWidget* parent, CatalogPreload* preload)
    : QMainWindow(parent), locations_(locations), preload_(preload) {
    initResources();
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QString::fromLatin1(Texts::AppTitle));
    resize(DefaultWidth, DefaultHeight);
    setAcceptDrops(true);  // program files and folders dropped on the window are added

    runner_ = std::make_unique<ProgramRunner>(this, locations_, dosboxSettings_);
    import_ = new ProgramImport(this);
    connect(import_, &ProgramImport::searchCancelled, this,
            [this] { statusBarWidget_->showMessage(QStringLiteral("Import cancelled."), 5000); });
    connect(import_, &ProgramImport::searchFailed, this, [this](const QString& message) { showError(this, message); });
    connect(import_, &ProgramImport::programsFound, this,
            [this](const std::vector<ProgramCandidate>& found) { showImportDialog(found); });
    createActions();
    createWidgets();
    createMenus();
    setWindowIcon(programIcon());
    actions_->setIcons();
    startUp();

    retryTimer_ = new QTimer(this);
    retryTimer_->setObjectName(QStringLiteral("saveRetryTimer"));
    retryTimer_->setInterval(SaveRetryInterval);
    connect(retryTimer_, &QTimer::timeout, this, &MainWindow::retrySave);
    if (!startupRefused_) {
        watcher_ = new CatalogWatcher(QString::fromLocal8Bit(locations_.catalogFile), CatalogPollInterval, this);
        connect(watcher_, &CatalogWatcher::fileMayHaveChanged, this, &MainWindow::onCatalogFileMayHaveChanged);
    }
}

MainWindow::~MainWindow() {
    import_->cancel();
    shutDown();
}

void MainWindow::createActions() {
    actions_ = std::make_unique<MainActions>(this);
    connect(actions_->addEntryAction, &QAction::triggered, this, &MainWindow::addEntry);
    connect(actions_->editEntryAction, &QAction::triggered, this, &MainWindow::editEntry);
    connect(actions_->deleteEntryAction, &QAction::triggered, this, &MainWindow::deleteEntry);
    connect(actions_->entryOptionsAction, &QAction::triggered, this, &MainWindow::editEntryOptions);
    connect(actions_->runAction, &QAction::triggered, this, &MainWindow::runEntry);
    connect(actions_->settingsAction, &QAction::triggered, this, &MainWindow::editSettings);
    connect(actions_->runDosboxAction, &QAction::triggered, this, &MainWindow::runDosbox);
    connect(actions_->openManualAction, &QAction::triggered, this, &MainWindow::openManual);
    connect(actions_->contentsAction, &QAction::triggered, this, &MainWindow::showReadMe);
    connect(actions_->companyHomePageAction, &QAction::triggered, this, &MainWindow::openCompanyHomePage);
    connect(actions_->programHomePageAction, &QAction::triggered, this, &MainWindow::openProgramHomePage);
    connect(actions_->aboutAction, &QAction::triggered, this, &MainWindow::showAbout);

    connect(actions_->largeIconsAction, &QAction::triggered, this, &MainWindow::showLargeIcons);
    connect(actions_->smallIconsAction, &QAction::triggered, this, &MainWindow::showSmallIcons);
    connect(actions_->listAction, &QAction::triggered, this, &MainWindow::showList);
    connect(actions_->detailsAction, &QAction::triggered, this, &MainWindow::showDetails);
    connect(actions_->renameGroupAction, &QAction::triggered, this, &MainWindow::renameGroup);
    connect(actions_->deleteGroupAction, &QAction::triggered, this, &MainWindow::deleteGroup);
    connect(actions_->showToolBarAction, &QAction::triggered, this, &MainWindow::toggleToolBar);
    connect(actions_->showStatusBarAction, &QAction::triggered, this, &MainWindow::toggleStatusBar);
    connect(actions_->hideToolBarAction, &QAction::triggered, this, &MainWindow::hideToolBar);
    connect(actions_->showPicturesAction, &QAction::triggered, this, &MainWindow::togglePictures);
    connect(actions_->exitAction, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(actions_->filterAction, &QAction::triggered, this, &MainWindow::focusFilter);
    connect(actions_->importFolderAction, &QAction::triggered, this, &MainWindow::importFolder);
}

void MainWindow::createMenus() {
    actions_->buildMenus(menuBar(), this);
    list_->setContextMenu(actions_->entryMenu);
}

void MainWindow::createWidgets() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("clientStack"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    toolBarArea_ = new ToolBarArea(*actions_, central);
    toolBarArea_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(toolBarArea_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { actions_->toolBarMenu->popup(toolBarArea_->mapToGlobal(pos)); });
    filterEdit_ = toolBarArea_->filterField();
    filterEdit_->installEventFilter(this);
    connect(filterEdit_, &QLineEdit::textChanged, this, &MainWindow::onFilterTextChanged);
    layout->addWidget(toolBarArea_);

    toolBarSpacer_ = new QWidget(central);
    toolBarSpacer_->setObjectName(QStringLiteral("toolBarSpacer"));
    toolBarSpacer_->setFixedHeight(2);
    layout->addWidget(toolBarSpacer_);

    findBar_ = new QWidget(central);
    findBar_->setObjectName(QStringLiteral("findBar"));
    findBarLayout_ = new QHBoxLayout(findBar_);
    findBarLayout_->setContentsMargins(4, 2, 4, 2);
    auto* closeFind = new QToolButton(findBar_);
    closeFindButton_ = closeFind;
    closeFind->setObjectName(QStringLiteral("closeFindBarButton"));
    closeFind->setAutoRaise(true);
    closeFind->setFocusPolicy(Qt::NoFocus);
    // Its icon is read when the bar first shows (showFindBar), not on the way to the first paint.
    closeFind->setToolTip(QStringLiteral("Close the find bar (Esc)"));
    connect(closeFind, &QToolButton::clicked, this, [this] {
        filterEdit_->clear();
        closeFindBar();
    });
    findBarLayout_->addWidget(closeFind);
    findBarLayout_->addStretch(1);
    findBar_->hide();
    layout->addWidget(findBar_);

    // The Pictures pane, when shown, stands beside the tabs and the list; it keeps its width
    // when the window is resized.
    picturesSplitter_ = new QSplitter(Qt::Horizontal, central);
    picturesSplitter_->setObjectName(QStringLiteral("picturesSplitter"));
    picturesSplitter_->setChildrenCollapsible(false);
    layout->addWidget(picturesSplitter_, 1);

    client_ = new QStackedWidget(picturesSplitter_);
    client_->setObjectName(QStringLiteral("clientArea"));
    picturesSplitter_->addWidget(client_);

    emptyCatalogLabel_ = new QLabel(QString::fromLatin1(Texts::NoEntriesToDisplay), client_);
    emptyCatalogLabel_->setObjectName(QStringLiteral("emptyCatalogLabel"));
    emptyCatalogLabel_->setAlignment(Qt::AlignCenter);
    client_->addWidget(emptyCatalogLabel_);

    tabPage_ = new QWidget(client_);
    tabPage_->setObjectName(QStringLiteral("groupPage"));
    auto* tabLayout = new QVBoxLayout(tabPage_);
    tabLayout->setContentsMargins(2, 2, 2, 2);
    tabLayout->setSpacing(0);
    groupTabs_ = new GroupTabBar(tabPage_);
    groupTabs_->setObjectName(QStringLiteral("groupTabs"));
    tabLayout->addWidget(groupTabs_);
    connect(groupTabs_, &GroupTabBar::groupChosen, this, &MainWindow::onGroupTabChanged);
    connect(groupTabs_, &GroupTabBar::tabDropped, this, &MainWindow::onGroupTabMoved);

    list_ = new EntryListView(tabPage_);
    tabLayout->addWidget(list_, 1);
    client_->addWidget(tabPage_);
    client_->setCurrentWidget(emptyCatalogLabel_);
    groupTabs_->hide();
    list_->setRowToolTip([this](std::optional<int> row) -> std::optional<QString> {
        // A match tells which group it lives in.
        if (!isFiltering()) return std::nullopt;
        const std::size_t position = row ? list_->model().entryAt(*row) : SIZE_MAX;
        if (position >= catalog_.entries.size() || !catalog_.IsValidGroup(catalog_.entries.GroupIndexAt(position)))
            return QString();
        return QStringLiteral("Group: ") + Local(catalog_.groups[std::size_t(catalog_.entries.GroupIndexAt(position))]);
    });
    connect(list_, &EntryListView::selectionChanged, this, &MainWindow::updateSelectionCommands);
    connect(list_, &EntryListView::itemActivated, this, &MainWindow::onEntryActivated);
    connect(list_, &EntryListView::sortColumnClicked, this, &MainWindow::onHeaderClicked);

    // The Pictures pane is made when first shown (picturesPane()).
    picturesSplitter_->setStretchFactor(0, 1);
    picturesWidth_ = DefaultPicturesWidth;

    setCentralWidget(central);

    statusBarWidget_ = new QStatusBar(this);
    statusBarWidget_->setObjectName(QStringLiteral("statusBarWidget"));
    statusBarWidget_->setSizeGripEnabled(true);
    setStatusBar(statusBarWidget_);
    matchGroupLabel_ = new QLabel(statusBarWidget_);
    matchGroupLabel_->setObjectName(QStringLiteral("matchGroupLabel"));
    filterCountLabel_ = new QLabel(statusBarWidget_);
    filterCountLabel_->setObjectName(QStringLiteral("filterCountLabel"));
    filterCountLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);  // its width is fixed (see updateFilterStatus)
    // The labels' texts come when they first show: a hidden label's text would be laid out all the
    // same, glyph by glyph, as the status bar takes the label (half a millisecond at start-up).
    unsavedLabel_ = new QLabel(statusBarWidget_);
    unsavedLabel_->setObjectName(QStringLiteral("unsavedLabel"));
    unsavedLabel_->setToolTip(QStringLiteral("The catalog file does not hold every change made in this window yet."));
    statusBarWidget_->addPermanentWidget(unsavedLabel_);
    statusBarWidget_->addPermanentWidget(matchGroupLabel_);
    statusBarWidget_->addPermanentWidget(filterCountLabel_);
    unsavedLabel_->hide();
    matchGroupLabel_->hide();
    filterCountLabel_->hide();
}

// The window's own context menu would list the bars; the cool bar has its own.
QMenu* MainWindow::createPopupMenu() { return nullptr; }

// ---- start-up and shut-down ---------------------------------------------------------------

void MainWindow::startUp() {
    loadWindowPreferences();

    if (LoadDosboxSettings(locations_.settingsFile, dosboxSettings_))
        showInformation(this, QString::fromLatin1(Texts::DOSBoxFolderMissing));
    PrefetchDosboxVariant(dosboxSettings_.dosboxFolder);  // asked in the background, not at the first run

    catalog_.ReleaseCatalog();
    catalog_.modified = false;

    std::optional<std::vector<std::size_t>> firstRows;  // the preload's, in the list's order
    if (FileExists(locations_.catalogFile)) {
        DialogMessageSink ownerless(nullptr);
        if (!CheckCatalogVersion(locations_.catalogFile, ownerless)) {
            startupRefused_ = true;
            return;
        }
        // A catalog that was not read whole must never be written over at exit.
        CatalogReadResult read = CatalogReadResult::NotOpened;
        std::optional<CatalogPreload::Result> preloaded;
        if (preload_) preloaded = preload_->Take(locations_.catalogFile);
        // What the file was when read, so that a change by another program can be told. A file
        // that changed while it was read is read anew at the first look.
        std::optional<CatalogStamp> stamp;
        if (preloaded) {
            catalog_ = std::move(preloaded->catalog);
            read = preloaded->read;
            stamp = preloaded->stamp;
            firstRows = std::move(preloaded->afterRead);
        } else {
            read = ReadCatalog(locations_.catalogFile, catalog_, stamp);
        }
        preload_ = nullptr;
        catalogPartial_ = read != CatalogReadResult::Complete;
        diskStamp_ = stamp ? *stamp : CatalogStamp{FileStamp{}, 0};
    }

    if (!catalog_.groups.empty()) {
        setTabsFromGroups();
        showGroupTabs();
    }

    list_->addNoIcon();
    // The first group's rows as the preload put them in order, when the list sorts the same way.
    if (firstRows && !isFiltering() && list_->sortColumn() == EntryListView::NameColumn && !list_->sortDescending())
        fillRows(*firstRows, true);
    else
        fillEntryList(0);
}

std::vector<std::size_t> MainWindow::firstListOrder(const Catalog& catalog) {
    return EntryListModel::catalogRowsInOrder(catalog, 0, EntryListView::NameColumn, false);
}

// Every change is written when it is made, so that neither a crash nor a killed process loses it.
// A catalog read only in part at start-up is never written.
void MainWindow::saveCatalog(std::function<void(Catalog&)> replay) {
    catalog_.modified = true;
    if (catalogPartial_) return;
    if (replay) unsaved_.push_back(std::move(replay));
    writeCatalogNow();
}

bool MainWindow::writeCatalogNow() {
    if (catalogPartial_ || discardUnsaved_) return false;
    // A change of another program that came after the command looked (between two looks of the
    // watcher) is read first: the file is never written over with a catalog that has not seen it.
    if (CompareCatalogFile(locations_.catalogFile, diskStamp_, true) == CatalogFileState::Changed) reloadCatalog();
    if (diskNotTaken_ ||
        CompareCatalogFile(locations_.catalogFile, diskStamp_, false) == CatalogFileState::Changed) {
        // Not taken, or changed again while it was read: written once it reads whole.
        updateUnsavedMark();
        return false;
    }
    std::error_code ec;
    std::optional<CatalogStamp> written;
    if (WriteCatalog(locations_.catalogFile, catalog_, ec, written)) {
        diskStamp_ = written ? *written : CatalogStamp{FileStamp{}, 0};
        unsaved_.clear();
        saveFailed_ = false;
        retryTimer_->stop();
        updateUnsavedMark();
        return true;
    }
    // A catalog file the user made read-only is left alone without a word, which may be on purpose.
    if (IsReadOnlyFile(locations_.catalogFile)) return false;
    if (!retryTimer_->isActive()) retryTimer_->start();
    const bool reported = saveFailed_;
    saveFailed_ = true;
    updateUnsavedMark();
    if (!reported)
        showError(this, QStringLiteral("The catalog could not be saved: %1. Your changes are kept in this window and "
                                       "will be saved when it becomes possible.")
                            .arg(QString::fromLocal8Bit(ec.message())));
    return false;
}

void MainWindow::retrySave() {
    if (unsaved_.empty() && !saveFailed_) {
        retryTimer_->stop();
        return;
    }
    // Not while a dialog is open: its command writes when it ends.
    if (QApplication::activeModalWidget() == nullptr) writeCatalogNow();
}

void MainWindow::updateUnsavedMark() {
    // A read-only catalog keeps its changes in silence, as ever.
    const bool shown = saveFailed_ || (diskNotTaken_ && !unsaved_.empty());
    if (shown && unsavedLabel_->text().isEmpty()) unsavedLabel_->setText(QStringLiteral("Changes not saved"));
    unsavedLabel_->setVisible(shown);
}

bool MainWindow::checkCatalogFile(bool compareBytes) {
    if (QApplication::activeModalWidget() != nullptr || checking_) {
        // Taken when the dialog has closed: by its command before it applies, else at the next look.
        checkPending_ = true;
        bytesCheckPending_ = bytesCheckPending_ || compareBytes;
        return false;
    }
    compareBytes = compareBytes || bytesCheckPending_;
    checkPending_ = false;
    bytesCheckPending_ = false;
    const bool reloaded = takeDiskChanges(compareBytes);
    if (reloaded && !unsaved_.empty()) writeCatalogNow();
    return reloaded;
}

void MainWindow::onCatalogFileMayHaveChanged(bool notified) { checkCatalogFile(notified || checkPending_); }

bool MainWindow::takeDiskChanges(bool compareBytes) {
    if (startupRefused_ || destroyed_) return false;
    const CatalogFileState state = CompareCatalogFile(locations_.catalogFile, diskStamp_, compareBytes);
    if (state != CatalogFileState::Changed) return false;
    // A file already found not to read whole is not read again until it changes once more.
    if (diskNotTaken_ && !compareBytes && StampOfFile(locations_.catalogFile) == notTakenFile_) return false;
    return reloadCatalog();
}

bool MainWindow::reloadCatalog() {
    const QScopedValueRollback<bool> checking(checking_, true);
    Catalog fresh;
    std::optional<CatalogStamp> stamp;
    const CatalogReadResult read = ReadCatalogAgain(locations_.catalogFile, fresh, stamp);
    if (read == CatalogReadResult::NotOpened) return false;  // gone again: the next look decides
    if (read != CatalogReadResult::Complete) {
        // Cut short or not a catalog (a writer half way, a damaged file): what is shown stays, and
        // the file is not written over until it reads whole again.
        const std::optional<FileStamp> file = StampOfFile(locations_.catalogFile);
        if (!diskNotTaken_ || file != notTakenFile_)
            statusBarWidget_->showMessage(QStringLiteral("The catalog file was changed on disk but does not read whole; "
                                                         "it is left as it is until it does."));
        diskNotTaken_ = true;
        notTakenFile_ = file;
        updateUnsavedMark();
        return false;
    }
    if (!stamp) {  // changed while it was read: read again at the next look
        checkPending_ = true;
        return false;
    }
    diskNotTaken_ = false;
    notTakenFile_.reset();
    catalogPartial_ = false;
    // The changes this window has not saved yet are made again on what the other program wrote.
    for (const std::function<void(Catalog&)>& replay : unsaved_) replay(fresh);
    fresh.modified = catalog_.modified;
    diskStamp_ = stamp;
    showReloadedCatalog(std::move(fresh));
    statusBarWidget_->showMessage(QStringLiteral("Catalog reloaded: changed on disk."), 10000);
    updateUnsavedMark();
    return true;
}

void MainWindow::showReloadedCatalog(Catalog&& fresh) {
    // What the user is looking at: the tab, the entry, the scroll position.
    const int group = currentGroupIndex();
    const std::optional<std::string> groupName =
        catalog_.IsValidGroup(group) ? std::optional<std::string>(catalog_.groups[std::size_t(group)]) : std::nullopt;
    std::optional<std::pair<std::string, std::string>> selected;
    const int row = list_->selectedRow();
    if (row >= 0 && list_->model().entryAt(row) < catalog_.entries.size()) {
        const CatalogEntryView e = catalog_.entries.View(list_->model().entryAt(row));
        selected.emplace(std::string(e.name), std::string(e.pathToExecutable));
    }
    QAbstractItemView* view = list_->currentView();
    const int vertical = view->verticalScrollBar()->value();
    const int horizontal = view->horizontalScrollBar()->value();

    catalog_ = std::move(fresh);
    int next = 0;
    if (groupName)
        if (const std::optional<std::size_t> found = catalog_.FindGroup(*groupName)) next = static_cast<int>(*found);
    setTabsFromGroups();
    if (catalog_.groups.empty()) {
        setGroupTabsVisible(false);
        actions_->enableGroupCommands(false);
    } else {
        showGroupTabs();
        setCurrentTabQuietly(next);
    }
    fillEntryList(currentGroupIndex());
    if (selected)
        if (const std::optional<std::size_t> position =
                FindEntryByNameAndProgram(catalog_, selected->first, selected->second))
            selectEntryAt(*position);
    // Once more after the view has laid the new rows out, which it may do only at the next turn.
    const auto scrollBack = [view, vertical, horizontal] {
        view->verticalScrollBar()->setValue(vertical);
        view->horizontalScrollBar()->setValue(horizontal);
    };
    scrollBack();
    QTimer::singleShot(0, view, scrollBack);
    updateSelectionCommands();
}

void MainWindow::selectEntryAt(std::size_t position) {
    for (int r = 0; r < list_->listItemCount(); ++r)
        if (list_->model().entryAt(r) == position) {
            list_->selectRow(r);
            return;
        }
}

void MainWindow::reportGone(const QString& what) {
    showInformation(this, QStringLiteral("%1 was removed from the catalog by another program meanwhile. Nothing was "
                                         "changed.")
                              .arg(what));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!settleUnsavedBeforeClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool MainWindow::settleUnsavedBeforeClose() {
    // A failed save, or a changed file that does not read whole: the changes are in this window only.
    while ((saveFailed_ || diskNotTaken_) && !unsaved_.empty() && !discardUnsaved_) {
        const QMessageBox::StandardButton answer = dialogs().message(
            this, QMessageBox::Warning, QString::fromLatin1(Texts::CaptionWarning),
            QStringLiteral("Changes made in this window are not in the catalog file yet.\n\n"
                           "Retry tries to save them again, Save saves the catalog to another file, Discard closes the "
                           "window and loses the changes."),
            QMessageBox::Retry | QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Retry);
        switch (answer) {
        case QMessageBox::Retry:
            writeCatalogNow();
            break;
        case QMessageBox::Save: {
            const std::optional<QString> file =
                dialogs().saveFile(this, QString::fromLocal8Bit(locations_.catalogFile), QStringLiteral("Catalog Files (*.txt);;All Files (*)"));
            if (!file || file->isEmpty()) break;
            std::error_code ec;
            std::optional<CatalogStamp> ignored;
            if (WriteCatalog(PathFromQt(*file), catalog_, ec, ignored)) {
                discardUnsaved_ = true;  // kept elsewhere: nothing more to write here
                return true;
            }
            showError(this, QStringLiteral("The catalog could not be saved to \"%1\": %2.")
                                .arg(*file, QString::fromLocal8Bit(ec.message())));
            break;
        }
        case QMessageBox::Discard:
            discardUnsaved_ = true;
            return true;
        default:
            return false;  // Cancel, Esc: the window stays open
        }
    }
    return true;
}

void MainWindow::shutDown() {
    if (destroyed_) return;
    destroyed_ = true;
    // Every change was written when it was made; what a failed save left is tried once more, on
    // the file as it is now (another program's change is read first), in silence.
    if (!unsaved_.empty() && !catalogPartial_ && !discardUnsaved_ && !diskNotTaken_) {
        Catalog fresh;
        std::optional<CatalogStamp> stamp;
        if (CompareCatalogFile(locations_.catalogFile, diskStamp_, true) != CatalogFileState::Changed)
            WriteCatalog(locations_.catalogFile, catalog_);
        else if (ReadCatalogAgain(locations_.catalogFile, fresh, stamp) == CatalogReadResult::Complete && stamp) {
            for (const std::function<void(Catalog&)>& replay : unsaved_) replay(fresh);
            WriteCatalog(locations_.catalogFile, fresh);
        }
    }
    catalog_.ReleaseCatalog();
    ClearReadOnlyAttribute(locations_.settingsFile);
    saveWindowPreferences();
}

// ---- window preferences ---------------------------------------------------------------------

void MainWindow::loadWindowPreferences() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(DefaultWidth, DefaultHeight);
    const QSize desktop = screen ? screen->virtualSize().expandedTo(screenSize) : screenSize;

    auto place = [&](std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
        // Sizes are held below twice the desktop (the system limits a window's size too, and a
        // huge stored value must not make a huge window buffer); positions are handed over
        // unchanged within Qt's coordinate range. The position is the frame's, as pos() reports
        // it, so that a saved place comes back to the same place.
        const int w = clampInt(width, 1, 2 * std::max(desktop.width(), DefaultWidth));
        const int h = clampInt(height, 1, 2 * std::max(desktop.height(), DefaultHeight));
        resize(w, h);
        move(clampInt(left, -GeometryLimit, GeometryLimit), clampInt(top, -GeometryLimit, GeometryLimit));
        restored_ = QRect(pos(), size());
    };

    if (!FileExists(locations_.settingsFile)) {
        place((screenSize.width() - DefaultWidth) / 2, (screenSize.height() - DefaultHeight) / 2, DefaultWidth,
              DefaultHeight);
        return;
    }

    const IniFile ini(locations_.settingsFile);
    const std::int64_t width = ini.ReadInteger(PreferencesSection, "Width", DefaultWidth);
    const std::int64_t height = ini.ReadInteger(PreferencesSection, "Height", DefaultHeight);
    // The defaults centre the stored size, not the form's; computed wide so no value overflows.
    const std::int64_t defaultLeft = (screenSize.width() - width) / 2;
    const std::int64_t defaultTop = (screenSize.height() - height) / 2;
    const std::int64_t left = ini.ReadInteger(PreferencesSection, "Left", clampInt(defaultLeft, INT32_MIN, INT32_MAX));
    const std::int64_t top = ini.ReadInteger(PreferencesSection, "Top", clampInt(defaultTop, INT32_MIN, INT32_MAX));
    place(left, top, width, height);

    if (ini.ReadBool(PreferencesSection, "Maximized", false)) setWindowState(windowState() | Qt::WindowMaximized);

    QHeaderView* header = list_->detailsView()->header();
    for (int c = 0; c < EntryColumnCount; ++c) {
        const int width = ini.ReadInteger(PreferencesSection, ColumnWidthKeys[c], DefaultColumnWidths[c]);
        header->resizeSection(c, std::clamp(width, 0, header->maximumSectionSize()));
    }

    const int viewStyle = ini.ReadInteger(PreferencesSection, "IconsView", 0);
    QAction* const views[] = {actions_->largeIconsAction, actions_->smallIconsAction, actions_->listAction, actions_->detailsAction};
    list_->keepViewStyle(viewStyle);
    if (viewStyle >= 0 && viewStyle <= 3) {
        list_->keepViewStyle(0);
        views[viewStyle]->trigger();
    }

    if (!ini.ReadBool(PreferencesSection, "ShowToolbar", true)) actions_->showToolBarAction->trigger();
    if (!ini.ReadBool(PreferencesSection, "ShowStatusBar", true)) actions_->showStatusBarAction->trigger();

    picturesKeys_ = ini.ReadString(PreferencesSection, "PicturesPane", "-") != "-";
    picturesWidth_ = clampInt(ini.ReadInteger(PreferencesSection, "PicturesWidth", DefaultPicturesWidth), 40, 10000);
    if (ini.ReadBool(PreferencesSection, "PicturesPane", false)) actions_->showPicturesAction->trigger();
}

void MainWindow::saveWindowPreferences() {
    IniFile ini(locations_.settingsFile);
    const QRect normal = restoredGeometry();
    const QHeaderView* header = list_->detailsView()->header();

    // The first failing write ends the save; what was written before it stays. Where the window
    // system never tells a window where it is (Wayland), the stored place is kept as it is.
    if (platformReportsWindowPosition()) {
        if (!ini.WriteInteger(PreferencesSection, "Left", normal.left())) return;
        if (!ini.WriteInteger(PreferencesSection, "Top", normal.top())) return;
    }
    if (!ini.WriteInteger(PreferencesSection, "Width", normal.width())) return;
    if (!ini.WriteInteger(PreferencesSection, "Height", normal.height())) return;
    if (!ini.WriteBool(PreferencesSection, "Maximized", isMaximized())) return;
    for (int c = 0; c < EntryColumnCount; ++c)
        if (!ini.WriteInteger(PreferencesSection, ColumnWidthKeys[c], header->sectionSize(c))) return;
    if (!ini.WriteInteger(PreferencesSection, "IconsView", list_->viewStyle())) return;
    if (!ini.WriteBool(PreferencesSection, "ShowToolbar", actions_->showToolBarAction->isChecked())) return;
    if (!ini.WriteBool(PreferencesSection, "ShowStatusBar", actions_->showStatusBarAction->isChecked())) return;
    // The pane's keys appear once it has been shown: a run without it leaves the file as it was.
    if (!picturesKeys_) return;
    if (!ini.WriteBool(PreferencesSection, "PicturesPane", actions_->showPicturesAction->isChecked())) return;
    ini.WriteInteger(PreferencesSection, "PicturesWidth", picturesWidth_);
}

QRect MainWindow::restoredGeometry() const {
    if (!isMaximized() && !isMinimized() && !isFullScreen()) return QRect(pos(), size());
    return restored_;
}

// The restored rectangle is remembered while the window is in its normal state, so that a
// maximized window still knows where it goes back to.
void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (windowState() == Qt::WindowNoState) restored_ = QRect(pos(), size());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (windowState() == Qt::WindowNoState) restored_ = QRect(pos(), size());
}

// ---- view styles and bars -------------------------------------------------------------------

void MainWindow::switchViewStyle(QToolButton* button, QAction* menuItem, int index) {
    // The view buttons and menu items share the view actions, which form one radio group: the
    // check on the chosen one releases the button and clears the mark of the previous view.
    menuItem->setChecked(true);
    if (button) button->setChecked(true);
    list_->setViewStyle(index);
}

void MainWindow::showLargeIcons() { switchViewStyle(toolBarArea_->viewButton(0), actions_->largeIconsAction, 0); }
void MainWindow::showSmallIcons() { switchViewStyle(toolBarArea_->viewButton(1), actions_->smallIconsAction, 1); }
void MainWindow::showList() { switchViewStyle(toolBarArea_->viewButton(2), actions_->listAction, 2); }
void MainWindow::showDetails() { switchViewStyle(toolBarArea_->viewButton(3), actions_->detailsAction, 3); }

void MainWindow::toggleToolBar() {
    const bool shown = actions_->showToolBarAction->isChecked();
    toolBarArea_->setVisible(shown);
    // The filter field goes with the tool bar; a filter in force stays in sight in the find bar.
    if (shown)
        closeFindBar();
    else if (!filterEdit_->text().isEmpty())
        showFindBar();
}

void MainWindow::toggleStatusBar() { statusBarWidget_->setVisible(actions_->showStatusBarAction->isChecked()); }

void MainWindow::hideToolBar() { actions_->showToolBarAction->trigger(); }

void MainWindow::exitProgram() { close(); }

PicturesPane& MainWindow::picturesPane() {
    if (!pictures_) {
        pictures_ = new PicturesPane(picturesSplitter_);
        pictures_->hide();
        pictures_->installEventFilter(this);
        picturesSplitter_->addWidget(pictures_);
        picturesSplitter_->setStretchFactor(1, 0);
    }
    return *pictures_;
}

void MainWindow::togglePictures() {
    const bool shown = actions_->showPicturesAction->isChecked();
    if (shown) picturesKeys_ = true;
    if (!shown && !pictures_) return;  // never shown: nothing to hide
    picturesPane().setVisible(shown);
    if (!shown) {
        pictures_->showEntry({}, {});  // nothing read or watched while hidden
        return;
    }
    pictures_->setPreferredWidth(picturesWidth_);  // the splitter's first layout gives it this width
    const int total = picturesSplitter_->width() - picturesSplitter_->handleWidth();
    if (total > picturesWidth_) picturesSplitter_->setSizes({total - picturesWidth_, picturesWidth_});
    updatePictures();
}

void MainWindow::updatePictures() {
    if (!pictures_ || pictures_->isHidden()) return;
    const std::optional<ListItemTexts> item = list_->selectedItemTexts();
    if (!item) {
        pictures_->showEntry({}, {});
        return;
    }
    pictures_->showEntry(OptionsFolderFor(locations_.catalogFile, item->caption, item->subItems[0]),
                         Local(item->caption));
}

// ---- entry list -----------------------------------------------------------------------------

void MainWindow::fillEntryList(int groupIndex) {
    if (isFiltering()) {
        // The matches of every group stay in place of a single group's list.
        refreshFilter();
        return;
    }
    fillRows(catalog_.EntryPositionsOfGroup(groupIndex));
}

void MainWindow::fillRows(const std::vector<std::size_t>& positions, bool inOrder) {
    // The rows read the catalog's texts in place; whether an executable exists and which icon a
    // row shows are looked at only for the rows that are shown (see EntryListModel).
    list_->setCatalogRows(catalog_.entries, positions, inOrder);
    refreshOptionMarks();
    updateSelectionCommands();
}

void MainWindow::refreshOptionMarks() {
    list_->model().setOptionKeys(StoredOptionKeys(locations_.catalogFile));
}

void MainWindow::updateSelectionCommands() {
    const int row = list_->selectedRow();
    const bool selected = row >= 0;
    actions_->enableSelectionCommands(selected, selected && !list_->listItem(row).subItems[2].empty());
    const std::optional<std::size_t> match = selectedEntryPosition();
    matchGroupLabel_->setVisible(match.has_value());
    if (match && catalog_.IsValidGroup(catalog_.entries.GroupIndexAt(*match)))
        matchGroupLabel_->setText(QStringLiteral("Group: ") +
                                 Local(catalog_.groups[std::size_t(catalog_.entries.GroupIndexAt(*match))]));
    updatePictures();
}

std::optional<std::size_t> MainWindow::selectedEntryPosition() const {
    const int row = list_->selectedRow();
    if (!isFiltering() || row < 0) return std::nullopt;
    const std::size_t position = list_->model().entryAt(row);
    if (position >= catalog_.entries.size()) return std::nullopt;
    return position;
}

void MainWindow::onEntryActivated() {
    if (list_->selectedRow() >= 0) actions_->runAction->trigger();
}

void MainWindow::onHeaderClicked(int column) { list_->sortByColumn(column); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filterEdit_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride))
        return handleFilterKey(static_cast<QKeyEvent*>(event));
    if (watched == pictures_ && event->type() == QEvent::Resize && pictures_->isVisible())
        picturesWidth_ = pictures_->width();  // the user's width, kept when the pane is hidden
    return QMainWindow::eventFilter(watched, event);
}

// ---- group tabs -----------------------------------------------------------------------------

int MainWindow::currentGroupIndex() const { return groupTabs_->count() > 0 ? groupTabs_->currentIndex() : -1; }

int MainWindow::groupTabCount() const { return groupTabs_->count(); }

QString MainWindow::groupTabText(int index) const {
    return groupTabs_->groupName(index);
}

bool MainWindow::groupTabsVisible() const { return client_->currentWidget() == tabPage_ && !groupTabs_->isHidden(); }

void MainWindow::setGroupTabsVisible(bool visible) {
    groupTabs_->setVisible(visible);
    client_->setCurrentWidget(visible ? tabPage_ : static_cast<QWidget*>(emptyCatalogLabel_));
}

void MainWindow::showGroupTabs() {
    setGroupTabsVisible(true);
    actions_->enableGroupCommands(true);
}

void MainWindow::addGroupTab(const std::string& name) { groupTabs_->appendGroup(name); }

void MainWindow::setTabsFromGroups() { groupTabs_->setGroups(catalog_.groups); }

void MainWindow::setCurrentTabQuietly(int index) { groupTabs_->setCurrentQuietly(index); }

void MainWindow::onGroupTabChanged(int index) {
    if (index < 0) return;
    if (isFiltering()) {
        filterEdit_->clear();  // leaves the matches for the chosen group's list
        return;
    }
    fillEntryList(index);
}

void MainWindow::onGroupTabMoved(int from, int to) {
    if (from != groupTabs_->currentIndex() || from == to || !catalog_.IsValidGroup(from) || !catalog_.IsValidGroup(to))
        return;
    const std::string fromName = catalog_.groups[std::size_t(from)];
    const std::string toName = catalog_.groups[std::size_t(to)];
    const auto replay = [fromName, toName](Catalog& c) { MoveGroupOf(c, fromName, toName); };
    if (takeDiskChanges()) {
        // Another program changed the catalog meanwhile: the groups are found again by name.
        if (!MoveGroupOf(catalog_, fromName, toName)) {
            reportGone(QStringLiteral("The group \"%1\" or \"%2\"").arg(Local(fromName), Local(toName)));
            return;
        }
        setTabsFromGroups();
        setCurrentTabQuietly(static_cast<int>(catalog_.FindGroup(fromName).value_or(0)));
        fillEntryList(currentGroupIndex());
        saveCatalog(replay);
        return;
    }
    catalog_.MoveGroup(from, to);
    setTabsFromGroups();
    // The list already shows the moved group's entries.
    setCurrentTabQuietly(to);
    saveCatalog(replay);
}

void MainWindow::deleteGroup() {
    int group = currentGroupIndex();
    if (!catalog_.IsValidGroup(group)) return;
    const std::string name = catalog_.groups[std::size_t(group)];
    const bool hasEntries = catalog_.HasEntriesInGroup(group);
    if (hasEntries && !askConfirmation(this, QString::fromLatin1(Texts::ConfirmDeleteGroup))) return;
    if (takeDiskChanges()) {
        // Another program changed the catalog meanwhile: the group is found again by its name.
        const std::optional<std::size_t> found = catalog_.FindGroup(name);
        if (!found) {
            reportGone(QStringLiteral("The group \"%1\"").arg(Local(name)));
            return;
        }
        group = static_cast<int>(*found);
        setCurrentTabQuietly(group);
    }

    const int countBefore = static_cast<int>(catalog_.groups.size());
    catalog_.DeleteGroup(group);
    list_->model().resetRows({});
    updateSelectionCommands();

    const int next = group == countBefore - 1 ? group - 1 : group;
    groupTabs_->removeGroup(group);

    if (catalog_.groups.empty()) {
        setGroupTabsVisible(false);
        actions_->enableGroupCommands(false);
        refreshFilter();  // the matches that are left (none of a valid group) and a true count
    } else {
        setCurrentTabQuietly(next);
        fillEntryList(next);
    }
    saveCatalog([name](Catalog& c) { DeleteGroupOf(c, name); });
}

void MainWindow::renameGroup() {
    const int group = currentGroupIndex();
    if (!catalog_.IsValidGroup(group)) return;
    const std::optional<QString> name = dialogs().inputText(
        this, QString::fromLatin1(Texts::EditGroupNameCaption), QString::fromLatin1(Texts::EditGroupNamePrompt),
        Local(catalog_.groups[static_cast<std::size_t>(group)]), 255);
    if (!name) return;
    // As typed: no trimming, no checks. A name left as shown keeps its bytes.
    const std::string original = catalog_.groups[static_cast<std::size_t>(group)];
    const std::string text = SingleLine(BytesAfterEdit(*name, original, EncodingOf(original)));
    int target = group;
    if (takeDiskChanges()) {
        // Another program changed the catalog meanwhile: the group is found again by its name.
        const std::optional<std::size_t> found = catalog_.FindGroup(original);
        if (!found) {
            reportGone(QStringLiteral("The group \"%1\"").arg(Local(original)));
            return;
        }
        target = static_cast<int>(*found);
    }
    catalog_.RenameGroup(target, text);
    groupTabs_->renameGroup(target, text);
    updateSelectionCommands();  // the "Group:" of a selected match names the new name
    saveCatalog([original, text](Catalog& c) { RenameGroupOf(c, original, text); });
}
