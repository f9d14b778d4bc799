#include "ui/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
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
#include "core/CatalogPreload.h"
#include "core/FileIO.h"
#include "core/IniFile.h"
#include "core/MessageSink.h"
#include "core/Texts.h"
#include "core/TextUtil.h"
#include "shell/DosboxVersionQuery.h"
#include "shell/SystemFolders.h"
#include "shell/TerminationSignals.h"
#include "ui/DialogService.h"
#include "ui/EntryList.h"
#include "ui/GroupTabBar.h"
#include "ui/ProgramEnd.h"
#include "ui/SingleInstance.h"
#include "ui/UiText.h"

namespace {

const char* const PreferencesSection = "Preferences";
constexpr int DefaultWidth = 544;
constexpr int DefaultHeight = 336;
constexpr int DefaultColumnWidths[EntryColumnCount] = {120, 200, 100, 200, 250};
const char* const ColumnWidthKeys[EntryColumnCount] = {"00", "01", "02", "03", "04"};
// Qt's own limit for a widget's size and position.
constexpr std::int64_t GeometryLimit = 16777215;

// Tab captions are plain text: an ampersand is no mnemonic.
QString tabCaption(const std::string& name) { return Local(name).replace(QLatin1Char('&'), QLatin1String("&&")); }

// The cool bar: a strip with edge lines at its top and bottom that holds the tool bar.
class ToolBarArea final : public QFrame {
public:
    explicit ToolBarArea(QWidget* parent) : QFrame(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        const QRect r = rect();
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(r.left(), r.top(), r.right(), r.top());
        painter.drawLine(r.left(), r.bottom() - 1, r.right(), r.bottom() - 1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(r.left(), r.top() + 1, r.right(), r.top() + 1);
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    }
};

// In the icon views every item is as large as the grid, so all of them share one size (cheap to
// lay out for long lists) and no caption is cut to the size of the first one.
class GridItemDelegate final : public QStyledItemDelegate {
public:
    GridItemDelegate(QListView* view) : QStyledItemDelegate(view), view_(view) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize grid = view_->gridSize();
        return grid.isValid() ? grid : QStyledItemDelegate::sizeHint(option, index);
    }

private:
    QListView* view_;
};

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
    setWindowIcon(QIcon(QStringLiteral(":/icons/mainicon.svg")));
    resize(DefaultWidth, DefaultHeight);
    setAcceptDrops(true);  // program files and folders dropped on the window are added

    icons_ = new EntryIconStore();
    createActions();
    createWidgets();
    createMenus();
    startUp();
}

MainWindow::~MainWindow() {
    cancelScan();
    shutDown();
    // The views ask the model for icons until they are gone, so they go before the icons.
    delete takeCentralWidget();
    delete icons_;
}

static QAction* makeAction(QObject* owner, const char* name, const char* caption, const char* hint) {
    auto* action = new QAction(QString::fromLatin1(caption), owner);
    action->setObjectName(QString::fromLatin1(name));
    const QString text = QString::fromLatin1(hint);
    const int bar = text.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? text : text.left(bar));
    action->setStatusTip(bar < 0 ? text : text.mid(bar + 1));
    action->setIconVisibleInMenu(false);
    return action;
}

void MainWindow::createActions() {
    auto icon = [](const char* file) { return QIcon(QStringLiteral(":/icons/") + QLatin1String(file)); };

    addEntryAction = makeAction(this, "addEntryAction", "&Add New Entry...", "Add New Entry|Add a new application entry");
    addEntryAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    addEntryAction->setIcon(icon("addentry.svg"));
    editEntryAction = makeAction(this, "editEntryAction", "&Edit Entry...", "Edit Entry|Edit the application entry");
    editEntryAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    editEntryAction->setIcon(icon("editentry.svg"));
    deleteEntryAction = makeAction(this, "deleteEntryAction", "&Delete Entry", "Delete Entry|Delete the application entry");
    deleteEntryAction->setShortcut(QKeySequence(Qt::Key_Delete));
    deleteEntryAction->setIcon(icon("deleteentry.svg"));
    runAction =
        makeAction(this, "runAction", "&Run Application", "Run Application|Run the selected application");
    runAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    runAction->setIcon(icon("run.svg"));
    QFont bold = runAction->font();
    bold.setBold(true);
    runAction->setFont(bold);  // the default item of its menus

    largeIconsAction =
        makeAction(this, "largeIconsAction", "Lar&ge Icons", "Large Icons|Use large icons for the applications list");
    largeIconsAction->setShortcut(QKeySequence(Qt::Key_F9));
    largeIconsAction->setIcon(icon("largeicons.svg"));
    smallIconsAction =
        makeAction(this, "smallIconsAction", "S&mall Icons", "Small Icons|Use small icons for the applications list");
    smallIconsAction->setShortcut(QKeySequence(Qt::Key_F10));
    smallIconsAction->setIcon(icon("smallicons.svg"));
    listAction = makeAction(this, "listAction", "&List", "List|Show applications in a list");
    listAction->setShortcut(QKeySequence(Qt::Key_F11));
    listAction->setIcon(icon("list.svg"));
    detailsAction = makeAction(this, "detailsAction", "&Details", "Details|Show detailed information about applications");
    detailsAction->setShortcut(QKeySequence(Qt::Key_F12));
    detailsAction->setIcon(icon("details.svg"));
    viewGroup_ = new QActionGroup(this);
    viewGroup_->setExclusive(true);
    for (QAction* a : {largeIconsAction, smallIconsAction, listAction, detailsAction}) {
        a->setCheckable(true);
        viewGroup_->addAction(a);
    }
    largeIconsAction->setChecked(true);

    renameGroupAction =
        makeAction(this, "renameGroupAction", "Edit &Group Name...", "Edit Group Name|Edit the name of the current group");
    deleteGroupAction = makeAction(this, "deleteGroupAction", "Dele&te Group",
                                "Delete Group|Delete the current group completely with all of its items");
    settingsAction = makeAction(this, "settingsAction", "&Settings...", "Define the program settings");

    exitAction = makeAction(this, "exitAction", "E&xit", "Quit the application");
    exitAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    showToolBarAction = makeAction(this, "showToolBarAction", "&Toolbar", "Show or hide the toolbar");
    showStatusBarAction = makeAction(this, "showStatusBarAction", "&Status Bar", "Show or hide the status bar");
    for (QAction* a : {showToolBarAction, showStatusBarAction}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    openManualAction = makeAction(this, "openManualAction", "&Open Manual", "Open a user manual for the selected application");
    runDosboxAction = makeAction(this, "runDosboxAction", "&DOSBox", "Run DOSBox in the default state");
    contentsAction = makeAction(this, "contentsAction", "&Contents", "Display the table of contents for the program help");
    contentsAction->setShortcut(QKeySequence(Qt::Key_F1));
    companyHomePageAction =
        makeAction(this, "companyHomePageAction", "&Velmora Software Home Page", "Visit the company's home page");
    programHomePageAction = makeAction(this, "programHomePageAction", "&Quorvane Home Page", "Visit the program home page");
    aboutAction = makeAction(this, "aboutAction", "&About Quorvane",
                         "Display the program information, version number, and copyright");
    hideToolBarAction = makeAction(this, "hideToolBarAction", "&Hide Toolbar", "Hide the toolbar");
    filterAction = makeAction(this, "filterAction", "&Filter Entries",
                              "Filter Entries|Show the entries of all groups that contain a text");
    filterAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    importFolderAction = makeAction(this, "importFolderAction", "&Import Folder...",
                                    "Import Folder|Add the DOS programs found in a folder and its subfolders");
    importFolderAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));

    for (QAction* a : {editEntryAction, deleteEntryAction, runAction, renameGroupAction, deleteGroupAction, openManualAction})
        a->setEnabled(false);

    // Shortcuts work anywhere in the window while their action is enabled.
    addActions({addEntryAction, editEntryAction, deleteEntryAction, runAction, largeIconsAction, smallIconsAction, listAction,
                detailsAction, exitAction, contentsAction, filterAction, importFolderAction});

    connect(addEntryAction, &QAction::triggered, this, &MainWindow::addEntry);
    connect(editEntryAction, &QAction::triggered, this, &MainWindow::editEntry);
    connect(deleteEntryAction, &QAction::triggered, this, &MainWindow::deleteEntry);
    connect(runAction, &QAction::triggered, this, &MainWindow::runEntry);
    connect(settingsAction, &QAction::triggered, this, &MainWindow::editSettings);
    connect(runDosboxAction, &QAction::triggered, this, &MainWindow::runDosbox);
    connect(openManualAction, &QAction::triggered, this, &MainWindow::openManual);
    connect(contentsAction, &QAction::triggered, this, &MainWindow::showReadMe);
    connect(companyHomePageAction, &QAction::triggered, this, &MainWindow::openCompanyHomePage);
    connect(programHomePageAction, &QAction::triggered, this, &MainWindow::openProgramHomePage);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);

    connect(largeIconsAction, &QAction::triggered, this, &MainWindow::showLargeIcons);
    connect(smallIconsAction, &QAction::triggered, this, &MainWindow::showSmallIcons);
    connect(listAction, &QAction::triggered, this, &MainWindow::showList);
    connect(detailsAction, &QAction::triggered, this, &MainWindow::showDetails);
    connect(renameGroupAction, &QAction::triggered, this, &MainWindow::renameGroup);
    connect(deleteGroupAction, &QAction::triggered, this, &MainWindow::deleteGroup);
    connect(showToolBarAction, &QAction::triggered, this, &MainWindow::toggleToolBar);
    connect(showStatusBarAction, &QAction::triggered, this, &MainWindow::toggleStatusBar);
    connect(hideToolBarAction, &QAction::triggered, this, &MainWindow::hideToolBar);
    connect(exitAction, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(filterAction, &QAction::triggered, this, &MainWindow::focusFilter);
    connect(importFolderAction, &QAction::triggered, this, &MainWindow::importFolder);
}

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(importFolderAction);
    file->addSeparator();
    file->addAction(exitAction);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    edit->addActions({addEntryAction, editEntryAction, deleteEntryAction});
    edit->addSeparator();
    edit->addActions({renameGroupAction, deleteGroupAction});
    edit->addSeparator();
    edit->addAction(settingsAction);

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addActions({showToolBarAction, showStatusBarAction});
    view->addSeparator();
    view->addActions({largeIconsAction, smallIconsAction, listAction, detailsAction});
    view->addSeparator();
    view->addAction(filterAction);

    QMenu* run = bar->addMenu(QStringLiteral("&Run"));
    run->setObjectName(QStringLiteral("runMenu"));
    run->addActions({runAction, openManualAction});
    run->addSeparator();
    run->addAction(runDosboxAction);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(contentsAction);
    help->addSeparator();
    help->addActions({companyHomePageAction, programHomePageAction});
    help->addSeparator();
    help->addAction(aboutAction);

    entryMenu = new QMenu(this);
    entryMenu->setObjectName(QStringLiteral("entryMenu"));
    entryMenu->addAction(runAction);
    entryMenu->addSeparator();
    entryMenu->addActions({addEntryAction, editEntryAction, deleteEntryAction});

    toolBarMenu = new QMenu(this);
    toolBarMenu->setObjectName(QStringLiteral("toolBarMenu"));
    toolBarMenu->addAction(hideToolBarAction);
}

void MainWindow::createWidgets() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("clientStack"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    toolBarArea = new ToolBarArea(central);
    toolBarArea->setObjectName(QStringLiteral("toolBarArea"));
    toolBarArea->setMinimumHeight(22);
    toolBarArea->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(toolBarArea, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { toolBarMenu->popup(toolBarArea->mapToGlobal(pos)); });
    auto* coolLayout = new QHBoxLayout(toolBarArea);
    coolLayout->setContentsMargins(2, 2, 2, 2);
    coolLayout->setSpacing(0);
    toolBarLayout_ = coolLayout;

    toolBar = new QToolBar(toolBarArea);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setContextMenuPolicy(Qt::NoContextMenu);
    toolBar->setStyleSheet(QStringLiteral("QToolBar { border: none; padding: 0px; spacing: 0px; }"));
    auto addButton = [this](QAction* action, const char* name) {
        toolBar->addAction(action);
        auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedSize(23, 22);
        button->setAutoRaise(true);
        return button;
    };
    auto addSeparator = [this](const char* name) {
        auto* gap = new QWidget(toolBar);
        gap->setObjectName(QString::fromLatin1(name));
        gap->setFixedSize(8, 22);
        toolBar->addWidget(gap);
    };
    addButton(addEntryAction, "addEntryButton");
    addButton(editEntryAction, "editEntryButton");
    addButton(deleteEntryAction, "deleteEntryButton");
    addSeparator("toolBarSeparator1");
    addButton(runAction, "runButton");
    addSeparator("toolBarSeparator2");
    viewButtons_[0] = addButton(largeIconsAction, "largeIconsButton");
    viewButtons_[1] = addButton(smallIconsAction, "smallIconsButton");
    viewButtons_[2] = addButton(listAction, "listButton");
    viewButtons_[3] = addButton(detailsAction, "detailsButton");
    coolLayout->addWidget(toolBar);
    coolLayout->addStretch(1);
    filterEdit = new QLineEdit(toolBarArea);
    filterEdit->setObjectName(QStringLiteral("filterEdit"));
    filterEdit->setPlaceholderText(QStringLiteral("Filter (Ctrl+F)"));
    filterEdit->setClearButtonEnabled(true);
    filterEdit->setToolTip(filterAction->toolTip());
    filterEdit->setStatusTip(filterAction->statusTip());
    filterEdit->setMaximumWidth(220);
    filterEdit->setMinimumWidth(100);
    // Reached with Ctrl+F or a click; never by itself, nor by Tab.
    filterEdit->setFocusPolicy(Qt::ClickFocus);
    filterEdit->installEventFilter(this);
    connect(filterEdit, &QLineEdit::textChanged, this, &MainWindow::onFilterTextChanged);
    coolLayout->addWidget(filterEdit);
    layout->addWidget(toolBarArea);

    toolBarSpacer = new QWidget(central);
    toolBarSpacer->setObjectName(QStringLiteral("toolBarSpacer"));
    toolBarSpacer->setFixedHeight(2);
    layout->addWidget(toolBarSpacer);

    findBar_ = new QWidget(central);
    findBar_->setObjectName(QStringLiteral("findBar"));
    findBarLayout_ = new QHBoxLayout(findBar_);
    findBarLayout_->setContentsMargins(4, 2, 4, 2);
    auto* closeFind = new QToolButton(findBar_);
    closeFind->setObjectName(QStringLiteral("closeFindBarButton"));
    closeFind->setAutoRaise(true);
    closeFind->setFocusPolicy(Qt::NoFocus);
    closeFind->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    closeFind->setToolTip(QStringLiteral("Close the find bar (Esc)"));
    connect(closeFind, &QToolButton::clicked, this, [this] {
        filterEdit->clear();
        closeFindBar();
    });
    findBarLayout_->addWidget(closeFind);
    findBarLayout_->addStretch(1);
    findBar_->hide();
    layout->addWidget(findBar_);

    client_ = new QStackedWidget(central);
    client_->setObjectName(QStringLiteral("clientArea"));
    layout->addWidget(client_, 1);

    emptyCatalogLabel = new QLabel(QString::fromLatin1(Texts::NoEntriesToDisplay), client_);
    emptyCatalogLabel->setObjectName(QStringLiteral("emptyCatalogLabel"));
    emptyCatalogLabel->setAlignment(Qt::AlignCenter);
    client_->addWidget(emptyCatalogLabel);

    tabPage_ = new QWidget(client_);
    tabPage_->setObjectName(QStringLiteral("groupPage"));
    auto* tabLayout = new QVBoxLayout(tabPage_);
    tabLayout->setContentsMargins(2, 2, 2, 2);
    tabLayout->setSpacing(0);
    groupTabs = new GroupTabBar(tabPage_);
    groupTabs->setObjectName(QStringLiteral("groupTabs"));
    tabLayout->addWidget(groupTabs);
    connect(groupTabs, &QTabBar::currentChanged, this, &MainWindow::onGroupTabChanged);
    connect(groupTabs, &GroupTabBar::tabDropped, this, &MainWindow::onGroupTabMoved);

    entryViews = new QStackedWidget(tabPage_);
    entryViews->setObjectName(QStringLiteral("entryViews"));
    tabLayout->addWidget(entryViews, 1);
    client_->addWidget(tabPage_);
    client_->setCurrentWidget(emptyCatalogLabel);
    groupTabs->hide();

    model_ = new EntryListModel(*icons_, this);

    iconView = new QListView(entryViews);
    iconView->setObjectName(QStringLiteral("iconView"));
    iconView->setModel(model_);
    iconView->setMovement(QListView::Static);
    iconView->setResizeMode(QListView::Adjust);
    iconView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    iconView->setSelectionMode(QAbstractItemView::SingleSelection);
    iconView->setSelectionBehavior(QAbstractItemView::SelectRows);
    iconView->setUniformItemSizes(true);
    iconView->setItemDelegate(new GridItemDelegate(iconView));
    iconView->setLayoutMode(QListView::Batched);
    iconView->setBatchSize(1000);

    detailsView = new QTreeView(entryViews);
    detailsView->setObjectName(QStringLiteral("detailsView"));
    detailsView->setModel(model_);
    detailsView->setRootIsDecorated(false);
    detailsView->setItemsExpandable(false);
    detailsView->setUniformRowHeights(true);
    detailsView->setAllColumnsShowFocus(true);
    detailsView->setSortingEnabled(false);
    detailsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    detailsView->setSelectionMode(QAbstractItemView::SingleSelection);
    detailsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    detailsView->setIconSize(QSize(16, 16));
    QHeaderView* header = detailsView->header();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < EntryColumnCount; ++c) header->resizeSection(c, DefaultColumnWidths[c]);
    connect(header, &QHeaderView::sectionClicked, this, &MainWindow::onHeaderClicked);

    selection_ = new QItemSelectionModel(model_, this);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(iconView),
                                    static_cast<QAbstractItemView*>(detailsView)}) {
        QItemSelectionModel* own = view->selectionModel();
        view->setSelectionModel(selection_);
        delete own;
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& pos) { entryMenu->popup(view->viewport()->mapToGlobal(pos)); });
        view->viewport()->installEventFilter(this);
        entryViews->addWidget(view);
    }
    connect(selection_, &QItemSelectionModel::selectionChanged, this, &MainWindow::updateSelectionCommands);
    applyViewStyle(0);

    setCentralWidget(central);

    statusBarWidget = new QStatusBar(this);
    statusBarWidget->setObjectName(QStringLiteral("statusBarWidget"));
    statusBarWidget->setSizeGripEnabled(true);
    setStatusBar(statusBarWidget);
    matchGroupLabel = new QLabel(statusBarWidget);
    matchGroupLabel->setObjectName(QStringLiteral("matchGroupLabel"));
    filterCountLabel = new QLabel(statusBarWidget);
    filterCountLabel->setObjectName(QStringLiteral("filterCountLabel"));
    filterCountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);  // its width is fixed (see updateFilterStatus)
    statusBarWidget->addPermanentWidget(matchGroupLabel);
    statusBarWidget->addPermanentWidget(filterCountLabel);
    matchGroupLabel->hide();
    filterCountLabel->hide();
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
        if (preloaded) {
            catalog_ = std::move(preloaded->catalog);
            read = preloaded->read;
        } else {
            read = ReadCatalog(locations_.catalogFile, catalog_);
        }
        preload_ = nullptr;
        catalogPartial_ = read != CatalogReadResult::Complete;
    }

    if (!catalog_.groups.empty()) {
        setTabsFromGroups();
        showGroupTabs();
    }

    icons_->addNoIcon();
    fillEntryList(0);
}

// Every change is written when it is made, so that neither a crash nor a killed process loses it.
// A catalog read only in part is never written.
void MainWindow::saveCatalog() {
    catalog_.modified = true;
    if (!catalogPartial_) WriteCatalog(locations_.catalogFile, catalog_);
}

void MainWindow::shutDown() {
    if (destroyed_) return;
    destroyed_ = true;
    if (catalog_.modified && !catalogPartial_) WriteCatalog(locations_.catalogFile, catalog_);
    catalog_.ReleaseCatalog();
    ClearReadOnlyAttribute(locations_.settingsFile);
    saveWindowPreferences();
}

int runQuorvane(QApplication& app) {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mainicon.svg")));
    FileLocationInputs inputs;
    inputs.currentFolder = CurrentFolderPath();
    inputs.executablePath = ExecutableFilePath();
    inputs.appDataFolder = SpecialFolderPath(CSIDL_APPDATA);
    const FileLocations locations = ResolveFileLocations(inputs);
    // The catalog is read while the window is being built; the start-up checks it is still the
    // file that was read before taking it.
    CatalogPreload preload(locations.catalogFile);

    // A termination signal or the end of the session closes the window as the user would. A
    // dialog that opens after the request (one of start-up's) is closed too, until the end.
    TerminationSignals terminationSignals;
    bool endRequested = false;
    QWidget* running = nullptr;
    QTimer closeLaterDialogs;
    closeLaterDialogs.setInterval(200);
    QObject::connect(&closeLaterDialogs, &QTimer::timeout, &app, [&running] { closeAsCancelled(running); });
    const auto endRun = [&endRequested, &running, &closeLaterDialogs] {
        endRequested = true;
        closeAsCancelled(running);
        closeLaterDialogs.start();
    };
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &app, endRun);
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, endRun);
#endif

    // One window per catalog: a second start hands over to the first and ends.
    SingleInstance instance(QString::fromLocal8Bit(locations.catalogFile));
    if (!instance.acquire()) {
        instance.askOwnerToShow();
        return 0;
    }
    // Only the catalog's owner may sweep what a write cut short by a crash left beside it.
    RemoveLeftoverReplacements(locations.catalogFile);

    int exitCode = 0;
    {
        MainWindow window(locations, nullptr, &preload);
        running = &window;
        QObject::connect(&instance, &SingleInstance::showRequested, &window, [&window] { bringToFront(&window); });
        if (!window.startupRefused() && !endRequested) {
            window.show();
            exitCode = app.exec();
        }
        running = nullptr;
    }  // the window's destruction runs the shut-down sequence
    return exitCode;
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

    QHeaderView* header = detailsView->header();
    for (int c = 0; c < EntryColumnCount; ++c) {
        const int width = ini.ReadInteger(PreferencesSection, ColumnWidthKeys[c], DefaultColumnWidths[c]);
        header->resizeSection(c, std::clamp(width, 0, header->maximumSectionSize()));
    }

    viewStyle_ = ini.ReadInteger(PreferencesSection, "IconsView", 0);
    QAction* const views[] = {largeIconsAction, smallIconsAction, listAction, detailsAction};
    if (viewStyle_ >= 0 && viewStyle_ <= 3) {
        const int chosen = viewStyle_;
        viewStyle_ = 0;
        views[chosen]->trigger();
    }

    if (!ini.ReadBool(PreferencesSection, "ShowToolbar", true)) showToolBarAction->trigger();
    if (!ini.ReadBool(PreferencesSection, "ShowStatusBar", true)) showStatusBarAction->trigger();
}

void MainWindow::saveWindowPreferences() {
    IniFile ini(locations_.settingsFile);
    const QRect normal = restoredGeometry();
    const QHeaderView* header = detailsView->header();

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
    if (!ini.WriteInteger(PreferencesSection, "IconsView", viewStyle_)) return;
    if (!ini.WriteBool(PreferencesSection, "ShowToolbar", showToolBarAction->isChecked())) return;
    ini.WriteBool(PreferencesSection, "ShowStatusBar", showStatusBarAction->isChecked());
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

QToolButton* MainWindow::viewToolButton(int index) const {
    return index >= 0 && index < 4 ? viewButtons_[static_cast<std::size_t>(index)] : nullptr;
}

void MainWindow::switchViewStyle(QToolButton* button, QAction* menuItem, int index) {
    // The view buttons and menu items share the view actions, which form one radio group: the
    // check on the chosen one releases the button and clears the mark of the previous view.
    menuItem->setChecked(true);
    if (button) button->setChecked(true);
    applyViewStyle(index);
    viewStyle_ = index;
}

void MainWindow::applyViewStyle(int index) {
    if (index == 3) {
        entryViews->setCurrentWidget(detailsView);
        return;
    }
    QListView* view = iconView;
    view->setUpdatesEnabled(false);
    if (index == 0) {
        view->setViewMode(QListView::IconMode);
        view->setFlow(QListView::LeftToRight);
        view->setIconSize(QSize(32, 32));
        view->setGridSize(QSize(96, 76));
        view->setSpacing(0);
        view->setWordWrap(true);
        view->setTextElideMode(Qt::ElideNone);
    } else {
        view->setViewMode(QListView::ListMode);
        view->setFlow(index == 1 ? QListView::LeftToRight : QListView::TopToBottom);
        view->setIconSize(QSize(16, 16));
        view->setGridSize(QSize(smallItemWidth(), 20));
        view->setSpacing(0);
        view->setWordWrap(false);
        view->setTextElideMode(Qt::ElideRight);
    }
    view->setWrapping(true);
    view->setMovement(QListView::Static);
    view->setResizeMode(QListView::Adjust);
    view->setUpdatesEnabled(true);
    entryViews->setCurrentWidget(view);
}

// Small icons and list share one column width, wide enough for the longest caption (within
// bounds), as the list control does.
int MainWindow::smallItemWidth() const {
    const QFont font = iconView->font();
    if (font != captionWidthFont_) {
        captionWidths_.clear();
        captionWidthFont_ = font;
    }
    const QFontMetrics metrics(font);
    std::unordered_map<std::string, int> widths;
    widths.reserve(static_cast<std::size_t>(model_->rowCount()));
    int widest = 0;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const std::string caption(model_->textAt(row, 0));
        auto [width, added] = widths.try_emplace(caption, 0);
        if (added) {
            const auto known = captionWidths_.find(caption);
            width->second = known != captionWidths_.end() ? known->second : metrics.horizontalAdvance(Local(caption));
        }
        widest = std::max(widest, width->second);
    }
    captionWidths_ = std::move(widths);  // only the captions of this list are kept
    return std::clamp(widest + 48, 100, 320);  // icon, margins and a gap
}

void MainWindow::updateSmallItemWidth() {
    if (viewStyle_ != 1 && viewStyle_ != 2) return;
    const int width = smallItemWidth();
    if (iconView->gridSize().width() != width) iconView->setGridSize(QSize(width, 20));
}

void MainWindow::showLargeIcons() { switchViewStyle(viewButtons_[0], largeIconsAction, 0); }
void MainWindow::showSmallIcons() { switchViewStyle(viewButtons_[1], smallIconsAction, 1); }
void MainWindow::showList() { switchViewStyle(viewButtons_[2], listAction, 2); }
void MainWindow::showDetails() { switchViewStyle(viewButtons_[3], detailsAction, 3); }

void MainWindow::toggleToolBar() {
    const bool shown = showToolBarAction->isChecked();
    toolBarArea->setVisible(shown);
    // The filter field goes with the tool bar; a filter in force stays in sight in the find bar.
    if (shown)
        closeFindBar();
    else if (!filterEdit->text().isEmpty())
        showFindBar();
}

void MainWindow::toggleStatusBar() { statusBarWidget->setVisible(showStatusBarAction->isChecked()); }

void MainWindow::hideToolBar() { showToolBarAction->trigger(); }

void MainWindow::exitProgram() { close(); }

QAbstractItemView* MainWindow::currentListView() const {
    return entryViews->currentWidget() == detailsView ? static_cast<QAbstractItemView*>(detailsView)
                                                    : static_cast<QAbstractItemView*>(iconView);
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

void MainWindow::fillRows(const std::vector<std::size_t>& positions) {

    // Within one fill an icon path is looked at once, however many entries share it. Whether an
    // executable exists is looked at only for the rows that are shown (see EntryListRow).
    std::unordered_map<std::string_view, int> iconOfPath;  // keys point into the catalog, unchanged here
    std::vector<EntryListModel::StoredRow> rows;
    rows.reserve(positions.size());
    for (const std::size_t position : positions) {
        const CatalogEntryView e = catalog_.entries.View(position);
        auto icon = iconOfPath.find(e.pathToIcon);
        if (icon == iconOfPath.end())
            icon = iconOfPath.emplace(e.pathToIcon, loadEntryIcon(std::string(e.pathToIcon))).first;
        rows.emplace_back(std::array<std::string_view, EntryColumnCount>{e.name, e.pathToExecutable, e.parameters,
                                                                         e.userManual, e.description},
                          icon->second, false, true);
        rows.back().entry = position;
    }
    model_->resetStoredRows(std::move(rows));
    sortEntryList();
    updateSmallItemWidth();
    updateSelectionCommands();
}

int MainWindow::loadEntryIcon(const std::string& path) { return icons_->load(path); }

QIcon MainWindow::entryIcon(int imageIndex) const { return icons_->icon(imageIndex); }

QIcon MainWindow::noIcon() const { return icons_->noIcon(); }

int MainWindow::imageCount() const { return icons_->count(); }

void MainWindow::sortEntryList() { model_->sortRows(sortColumn_, sortDescending_); }

int MainWindow::listItemCount() const { return model_->rowCount(); }

ListItemTexts MainWindow::listItem(int row) const {
    ListItemTexts texts;
    if (row < 0 || row >= listItemCount()) return texts;
    texts.caption = model_->textAt(row, 0);
    for (std::size_t i = 0; i < 4; ++i) texts.subItems[i] = model_->textAt(row, static_cast<int>(i) + 1);
    return texts;
}

int MainWindow::listItemImage(int row) const {
    return row >= 0 && row < listItemCount() ? model_->imageAt(row) : -1;
}

bool MainWindow::listItemGhosted(int row) const {
    return row >= 0 && row < listItemCount() && model_->isGhosted(row);
}

int MainWindow::findListItem(const std::string& caption) const {
    for (int row = 0; row < listItemCount(); ++row)
        if (model_->textAt(row, 0) == caption) return row;
    return -1;
}

int MainWindow::selectedRow() const {
    const QModelIndexList selected = selection_->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

std::optional<ListItemTexts> MainWindow::selectedItemTexts() const {
    const int row = selectedRow();
    if (row < 0) return std::nullopt;
    return listItem(row);
}

void MainWindow::selectRow(int row) {
    if (row < 0 || row >= listItemCount()) {
        selection_->clearSelection();
        return;
    }
    const QModelIndex index = model_->index(row, 0);
    selection_->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

static EntryListRow makeRow(const ListItemTexts& texts, int imageIndex, bool ghosted) {
    EntryListRow row;
    row.texts[0] = texts.caption;
    for (std::size_t i = 0; i < 4; ++i) row.texts[i + 1] = texts.subItems[i];
    row.image = imageIndex;
    row.ghosted = ghosted;
    return row;
}

void MainWindow::addListItem(const ListItemTexts& texts, int imageIndex, bool ghosted) {
    // The item is complete before the list sorts it into place.
    model_->appendRow(makeRow(texts, imageIndex, ghosted));
    sortEntryList();
    updateSmallItemWidth();
}

void MainWindow::updateListItem(int row, const ListItemTexts& texts, int imageIndex, bool ghosted) {
    if (row < 0 || row >= listItemCount()) return;
    if (model_->textAt(row, 0) != texts.caption) {
        // A new caption re-sorts the list at once, while the item's sub-items are still the old
        // ones; changed sub-items wait for the next sort.
        EntryListRow renamed = model_->rowAt(row);
        renamed.texts[0] = texts.caption;
        model_->setRow(row, renamed);
        const QPersistentModelIndex item = model_->index(row, 0);
        sortEntryList();
        updateSmallItemWidth();
        row = item.row();
    }
    model_->setRow(row, makeRow(texts, imageIndex, ghosted));
    updateSelectionCommands();
}

void MainWindow::updateSelectedItem(const ListItemTexts& texts, int imageIndex, bool ghosted) {
    updateListItem(selectedRow(), texts, imageIndex, ghosted);
}

void MainWindow::deleteListItem(int row) {
    if (row < 0 || row >= listItemCount()) return;
    const int selected = selectedRow();
    model_->removeRowAt(row);
    // The view would move the selection to a neighbour of a removed current item; after a
    // removal only an item that was selected before stays selected.
    if (selected == row || selected < 0) selectRow(-1);
    updateSelectionCommands();
}

void MainWindow::deleteSelectedItem() { deleteListItem(selectedRow()); }

void MainWindow::updateSelectionCommands() {
    const int row = selectedRow();
    const bool selected = row >= 0;
    editEntryAction->setEnabled(selected);
    deleteEntryAction->setEnabled(selected);
    runAction->setEnabled(selected);
    openManualAction->setEnabled(selected && !listItem(row).subItems[2].empty());
    const std::optional<std::size_t> match = selectedEntryPosition();
    matchGroupLabel->setVisible(match.has_value());
    if (match && catalog_.IsValidGroup(catalog_.entries.GroupIndexAt(*match)))
        matchGroupLabel->setText(QStringLiteral("Group: ") +
                                 Local(catalog_.groups[std::size_t(catalog_.entries.GroupIndexAt(*match))]));
}

std::optional<std::size_t> MainWindow::selectedEntryPosition() const {
    const int row = selectedRow();
    if (!isFiltering() || row < 0) return std::nullopt;
    const std::size_t position = model_->entryAt(row);
    if (position >= catalog_.entries.size()) return std::nullopt;
    return position;
}

void MainWindow::onEntryActivated() {
    if (selectedRow() >= 0) runAction->trigger();
}

void MainWindow::onHeaderClicked(int column) {
    if (column < 0 || column >= EntryColumnCount) return;
    if (column == sortColumn_) {
        sortDescending_ = !sortDescending_;
    } else {
        sortColumn_ = column;
        sortDescending_ = false;
    }
    sortEntryList();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filterEdit && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride))
        return handleFilterKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::ToolTip && isFiltering() &&
        (watched == iconView->viewport() || watched == detailsView->viewport())) {
        // A match tells which group it lives in.
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = currentListView()->indexAt(help->pos());
        const std::size_t position = index.isValid() ? model_->entryAt(index.row()) : SIZE_MAX;
        if (position < catalog_.entries.size() && catalog_.IsValidGroup(catalog_.entries.GroupIndexAt(position)))
            QToolTip::showText(help->globalPos(),
                               QStringLiteral("Group: ") + Local(catalog_.groups[std::size_t(catalog_.entries.GroupIndexAt(position))]),
                               static_cast<QWidget*>(watched));
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == iconView->viewport() || watched == detailsView->viewport()) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The view handles the click first (a double click on another item selects it), then
        // the selection decides.
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        onEntryActivated();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- group tabs -----------------------------------------------------------------------------

int MainWindow::currentGroupIndex() const { return groupTabs->count() > 0 ? groupTabs->currentIndex() : -1; }

int MainWindow::groupTabCount() const { return groupTabs->count(); }

QString MainWindow::groupTabText(int index) const {
    return groupTabs->tabText(index).replace(QLatin1String("&&"), QLatin1String("&"));
}

bool MainWindow::groupTabsVisible() const { return client_->currentWidget() == tabPage_ && !groupTabs->isHidden(); }

void MainWindow::setGroupTabsVisible(bool visible) {
    groupTabs->setVisible(visible);
    client_->setCurrentWidget(visible ? tabPage_ : static_cast<QWidget*>(emptyCatalogLabel));
}

void MainWindow::showGroupTabs() {
    setGroupTabsVisible(true);
    renameGroupAction->setEnabled(true);
    deleteGroupAction->setEnabled(true);
}

void MainWindow::addGroupTab(const std::string& name) {
    quietTabChange_ = true;
    groupTabs->addTab(tabCaption(name));
    quietTabChange_ = false;
}

void MainWindow::setTabsFromGroups() {
    const int current = groupTabs->currentIndex();
    quietTabChange_ = true;
    while (groupTabs->count() > static_cast<int>(catalog_.groups.size())) groupTabs->removeTab(groupTabs->count() - 1);
    for (std::size_t i = 0; i < catalog_.groups.size(); ++i) {
        const QString caption = tabCaption(catalog_.groups[i]);
        if (static_cast<int>(i) < groupTabs->count())
            groupTabs->setTabText(static_cast<int>(i), caption);
        else
            groupTabs->addTab(caption);
    }
    if (current >= 0 && current < groupTabs->count()) groupTabs->setCurrentIndex(current);
    quietTabChange_ = false;
}

void MainWindow::setCurrentTabQuietly(int index) {
    quietTabChange_ = true;
    groupTabs->setCurrentIndex(index);
    quietTabChange_ = false;
}

void MainWindow::onGroupTabChanged(int index) {
    if (quietTabChange_ || index < 0) return;
    if (isFiltering()) {
        filterEdit->clear();  // leaves the matches for the chosen group's list
        return;
    }
    fillEntryList(index);
}

void MainWindow::onGroupTabMoved(int from, int to) {
    if (from != groupTabs->currentIndex() || from == to || !catalog_.IsValidGroup(from) || !catalog_.IsValidGroup(to))
        return;
    catalog_.MoveGroup(from, to);
    setTabsFromGroups();
    // The list already shows the moved group's entries.
    setCurrentTabQuietly(to);
    saveCatalog();
}

void MainWindow::deleteGroup() {
    const int group = currentGroupIndex();
    if (!catalog_.IsValidGroup(group)) return;
    const bool hasEntries = !catalog_.EntryPositionsOfGroup(group).empty();
    if (hasEntries && !askConfirmation(this, QString::fromLatin1(Texts::ConfirmDeleteGroup))) return;

    const int countBefore = static_cast<int>(catalog_.groups.size());
    catalog_.DeleteGroup(group);
    model_->resetRows({});
    updateSelectionCommands();

    const int next = group == countBefore - 1 ? group - 1 : group;
    quietTabChange_ = true;
    groupTabs->removeTab(group);
    quietTabChange_ = false;

    if (catalog_.groups.empty()) {
        setGroupTabsVisible(false);
        renameGroupAction->setEnabled(false);
        deleteGroupAction->setEnabled(false);
        refreshFilter();  // the matches that are left (none of a valid group) and a true count
    } else {
        setCurrentTabQuietly(next);
        fillEntryList(next);
    }
    saveCatalog();
}

void MainWindow::renameGroup() {
    const int group = currentGroupIndex();
    if (!catalog_.IsValidGroup(group)) return;
    const std::optional<QString> name = dialogs().inputText(
        this, QString::fromLatin1(Texts::EditGroupNameCaption), QString::fromLatin1(Texts::EditGroupNamePrompt),
        Local(catalog_.groups[static_cast<std::size_t>(group)]), 255);
    if (!name) return;
    // As typed: no trimming, no checks. A name left as shown keeps its bytes.
    const std::string& original = catalog_.groups[static_cast<std::size_t>(group)];
    const std::string text = SingleLine(BytesAfterEdit(*name, original, EncodingOf(original)));
    catalog_.RenameGroup(group, text);
    groupTabs->setTabText(group, tabCaption(text));
    updateSelectionCommands();  // the "Group:" of a selected match names the new name
    saveCatalog();
}
