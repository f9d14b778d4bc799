// The main window: holds the catalog and carries out the commands on it, with the parts that show
// it (actions and menus, tool bar area, group tabs, entry list, status bar) built and connected
// here, and the order of start-up and shut-down.
#pragma once

#include <QFont>
#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <unordered_map>

#include "core/Catalog.h"
#include "core/CatalogStamp.h"
#include "core/DosboxSettings.h"
#include "core/FileLocations.h"
#include "core/ProcessInterfaces.h"
#include "core/ProgramScan.h"
#include "ui/EntryListView.h"
#include "ui/UiText.h"

class QAbstractItemView;
class QAction;
class QActionGroup;
class QBoxLayout;
class QApplication;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QListView;
class QMenu;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeView;
class QItemSelectionModel;
class EntryListModel;
class EntryIconStore;
class GroupTabBar;
class ToolBarArea;
class MainActions;
class ProgramRunner;
class ProgramImport;
class EntryOptionsDialog;
class PicturesPane;
class QSplitter;

class CatalogPreload;
class CatalogWatcher;
class QTimer;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Runs the start-up sequence with the given file locations (resolved by RunQuorvane, or made
    // up by tests so that nothing touches the real home folder).
    // `preload`, when given, is the catalog file being read ahead (see CatalogPreload); start-up
    // takes from it what it would otherwise read itself.
    explicit MainWindow(const FileLocations& locations, QWidget* parent = nullptr, CatalogPreload* preload = nullptr);
    // The rows of the first list the start-up shows, in its order: a preload's work after its
    // read (CatalogPreload::AfterRead), so that a long list is sorted while the window is built.
    static std::vector<std::size_t> firstListOrder(const Catalog& catalog);
    // Runs the shut-down sequence (once) unless shutDown already ran.
    ~MainWindow() override;

    // True when the catalog check refused the catalog file: the window must not be shown.
    bool startupRefused() const { return startupRefused_; }
    // True when the catalog file was read only in part; it is then never written back.
    bool catalogReadPartially() const { return catalogPartial_; }
    // The shut-down sequence; runs at most once.
    void shutDown();

    // ---- the catalog file on disk -----------------------------------------------------------------
    // True while changes are in this window that the file does not hold yet (a save failed, or
    // the file on disk did not read whole and is not written over).
    bool hasUnsavedChanges() const { return !unsaved_.empty(); }
    // True after a save failed and was reported, until a save succeeds.
    bool saveFailed() const { return saveFailed_; }
    // True while the file on disk, changed by another program, does not read whole.
    bool catalogFileNotTaken() const { return diskNotTaken_; }
    // Looks at the catalog file and, when another program changed it, shows it anew (what the
    // watcher does; `compareBytes` also compares the bytes of a file whose stamp is the same).
    // Deferred while a dialog is open. True when the catalog was read anew.
    bool checkCatalogFile(bool compareBytes = true);

    // ---- program state, read-only -------------------------------------------------------------
    const Catalog& catalog() const { return catalog_; }
    const FileLocations& locations() const { return locations_; }
    const DosboxSettings& dosboxSettings() const { return dosboxSettings_; }
    // True while the entry dialog serves Edit Entry (set before it opens, cleared after Add).
    bool isEditing() const { return editMode_; }

    // Runs entries, DOSBox and the desktop's programs; tests set its starters.
    ProgramRunner& programRunner() const { return *runner_; }
    // The selected entry's cover and screenshots beside the list (View > Pictures).
    // Made when first asked for (first shown), hidden until then.
    PicturesPane& picturesPane();

    // ---- entry list -------------------------------------------------------------------------
    // The list, its view styles, sort order, icons and items.
    EntryListView& entryList() const { return *list_; }
    // Fills the list with the entries of a group (with the matches while filtering).
    void fillEntryList(int groupIndex);

    // ---- filter across groups ------------------------------------------------------------------
    // True while the filter field holds text: the list shows the matches of every group.
    bool isFiltering() const { return !filter_.isEmpty(); }
    // The catalog position of the selected match while filtering; empty otherwise.
    std::optional<std::size_t> selectedEntryPosition() const;

    // ---- import -----------------------------------------------------------------------------
    // True from the start of a folder scan until its result is back on this thread.
    bool isScanning() const;
    // The scan's progress window while a scan runs; null otherwise.
    QProgressDialog* scanProgress() const;
    // The import's one change of the catalog: the chosen programs become entries of the group
    // (made when missing), all in one step.
    void addImportedEntries(const QString& groupText, const std::vector<ProgramCandidate>& chosen);

    // ---- group tabs -------------------------------------------------------------------------
    // The current tab's index, which is the current group index; -1 when there is no tab.
    int currentGroupIndex() const;
    int groupTabCount() const;
    QString groupTabText(int index) const;
    // Appends a tab; the current tab stays (the first tab becomes current). The list is not refilled.
    void addGroupTab(const std::string& name);
    // Shows the tab control and enables Edit Group Name and Delete Group.
    void showGroupTabs();
    bool groupTabsVisible() const;

public slots:
    // Entry, run, settings and help commands (MainWindowCommands.cpp).
    void addEntry();
    void editEntry();
    void deleteEntry();
    // DOSBox Options: the selected entry's own DOSBox options.
    void editEntryOptions();
    void runEntry();
    void editSettings();
    void runDosbox();
    void openManual();
    void showReadMe();
    void openCompanyHomePage();
    void openProgramHomePage();
    void showAbout();

    // Filter, drop and import (MainWindowImport.cpp).
    void focusFilter();
    void onFilterTextChanged(const QString& text);
    void importFolder();
    // Scans folders and program files on a worker thread, then offers what it found.
    void startImport(const std::vector<std::string>& targets);
    // One program file opens Add New Entry filled in; several files or a folder are imported.
    void addDroppedFiles(const std::vector<std::string>& paths);

    // View, bars, selection and window commands.
    void showLargeIcons();
    void showSmallIcons();
    void showList();
    void showDetails();
    void toggleToolBar();
    void toggleStatusBar();
    void hideToolBar();
    void togglePictures();
    // Applies the enabling rules of the commands that need a selected item.
    void updateSelectionCommands();
    void onEntryActivated();
    void onHeaderClicked(int column);
    void exitProgram();

    // Group tabs.
    void onGroupTabChanged(int index);
    void onGroupTabMoved(int from, int to);
    void deleteGroup();
    void renameGroup();

public:
    void loadWindowPreferences();
    void saveWindowPreferences();
    void switchViewStyle(QToolButton* button, QAction* menuItem, int index);
    // The window's normal (restored) rectangle: frame position and size; kept while maximized.
    QRect restoredGeometry() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QMenu* createPopupMenu() override;
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createWidgets();
    void startUp();
    void setGroupTabsVisible(bool visible);
    void setTabsFromGroups();
    void setCurrentTabQuietly(int index);
    // The index of the group with this name; a new group with a tab of its own when none has it.
    int groupIndexForName(const std::string& name);
    // The same for a group as a dialog shows its name, or a name typed there and stored as
    // `storedBytes`.
    int groupIndexForText(const QString& text, const std::string& storedBytes);
    // Marks the catalog changed and writes it at once; called by every command that changes it,
    // after the list and the tabs show the change. `replay` makes the same change on a catalog
    // read anew from the file, finding what it changes by name; it is kept until the change is
    // in the file.
    void saveCatalog(std::function<void(Catalog&)> replay = {});
    // Writes the catalog unless the file cannot take it: a change of another program is read
    // first (with the unsaved changes made on it again), a file that does not read whole is never
    // written over. A failure is reported once and marked in the status bar until a save succeeds.
    bool writeCatalogNow();
    // Reads the file anew when another program changed it since the last read or write; the
    // commands call it once their dialog has closed, before they change the catalog. True when
    // the catalog was read anew (positions found before are then stale).
    bool takeDiskChanges(bool compareBytes = true);
    bool reloadCatalog();
    // Shows a catalog read anew: the tab of the same name, the entry of the same name and program,
    // the filter text and the scroll position stay where they can.
    void showReloadedCatalog(Catalog&& fresh);
    void onCatalogFileMayHaveChanged(bool notified);
    void retrySave();
    void updateUnsavedMark();
    // Selects the list item of the record at this catalog position, when it is listed.
    void selectEntryAt(std::size_t position);
    // The message of a command whose entry or group another program removed meanwhile.
    void reportGone(const QString& what);
    // Asks what to do with unsaved changes when the window closes; true when it may close.
    bool settleUnsavedBeforeClose();
    // Fills the list with the entries at these catalog positions (one sort at the end).
    void fillRows(const std::vector<std::size_t>& positions, bool inOrder = false);
    // Refills the matches after a change of the catalog, keeping the given record selected.
    void refreshFilter(std::optional<std::size_t> keepSelected = std::nullopt);
    void updateFilterStatus();
    bool handleFilterKey(QKeyEvent* event);
    bool isWindowShortcut(const QKeyEvent* event) const;
    // The find bar above the list holds the filter field while the tool bar is hidden.
    void showFindBar();
    void closeFindBar();
    void addEntryFor(const ProgramCandidate* found);
    void moveEntryOptions(const CatalogEntry& before, const CatalogEntry& after);
    // Marks the listed entries that have their own DOSBox options.
    void refreshOptionMarks();
    // Sets up the DOSBox Options dialog for the entry of that name and program, as stored.
    void prepareOptionsDialog(EntryOptionsDialog& dialog, const std::string& name, const std::string& program);
    void showImportDialog(std::vector<ProgramCandidate> found);

    Catalog catalog_;
    FileLocations locations_;  // program folder, settings file, catalog file, data folder
    CatalogPreload* preload_ = nullptr;  // only during start-up
    DosboxSettings dosboxSettings_;
    bool editMode_ = false;
    EntryListView* list_ = nullptr;
    QStackedWidget* client_ = nullptr;  // emptyCatalogLabel or the tab page
    QWidget* tabPage_ = nullptr;
    QWidget* findBar_ = nullptr;
    QBoxLayout* findBarLayout_ = nullptr;
    QToolButton* closeFindButton_ = nullptr;
    GroupTabBar* groupTabs_ = nullptr;
    QLabel* emptyCatalogLabel_ = nullptr;
    ToolBarArea* toolBarArea_ = nullptr;
    QWidget* toolBarSpacer_ = nullptr;
    QStatusBar* statusBarWidget_ = nullptr;
    QLineEdit* filterEdit_ = nullptr;       // in the tool bar area, or lent to the find bar
    QLabel* filterCountLabel_ = nullptr;    // "N of M entries" while filtering
    qsizetype filterCountDigits_ = -1;  // the count label was sized for totals of this many digits
    QFont filterCountFont_;              // in this font
    QLabel* matchGroupLabel_ = nullptr;     // the group of the selected match while filtering
    std::unique_ptr<MainActions> actions_;
    QRect restored_;
    bool startupRefused_ = false;
    bool catalogPartial_ = false;
    bool destroyed_ = false;
    std::unique_ptr<ProgramRunner> runner_;
    ShownTextFilter filter_;
    std::vector<std::size_t> shownMatches_;  // catalog positions the filtered list was filled from
    ProgramImport* import_ = nullptr;
    QSplitter* picturesSplitter_ = nullptr;  // the client area and the Pictures pane
    PicturesPane* pictures_ = nullptr;  // until first shown
    int picturesWidth_ = 0;
    bool picturesKeys_ = false;  // the settings file has the pane's keys, or the pane was shown
    void updatePictures();

    // The catalog file as another program may change it.
    CatalogWatcher* watcher_ = nullptr;
    std::optional<CatalogStamp> diskStamp_;  // the file as the last read or write left it
    std::optional<FileStamp> notTakenFile_;  // a changed file that did not read whole, reported once
    bool diskNotTaken_ = false;              // that file is never written over
    bool checkPending_ = false;              // a change came while a dialog was open
    bool bytesCheckPending_ = false;
    bool checking_ = false;
    std::vector<std::function<void(Catalog&)>> unsaved_;  // changes the file does not hold yet, in order
    bool saveFailed_ = false;
    bool discardUnsaved_ = false;
    QTimer* retryTimer_ = nullptr;
    QLabel* unsavedLabel_ = nullptr;
};

