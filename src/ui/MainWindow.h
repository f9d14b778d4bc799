// The main window as a shell around its parts: it builds them, connects them in one place, keeps
// the window preferences, orders the steps of start-up (of shut-down too).
//
// The parts: the catalog and its file (CatalogDocument), the tabs and the list that show it
// (CatalogView), the filter (EntryFilter), the commands on entries and groups (EntryCommands,
// GroupCommands), the game library (LibraryStore, PlayRecorder), the saved games, the runs
// (ProgramRunner), the commands that bring programs in from the disk (ImportCommands), the actions and menus
// (MainActions), the tool bar area and the Pictures pane's place (PicturesSide).
#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Catalog.h"
#include "core/DosboxSettings.h"
#include "core/FileLocations.h"
#include "core/ProgramScan.h"
#include "ui/CatalogDocument.h"
#include "ui/CatalogView.h"
#include "ui/EntryFilter.h"
#include "ui/EntryListView.h"
#include "ui/UiText.h"

class QAction;
class QLabel;
class QProgressDialog;
class QSplitter;
class QStatusBar;
class QToolButton;
class CatalogPreload;
class EntryCommands;
class EntryListView;
class GroupCommands;
class LibraryStore;
class PlayRecorder;
class SavedGames;
class SetupOffer;
class LibraryImporter;
class MissingPrograms;
class MainActions;
class PicturesPane;
class PicturesSide;
class ImportCommands;
class ProgramRunner;
class ToolBarArea;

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
    // The shut-down sequence; runs at most once.
    void shutDown();
    // The work put off until the window is up: the game library's read, the runs left going.
    void afterFirstPaint();

    // ---- the parts, and what tests read of them ------------------------------------------------
    CatalogDocument& document() const { return *document_; }
    LibraryStore& library() const { return *library_; }
    PlayRecorder& playRecorder() const { return *recorder_; }
    SavedGames& savedGames() const { return *savedGames_; }
    const Catalog& catalog() const { return document_->catalog(); }
    bool catalogReadPartially() const { return document_->readPartially(); }
    bool hasUnsavedChanges() const { return document_->hasUnsavedChanges(); }
    bool saveFailed() const { return document_->saveFailed(); }
    bool catalogFileNotTaken() const { return document_->fileNotTaken(); }
    bool checkCatalogFile(bool compareBytes = true) { return document_->checkFile(compareBytes); }
    const FileLocations& locations() const { return locations_; }
    const DosboxSettings& dosboxSettings() const { return dosboxSettings_; }
    // True while the entry dialog serves Edit Entry (set before it opens, cleared after Add).
    bool isEditing() const;
    ProgramRunner& programRunner() const { return *runner_; }
    // The first start's offer of the programs found, after the start-up message that no DOSBox
    // folder is set; null when that message was not shown.
    SetupOffer* setupOffer() const { return setupOffer_; }
    // The selected entry's cover and screenshots beside the list (View > Pictures).
    // Made when first asked for (first shown), hidden until then.
    PicturesPane& picturesPane();
    EntryListView& entryList() const { return view_->list(); }
    void fillEntryList(int groupIndex) { view_->fillEntryList(groupIndex); }
    bool isFiltering() const { return filter_->isFiltering(); }
    std::optional<std::size_t> selectedEntryPosition() const { return filter_->selectedPosition(); }
    // True from the start of a folder scan until its result is back on this thread.
    bool isScanning() const;
    // The scan's progress window while a scan runs; null otherwise.
    QProgressDialog* scanProgress() const;
    // The archives' installation: its unpacking progress window while one runs, else null.
    QProgressDialog* unpackProgress() const;
    // The games folder archives are unpacked into (the settings', else ~/DOS Games).
    std::string gamesFolder() const;
    void addImportedEntries(const QString& groupText, const std::vector<ProgramCandidate>& chosen);
    int currentGroupIndex() const { return view_->currentGroupIndex(); }
    int groupTabCount() const { return view_->groupTabCount(); }
    QString groupTabText(int index) const { return view_->groupTabText(index); }
    void addGroupTab(const std::string& name) { view_->addGroupTab(name); }
    void showGroupTabs() { view_->showGroupTabs(); }
    bool groupTabsVisible() const { return view_->groupTabsVisible(); }

public slots:
    void addEntry();
    void editEntry();
    void deleteEntry();
    void editEntryOptions();
    void editGameInfo();
    void showSavedGames();
    void toggleFavourite();
    void runEntry();
    void editSettings();
    void runDosbox();
    void openManual();
    void showReadMe();
    void openCompanyHomePage();
    void openProgramHomePage();
    void showAbout();
    void focusFilter();
    // Scans folders and program files on a worker thread, then offers what it found.
    void startImport(const std::vector<std::string>& targets);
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
    QMenu* createPopupMenu() override;
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createWidgets();
    void connectParts();
    void startUp();
    void updatePictures();
    void updateUnsavedMark();

    static constexpr int DefaultWidth = 544;
    static constexpr int DefaultHeight = 336;

    FileLocations locations_;  // program folder, settings file, catalog file, data folder
    CatalogPreload* preload_ = nullptr;  // only during start-up
    DosboxSettings dosboxSettings_;
    CatalogDocument* document_ = nullptr;
    LibraryStore* library_ = nullptr;
    PlayRecorder* recorder_ = nullptr;
    SavedGames* savedGames_ = nullptr;
    MissingPrograms* missing_ = nullptr;
    SetupOffer* setupOffer_ = nullptr;
    LibraryImporter* libraryImport_ = nullptr;
    QLabel* runningLabel_ = nullptr;
    std::unique_ptr<MainActions> actions_;
    std::unique_ptr<ProgramRunner> runner_;
    ImportCommands* imports_ = nullptr;
    ToolBarArea* toolBarArea_ = nullptr;
    QSplitter* picturesSplitter_ = nullptr;  // the client area and the Pictures pane
    CatalogView* view_ = nullptr;
    EntryFilter* filter_ = nullptr;
    EntryCommands* entryCommands_ = nullptr;
    GroupCommands* groupCommands_ = nullptr;
    QStatusBar* statusBarWidget_ = nullptr;
    QLabel* unsavedLabel_ = nullptr;
    PicturesSide* pictures_ = nullptr;  // the Pictures pane's place, width and entry
    bool libraryColumnsKeys_ = false;  // the file has the library columns' keys, or the user chose them
    QRect restored_;
    bool startupRefused_ = false;
    bool destroyed_ = false;
};
