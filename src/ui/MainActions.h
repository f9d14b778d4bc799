// The main window's commands as actions: captions, shortcuts, icons, hints, the exclusive
// view-style group, the enabling rules, the menus that show them.
#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QtGlobal>

// The program's icon for its windows: res/appicon, mainicon.svg rendered at each size, read from
// the PNGs in the resources; up to 64 pixels at once, the larger sizes when added.
QIcon programIcon();
void addLargeProgramIconSizes(QIcon& icon);

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QWidget;

class MainActions {
    Q_DECLARE_TR_FUNCTIONS(MainActions)

public:
    // Makes every action as a child of `owner`; the shortcuts of the commands that work anywhere
    // in the window are added to it.
    explicit MainActions(QWidget* owner);

    // Gives the tool bar's commands their icons (read when the window is about to start up).
    void setIcons();

    // Fills the menu bar and makes the entry list's and the tool bar's context menus.
    void buildMenus(QMenuBar* bar, QWidget* owner);

    // Edit, Delete, DOSBox Options, Game Info, Favourite and Run need a selected entry; Open
    // Manual one with a manual.
    void enableSelectionCommands(bool selected, bool hasManual);
    // Edit Group Name and Delete Group need a group.
    void enableGroupCommands(bool hasGroups);

    // The actions, named as their object names.
    QAction* addEntryAction = nullptr;
    QAction* editEntryAction = nullptr;
    QAction* deleteEntryAction = nullptr;
    QAction* entryOptionsAction = nullptr;
    QAction* gameInfoAction = nullptr;
    QAction* savedGamesAction = nullptr;
    QAction* favouriteAction = nullptr;  // checked while the selected entry is a favourite
    QAction* runAction = nullptr;
    QAction* largeIconsAction = nullptr;
    QAction* smallIconsAction = nullptr;
    QAction* listAction = nullptr;
    QAction* detailsAction = nullptr;
    QAction* renameGroupAction = nullptr;
    QAction* deleteGroupAction = nullptr;
    QAction* settingsAction = nullptr;
    QAction* exitAction = nullptr;
    QAction* showToolBarAction = nullptr;
    QAction* showStatusBarAction = nullptr;
    QAction* showPicturesAction = nullptr;
    QAction* openManualAction = nullptr;
    QAction* runDosboxAction = nullptr;
    QAction* contentsAction = nullptr;
    QAction* companyHomePageAction = nullptr;
    QAction* programHomePageAction = nullptr;
    QAction* aboutAction = nullptr;
    QAction* hideToolBarAction = nullptr;
    QAction* filterAction = nullptr;
    QAction* importFolderAction = nullptr;
    QAction* importLibraryAction = nullptr;
    QAction* installArchiveAction = nullptr;
    QAction* findMissingAction = nullptr;
    QAction* filterFavouritesAction = nullptr;
    QAction* filterPlayedAction = nullptr;

    QActionGroup* viewGroup = nullptr;  // the four view styles, one checked
    QMenu* entryMenu = nullptr;         // the entry list's context menu
    QMenu* toolBarMenu = nullptr;       // the tool bar's context menu
};
