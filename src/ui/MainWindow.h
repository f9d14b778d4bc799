// The main window: menus, tool bar, status bar, the group tabs and the entry list in four view
// styles, plus the start-up and shut-down sequences around it.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "core/Catalog.h"
#include "core/DosboxSettings.h"
#include "core/FileLocations.h"
#include "core/ProcessInterfaces.h"

class QAbstractItemView;
class QAction;
class QActionGroup;
class QApplication;
class QFrame;
class QLabel;
class QListView;
class QMenu;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeView;
class QItemSelectionModel;
class EntryListModel;
class EntrySortProxy;
class EntryIconStore;
class GroupTabBar;

// The texts of one list item: the caption (the entry's Name) and the four sub-items
// PathToExecutable, Parameters, UserManual, Description.
struct ListItemTexts {
    std::string Caption;
    std::array<std::string, 4> SubItems;

    bool operator==(const ListItemTexts&) const = default;
};

class TfmMain : public QMainWindow {
    Q_OBJECT

public:
    // Runs the start-up sequence with the given file locations (resolved by RunQuorvane, or made
    // up by tests so that nothing touches the real home folder).
    explicit TfmMain(const FileLocations& locations, QWidget* parent = nullptr);
    // Runs the shut-down sequence (once) unless FormDestroy already ran.
    ~TfmMain() override;

    // True when the catalog check refused the catalog file: the window must not be shown.
    bool StartupRefused() const { return startupRefused_; }
    // True when the catalog file was read only in part; it is then never written back.
    bool CatalogReadPartially() const { return catalogPartial_; }
    // The shut-down sequence; runs at most once.
    void FormDestroy();

    // ---- shared program state ---------------------------------------------------------------
    Catalog AppCatalog;
    FileLocations Locations;          // ProgramFolder, SettingsFile, CatalogFile, DataFolder
    DOSBoxSettingsValues DOSBoxSettings;
    bool EditMode = false;
    int ViewStyleIndex = 0;           // 0 large icons, 1 small icons, 2 list, 3 details; kept as read
    int SortColumn = 0;               // 0 Name, 1 Path, 2 Parameters, 3 User Manual, 4 Description
    bool SortDescending = false;

    // Starters of other programs; null until set (the commands create real ones when null).
    void SetDetachedStarter(DetachedStarter* starter) { starter_ = starter; }
    void SetConsoleRunner(ConsoleRunner* runner) { runner_ = runner; }
    void SetDocumentOpener(DocumentOpener* opener) { opener_ = opener; }
    DetachedStarter* Starter() const { return starter_; }
    ConsoleRunner* Runner() const { return runner_; }
    DocumentOpener* Opener() const { return opener_; }

    // ---- entry list -------------------------------------------------------------------------
    void FillEntryList(int groupIndex);
    // Reads an .ico file at 32 and 16 pixels and returns its image index; 0 (NOICON) on failure.
    int LoadEntryIcon(const std::string& path);
    // The icon of an image index in both sizes (NOICON for an unknown index).
    QIcon EntryIcon(int imageIndex) const;
    // NOICON in both sizes.
    QIcon NoIcon() const;
    // How many images the image lists hold (NOICON included).
    int ImageCount() const;

    int ListItemCount() const;
    // Items in the order shown (row 0 is the top item).
    ListItemTexts ListItem(int row) const;
    int ListItemImage(int row) const;
    bool ListItemGhosted(int row) const;
    // Row of the first item from the top whose caption equals the text exactly; -1 when none.
    int FindListItem(const std::string& caption) const;
    int SelectedRow() const;  // -1 when no item is selected
    std::optional<ListItemTexts> SelectedItemTexts() const;
    void SelectRow(int row);  // -1 clears the selection
    // Adds a complete item, then sorts the list so that it takes its place.
    void AddListItem(const ListItemTexts& texts, int imageIndex, bool ghosted = false);
    // Changes an item; the list sorts again only when the caption changed.
    void UpdateListItem(int row, const ListItemTexts& texts, int imageIndex, bool ghosted = false);
    void UpdateSelectedItem(const ListItemTexts& texts, int imageIndex, bool ghosted = false);
    void DeleteListItem(int row);
    void DeleteSelectedItem();
    // Sorts the whole list by SortColumn and SortDescending.
    void SortEntryList();
    // Applies the enabling rules of the commands that need a selected item.
    void UpdateSelectionCommands() { lvMainSelectItem(); }

    // ---- group tabs -------------------------------------------------------------------------
    // The current tab's index, which is the current group index; -1 when there is no tab.
    int CurrentGroupIndex() const;
    int GroupTabCount() const;
    QString GroupTabText(int index) const;
    // Appends a tab; the current tab stays (the first tab becomes current). The list is not refilled.
    void AddGroupTab(const std::string& name);
    // Shows the tab control and enables Edit Group Name and Delete Group.
    void ShowGroupTabs();
    bool GroupTabsVisible() const;

    // ---- widgets other code and tests look at ----------------------------------------------
    GroupTabBar* tcMain = nullptr;
    QStackedWidget* lvMain = nullptr;   // holds the two views below
    QListView* lvMainIcons = nullptr;   // large icons, small icons, list
    QTreeView* lvMainDetails = nullptr; // details
    QAbstractItemView* CurrentListView() const;
    QLabel* pnMain = nullptr;
    QFrame* cbrMain = nullptr;
    QToolBar* tbMain = nullptr;
    QWidget* bevTop = nullptr;
    QStatusBar* stbMain = nullptr;
    QMenu* pmMain = nullptr;
    QMenu* pmCoolBar = nullptr;

    QAction* actAddNewEntry = nullptr;
    QAction* actEditEntry = nullptr;
    QAction* actDeleteEntry = nullptr;
    QAction* actRunApplication = nullptr;
    QAction* actLargeIcons = nullptr;
    QAction* actSmallIcons = nullptr;
    QAction* actList = nullptr;
    QAction* actDetails = nullptr;
    QAction* actEditGroupName = nullptr;
    QAction* actDeleteGroup = nullptr;
    QAction* actSettings = nullptr;
    QAction* miExit = nullptr;
    QAction* miToolbar = nullptr;
    QAction* miStatusBar = nullptr;
    QAction* miOpenManual = nullptr;
    QAction* miDOSBox = nullptr;
    QAction* miContents = nullptr;
    QAction* miCompanyHomePage = nullptr;
    QAction* miProgramHomePage = nullptr;
    QAction* miAbout = nullptr;
    QAction* pmiHideToolbar = nullptr;

public slots:
    // Entry, run, settings and help commands (MainWindowCommands.cpp).
    void actAddNewEntryExecute();
    void actEditEntryExecute();
    void actDeleteEntryExecute();
    void actRunApplicationExecute();
    void actSettingsExecute();
    void miDOSBoxClick();
    void miOpenManualClick();
    void miContentsClick();
    void miCompanyHomePageClick();
    void miProgramHomePageClick();
    void miAboutClick();

    // View, bars, selection and window commands.
    void actLargeIconsExecute();
    void actSmallIconsExecute();
    void actListExecute();
    void actDetailsExecute();
    void miToolbarClick();
    void miStatusBarClick();
    void pmiHideToolbarClick();
    void lvMainSelectItem();
    void lvMainDblClick();
    void lvMainColumnClick(int column);
    void miExitClick();

    // Group tabs.
    void tcMainChange(int index);
    void tcMainDragDrop(int from, int to);
    void actDeleteGroupExecute();
    void actEditGroupNameExecute();

public:
    void LoadWindowPreferences();
    void SaveWindowPreferences();
    void SwitchViewStyle(QToolButton* button, QAction* menuItem, int index);
    QToolButton* ViewToolButton(int index) const;
    // The window's normal (restored) rectangle: frame position and size; kept while maximized.
    QRect RestoredGeometry() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QMenu* createPopupMenu() override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateWidgets();
    void FormCreate();
    void SetGroupTabsVisible(bool visible);
    void ApplyViewStyle(int index);
    int SmallItemWidth() const;
    void UpdateSmallItemWidth();
    void SetTabsFromGroups();
    void SetCurrentTabQuietly(int index);

    EntryListModel* model_ = nullptr;
    EntrySortProxy* proxy_ = nullptr;
    QItemSelectionModel* selection_ = nullptr;
    EntryIconStore* icons_ = nullptr;
    QStackedWidget* client_ = nullptr;  // pnMain or the tab page
    QWidget* tabPage_ = nullptr;
    QActionGroup* viewGroup_ = nullptr;
    std::array<QToolButton*, 4> viewButtons_{};
    QRect restored_;
    bool startupRefused_ = false;
    bool catalogPartial_ = false;
    bool destroyed_ = false;
    bool quietTabChange_ = false;
    DetachedStarter* starter_ = nullptr;
    ConsoleRunner* runner_ = nullptr;
    DocumentOpener* opener_ = nullptr;

    // Entry, run and help commands
    // (private members and declarations of the entry, run, settings and help commands go here)
    // End of entry, run and help commands
};

// Resolves the file locations, creates the main window, runs the event loop unless the catalog
// was refused, and destroys the window (shut-down) before returning the exit code.
int RunQuorvane(QApplication& app);
