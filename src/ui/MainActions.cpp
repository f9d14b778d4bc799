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

// The texts come in the user's language (MainActions::tr); a hint without a status tip of its
// own is both.
QAction* makeAction(QObject* owner, const char* name, const QString& caption, const QString& toolTip,
                    const QString& statusTip = QString()) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(toolTip);
    action->setStatusTip(statusTip.isNull() ? toolTip : statusTip);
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

    addEntryAction = makeAction(owner, "addEntryAction", tr("&Add New Entry..."), tr("Add New Entry"),
                                tr("Add a new application entry"));
    addEntryAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    editEntryAction = makeAction(owner, "editEntryAction", tr("&Edit Entry..."), tr("Edit Entry"),
                                 tr("Edit the application entry"));
    editEntryAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    deleteEntryAction = makeAction(owner, "deleteEntryAction", tr("&Delete Entry"), tr("Delete Entry"),
                                   tr("Delete the application entry"));
    deleteEntryAction->setShortcut(QKeySequence(Qt::Key_Delete));
    entryOptionsAction = makeAction(owner, "entryOptionsAction", tr("DOSBox &Options..."), tr("DOSBox Options"),
                                    tr("Set the DOSBox options of the application entry"));
    entryOptionsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    gameInfoAction = makeAction(owner, "gameInfoAction", tr("Game &Info..."), tr("Game Info"),
                                tr("Edit the genre, year, rating and notes of the application entry"));
    gameInfoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    savedGamesAction = makeAction(owner, "savedGamesAction", tr("Sa&ved Games..."), tr("Saved Games"),
                                  tr("Show the snapshots of the saved games of the application entry"));
    savedGamesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    //: A command with a check mark: the selected entry is one of the user's favourite games.
    favouriteAction = makeAction(owner, "favouriteAction", tr("&Favourite"), tr("Favourite"),
                                 tr("Mark the application entry as a favourite, or remove the mark"));
    favouriteAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    favouriteAction->setCheckable(true);
    //: The command that starts the selected program (a verb).
    runAction = makeAction(owner, "runAction", tr("&Run Application"), tr("Run Application"),
                           tr("Run the selected application"));
    runAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    QFont bold = runAction->font();
    bold.setBold(true);
    runAction->setFont(bold);  // the default item of its menus

    //: A view style of the list of programs.
    largeIconsAction = makeAction(owner, "largeIconsAction", tr("Lar&ge Icons"), tr("Large Icons"),
                                  tr("Use large icons for the applications list"));
    largeIconsAction->setShortcut(QKeySequence(Qt::Key_F9));
    //: A view style of the list of programs.
    smallIconsAction = makeAction(owner, "smallIconsAction", tr("S&mall Icons"), tr("Small Icons"),
                                  tr("Use small icons for the applications list"));
    smallIconsAction->setShortcut(QKeySequence(Qt::Key_F10));
    //: A view style of the list of programs: names in columns.
    listAction = makeAction(owner, "listAction", tr("&List"), tr("List"), tr("Show applications in a list"));
    listAction->setShortcut(QKeySequence(Qt::Key_F11));
    //: A view style of the list of programs: a table with a column for each detail.
    detailsAction = makeAction(owner, "detailsAction", tr("&Details"), tr("Details"),
                               tr("Show detailed information about applications"));
    detailsAction->setShortcut(QKeySequence(Qt::Key_F12));
    viewGroup = new QActionGroup(owner);
    viewGroup->setExclusive(true);
    for (QAction* a : {largeIconsAction, smallIconsAction, listAction, detailsAction}) {
        a->setCheckable(true);
        viewGroup->addAction(a);
    }
    largeIconsAction->setChecked(true);

    renameGroupAction = makeAction(owner, "renameGroupAction", tr("Edit &Group Name..."), tr("Edit Group Name"),
                                   tr("Edit the name of the current group"));
    deleteGroupAction = makeAction(owner, "deleteGroupAction", tr("Dele&te Group"), tr("Delete Group"),
                                   tr("Delete the current group completely with all of its items"));
    settingsAction = makeAction(owner, "settingsAction", tr("&Settings..."), tr("Define the program settings"));

    exitAction = makeAction(owner, "exitAction", tr("E&xit"), tr("Quit the application"));
    exitAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    //: View menu: shows or hides the tool bar (a check mark).
    showToolBarAction = makeAction(owner, "showToolBarAction", tr("&Toolbar"), tr("Show or hide the toolbar"));
    //: View menu: shows or hides the status bar (a check mark).
    showStatusBarAction = makeAction(owner, "showStatusBarAction", tr("&Status Bar"), tr("Show or hide the status bar"));
    for (QAction* a : {showToolBarAction, showStatusBarAction}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    //: View menu: shows or hides the pane of the selected entry's cover and screenshots (a check mark).
    showPicturesAction = makeAction(owner, "showPicturesAction", tr("&Pictures"),
                                    tr("Show or hide the cover and screenshots of the selected entry"));
    showPicturesAction->setCheckable(true);
    openManualAction =
        makeAction(owner, "openManualAction", tr("&Open Manual"), tr("Open a user manual for the selected application"));
    // The emulator's name alone, in every language.
    runDosboxAction = makeAction(owner, "runDosboxAction", QStringLiteral("&DOSBox"), tr("Run DOSBox in the default state"));
    //: Help menu: opens the user's guide.
    contentsAction =
        makeAction(owner, "contentsAction", tr("&Contents"), tr("Display the table of contents for the program help"));
    contentsAction->setShortcut(QKeySequence(Qt::Key_F1));
    //: "Velmora Software" is the company's name.
    companyHomePageAction = makeAction(owner, "companyHomePageAction", tr("&Velmora Software Home Page"),
                                       tr("Visit the company's home page"));
    //: "Quorvane" is the program's name.
    programHomePageAction =
        makeAction(owner, "programHomePageAction", tr("&Quorvane Home Page"), tr("Visit the program home page"));
    //: "Quorvane" is the program's name.
    aboutAction = makeAction(owner, "aboutAction", tr("&About Quorvane"),
                             tr("Display the program information, version number, and copyright"));
    hideToolBarAction = makeAction(owner, "hideToolBarAction", tr("&Hide Toolbar"), tr("Hide the toolbar"));
    //: Shows only the entries that hold a text typed in the filter field.
    filterAction = makeAction(owner, "filterAction", tr("&Filter Entries"), tr("Filter Entries"),
                              tr("Show the entries of all groups that contain a text"));
    filterAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    importFolderAction = makeAction(owner, "importFolderAction", tr("&Import Folder..."), tr("Import Folder"),
                                    tr("Add the DOS programs found in a folder and its subfolders"));
    importFolderAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    importLibraryAction =
        makeAction(owner, "importLibraryAction", tr("Import &Library..."), tr("Import Library"),
                   tr("Add the games of another launcher's library with their settings, details and pictures"));
    installArchiveAction = makeAction(owner, "installArchiveAction", tr("Install from &Archive..."),
                                      tr("Install from Archive"),
                                      tr("Unpack games that come as archives (ZIP, 7z, RAR, LHA) into the games folder "
                                         "and add their programs"));
    findMissingAction = makeAction(owner, "findMissingAction", tr("Find &Missing Programs..."), tr("Find Missing Programs"),
                                   tr("Find the programs of a catalog made on another machine by pointing one of them "
                                      "to its place here"));
    // In the filter field's context menu.
    //: The filter field's menu: shows the favourite entries.
    filterFavouritesAction = makeAction(owner, "filterFavouritesAction", tr("&Favourites"), tr("Favourites"),
                                        //: "is:favourite" is what the filter field is given: keep it as it is.
                                        tr("Show the favourite entries of all groups (is:favourite)"));
    //: The filter field's menu: shows the entries that were played, the last played first.
    filterPlayedAction = makeAction(owner, "filterPlayedAction", tr("Recently Pla&yed"), tr("Recently Played"),
                                    //: "is:played" is what the filter field is given: keep it as it is.
                                    tr("Show the entries of all groups that were played (is:played)"));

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

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(importFolderAction);
    file->addAction(importLibraryAction);
    file->addAction(installArchiveAction);
    file->addAction(findMissingAction);
    file->addSeparator();
    file->addAction(exitAction);

    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    edit->addActions({addEntryAction, editEntryAction, deleteEntryAction, entryOptionsAction, gameInfoAction, savedGamesAction, favouriteAction});
    edit->addSeparator();
    edit->addActions({renameGroupAction, deleteGroupAction});
    edit->addSeparator();
    edit->addAction(settingsAction);

    //: The menu bar's menu of the view styles, bars and panes.
    QMenu* view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addActions({showToolBarAction, showStatusBarAction, showPicturesAction});
    view->addSeparator();
    view->addActions({largeIconsAction, smallIconsAction, listAction, detailsAction});
    view->addSeparator();
    view->addAction(filterAction);

    //: The menu bar's menu of the commands that start programs.
    QMenu* run = bar->addMenu(tr("&Run"));
    run->setObjectName(QStringLiteral("runMenu"));
    run->addActions({runAction, openManualAction});
    run->addSeparator();
    run->addAction(runDosboxAction);

    QMenu* help = bar->addMenu(tr("&Help"));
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

// Renaming and deleting act on the current group, so they are on only while there is one. Call
// this when the first group appears or the last one goes.
void MainActions::enableGroupCommands(bool hasGroups) {
    renameGroupAction->setEnabled(hasGroups);
    deleteGroupAction->setEnabled(hasGroups);
}
