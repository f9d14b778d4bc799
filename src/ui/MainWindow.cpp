// The main window's construction, the connections of its parts, start-up and shut-down, and the
// commands that only reach a part.
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QDir>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/CatalogPreload.h"
#include "core/EntryFolder.h"
#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "core/Texts.h"
#include "shell/DosboxVersionQuery.h"
#include "ui/CloseQuestion.h"
#include "ui/DialogService.h"
#include "ui/EntryCommands.h"
#include "ui/EntryList.h"
#include "ui/EntryListView.h"
#include "ui/GroupCommands.h"
#include "ui/GroupTabBar.h"
#include "ui/ImportCommands.h"
#include "ui/LibraryImporter.h"
#include "ui/LibraryStore.h"
#include "ui/MissingPrograms.h"
#include "ui/MainActions.h"
#include "ui/PicturesPane.h"
#include "ui/PicturesSide.h"
#include "ui/PlayRecorder.h"
#include "ui/ProgramRunner.h"
#include "ui/SavedGames.h"
#include "ui/SettingsDialog.h"
#include "ui/SetupOffer.h"
#include "ui/ToolBarArea.h"
#include "ui/Translations.h"
#include "ui/UiText.h"

// The resources live in a static library: make sure the linker keeps them.
static void initResources() { Q_INIT_RESOURCE(quorvane); }

// ---- construction ---------------------------------------------------------------------------

MainWindow::MainWindow(const FileLocations& locations, QWidget* parent, CatalogPreload* preload)
    : QMainWindow(parent), locations_(locations), preload_(preload) {
    // Comes before any icon is asked for: programIcon() and MainActions::setIcons() further down
    // read their PNGs from these resources, and a QPixmap whose file is not found is null without
    // an error.
    initResources();
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QString::fromLatin1(Texts::AppTitle));
    resize(DefaultWidth, DefaultHeight);
    setAcceptDrops(true);  // program files and folders dropped on the window are added

    // The parts are made in the order they need each other: the recorder takes the library, and
    // the saved games take the runner and the recorder. All but the runner are children of the
    // window, which deletes them; the runner belongs to its unique_ptr.
    document_ = new CatalogDocument(locations_.catalogFile, this);
    library_ = new LibraryStore(locations_.catalogFile, this);
    recorder_ = new PlayRecorder(locations_.catalogFile, *library_, this);
    runner_ = std::make_unique<ProgramRunner>(this, locations_, dosboxSettings_);
    savedGames_ = new SavedGames(locations_.catalogFile, dosboxSettings_, *runner_, *recorder_, this);
    // A run passes through savedGames_ in three steps: runStarting and runStarted through these
    // two callbacks, and runEnded through the recorder's signal, connected in connectParts(). A
    // change to one step has to keep the other two in mind.
    runner_->setRunStarting([this](const std::string& name, const std::string& program,
                                   const std::vector<std::string>& folders) { savedGames_->runStarting(name, program, folders); });
    // The process id goes to both parts, the saved games first and then the recorder, which later
    // reports the end of the run back to the saved games.
    runner_->setRunStarted([this](const std::string& name, const std::string& program, std::int64_t pid) {
        savedGames_->runStarted(name, program, pid);
        recorder_->started(name, program, pid);
    });
    // Has to precede createWidgets(), which dereferences actions_ for the tool bar, the catalog
    // view and the filter. createWidgets() in turn makes view_ and filter_, which the command
    // objects below take by reference.
    createActions();
    createWidgets();
    // Made after the list, so that it outlives it: the list asks for this machine's paths until
    // it is gone.
    missing_ = new MissingPrograms(*document_, LibraryStore::machineName(), this);
    missing_->load();
    // The runner, the list's model and, below, the import commands are all given the address of
    // the same map, so missing_ must exist before any of them is told about it.
    runner_->setPathMap(&missing_->map());
    view_->list().model().setPathMap(&missing_->map());
    entryCommands_ = new EntryCommands(this, *document_, *view_, *filter_, *library_, dosboxSettings_, *runner_);
    groupCommands_ = new GroupCommands(this, *document_, *view_, *filter_);
    imports_ = new ImportCommands(this, *document_, *entryCommands_, *runner_, dosboxSettings_, &missing_->map());
    libraryImport_ = new LibraryImporter(this, *document_, *view_, *filter_, *library_);
    // Needs all the parts made above, since it connects their signals to each other, and stands
    // before startUp() so that what the document reports while it opens the catalog already has a
    // receiver.
    connectParts();
    // Makes entryMenu, which is null until then; the list can only be given its context menu
    // afterwards.
    actions_->buildMenus(menuBar(), this);
    view_->list().setContextMenu(actions_->entryMenu);
    setWindowIcon(programIcon());
    actions_->setIcons();
    startUp();
    // Left until startUp() has been through the opening of the catalog, so that following does not
    // begin on a document still to be opened.
    document_->startFollowing();
}

MainWindow::~MainWindow() {
    // Imports work on the document, so they are cancelled before shutDown() closes it. Both calls
    // stand in the destructor's body, where the members and child objects still exist; the
    // children are deleted later, by the base class.
    imports_->cancel();
    shutDown();
}

// Connects the commands the window has a slot for. Import Folder, Import Library, Install from
// Archive and Find Missing Programs are not in the table: connectParts() connects those straight
// to the parts that carry them out.
void MainWindow::createActions() {
    actions_ = std::make_unique<MainActions>(this);
    const MainActions& a = *actions_;
    const std::pair<QAction*, void (MainWindow::*)()> commands[] = {
        {a.addEntryAction, &MainWindow::addEntry},
        {a.editEntryAction, &MainWindow::editEntry},
        {a.deleteEntryAction, &MainWindow::deleteEntry},
        {a.entryOptionsAction, &MainWindow::editEntryOptions},
        {a.gameInfoAction, &MainWindow::editGameInfo},
        {a.savedGamesAction, &MainWindow::showSavedGames},
        {a.favouriteAction, &MainWindow::toggleFavourite},
        {a.runAction, &MainWindow::runEntry},
        {a.settingsAction, &MainWindow::editSettings},
        {a.runDosboxAction, &MainWindow::runDosbox},
        {a.openManualAction, &MainWindow::openManual},
        {a.contentsAction, &MainWindow::showReadMe},
        {a.companyHomePageAction, &MainWindow::openCompanyHomePage},
        {a.programHomePageAction, &MainWindow::openProgramHomePage},
        {a.aboutAction, &MainWindow::showAbout},
        {a.largeIconsAction, &MainWindow::showLargeIcons},
        {a.smallIconsAction, &MainWindow::showSmallIcons},
        {a.listAction, &MainWindow::showList},
        {a.detailsAction, &MainWindow::showDetails},
        {a.renameGroupAction, &MainWindow::renameGroup},
        {a.deleteGroupAction, &MainWindow::deleteGroup},
        {a.showToolBarAction, &MainWindow::toggleToolBar},
        {a.showStatusBarAction, &MainWindow::toggleStatusBar},
        {a.hideToolBarAction, &MainWindow::hideToolBar},
        {a.showPicturesAction, &MainWindow::togglePictures},
        {a.exitAction, &MainWindow::exitProgram},
        {a.filterAction, &MainWindow::focusFilter},
    };
    // The signal is `triggered` and not `toggled`: it comes when the user or trigger() activates
    // an action, not when code calls setChecked(). Its bool argument is dropped, as the slots take
    // none; a toggling slot has to find the new state elsewhere.
    for (const auto& [action, slot] : commands) connect(action, &QAction::triggered, this, slot);
}

// Stacks four things from top to bottom: the tool bar, a gap of 2 pixels, the find bar and the
// splitter with the list. Only the splitter is added with a stretch factor, so it takes the height
// that is left.
void MainWindow::createWidgets() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("clientStack"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    toolBarArea_ = new ToolBarArea(*actions_, central);
    toolBarArea_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is looked up when it is asked for, because buildMenus() makes it only after this
    // method has run. The position comes in the tool bar's own coordinates, while popup() wants
    // those of the screen.
    connect(toolBarArea_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { actions_->toolBarMenu->popup(toolBarArea_->mapToGlobal(pos)); });
    layout->addWidget(toolBarArea_);

    auto* toolBarSpacer = new QWidget(central);
    toolBarSpacer->setObjectName(QStringLiteral("toolBarSpacer"));
    toolBarSpacer->setFixedHeight(2);
    layout->addWidget(toolBarSpacer);

    // The Pictures pane, when shown, stands beside the tabs and the list; it keeps its width
    // when the window is resized. It is made when first shown (picturesPane()).
    picturesSplitter_ = new QSplitter(Qt::Horizontal, central);
    picturesSplitter_->setObjectName(QStringLiteral("picturesSplitter"));
    // Dragging the splitter's handle stops at a child's minimum size, so neither the list nor the
    // pictures can be dragged away to nothing.
    picturesSplitter_->setChildrenCollapsible(false);
    view_ = new CatalogView(*document_, *actions_, picturesSplitter_);
    view_->setLibrary(library_);
    picturesSplitter_->addWidget(view_);
    // Index 0 is the view just added. A widget added later has a stretch of 0 unless given one, so
    // the width gained by a larger window goes to the view.
    picturesSplitter_->setStretchFactor(0, 1);
    pictures_ = new PicturesSide(*picturesSplitter_, locations_.catalogFile, *library_, this);

    // The find bar stands between the tool bar and the list.
    filter_ = new EntryFilter(this, *toolBarArea_, *actions_, *document_, view_->list(), central);
    // The view and the filter refer to each other: the filter needs the view's list to be
    // constructed, so the view learns of the filter only here.
    view_->setFilter(filter_);
    filter_->setLibrary(library_);
    layout->addWidget(filter_->findBar());
    layout->addWidget(picturesSplitter_, 1);
    setCentralWidget(central);

    statusBarWidget_ = new QStatusBar(this);
    statusBarWidget_->setObjectName(QStringLiteral("statusBarWidget"));
    statusBarWidget_->setSizeGripEnabled(true);
    setStatusBar(statusBarWidget_);
    // The labels' texts come when they first show: a hidden label's text would be laid out all the
    // same, glyph by glyph, as the status bar takes the label (half a millisecond at start-up).
    unsavedLabel_ = new QLabel(statusBarWidget_);
    unsavedLabel_->setObjectName(QStringLiteral("unsavedLabel"));
    unsavedLabel_->setToolTip(tr("The catalog file does not hold every change made in this window yet."));
    // A permanent widget is not covered by the passing texts of showMessage(), so the mark stays
    // in sight while other parts report through the status bar.
    statusBarWidget_->addPermanentWidget(unsavedLabel_);
    filter_->addStatusLabels(*statusBarWidget_);
    unsavedLabel_->hide();
    runningLabel_ = new QLabel(statusBarWidget_);
    runningLabel_->setObjectName(QStringLiteral("runningLabel"));
    statusBarWidget_->addPermanentWidget(runningLabel_);
    runningLabel_->hide();
}

void MainWindow::connectParts() {
    // The document's news, in the window's words.
    connect(document_, &CatalogDocument::reloaded, this,
            [this] { statusBarWidget_->showMessage(tr("Catalog reloaded: changed on disk."), 10000); });
    // Shown without a time limit, unlike the reload message, which goes after 10000 ms, or 10
    // seconds: this one stays until another message replaces it or the bar is cleared.
    connect(document_, &CatalogDocument::fileNotReadWhole, this, [this] {
        statusBarWidget_->showMessage(tr("The catalog file was changed on disk but does not read whole; "
                                         "it is left as it is until it does."));
    });
    connect(document_, &CatalogDocument::saveFailedFirst, this, [this](const QString& reason) {
        showError(this, tr("The catalog could not be saved: %1. Your changes are kept in this window and "
                           "will be saved when it becomes possible.")
                            .arg(reason));
    });
    connect(document_, &CatalogDocument::unsavedMarkChanged, this, &MainWindow::updateUnsavedMark);
    connect(document_, &CatalogDocument::targetGone, this,
            [this](const QString&, const QString& message) { showInformation(this, message); });

    // The game library and the runs.
    connect(document_, &CatalogDocument::entryRenamed, library_, &LibraryStore::entryMoved);
    // Direct connections run in the order they were made, so the library has moved the entry's
    // data to its new key before the recorder hears of the new name.
    connect(document_, &CatalogDocument::entryRenamed, recorder_, &PlayRecorder::entryMoved);
    connect(library_, &LibraryStore::changed, this, &MainWindow::updatePictures);
    // Both signals are needed: `changed` speaks of one entry by its key, while `loaded` tells that
    // the worker's reading of the whole library is in.
    connect(library_, &LibraryStore::loaded, this, &MainWindow::updatePictures);
    connect(recorder_, &PlayRecorder::runEnded, savedGames_, &SavedGames::runEnded);
    connect(savedGames_, &SavedGames::statusMessage, statusBarWidget_, &QStatusBar::showMessage);
    connect(entryCommands_, &EntryCommands::savedGamesRequested, savedGames_, &SavedGames::showDialog);
    connect(actions_->findMissingAction, &QAction::triggered, this, [this] { missing_->find(this); });
    connect(missing_, &MissingPrograms::pathsChanged, view_, &CatalogView::refill);
    connect(actions_->importLibraryAction, &QAction::triggered, libraryImport_, &LibraryImporter::open);
    connect(libraryImport_, &LibraryImporter::statusMessage, statusBarWidget_, &QStatusBar::showMessage);
    // Marks the running entries in the list and names them in the status bar. With nothing running
    // the text is empty: the label is hidden and keeps its old text, which is replaced before it
    // shows again.
    connect(recorder_, &PlayRecorder::runningChanged, this, [this] {
        view_->list().model().setRunningKeys(recorder_->runningKeys());
        const QString text = recorder_->runningText();
        if (!text.isEmpty()) runningLabel_->setText(text);
        runningLabel_->setVisible(!text.isEmpty());
    });

    // What the selection's commands depend on.
    connect(view_, &CatalogView::rowsChanged, this, &MainWindow::updateSelectionCommands);
    // Whatever can alter the selected row or its texts ends in updateSelectionCommands(): new
    // rows, the filter, entry and group commands, and the list itself. A new source of such
    // changes has to be connected here too, or the commands stay enabled for a row that is gone.
    connect(filter_, &EntryFilter::statusChanged, this, &MainWindow::updateSelectionCommands);
    connect(entryCommands_, &EntryCommands::selectionChanged, this, &MainWindow::updateSelectionCommands);
    connect(groupCommands_, &GroupCommands::selectionChanged, this, &MainWindow::updateSelectionCommands);
    EntryListView& list = view_->list();
    connect(&list, &EntryListView::selectionChanged, this, &MainWindow::updateSelectionCommands);
    connect(&list, &EntryListView::itemActivated, this, &MainWindow::onEntryActivated);
    connect(&list, &EntryListView::sortColumnClicked, this, &MainWindow::onHeaderClicked);
    connect(&list, &EntryListView::libraryColumnsChanged, this, [this] { libraryColumnsKeys_ = true; });
    connect(library_, &LibraryStore::loaded, &list, &EntryListView::libraryLoaded);
    connect(library_, &LibraryStore::changed, &list, &EntryListView::libraryEntryChanged);

    connect(filter_, &EntryFilter::rowsWanted, view_, [this](const std::vector<std::size_t>& rows) { view_->fillRows(rows); });
    // The current group is asked for when the signal comes, not when it is connected, so the list
    // is filled for the tab chosen by then.
    connect(filter_, &EntryFilter::groupWanted, view_, [this] { view_->fillEntryList(view_->currentGroupIndex()); });
    connect(&view_->tabs(), &GroupTabBar::groupChosen, this, &MainWindow::onGroupTabChanged);
    connect(&view_->tabs(), &GroupTabBar::tabDropped, this, &MainWindow::onGroupTabMoved);

    connect(entryCommands_, &EntryCommands::statusMessage, statusBarWidget_, &QStatusBar::showMessage);
    connect(imports_, &ImportCommands::statusMessage, statusBarWidget_, &QStatusBar::showMessage);
    connect(actions_->importFolderAction, &QAction::triggered, imports_, &ImportCommands::importFolder);
    connect(actions_->installArchiveAction, &QAction::triggered, imports_, &ImportCommands::installFromArchive);
}

// The window's own context menu would list the bars; the cool bar has its own.
QMenu* MainWindow::createPopupMenu() { return nullptr; }

// ---- start-up and shut-down ---------------------------------------------------------------

void MainWindow::startUp() {
    loadWindowPreferences();

    // A true result is the case in which the DOSBox folder is reported missing. The offer is only
    // made here; afterFirstPaint() starts it, so that it comes once the window is up. Otherwise
    // setupOffer_ stays null and nothing is offered.
    if (LoadDosboxSettings(locations_.settingsFile, dosboxSettings_)) {
        showInformation(this, uiText(Texts::DOSBoxFolderMissing));
        setupOffer_ = new SetupOffer(*this, locations_.settingsFile, dosboxSettings_, *runner_);
    }
    PrefetchDosboxVariant(dosboxSettings_.dosboxFolder);  // asked in the background, not at the first run
    runner_->prefetchScummvmVersion();

    std::optional<std::vector<std::size_t>> firstRows;  // the preload's, in the list's order
    // Fills firstRows only when there is an order to hand over; when it stays empty, the list
    // below is filled and sorted in the ordinary way.
    const bool opened = document_->open(preload_, firstRows);
    // The preload serves this one opening; the pointer is dropped on success and on refusal alike,
    // so nothing later can reach through it.
    preload_ = nullptr;
    if (!opened) {
        // A constructor has no result to return, so the refusal is kept in a flag. The window is
        // left without tabs and rows, and afterFirstPaint() then starts nothing.
        startupRefused_ = true;
        return;
    }
    if (!catalog().groups.empty()) {
        view_->setTabsFromGroups();
        view_->showGroupTabs();
    }

    EntryListView& list = view_->list();
    list.addNoIcon();
    // The first group's rows as the preload put them in order, when the list sorts the same way.
    if (firstRows && !isFiltering() && list.sortColumn() == EntryListView::NameColumn && !list.sortDescending())
        view_->fillRows(*firstRows, true);
    else
        view_->fillEntryList(0);
}

// The order startUp() relies on when it uses the preload's rows as they are: group 0, by name,
// ascending. Its condition tests for this same column and direction, so a change to one must be
// made to the other, or the list would show rows in an order its header does not tell.
std::vector<std::size_t> MainWindow::firstListOrder(const Catalog& catalog) {
    return EntryListModel::catalogRowsInOrder(catalog, 0, EntryListView::NameColumn, false);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A false answer keeps the window open: the event is ignored and nothing has been shut down
    // yet, as that is left to the destructor.
    if (!settleUnsavedChanges(this, *document_)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::shutDown() {
    // The flag is set before the work begins, so a second call, even one made while the first is
    // still running, does nothing and the preferences are saved once.
    if (destroyed_) return;
    destroyed_ = true;
    document_->close();
    ClearReadOnlyAttribute(locations_.settingsFile);
    saveWindowPreferences();
}

// Holds the work the first picture of the window need not wait for. The library is read on a
// worker thread, so the list and the pictures get its data later, through `loaded`.
void MainWindow::afterFirstPaint() {
    if (startupRefused_) return;
    library_->load();
    recorder_->takeOverPending();
    if (setupOffer_ != nullptr) setupOffer_->start();
}

void MainWindow::updateUnsavedMark() {
    // A read-only catalog keeps its changes in silence, as ever.
    const bool shown = document_->showsUnsavedMark();
    // The text is set once, at the first showing, and kept when the label is hidden: shown, hidden
    // and shown again, the label gets its text only the first time.
    if (shown && unsavedLabel_->text().isEmpty()) unsavedLabel_->setText(tr("Changes not saved"));
    unsavedLabel_->setVisible(shown);
}

// ---- commands that reach one part -----------------------------------------------------------

bool MainWindow::isEditing() const { return entryCommands_->isEditing(); }
// These forwards exist because the table in createActions() holds pointers to members of
// MainWindow; the work and its checks are in the part called.
void MainWindow::addEntry() { entryCommands_->addEntry(); }
void MainWindow::editEntry() { entryCommands_->editEntry(); }
void MainWindow::deleteEntry() { entryCommands_->deleteEntry(); }
void MainWindow::editEntryOptions() { entryCommands_->editEntryOptions(); }
void MainWindow::editGameInfo() { entryCommands_->editGameInfo(); }
void MainWindow::showSavedGames() { entryCommands_->showSavedGames(); }
void MainWindow::toggleFavourite() { entryCommands_->toggleFavourite(); }
void MainWindow::renameGroup() { groupCommands_->renameGroup(); }
void MainWindow::deleteGroup() { groupCommands_->deleteGroup(); }
void MainWindow::onGroupTabMoved(int from, int to) { groupCommands_->moveGroup(from, to); }
void MainWindow::focusFilter() { filter_->focus(); }
void MainWindow::runDosbox() { runner_->runDosbox(); }
void MainWindow::showReadMe() { runner_->showReadMe(); }
void MainWindow::openCompanyHomePage() { runner_->openCompanyHomePage(); }
void MainWindow::openProgramHomePage() { runner_->openProgramHomePage(); }
void MainWindow::showAbout() { runner_->showAbout(); }
void MainWindow::onHeaderClicked(int column) { view_->list().sortByColumn(column); }
// Goes through closeEvent() like the window's close button, so the question about unsaved changes
// can still keep the program open.
void MainWindow::exitProgram() { close(); }

// Does nothing without a selected row, since the optional is then empty.
void MainWindow::runEntry() {
    if (const std::optional<ListItemTexts> selected = view_->list().selectedItemTexts())
        runner_->runEntry(selected->caption, selected->subItems[0], selected->subItems[1]);
}

// Sub-item 2 holds the manual; updateSelectionCommands() tests the same one to enable the command,
// so the two indexes must stay alike.
void MainWindow::openManual() {
    if (const std::optional<ListItemTexts> selected = view_->list().selectedItemTexts())
        runner_->openManual(selected->subItems[2]);
}

// The dialog works on the values it is given, and applySettings() is reached only when it is
// accepted; after a cancel nothing is written or passed to the runner.
void MainWindow::editSettings() {
    SettingsDialog dialog(this);
    dialog.setDefaultGamesFolder(DefaultGamesFolder(PathFromQt(QDir::homePath())));
    dialog.setValues(dosboxSettings_);
    if (dialog.exec() == QDialog::Accepted) applySettings(locations_.settingsFile, dialog.values(), dosboxSettings_, *runner_);
}

void MainWindow::onGroupTabChanged(int index) {
    // A tab bar without a current tab reports -1, which is no group to fill the list from.
    if (index < 0) return;
    // Choosing a tab while filtering ends the filter. The return keeps the list from being filled
    // a second time here.
    if (isFiltering()) {
        filter_->clear();  // leaves the matches for the chosen group's list
        return;
    }
    view_->fillEntryList(index);
}

// Brings the commands, the favourite mark, the filter and the pictures in line with the selected
// row. It works from the present state alone, so it can be called at any time and more than once.
void MainWindow::updateSelectionCommands() {
    const EntryListView& list = view_->list();
    const int row = list.selectedRow();
    const bool selected = row >= 0;
    // The `&&` keeps listItem() from being called with row -1. For example, row 3 with an empty
    // sub-item 2 enables Run and Edit but leaves Open Manual disabled.
    actions_->enableSelectionCommands(selected, selected && !list.listItem(row).subItems[2].empty());
    // setChecked() does not emit `triggered`, so showing the mark of a newly selected entry does
    // not call toggleFavourite() and change it.
    actions_->favouriteAction->setChecked(entryCommands_->selectedIsFavourite());
    filter_->showSelectedGroup();
    updatePictures();
}

void MainWindow::onEntryActivated() {
    // Triggers the action instead of calling runEntry(), so activating a row takes the same way as
    // the menu and the shortcut, and a disabled Run command stays without effect.
    if (view_->list().selectedRow() >= 0) actions_->runAction->trigger();
}
