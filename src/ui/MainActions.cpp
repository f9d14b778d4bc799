#include "ui/MainActions.h"

#include <QAction>
#include <QActionGroup>
#include <QFont>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>

namespace {

QAction* makeAction(QObject* owner, const char* name, const char* caption, const char* hint) {
    auto* action = new QAction(QString::fromLatin1(caption), owner);
    action->setObjectName(QString::fromLatin1(name));
    const QString text = QString::fromLatin1(hint);
    const int bar = text.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? text : text.left(bar));
    action->setStatusTip(bar < 0 ? text : text.mid(bar + 1));
    action->setIconVisibleInMenu(false);
    return action;
}

}  // namespace

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap(QStringLiteral(":/appicon/quorvane-%1.png").arg(size), "PNG"));
    return icon;
}

void addLargeProgramIconSizes(QIcon& icon) {
    for (const int size : {128, 256}) icon.addFile(QStringLiteral(":/appicon/quorvane-%1.png").arg(size), QSize(size, size));
}

void MainActions::setIcons() {
    // Drawn as SVG (res/icons), read as PNGs rendered from them at 16 and 32 pixels: no SVG
    // renderer is loaded before the window is up.
    const auto icon = [](const char* name) {
        QIcon both;
        for (const int size : {16, 32})
            both.addPixmap(QPixmap(QStringLiteral(":/icons/png/%1-%2.png").arg(QLatin1String(name)).arg(size), "PNG"));
        return both;
    };
    addEntryAction->setIcon(icon("addentry"));
    editEntryAction->setIcon(icon("editentry"));
    deleteEntryAction->setIcon(icon("deleteentry"));
    runAction->setIcon(icon("run"));
    largeIconsAction->setIcon(icon("largeicons"));
    smallIconsAction->setIcon(icon("smallicons"));
    listAction->setIcon(icon("list"));
    detailsAction->setIcon(icon("details"));
}

MainActions::MainActions(QWidget* owner) {

    addEntryAction = makeAction(owner, "addEntryAction", "&Add New Entry...", "Add New Entry|Add a new application entry");
    addEntryAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    editEntryAction = makeAction(owner, "editEntryAction", "&Edit Entry...", "Edit Entry|Edit the application entry");
    editEntryAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    deleteEntryAction = makeAction(owner, "deleteEntryAction", "&Delete Entry", "Delete Entry|Delete the application entry");
    deleteEntryAction->setShortcut(QKeySequence(Qt::Key_Delete));
    entryOptionsAction = makeAction(owner, "entryOptionsAction", "DOSBox &Options...",
                                    "DOSBox Options|Set the DOSBox options of the application entry");
    entryOptionsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    gameInfoAction = makeAction(owner, "gameInfoAction", "Game &Info...",
                                "Game Info|Edit the genre, year, rating and notes of the application entry");
    gameInfoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    savedGamesAction = makeAction(owner, "savedGamesAction", "Sa&ved Games...",
                                  "Saved Games|Show the snapshots of the saved games of the application entry");
    savedGamesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    favouriteAction = makeAction(owner, "favouriteAction", "&Favourite",
                                 "Favourite|Mark the application entry as a favourite, or remove the mark");
    favouriteAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    favouriteAction->setCheckable(true);
    runAction =
        makeAction(owner, "runAction", "&Run Application", "Run Application|Run the selected application");
    runAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    QFont bold = runAction->font();
    bold.setBold(true);
    runAction->setFont(bold);  // the default item of its menus

    largeIconsAction =
        makeAction(owner, "largeIconsAction", "Lar&ge Icons", "Large Icons|Use large icons for the applications list");
    largeIconsAction->setShortcut(QKeySequence(Qt::Key_F9));
    smallIconsAction =
        makeAction(owner, "smallIconsAction", "S&mall Icons", "Small Icons|Use small icons for the applications list");
    smallIconsAction->setShortcut(QKeySequence(Qt::Key_F10));
    listAction = makeAction(owner, "listAction", "&List", "List|Show applications in a list");
    listAction->setShortcut(QKeySequence(Qt::Key_F11));
    detailsAction = makeAction(owner, "detailsAction", "&Details", "Details|Show detailed information about applications");
    detailsAction->setShortcut(QKeySequence(Qt::Key_F12));
    viewGroup = new QActionGroup(owner);
    viewGroup->setExclusive(true);
    for (QAction* a : {largeIconsAction, smallIconsAction, listAction, detailsAction}) {
        a->setCheckable(true);
        viewGroup->addAction(a);
    }
    largeIconsAction->setChecked(true);

    renameGroupAction =
        makeAction(owner, "renameGroupAction", "Edit &Group Name...", "Edit Group Name|Edit the name of the current group");
    deleteGroupAction = makeAction(owner, "deleteGroupAction", "Dele&te Group",
                                "Delete Group|Delete the current group completely with all of its items");
    settingsAction = makeAction(owner, "settingsAction", "&Settings...", "Define the program settings");

    exitAction = makeAction(owner, "exitAction", "E&xit", "Quit the application");
    exitAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    showToolBarAction = makeAction(owner, "showToolBarAction", "&Toolbar", "Show or hide the toolbar");
    showStatusBarAction = makeAction(owner, "showStatusBarAction", "&Status Bar", "Show or hide the status bar");
    for (QAction* a : {showToolBarAction, showStatusBarAction}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    showPicturesAction = makeAction(owner, "showPicturesAction", "&Pictures",
                                    "Show or hide the cover and screenshots of the selected entry");
    showPicturesAction->setCheckable(true);
    openManualAction = makeAction(owner, "openManualAction", "&Open Manual", "Open a user manual for the selected application");
    runDosboxAction = makeAction(owner, "runDosboxAction", "&DOSBox", "Run DOSBox in the default state");
    contentsAction = makeAction(owner, "contentsAction", "&Contents", "Display the table of contents for the program help");
    contentsAction->setShortcut(QKeySequence(Qt::Key_F1));
    companyHomePageAction =
        makeAction(owner, "companyHomePageAction", "&Velmora Software Home Page", "Visit the company's home page");
    programHomePageAction = makeAction(owner, "programHomePageAction", "&Quorvane Home Page", "Visit the program home page");
    aboutAction = makeAction(owner, "aboutAction", "&About Quorvane",
                         "Display the program information, version number, and copyright");
    hideToolBarAction = makeAction(owner, "hideToolBarAction", "&Hide Toolbar", "Hide the toolbar");
    filterAction = makeAction(owner, "filterAction", "&Filter Entries",
                              "Filter Entries|Show the entries of all groups that contain a text");
    filterAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    importFolderAction = makeAction(owner, "importFolderAction", "&Import Folder...",
                                    "Import Folder|Add the DOS programs found in a folder and its subfolders");
    importFolderAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    importLibraryAction = makeAction(owner, "importLibraryAction", "Import &Library...",
                                     "Import Library|Add the games of another launcher's library with their settings, "
                                     "details and pictures");
    installArchiveAction = makeAction(owner, "installArchiveAction", "Install from &Archive...",
                                      "Install from Archive|Unpack games that come as archives (ZIP, 7z, RAR, LHA) into "
                                      "the games folder and add their programs");
    findMissingAction = makeAction(owner, "findMissingAction", "Find &Missing Programs...",
                                   "Find Missing Programs|Find the programs of a catalog made on another machine by "
                                   "pointing one of them to its place here");
    // In the filter field's context menu.
    filterFavouritesAction = makeAction(owner, "filterFavouritesAction", "&Favourites",
                                        "Favourites|Show the favourite entries of all groups (is:favourite)");
    filterPlayedAction = makeAction(owner, "filterPlayedAction", "Recently Pla&yed",
                                    "Recently Played|Show the entries of all groups that were played (is:played)");

    for (QAction* a : {editEntryAction, deleteEntryAction, entryOptionsAction, gameInfoAction, savedGamesAction, favouriteAction, runAction,
                       renameGroupAction, deleteGroupAction, openManualAction})
        a->setEnabled(false);

    // Shortcuts work anywhere in the window while their action is enabled.
    owner->addActions({addEntryAction, editEntryAction, deleteEntryAction, entryOptionsAction, gameInfoAction, savedGamesAction, favouriteAction,
                       runAction, largeIconsAction, smallIconsAction,
                       listAction, detailsAction, exitAction, contentsAction, filterAction, importFolderAction});
}

void MainActions::buildMenus(QMenuBar* bar, QWidget* owner) {
    bar->setObjectName(QStringLiteral("menuBar"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(importFolderAction);
    file->addAction(importLibraryAction);
    file->addAction(installArchiveAction);
    file->addAction(findMissingAction);
    file->addSeparator();
    file->addAction(exitAction);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    edit->addActions({addEntryAction, editEntryAction, deleteEntryAction, entryOptionsAction, gameInfoAction, savedGamesAction, favouriteAction});
    edit->addSeparator();
    edit->addActions({renameGroupAction, deleteGroupAction});
    edit->addSeparator();
    edit->addAction(settingsAction);

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addActions({showToolBarAction, showStatusBarAction, showPicturesAction});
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

    entryMenu = new QMenu(owner);
    entryMenu->setObjectName(QStringLiteral("entryMenu"));
    entryMenu->addAction(runAction);
    entryMenu->addSeparator();
    entryMenu->addActions({addEntryAction, editEntryAction, deleteEntryAction, entryOptionsAction, gameInfoAction, savedGamesAction, favouriteAction});

    toolBarMenu = new QMenu(owner);
    toolBarMenu->setObjectName(QStringLiteral("toolBarMenu"));
    toolBarMenu->addAction(hideToolBarAction);
}

void MainActions::enableSelectionCommands(bool selected, bool hasManual) {
    editEntryAction->setEnabled(selected);
    deleteEntryAction->setEnabled(selected);
    entryOptionsAction->setEnabled(selected);
    gameInfoAction->setEnabled(selected);
    savedGamesAction->setEnabled(selected);
    favouriteAction->setEnabled(selected);
    runAction->setEnabled(selected);
    openManualAction->setEnabled(selected && hasManual);
}

void MainActions::enableGroupCommands(bool hasGroups) {
    renameGroupAction->setEnabled(hasGroups);
    deleteGroupAction->setEnabled(hasGroups);
}
