#include "ui/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "core/CatalogFile.h"
#include "core/IniFile.h"
#include "core/MessageSink.h"
#include "core/ResStrs.h"
#include "core/TextUtil.h"
#include "shell/SystemFolders.h"
#include "ui/DialogService.h"
#include "ui/EntryList.h"
#include "ui/GroupTabBar.h"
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
QString TabCaption(const std::string& name) { return Local(name).replace(QLatin1Char('&'), QLatin1String("&&")); }

// The cool bar: a strip with edge lines at its top and bottom that holds the tool bar.
class CoolBar final : public QFrame {
public:
    explicit CoolBar(QWidget* parent) : QFrame(parent) {}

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

int ClampInt(std::int64_t value, std::int64_t low, std::int64_t high) {
    return static_cast<int>(std::clamp(value, low, high));
}

}  // namespace

// The resources live in a static library: make sure the linker keeps them.
static void InitResources() { Q_INIT_RESOURCE(quorvane); }

// ---- construction ---------------------------------------------------------------------------

TfmMain::TfmMain(const FileLocations& locations, QWidget* parent) : QMainWindow(parent), Locations(locations) {
    InitResources();
    setObjectName(QStringLiteral("fmMain"));
    setWindowTitle(QString::fromLatin1(ResStrs::AppTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/mainicon.svg")));
    resize(DefaultWidth, DefaultHeight);

    icons_ = new EntryIconStore();
    CreateActions();
    CreateWidgets();
    CreateMenus();
    FormCreate();
}

TfmMain::~TfmMain() {
    FormDestroy();
    // The views ask the model for icons until they are gone, so they go before the icons.
    delete takeCentralWidget();
    delete icons_;
}

static QAction* MakeAction(QObject* owner, const char* name, const char* caption, const char* hint) {
    auto* action = new QAction(QString::fromLatin1(caption), owner);
    action->setObjectName(QString::fromLatin1(name));
    const QString text = QString::fromLatin1(hint);
    const int bar = text.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? text : text.left(bar));
    action->setStatusTip(bar < 0 ? text : text.mid(bar + 1));
    action->setIconVisibleInMenu(false);
    return action;
}

void TfmMain::CreateActions() {
    auto icon = [](const char* file) { return QIcon(QStringLiteral(":/icons/") + QLatin1String(file)); };

    actAddNewEntry = MakeAction(this, "actAddNewEntry", "&Add New Entry...", "Add New Entry|Add a new application entry");
    actAddNewEntry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    actAddNewEntry->setIcon(icon("addentry.svg"));
    actEditEntry = MakeAction(this, "actEditEntry", "&Edit Entry...", "Edit Entry|Edit the application entry");
    actEditEntry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    actEditEntry->setIcon(icon("editentry.svg"));
    actDeleteEntry = MakeAction(this, "actDeleteEntry", "&Delete Entry", "Delete Entry|Delete the application entry");
    actDeleteEntry->setShortcut(QKeySequence(Qt::Key_Delete));
    actDeleteEntry->setIcon(icon("deleteentry.svg"));
    actRunApplication =
        MakeAction(this, "actRunApplication", "&Run Application", "Run Application|Run the selected application");
    actRunApplication->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    actRunApplication->setIcon(icon("run.svg"));
    QFont bold = actRunApplication->font();
    bold.setBold(true);
    actRunApplication->setFont(bold);  // the default item of its menus

    actLargeIcons =
        MakeAction(this, "actLargeIcons", "Lar&ge Icons", "Large Icons|Use large icons for the applications list");
    actLargeIcons->setShortcut(QKeySequence(Qt::Key_F9));
    actLargeIcons->setIcon(icon("largeicons.svg"));
    actSmallIcons =
        MakeAction(this, "actSmallIcons", "S&mall Icons", "Small Icons|Use small icons for the applications list");
    actSmallIcons->setShortcut(QKeySequence(Qt::Key_F10));
    actSmallIcons->setIcon(icon("smallicons.svg"));
    actList = MakeAction(this, "actList", "&List", "List|Show applications in a list");
    actList->setShortcut(QKeySequence(Qt::Key_F11));
    actList->setIcon(icon("list.svg"));
    actDetails = MakeAction(this, "actDetails", "&Details", "Details|Show detailed information about applications");
    actDetails->setShortcut(QKeySequence(Qt::Key_F12));
    actDetails->setIcon(icon("details.svg"));
    viewGroup_ = new QActionGroup(this);
    viewGroup_->setExclusive(true);
    for (QAction* a : {actLargeIcons, actSmallIcons, actList, actDetails}) {
        a->setCheckable(true);
        viewGroup_->addAction(a);
    }
    actLargeIcons->setChecked(true);

    actEditGroupName =
        MakeAction(this, "actEditGroupName", "Edit &Group Name...", "Edit Group Name|Edit the name of the current group");
    actDeleteGroup = MakeAction(this, "actDeleteGroup", "Dele&te Group",
                                "Delete Group|Delete the current group completely with all of its items");
    actSettings = MakeAction(this, "actSettings", "&Settings...", "Define the program settings");

    miExit = MakeAction(this, "miExit", "E&xit", "Quit the application");
    miExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    miToolbar = MakeAction(this, "miToolbar", "&Toolbar", "Show or hide the toolbar");
    miStatusBar = MakeAction(this, "miStatusBar", "&Status Bar", "Show or hide the status bar");
    for (QAction* a : {miToolbar, miStatusBar}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    miOpenManual = MakeAction(this, "miOpenManual", "&Open Manual", "Open a user manual for the selected application");
    miDOSBox = MakeAction(this, "miDOSBox", "&DOSBox", "Run DOSBox in the default state");
    miContents = MakeAction(this, "miContents", "&Contents", "Display the table of contents for the program help");
    miContents->setShortcut(QKeySequence(Qt::Key_F1));
    miCompanyHomePage =
        MakeAction(this, "miCompanyHomePage", "&Velmora Software Home Page", "Visit the company's home page");
    miProgramHomePage = MakeAction(this, "miProgramHomePage", "&Quorvane Home Page", "Visit the program home page");
    miAbout = MakeAction(this, "miAbout", "&About Quorvane",
                         "Display the program information, version number, and copyright");
    pmiHideToolbar = MakeAction(this, "pmiHideToolbar", "&Hide Toolbar", "Hide the toolbar");

    for (QAction* a : {actEditEntry, actDeleteEntry, actRunApplication, actEditGroupName, actDeleteGroup, miOpenManual})
        a->setEnabled(false);

    // Shortcuts work anywhere in the window while their action is enabled.
    addActions({actAddNewEntry, actEditEntry, actDeleteEntry, actRunApplication, actLargeIcons, actSmallIcons, actList,
                actDetails, miExit, miContents});

    connect(actAddNewEntry, &QAction::triggered, this, &TfmMain::actAddNewEntryExecute);
    connect(actEditEntry, &QAction::triggered, this, &TfmMain::actEditEntryExecute);
    connect(actDeleteEntry, &QAction::triggered, this, &TfmMain::actDeleteEntryExecute);
    connect(actRunApplication, &QAction::triggered, this, &TfmMain::actRunApplicationExecute);
    connect(actSettings, &QAction::triggered, this, &TfmMain::actSettingsExecute);
    connect(miDOSBox, &QAction::triggered, this, &TfmMain::miDOSBoxClick);
    connect(miOpenManual, &QAction::triggered, this, &TfmMain::miOpenManualClick);
    connect(miContents, &QAction::triggered, this, &TfmMain::miContentsClick);
    connect(miCompanyHomePage, &QAction::triggered, this, &TfmMain::miCompanyHomePageClick);
    connect(miProgramHomePage, &QAction::triggered, this, &TfmMain::miProgramHomePageClick);
    connect(miAbout, &QAction::triggered, this, &TfmMain::miAboutClick);

    connect(actLargeIcons, &QAction::triggered, this, &TfmMain::actLargeIconsExecute);
    connect(actSmallIcons, &QAction::triggered, this, &TfmMain::actSmallIconsExecute);
    connect(actList, &QAction::triggered, this, &TfmMain::actListExecute);
    connect(actDetails, &QAction::triggered, this, &TfmMain::actDetailsExecute);
    connect(actEditGroupName, &QAction::triggered, this, &TfmMain::actEditGroupNameExecute);
    connect(actDeleteGroup, &QAction::triggered, this, &TfmMain::actDeleteGroupExecute);
    connect(miToolbar, &QAction::triggered, this, &TfmMain::miToolbarClick);
    connect(miStatusBar, &QAction::triggered, this, &TfmMain::miStatusBarClick);
    connect(pmiHideToolbar, &QAction::triggered, this, &TfmMain::pmiHideToolbarClick);
    connect(miExit, &QAction::triggered, this, &TfmMain::miExitClick);
}

void TfmMain::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mmMain"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("miFile"));
    file->addAction(miExit);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("miEdit"));
    edit->addActions({actAddNewEntry, actEditEntry, actDeleteEntry});
    edit->addSeparator();
    edit->addActions({actEditGroupName, actDeleteGroup});
    edit->addSeparator();
    edit->addAction(actSettings);

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("miView"));
    view->addActions({miToolbar, miStatusBar});
    view->addSeparator();
    view->addActions({actLargeIcons, actSmallIcons, actList, actDetails});

    QMenu* run = bar->addMenu(QStringLiteral("&Run"));
    run->setObjectName(QStringLiteral("miRun"));
    run->addActions({actRunApplication, miOpenManual});
    run->addSeparator();
    run->addAction(miDOSBox);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("miHelp"));
    help->addAction(miContents);
    help->addSeparator();
    help->addActions({miCompanyHomePage, miProgramHomePage});
    help->addSeparator();
    help->addAction(miAbout);

    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    pmMain->addAction(actRunApplication);
    pmMain->addSeparator();
    pmMain->addActions({actAddNewEntry, actEditEntry, actDeleteEntry});

    pmCoolBar = new QMenu(this);
    pmCoolBar->setObjectName(QStringLiteral("pmCoolBar"));
    pmCoolBar->addAction(pmiHideToolbar);
}

void TfmMain::CreateWidgets() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("fmMainClient"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    cbrMain = new CoolBar(central);
    cbrMain->setObjectName(QStringLiteral("cbrMain"));
    cbrMain->setMinimumHeight(22);
    cbrMain->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cbrMain, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmCoolBar->popup(cbrMain->mapToGlobal(pos)); });
    auto* coolLayout = new QHBoxLayout(cbrMain);
    coolLayout->setContentsMargins(2, 2, 2, 2);
    coolLayout->setSpacing(0);

    tbMain = new QToolBar(cbrMain);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setIconSize(QSize(16, 16));
    tbMain->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbMain->setMovable(false);
    tbMain->setFloatable(false);
    tbMain->setContextMenuPolicy(Qt::NoContextMenu);
    tbMain->setStyleSheet(QStringLiteral("QToolBar { border: none; padding: 0px; spacing: 0px; }"));
    auto addButton = [this](QAction* action, const char* name) {
        tbMain->addAction(action);
        auto* button = qobject_cast<QToolButton*>(tbMain->widgetForAction(action));
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedSize(23, 22);
        button->setAutoRaise(true);
        return button;
    };
    auto addSeparator = [this](const char* name) {
        auto* gap = new QWidget(tbMain);
        gap->setObjectName(QString::fromLatin1(name));
        gap->setFixedSize(8, 22);
        tbMain->addWidget(gap);
    };
    addButton(actAddNewEntry, "tbtAddNewEntry");
    addButton(actEditEntry, "tbtEditEntry");
    addButton(actDeleteEntry, "tbtDeleteEntry");
    addSeparator("tbtSeparator1");
    addButton(actRunApplication, "tbtRunApplication");
    addSeparator("tbtSeparator2");
    viewButtons_[0] = addButton(actLargeIcons, "tbtLargeIcons");
    viewButtons_[1] = addButton(actSmallIcons, "tbtSmallIcons");
    viewButtons_[2] = addButton(actList, "tbtList");
    viewButtons_[3] = addButton(actDetails, "tbtDetails");
    coolLayout->addWidget(tbMain);
    coolLayout->addStretch(1);
    layout->addWidget(cbrMain);

    bevTop = new QWidget(central);
    bevTop->setObjectName(QStringLiteral("bevTop"));
    bevTop->setFixedHeight(2);
    layout->addWidget(bevTop);

    client_ = new QStackedWidget(central);
    client_->setObjectName(QStringLiteral("fmMainClientArea"));
    layout->addWidget(client_, 1);

    pnMain = new QLabel(QString::fromLatin1(ResStrs::NoEntriesToDisplay), client_);
    pnMain->setObjectName(QStringLiteral("pnMain"));
    pnMain->setAlignment(Qt::AlignCenter);
    client_->addWidget(pnMain);

    tabPage_ = new QWidget(client_);
    tabPage_->setObjectName(QStringLiteral("tcMainPage"));
    auto* tabLayout = new QVBoxLayout(tabPage_);
    tabLayout->setContentsMargins(2, 2, 2, 2);
    tabLayout->setSpacing(0);
    tcMain = new GroupTabBar(tabPage_);
    tcMain->setObjectName(QStringLiteral("tcMain"));
    tabLayout->addWidget(tcMain);
    connect(tcMain, &QTabBar::currentChanged, this, &TfmMain::tcMainChange);
    connect(tcMain, &GroupTabBar::tabDropped, this, &TfmMain::tcMainDragDrop);

    lvMain = new QStackedWidget(tabPage_);
    lvMain->setObjectName(QStringLiteral("lvMain"));
    tabLayout->addWidget(lvMain, 1);
    client_->addWidget(tabPage_);
    client_->setCurrentWidget(pnMain);
    tcMain->hide();

    model_ = new EntryListModel(*icons_, this);
    proxy_ = new EntrySortProxy(this);
    proxy_->setSourceModel(model_);

    lvMainIcons = new QListView(lvMain);
    lvMainIcons->setObjectName(QStringLiteral("lvMainIcons"));
    lvMainIcons->setModel(proxy_);
    lvMainIcons->setMovement(QListView::Static);
    lvMainIcons->setResizeMode(QListView::Adjust);
    lvMainIcons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvMainIcons->setSelectionMode(QAbstractItemView::SingleSelection);
    lvMainIcons->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvMainIcons->setUniformItemSizes(true);
    lvMainIcons->setItemDelegate(new GridItemDelegate(lvMainIcons));
    lvMainIcons->setLayoutMode(QListView::Batched);
    lvMainIcons->setBatchSize(1000);

    lvMainDetails = new QTreeView(lvMain);
    lvMainDetails->setObjectName(QStringLiteral("lvMainDetails"));
    lvMainDetails->setModel(proxy_);
    lvMainDetails->setRootIsDecorated(false);
    lvMainDetails->setItemsExpandable(false);
    lvMainDetails->setUniformRowHeights(true);
    lvMainDetails->setAllColumnsShowFocus(true);
    lvMainDetails->setSortingEnabled(false);
    lvMainDetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvMainDetails->setSelectionMode(QAbstractItemView::SingleSelection);
    lvMainDetails->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvMainDetails->setIconSize(QSize(16, 16));
    QHeaderView* header = lvMainDetails->header();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < EntryColumnCount; ++c) header->resizeSection(c, DefaultColumnWidths[c]);
    connect(header, &QHeaderView::sectionClicked, this, &TfmMain::lvMainColumnClick);

    selection_ = new QItemSelectionModel(proxy_, this);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(lvMainIcons),
                                    static_cast<QAbstractItemView*>(lvMainDetails)}) {
        QItemSelectionModel* own = view->selectionModel();
        view->setSelectionModel(selection_);
        delete own;
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& pos) { pmMain->popup(view->viewport()->mapToGlobal(pos)); });
        view->viewport()->installEventFilter(this);
        lvMain->addWidget(view);
    }
    connect(selection_, &QItemSelectionModel::selectionChanged, this, &TfmMain::lvMainSelectItem);
    ApplyViewStyle(0);

    setCentralWidget(central);

    stbMain = new QStatusBar(this);
    stbMain->setObjectName(QStringLiteral("stbMain"));
    stbMain->setSizeGripEnabled(true);
    setStatusBar(stbMain);
}

// The window's own context menu would list the bars; the cool bar has its own.
QMenu* TfmMain::createPopupMenu() { return nullptr; }

// ---- start-up and shut-down ---------------------------------------------------------------

void TfmMain::FormCreate() {
    LoadWindowPreferences();

    if (LoadDOSBoxSettings(Locations.SettingsFile, DOSBoxSettings))
        ShowInformation(this, QString::fromLatin1(ResStrs::DOSBoxFolderMissing));

    AppCatalog.ReleaseCatalog();
    AppCatalog.CatalogModified = false;

    if (FileExists(Locations.CatalogFile)) {
        DialogMessageSink ownerless(nullptr);
        if (!CheckCatalogVersion(Locations.CatalogFile, ownerless)) {
            startupRefused_ = true;
            return;
        }
        // A catalog that was not read whole must never be written over at exit.
        const CatalogReadResult read = ReadCatalog(Locations.CatalogFile, AppCatalog);
        catalogPartial_ = read != CatalogReadResult::Complete;
    }

    if (!AppCatalog.Groups.empty()) {
        SetTabsFromGroups();
        ShowGroupTabs();
    }

    icons_->AddNoIcon();
    FillEntryList(0);
}

void TfmMain::FormDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (AppCatalog.CatalogModified && !catalogPartial_) WriteCatalog(Locations.CatalogFile, AppCatalog);
    AppCatalog.ReleaseCatalog();
    ClearReadOnlyAttribute(Locations.SettingsFile);
    SaveWindowPreferences();
}

int RunQuorvane(QApplication& app) {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mainicon.svg")));
    FileLocationInputs inputs;
    inputs.CurrentFolder = CurrentFolderPath();
    inputs.ExecutablePath = ExecutableFilePath();
    inputs.AppDataFolder = SpecialFolderPath(CSIDL_APPDATA);
    const FileLocations locations = ResolveFileLocations(inputs);

    int exitCode = 0;
    {
        TfmMain window(locations);
        if (!window.StartupRefused()) {
            window.show();
            exitCode = app.exec();
        }
    }  // the window's destruction runs the shut-down sequence
    return exitCode;
}

// ---- window preferences ---------------------------------------------------------------------

void TfmMain::LoadWindowPreferences() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(DefaultWidth, DefaultHeight);
    const QSize desktop = screen ? screen->virtualSize().expandedTo(screenSize) : screenSize;

    auto place = [&](std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
        // Sizes are held below twice the desktop (the system limits a window's size too, and a
        // huge stored value must not make a huge window buffer); positions are handed over
        // unchanged within Qt's coordinate range. The position is the frame's, as pos() reports
        // it, so that a saved place comes back to the same place.
        const int w = ClampInt(width, 1, 2 * std::max(desktop.width(), DefaultWidth));
        const int h = ClampInt(height, 1, 2 * std::max(desktop.height(), DefaultHeight));
        resize(w, h);
        move(ClampInt(left, -GeometryLimit, GeometryLimit), ClampInt(top, -GeometryLimit, GeometryLimit));
        restored_ = QRect(pos(), size());
    };

    if (!FileExists(Locations.SettingsFile)) {
        place((screenSize.width() - DefaultWidth) / 2, (screenSize.height() - DefaultHeight) / 2, DefaultWidth,
              DefaultHeight);
        return;
    }

    const IniFile ini(Locations.SettingsFile);
    const std::int64_t width = ini.ReadInteger(PreferencesSection, "Width", DefaultWidth);
    const std::int64_t height = ini.ReadInteger(PreferencesSection, "Height", DefaultHeight);
    // The defaults centre the stored size, not the form's; computed wide so no value overflows.
    const std::int64_t defaultLeft = (screenSize.width() - width) / 2;
    const std::int64_t defaultTop = (screenSize.height() - height) / 2;
    const std::int64_t left = ini.ReadInteger(PreferencesSection, "Left", ClampInt(defaultLeft, INT32_MIN, INT32_MAX));
    const std::int64_t top = ini.ReadInteger(PreferencesSection, "Top", ClampInt(defaultTop, INT32_MIN, INT32_MAX));
    place(left, top, width, height);

    if (ini.ReadBool(PreferencesSection, "Maximized", false)) setWindowState(windowState() | Qt::WindowMaximized);

    QHeaderView* header = lvMainDetails->header();
    for (int c = 0; c < EntryColumnCount; ++c) {
        const int width = ini.ReadInteger(PreferencesSection, ColumnWidthKeys[c], DefaultColumnWidths[c]);
        header->resizeSection(c, std::clamp(width, 0, header->maximumSectionSize()));
    }

    ViewStyleIndex = ini.ReadInteger(PreferencesSection, "IconsView", 0);
    QAction* const views[] = {actLargeIcons, actSmallIcons, actList, actDetails};
    if (ViewStyleIndex >= 0 && ViewStyleIndex <= 3) {
        const int chosen = ViewStyleIndex;
        ViewStyleIndex = 0;
        views[chosen]->trigger();
    }

    if (!ini.ReadBool(PreferencesSection, "ShowToolbar", true)) miToolbar->trigger();
    if (!ini.ReadBool(PreferencesSection, "ShowStatusBar", true)) miStatusBar->trigger();
}

void TfmMain::SaveWindowPreferences() {
    IniFile ini(Locations.SettingsFile);
    const QRect normal = RestoredGeometry();
    const QHeaderView* header = lvMainDetails->header();

    // The first failing write ends the save; what was written before it stays.
    if (!ini.WriteInteger(PreferencesSection, "Left", normal.left())) return;
    if (!ini.WriteInteger(PreferencesSection, "Top", normal.top())) return;
    if (!ini.WriteInteger(PreferencesSection, "Width", normal.width())) return;
    if (!ini.WriteInteger(PreferencesSection, "Height", normal.height())) return;
    if (!ini.WriteBool(PreferencesSection, "Maximized", isMaximized())) return;
    for (int c = 0; c < EntryColumnCount; ++c)
        if (!ini.WriteInteger(PreferencesSection, ColumnWidthKeys[c], header->sectionSize(c))) return;
    if (!ini.WriteInteger(PreferencesSection, "IconsView", ViewStyleIndex)) return;
    if (!ini.WriteBool(PreferencesSection, "ShowToolbar", miToolbar->isChecked())) return;
    ini.WriteBool(PreferencesSection, "ShowStatusBar", miStatusBar->isChecked());
}

QRect TfmMain::RestoredGeometry() const {
    if (!isMaximized() && !isMinimized() && !isFullScreen()) return QRect(pos(), size());
    return restored_;
}

// The restored rectangle is remembered while the window is in its normal state, so that a
// maximized window still knows where it goes back to.
void TfmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (windowState() == Qt::WindowNoState) restored_ = QRect(pos(), size());
}

void TfmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (windowState() == Qt::WindowNoState) restored_ = QRect(pos(), size());
}

// ---- view styles and bars -------------------------------------------------------------------

QToolButton* TfmMain::ViewToolButton(int index) const {
    return index >= 0 && index < 4 ? viewButtons_[static_cast<std::size_t>(index)] : nullptr;
}

void TfmMain::SwitchViewStyle(QToolButton* button, QAction* menuItem, int index) {
    // The view buttons and menu items share the view actions, which form one radio group: the
    // check on the chosen one releases the button and clears the mark of the previous view.
    menuItem->setChecked(true);
    if (button) button->setChecked(true);
    ApplyViewStyle(index);
    ViewStyleIndex = index;
}

void TfmMain::ApplyViewStyle(int index) {
    if (index == 3) {
        lvMain->setCurrentWidget(lvMainDetails);
        return;
    }
    QListView* view = lvMainIcons;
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
        view->setGridSize(QSize(SmallItemWidth(), 20));
        view->setSpacing(0);
        view->setWordWrap(false);
        view->setTextElideMode(Qt::ElideRight);
    }
    view->setWrapping(true);
    view->setMovement(QListView::Static);
    view->setResizeMode(QListView::Adjust);
    view->setUpdatesEnabled(true);
    lvMain->setCurrentWidget(view);
}

// Small icons and list share one column width, wide enough for the longest caption (within
// bounds), as the list control does.
int TfmMain::SmallItemWidth() const {
    const QFontMetrics metrics(lvMainIcons->font());
    int widest = 0;
    for (int row = 0; row < model_->rowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(Local(model_->Text(row, 0))));
    return std::clamp(widest + 48, 100, 320);  // icon, margins and a gap
}

void TfmMain::UpdateSmallItemWidth() {
    if (ViewStyleIndex != 1 && ViewStyleIndex != 2) return;
    const int width = SmallItemWidth();
    if (lvMainIcons->gridSize().width() != width) lvMainIcons->setGridSize(QSize(width, 20));
}

void TfmMain::actLargeIconsExecute() { SwitchViewStyle(viewButtons_[0], actLargeIcons, 0); }
void TfmMain::actSmallIconsExecute() { SwitchViewStyle(viewButtons_[1], actSmallIcons, 1); }
void TfmMain::actListExecute() { SwitchViewStyle(viewButtons_[2], actList, 2); }
void TfmMain::actDetailsExecute() { SwitchViewStyle(viewButtons_[3], actDetails, 3); }

void TfmMain::miToolbarClick() { cbrMain->setVisible(miToolbar->isChecked()); }

void TfmMain::miStatusBarClick() { stbMain->setVisible(miStatusBar->isChecked()); }

void TfmMain::pmiHideToolbarClick() { miToolbar->trigger(); }

void TfmMain::miExitClick() { close(); }

QAbstractItemView* TfmMain::CurrentListView() const {
    return lvMain->currentWidget() == lvMainDetails ? static_cast<QAbstractItemView*>(lvMainDetails)
                                                    : static_cast<QAbstractItemView*>(lvMainIcons);
}

// ---- entry list -----------------------------------------------------------------------------

void TfmMain::FillEntryList(int groupIndex) {
    lvMainIcons->setUpdatesEnabled(false);
    lvMainDetails->setUpdatesEnabled(false);

    // Within one fill a path is looked at once, however many entries share it.
    std::unordered_map<std::string, int> iconOfPath;
    std::unordered_map<std::string, bool> fileAtPath;
    std::vector<EntryListRow> rows;
    for (const TAppEntry& e : AppCatalog.Entries) {
        if (e.GroupIndex != groupIndex) continue;
        EntryListRow row;
        row.Texts = {e.Name, e.PathToExecutable, e.Parameters, e.UserManual, e.Description};
        auto icon = iconOfPath.find(e.PathToIcon);
        if (icon == iconOfPath.end()) icon = iconOfPath.emplace(e.PathToIcon, LoadEntryIcon(e.PathToIcon)).first;
        row.Image = icon->second;
        auto exists = fileAtPath.find(e.PathToExecutable);
        if (exists == fileAtPath.end())
            exists = fileAtPath.emplace(e.PathToExecutable, FileExists(e.PathToExecutable)).first;
        row.Ghosted = !exists->second;
        rows.push_back(std::move(row));
    }
    model_->Reset(std::move(rows));
    SortEntryList();
    UpdateSmallItemWidth();

    lvMainIcons->setUpdatesEnabled(true);
    lvMainDetails->setUpdatesEnabled(true);
    lvMainSelectItem();
}

int TfmMain::LoadEntryIcon(const std::string& path) { return icons_->Load(path); }

QIcon TfmMain::EntryIcon(int imageIndex) const { return icons_->Icon(imageIndex); }

QIcon TfmMain::NoIcon() const { return icons_->NoIcon(); }

int TfmMain::ImageCount() const { return icons_->Count(); }

void TfmMain::SortEntryList() { proxy_->sort(SortColumn, SortDescending ? Qt::DescendingOrder : Qt::AscendingOrder); }

int TfmMain::ListItemCount() const { return proxy_->rowCount(); }

static int SourceRow(const QSortFilterProxyModel* proxy, int row) {
    return proxy->mapToSource(proxy->index(row, 0)).row();
}

ListItemTexts TfmMain::ListItem(int row) const {
    ListItemTexts texts;
    if (row < 0 || row >= ListItemCount()) return texts;
    const EntryListRow& item = model_->Row(SourceRow(proxy_, row));
    texts.Caption = item.Texts[0];
    for (std::size_t i = 0; i < 4; ++i) texts.SubItems[i] = item.Texts[i + 1];
    return texts;
}

int TfmMain::ListItemImage(int row) const {
    return row >= 0 && row < ListItemCount() ? model_->Row(SourceRow(proxy_, row)).Image : -1;
}

bool TfmMain::ListItemGhosted(int row) const {
    return row >= 0 && row < ListItemCount() && model_->Row(SourceRow(proxy_, row)).Ghosted;
}

int TfmMain::FindListItem(const std::string& caption) const {
    for (int row = 0; row < ListItemCount(); ++row)
        if (model_->Row(SourceRow(proxy_, row)).Texts[0] == caption) return row;
    return -1;
}

int TfmMain::SelectedRow() const {
    const QModelIndexList selected = selection_->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

std::optional<ListItemTexts> TfmMain::SelectedItemTexts() const {
    const int row = SelectedRow();
    if (row < 0) return std::nullopt;
    return ListItem(row);
}

void TfmMain::SelectRow(int row) {
    if (row < 0 || row >= ListItemCount()) {
        selection_->clearSelection();
        return;
    }
    const QModelIndex index = proxy_->index(row, 0);
    selection_->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

static EntryListRow MakeRow(const ListItemTexts& texts, int imageIndex, bool ghosted) {
    EntryListRow row;
    row.Texts[0] = texts.Caption;
    for (std::size_t i = 0; i < 4; ++i) row.Texts[i + 1] = texts.SubItems[i];
    row.Image = imageIndex;
    row.Ghosted = ghosted;
    return row;
}

void TfmMain::AddListItem(const ListItemTexts& texts, int imageIndex, bool ghosted) {
    // The item is complete before the list sorts it into place.
    model_->Append(MakeRow(texts, imageIndex, ghosted));
    SortEntryList();
    UpdateSmallItemWidth();
}

void TfmMain::UpdateListItem(int row, const ListItemTexts& texts, int imageIndex, bool ghosted) {
    if (row < 0 || row >= ListItemCount()) return;
    const int source = SourceRow(proxy_, row);
    if (model_->Row(source).Texts[0] != texts.Caption) {
        // A new caption re-sorts the list at once, while the item's sub-items are still the old
        // ones; changed sub-items wait for the next sort.
        EntryListRow renamed = model_->Row(source);
        renamed.Texts[0] = texts.Caption;
        model_->Set(source, std::move(renamed));
        SortEntryList();
        UpdateSmallItemWidth();
    }
    model_->Set(source, MakeRow(texts, imageIndex, ghosted));
    lvMainSelectItem();
}

void TfmMain::UpdateSelectedItem(const ListItemTexts& texts, int imageIndex, bool ghosted) {
    UpdateListItem(SelectedRow(), texts, imageIndex, ghosted);
}

void TfmMain::DeleteListItem(int row) {
    if (row < 0 || row >= ListItemCount()) return;
    const int selected = SelectedRow();
    model_->Remove(SourceRow(proxy_, row));
    // The view would move the selection to a neighbour of a removed current item; after a
    // removal only an item that was selected before stays selected.
    if (selected == row || selected < 0) SelectRow(-1);
    lvMainSelectItem();
}

void TfmMain::DeleteSelectedItem() { DeleteListItem(SelectedRow()); }

void TfmMain::lvMainSelectItem() {
    const int row = SelectedRow();
    const bool selected = row >= 0;
    actEditEntry->setEnabled(selected);
    actDeleteEntry->setEnabled(selected);
    actRunApplication->setEnabled(selected);
    miOpenManual->setEnabled(selected && !ListItem(row).SubItems[2].empty());
}

void TfmMain::lvMainDblClick() {
    if (SelectedRow() >= 0) actRunApplication->trigger();
}

void TfmMain::lvMainColumnClick(int column) {
    if (column < 0 || column >= EntryColumnCount) return;
    if (column == SortColumn) {
        SortDescending = !SortDescending;
    } else {
        SortColumn = column;
        SortDescending = false;
    }
    SortEntryList();
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == lvMainIcons->viewport() || watched == lvMainDetails->viewport()) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The view handles the click first (a double click on another item selects it), then
        // the selection decides.
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        lvMainDblClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- group tabs -----------------------------------------------------------------------------

int TfmMain::CurrentGroupIndex() const { return tcMain->count() > 0 ? tcMain->currentIndex() : -1; }

int TfmMain::GroupTabCount() const { return tcMain->count(); }

QString TfmMain::GroupTabText(int index) const {
    return tcMain->tabText(index).replace(QLatin1String("&&"), QLatin1String("&"));
}

bool TfmMain::GroupTabsVisible() const { return client_->currentWidget() == tabPage_ && !tcMain->isHidden(); }

void TfmMain::SetGroupTabsVisible(bool visible) {
    tcMain->setVisible(visible);
    client_->setCurrentWidget(visible ? tabPage_ : static_cast<QWidget*>(pnMain));
}

void TfmMain::ShowGroupTabs() {
    SetGroupTabsVisible(true);
    actEditGroupName->setEnabled(true);
    actDeleteGroup->setEnabled(true);
}

void TfmMain::AddGroupTab(const std::string& name) {
    quietTabChange_ = true;
    tcMain->addTab(TabCaption(name));
    quietTabChange_ = false;
}

void TfmMain::SetTabsFromGroups() {
    const int current = tcMain->currentIndex();
    quietTabChange_ = true;
    while (tcMain->count() > static_cast<int>(AppCatalog.Groups.size())) tcMain->removeTab(tcMain->count() - 1);
    for (std::size_t i = 0; i < AppCatalog.Groups.size(); ++i) {
        const QString caption = TabCaption(AppCatalog.Groups[i]);
        if (static_cast<int>(i) < tcMain->count())
            tcMain->setTabText(static_cast<int>(i), caption);
        else
            tcMain->addTab(caption);
    }
    if (current >= 0 && current < tcMain->count()) tcMain->setCurrentIndex(current);
    quietTabChange_ = false;
}

void TfmMain::SetCurrentTabQuietly(int index) {
    quietTabChange_ = true;
    tcMain->setCurrentIndex(index);
    quietTabChange_ = false;
}

void TfmMain::tcMainChange(int index) {
    if (quietTabChange_ || index < 0) return;
    FillEntryList(index);
}

void TfmMain::tcMainDragDrop(int from, int to) {
    if (from != tcMain->currentIndex() || from == to || !AppCatalog.IsValidGroup(from) || !AppCatalog.IsValidGroup(to))
        return;
    AppCatalog.MoveGroup(from, to);
    SetTabsFromGroups();
    // The list already shows the moved group's entries.
    SetCurrentTabQuietly(to);
    AppCatalog.CatalogModified = true;
}

void TfmMain::actDeleteGroupExecute() {
    const int group = CurrentGroupIndex();
    if (!AppCatalog.IsValidGroup(group)) return;
    const bool hasEntries = std::any_of(AppCatalog.Entries.begin(), AppCatalog.Entries.end(),
                                        [group](const TAppEntry& e) { return e.GroupIndex == group; });
    if (hasEntries && !AskConfirmation(this, QString::fromLatin1(ResStrs::ConfirmDeleteGroup))) return;

    const int countBefore = static_cast<int>(AppCatalog.Groups.size());
    AppCatalog.DeleteGroup(group);
    model_->Reset({});
    lvMainSelectItem();

    const int next = group == countBefore - 1 ? group - 1 : group;
    quietTabChange_ = true;
    tcMain->removeTab(group);
    quietTabChange_ = false;

    if (AppCatalog.Groups.empty()) {
        SetGroupTabsVisible(false);
        actEditGroupName->setEnabled(false);
        actDeleteGroup->setEnabled(false);
    } else {
        SetCurrentTabQuietly(next);
        FillEntryList(next);
    }
    AppCatalog.CatalogModified = true;
}

void TfmMain::actEditGroupNameExecute() {
    const int group = CurrentGroupIndex();
    if (!AppCatalog.IsValidGroup(group)) return;
    const std::optional<QString> name = Dialogs().InputText(
        this, QString::fromLatin1(ResStrs::EditGroupNameCaption), QString::fromLatin1(ResStrs::EditGroupNamePrompt),
        Local(AppCatalog.Groups[static_cast<std::size_t>(group)]), 255);
    if (!name) return;
    const std::string text = SingleLine(Bytes(*name));  // as typed: no trimming, no checks
    AppCatalog.RenameGroup(group, text);
    tcMain->setTabText(group, TabCaption(text));
    AppCatalog.CatalogModified = true;
}
