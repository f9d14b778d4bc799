// The main window driven as a person would: start-up and shut-down, the fixed parts (actions,
// menus, tool bar, popups), filling the list with icons and the ghosted state, selection rules,
// view styles, bars, running by double-click and keys.
#include <QAbstractItemView>
#include <QAbstractItemModelTester>
#include <QActionGroup>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QCoreApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <memory>

#include "core/CatalogFile.h"
#include "core/Texts.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/EntryList.h"
#include "ui/GroupTabBar.h"
#include "ui/MainWindow.h"

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    FakeDialogs dialogs;

    static QStringList menuLayout(const QMenu* menu) {
        QStringList names;
        for (const QAction* a : menu->actions()) names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return names;
    }

private slots:
    void init() { dialogs.clear(); }
    void cleanup() { verifyDialogsSettled(dialogs); }

    void actions_data();
    void actions();
    void menusToolBarAndPopups();
    void startsEmptyAndCentredWithoutFiles();
    void missingDOSBoxFolderIsToldBeforeShowing();
    void fillListsGroupSortedWithIconsAndGhosts();
    void iconsAreDecodedOncePerFile();
    void iconsAreReadWhenTheirRowsAreShown();
    void iconFileImagesAreAllRead();
    void selectionEnablesCommands();
    void viewStylesByKeysAndMenu();
    void runsOnlyWithSelection();
    void barsToggleAndHideToolbar();
    void exitWritesCatalogOnlyWhenChanged();
    void refusedCatalogNeverShowsWindow();
    void partlyReadCatalogIsNeverOverwritten();
    void strayGroupIndexesStayHidden();
    void listModelKeepsItsContract();
};

void MainWindowTest::actions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<bool>("enabled");
    auto row = [](const char* name, const char* caption, QKeySequence key, const char* tip, const char* status,
                  bool enabled) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption) << key
                            << QString::fromLatin1(tip) << QString::fromLatin1(status) << enabled;
    };
    row("addEntryAction", "&Add New Entry...", QKeySequence(Qt::CTRL | Qt::Key_A), "Add New Entry",
        "Add a new application entry", true);
    row("editEntryAction", "&Edit Entry...", QKeySequence(Qt::CTRL | Qt::Key_E), "Edit Entry",
        "Edit the application entry", false);
    row("deleteEntryAction", "&Delete Entry", QKeySequence(Qt::Key_Delete), "Delete Entry",
        "Delete the application entry", false);
    row("runAction", "&Run Application", QKeySequence(Qt::Key_Return), "Run Application",
        "Run the selected application", false);
    row("largeIconsAction", "Lar&ge Icons", QKeySequence(Qt::Key_F9), "Large Icons",
        "Use large icons for the applications list", true);
    row("smallIconsAction", "S&mall Icons", QKeySequence(Qt::Key_F10), "Small Icons",
        "Use small icons for the applications list", true);
    row("listAction", "&List", QKeySequence(Qt::Key_F11), "List", "Show applications in a list", true);
    row("detailsAction", "&Details", QKeySequence(Qt::Key_F12), "Details", "Show detailed information about applications",
        true);
    row("renameGroupAction", "Edit &Group Name...", QKeySequence(), "Edit Group Name",
        "Edit the name of the current group", false);
    row("deleteGroupAction", "Dele&te Group", QKeySequence(), "Delete Group",
        "Delete the current group completely with all of its items", false);
    row("settingsAction", "&Settings...", QKeySequence(), "Define the program settings", "Define the program settings",
        true);
    row("exitAction", "E&xit", QKeySequence(Qt::ALT | Qt::Key_X), "Quit the application", "Quit the application", true);
    row("showToolBarAction", "&Toolbar", QKeySequence(), "Show or hide the toolbar", "Show or hide the toolbar", true);
    row("showStatusBarAction", "&Status Bar", QKeySequence(), "Show or hide the status bar", "Show or hide the status bar",
        true);
    row("openManualAction", "&Open Manual", QKeySequence(), "Open a user manual for the selected application",
        "Open a user manual for the selected application", false);
    row("runDosboxAction", "&DOSBox", QKeySequence(), "Run DOSBox in the default state", "Run DOSBox in the default state",
        true);
    row("contentsAction", "&Contents", QKeySequence(Qt::Key_F1), "Display the table of contents for the program help",
        "Display the table of contents for the program help", true);
    row("companyHomePageAction", "&Velmora Software Home Page", QKeySequence(), "Visit the company's home page",
        "Visit the company's home page", true);
    row("programHomePageAction", "&Quorvane Home Page", QKeySequence(), "Visit the program home page",
        "Visit the program home page", true);
    row("aboutAction", "&About Quorvane", QKeySequence(),
        "Display the program information, version number, and copyright",
        "Display the program information, version number, and copyright", true);
    row("hideToolBarAction", "&Hide Toolbar", QKeySequence(), "Hide the toolbar", "Hide the toolbar", true);
}

void MainWindowTest::actions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, toolTip);
    QFETCH(QString, statusTip);
    QFETCH(bool, enabled);

    TestFolder folder;
    folder.writeSettings();
    MainWindow window(folder.locations());
    QAction* action = window.findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->toolTip(), toolTip);
    QCOMPARE(action->statusTip(), statusTip);
    QCOMPARE(action->isEnabled(), enabled);
}

void MainWindowTest::menusToolBarAndPopups() {
    TestFolder folder;
    folder.writeSettings();
    MainWindow window(folder.locations());
    QCOMPARE(window.objectName(), QStringLiteral("mainWindow"));
    // The title names the major and minor version this build was made as.
    const QString version = QStringLiteral(QV_PROJECT_VERSION).section(QLatin1Char('.'), 0, 1);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorvane v%1 by Velmora Software").arg(version));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.size(), QSize(544, 336));

    QStringList titles;
    QList<QStringList> layouts;
    for (QAction* top : window.menuBar()->actions()) {
        titles << top->text();
        layouts << menuLayout(top->menu());
    }
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Run", "&Help"}));
    QCOMPARE(layouts[0], (QStringList{"importFolderAction", "importLibraryAction", "installArchiveAction", "findMissingAction", "-", "exitAction"}));
    QCOMPARE(layouts[1], (QStringList{"addEntryAction", "editEntryAction", "deleteEntryAction", "entryOptionsAction", "gameInfoAction",
                                      "savedGamesAction", "favouriteAction", "-", "renameGroupAction",
                                      "deleteGroupAction", "-", "settingsAction"}));
    QCOMPARE(layouts[2], (QStringList{"showToolBarAction", "showStatusBarAction", "showPicturesAction", "-", "largeIconsAction", "smallIconsAction", "listAction",
                                      "detailsAction", "-", "filterAction"}));
    QCOMPARE(layouts[3], (QStringList{"runAction", "openManualAction", "-", "runDosboxAction"}));
    QCOMPARE(layouts[4], (QStringList{"contentsAction", "-", "companyHomePageAction", "programHomePageAction", "-", "aboutAction"}));
    QCOMPARE(menuLayout(child<QMenu>(window, "entryMenu")), (QStringList{"runAction", "-", "addEntryAction", "editEntryAction",
                                                     "deleteEntryAction", "entryOptionsAction", "gameInfoAction",
                                                     "savedGamesAction", "favouriteAction"}));
    QCOMPARE(menuLayout(child<QMenu>(window, "toolBarMenu")), QStringList{"hideToolBarAction"});
    QVERIFY(child<QAction>(window, "runAction")->font().bold());
    QVERIFY(!child<QAction>(window, "openManualAction")->font().bold());
    QVERIFY(child<QAction>(window, "showToolBarAction")->isChecked() && child<QAction>(window, "showStatusBarAction")->isChecked());
    QVERIFY(!child<QAction>(window, "showToolBarAction")->actionGroup() && !child<QAction>(window, "showStatusBarAction")->actionGroup());
    QVERIFY(child<QAction>(window, "largeIconsAction")->actionGroup() && child<QAction>(window, "largeIconsAction")->actionGroup()->isExclusive());
    QVERIFY(child<QAction>(window, "largeIconsAction")->isChecked());

    // Tool bar: buttons in order, 8 pixel separators, an image on every button, no captions.
    QStringList order;
    for (QAction* a : child<QToolBar>(window, "toolBar")->actions()) order << child<QToolBar>(window, "toolBar")->widgetForAction(a)->objectName();
    QCOMPARE(order, (QStringList{"addEntryButton", "editEntryButton", "deleteEntryButton", "toolBarSeparator1",
                                 "runButton", "toolBarSeparator2", "largeIconsButton", "smallIconsButton", "listButton",
                                 "detailsButton"}));
    for (const QString& name : order) {
        QWidget* w = child<QToolBar>(window, "toolBar")->findChild<QWidget*>(name);
        if (name.startsWith(QLatin1String("toolBarSeparator"))) {
            QCOMPARE(w->width(), 8);
            continue;
        }
        auto* button = qobject_cast<QToolButton*>(w);
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(!button->icon().pixmap(16, 16).isNull(), qPrintable(name));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(button->size(), QSize(23, 22));
    }
    QVERIFY(child<ToolBarArea>(window, "toolBarArea")->viewButton(0)->isChecked());
    QVERIFY(!window.entryList().noIcon().pixmap(32, 32).isNull() && !window.entryList().noIcon().pixmap(16, 16).isNull());
}

void MainWindowTest::startsEmptyAndCentredWithoutFiles() {
    TestFolder folder;
    dialogs.queueMessage(QMessageBox::Ok);  // no settings file: no DOSBox folder either
    {
        MainWindow window(folder.locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(window.restoredGeometry(), QRect((screen.width() - 544) / 2, (screen.height() - 336) / 2, 544, 336));
        QVERIFY(!window.groupTabsVisible());
        QVERIFY(child<QLabel>(window, "emptyCatalogLabel")->isVisible());
        QCOMPARE(child<QLabel>(window, "emptyCatalogLabel")->text(), QStringLiteral("There are no entries to display"));
        QVERIFY(!child<GroupTabBar>(window, "groupTabs")->isVisible() && !child<QStackedWidget>(window, "entryViews")->isVisible());
        QVERIFY(!child<QAction>(window, "renameGroupAction")->isEnabled() && !child<QAction>(window, "deleteGroupAction")->isEnabled());
        QCOMPARE(window.entryList().listItemCount(), 0);
        QCOMPARE(window.entryList().imageCount(), 1);  // NOICON alone
        TYPE_KEY(&window, Qt::Key_X, Qt::AltModifier);
        QVERIFY(!window.isVisible());
    }
    // Exit without changes: the settings file is made, the catalog file is not.
    QVERIFY(QFile::exists(folder.path("Quorvane.ini")));
    QVERIFY(!QFile::exists(folder.path("apps.txt")));
}

void MainWindowTest::missingDOSBoxFolderIsToldBeforeShowing() {
    TestFolder folder;
    folder.writeSettings({"DOSBoxFolder=" + folder.path("nowhere")});
    dialogs.queueMessage(QMessageBox::Ok);
    MainWindow window(folder.locations());
    QCOMPARE(dialogs.calls.size(), 1);
    const DialogCall& call = dialogs.calls[0];
    QCOMPARE(call.owner.data(), &window);
    QCOMPARE(call.caption, QStringLiteral("Information"));
    QCOMPARE(call.icon, QMessageBox::Information);
    QCOMPARE(call.text, QString::fromLatin1(Texts::DOSBoxFolderMissing));
    QVERIFY(!window.isVisible());
}

void MainWindowTest::fillListsGroupSortedWithIconsAndGhosts() {
    TestFolder folder;
    folder.writeSettings();
    const std::string exe = folder.makeFile("prog.exe").toStdString();
    const std::string ico = folder.makeIcon("good.ico", Qt::red).toStdString();
    const std::string bmp = folder.path("picture.bmp").toStdString();
    QImage(32, 32, QImage::Format_RGB32).save(QString::fromStdString(bmp), "BMP");
    QByteArray icoBytes = folder.readRaw("good.ico");
    folder.writeRaw("truncated.ico", icoBytes.left(icoBytes.size() / 2));
    folder.writeRaw("program.ico", QByteArray("MZ\x90\x00\x03\x00\x00\x00", 8) + QByteArray(200, '\0'));
    const std::string folderPath = folder.makeFolder("sub").toStdString();

    struct Case {
        const char* name;
        std::string exe;
        std::string icon;
        bool usesIcon;
        bool ghosted;
    };
    const Case cases[] = {
        {"good", exe, ico, true, false},
        {"no icon", exe, "", false, false},
        {"missing icon", exe, folder.bytes("none.ico"), false, false},
        {"folder icon", exe, folderPath, false, false},
        {"bitmap icon", exe, bmp, false, false},
        {"truncated icon", exe, folder.bytes("truncated.ico"), false, false},
        {"executable as icon", exe, folder.bytes("program.ico"), false, false},
        {"empty exe", "", ico, true, true},
        {"folder exe", folderPath, "", false, true},
        {"missing exe", folder.bytes("gone.exe"), "", false, true},
    };
    Catalog catalog;
    catalog.groups = {"Games", "Other"};
    catalog.entries.push_back(makeEntry("zz other group", 1, exe));
    for (const Case& c : cases) catalog.entries.push_back(makeEntry(c.name, 0, c.exe, "", c.icon, "", "d"));
    folder.writeCatalogFile(catalog);

    MainWindow window(folder.locations());
    QVERIFY(window.groupTabsVisible());
    QCOMPARE(window.groupTabCount(), 2);
    QCOMPARE(window.currentGroupIndex(), 0);
    QVERIFY(child<QAction>(window, "renameGroupAction")->isEnabled() && child<QAction>(window, "deleteGroupAction")->isEnabled());
    QCOMPARE(window.entryList().listItemCount(), int(std::size(cases)));
    QCOMPARE(listCaptionList(window),
             (QStringList{"bitmap icon", "empty exe", "executable as icon", "folder exe", "folder icon", "good",
                          "missing exe", "missing icon", "no icon", "truncated icon"}));
    QCOMPARE(window.entryList().selectedRow(), -1);
    for (const Case& c : cases) {
        const int row = window.entryList().findListItem(c.name);
        QVERIFY2(row >= 0, c.name);
        QCOMPARE(window.entryList().listItem(row).subItems[0], c.exe);
        QCOMPARE(window.entryList().listItem(row).subItems[3], std::string("d"));
        QVERIFY2((window.entryList().listItemImage(row) != 0) == c.usesIcon, c.name);
        QVERIFY2(window.entryList().listItemGhosted(row) == c.ghosted, c.name);
    }
    // A ghosted item is drawn with the dimmed look of its icon.
    const QModelIndex ghost = child<QListView>(window, "iconView")->model()->index(window.entryList().findListItem("empty exe"), 0);
    const QModelIndex normal = child<QListView>(window, "iconView")->model()->index(window.entryList().findListItem("good"), 0);
    const QImage ghostImage = qvariant_cast<QIcon>(ghost.data(Qt::DecorationRole)).pixmap(32, 32).toImage();
    const QImage normalImage = qvariant_cast<QIcon>(normal.data(Qt::DecorationRole)).pixmap(32, 32).toImage();
    QVERIFY(!ghostImage.isNull());
    QVERIFY(ghostImage != normalImage);

    // The executable disappears: the item keeps its look until the next fill.
    QFile::remove(QString::fromStdString(exe));
    QVERIFY(!window.entryList().listItemGhosted(window.entryList().findListItem("good")));
    child<GroupTabBar>(window, "groupTabs")->setCurrentIndex(1);
    QCOMPARE(listCaptionList(window), QStringList{"zz other group"});
    QVERIFY(window.entryList().listItemGhosted(0));
    child<GroupTabBar>(window, "groupTabs")->setCurrentIndex(0);
    QVERIFY(window.entryList().listItemGhosted(window.entryList().findListItem("good")));
}

void MainWindowTest::iconsAreReadWhenTheirRowsAreShown() {
    TestFolder folder;
    folder.writeSettings();
    Catalog catalog;
    catalog.groups = {"A"};
    const int count = 300;
    const std::string exe = folder.makeFile("game.exe").toLocal8Bit().toStdString();  // no row ghosted
    for (int i = 0; i < count; ++i) {
        const QString icon = folder.makeIcon(QStringLiteral("icon%1.ico").arg(i), Qt::GlobalColor(Qt::black + i % 16));
        catalog.entries.push_back(makeEntry("e" + std::to_string(1000 + i), 0, exe, "", icon.toStdString()));
    }
    folder.writeCatalogFile(catalog);
    MainWindow window(folder.locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QListView* view = child<QListView>(window, "iconView");
    // The rows shown get their own icons (NOICON until read), the others are not read.
    QTRY_VERIFY(qvariant_cast<QIcon>(view->model()->index(0, 0).data(Qt::DecorationRole)).cacheKey() !=
                window.entryList().icon(0).cacheKey());
    window.entryList().model().waitForIconReads();
    QCoreApplication::processEvents();
    const int shown = window.entryList().imageCount();
    QVERIFY2(shown > 1 && shown < count / 2, qPrintable(QString::number(shown)));
    view->scrollToBottom();
    QTRY_VERIFY(qvariant_cast<QIcon>(view->model()->index(count - 1, 0).data(Qt::DecorationRole)).cacheKey() !=
                window.entryList().icon(0).cacheKey());
    QVERIFY(window.entryList().imageCount() > shown);
    // Asked outright, a row's image is read at once.
    QVERIFY(window.entryList().listItemImage(count / 2) > 0);
}

void MainWindowTest::iconsAreDecodedOncePerFile() {
    TestFolder folder;
    folder.writeSettings();
    const std::string red = folder.makeIcon("red.ico", Qt::red).toStdString();
    const std::string blue = folder.makeIcon("blue.ico", Qt::blue).toStdString();
    Catalog catalog;
    catalog.groups = {"A", "B"};
    for (int i = 0; i < 6; ++i)
        catalog.entries.push_back(makeEntry("e" + std::to_string(i), i % 2, "", "", i % 3 ? red : blue));
    folder.writeCatalogFile(catalog);

    MainWindow window(folder.locations());
    QCOMPARE(window.entryList().imageCount(), 1);  // icon files are read when their rows are first shown
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.entryList().imageCount(), 3);  // NOICON, red, blue
    const int images = window.entryList().imageCount();
    for (int i = 0; i < 20; ++i) {
        child<GroupTabBar>(window, "groupTabs")->setCurrentIndex(i % 2 ? 0 : 1);
        QCoreApplication::processEvents();
    }
    window.entryList().model().waitForIconReads();
    QCoreApplication::processEvents();
    QCOMPARE(window.entryList().imageCount(), images);
    // One index names the same icon in both sizes.
    const int index = window.entryList().loadIcon(red);
    QCOMPARE(window.entryList().loadIcon(red), index);
    const QIcon icon = window.entryList().icon(index);
    QCOMPARE(icon.pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::red));
    QCOMPARE(icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    QCOMPARE(icon.pixmap(16, 16).size(), QSize(16, 16));
    QCOMPARE(window.entryList().loadIcon(""), 0);
}

void MainWindowTest::selectionEnablesCommands() {
    TestFolder folder;
    folder.writeSettings();
    Catalog catalog;
    catalog.groups = {"A", "B"};
    catalog.entries = {makeEntry("no manual", 0), makeEntry("blank manual", 0, "", "", "", " "),
                       makeEntry("other", 1)};
    folder.writeCatalogFile(catalog);
    MainWindow window(folder.locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto state = [&] {
        return QList<bool>{child<QAction>(window, "editEntryAction")->isEnabled(), child<QAction>(window, "deleteEntryAction")->isEnabled(),
                           child<QAction>(window, "runAction")->isEnabled(), child<QAction>(window, "openManualAction")->isEnabled()};
    };
    QAbstractItemView* view = window.entryList().currentView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, itemCentre(window, window.entryList().findListItem("no manual")));
    QCOMPARE(state(), (QList<bool>{true, true, true, false}));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, itemCentre(window, window.entryList().findListItem("blank manual")));
    QCOMPARE(state(), (QList<bool>{true, true, true, true}));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().bottomRight() - QPoint(5, 5));
    QCOMPARE(state(), (QList<bool>{false, false, false, false}));

    // The selection survives a change of view style; a tab change clears it.
    window.entryList().selectRow(window.entryList().findListItem("blank manual"));
    TYPE_KEY(&window, Qt::Key_F12);
    QCOMPARE(window.entryList().selectedItemTexts()->caption, std::string("blank manual"));
    QCOMPARE(state(), (QList<bool>{true, true, true, true}));
    QTest::mouseClick(child<GroupTabBar>(window, "groupTabs"), Qt::LeftButton, {}, tabCentre(window, 1));
    QCOMPARE(window.currentGroupIndex(), 1);
    QCOMPARE(state(), (QList<bool>{false, false, false, false}));
}

void MainWindowTest::viewStylesByKeysAndMenu() {
    TestFolder folder;
    folder.writeSettings();
    MainWindow window(folder.locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    struct Step {
        Qt::Key key;
        int index;
    };
    const Step steps[] = {{Qt::Key_F12, 3}, {Qt::Key_F10, 1}, {Qt::Key_F10, 1}, {Qt::Key_F11, 2}, {Qt::Key_F9, 0}};
    for (const Step& s : steps) {
        TYPE_KEY(&window, s.key);
        QCOMPARE(window.entryList().viewStyle(), s.index);
        int pressed = 0;
        for (int i = 0; i < 4; ++i) pressed += child<ToolBarArea>(window, "toolBarArea")->viewButton(i)->isChecked();
        QCOMPARE(pressed, 1);
        QVERIFY(child<ToolBarArea>(window, "toolBarArea")->viewButton(s.index)->isChecked());
        QAction* const views[] = {child<QAction>(window, "largeIconsAction"), child<QAction>(window, "smallIconsAction"), child<QAction>(window, "listAction"), child<QAction>(window, "detailsAction")};
        QVERIFY(views[s.index]->isChecked());
        if (s.index == 3) {
            QCOMPARE(child<QStackedWidget>(window, "entryViews")->currentWidget(), child<QTreeView>(window, "detailsView"));
        } else {
            QCOMPARE(child<QStackedWidget>(window, "entryViews")->currentWidget(), child<QListView>(window, "iconView"));
            QListView* const icons = child<QListView>(window, "iconView");
            QCOMPARE(icons->iconSize(), s.index == 0 ? QSize(32, 32) : QSize(16, 16));
            QCOMPARE(icons->flow(), s.index == 2 ? QListView::TopToBottom : QListView::LeftToRight);
            QCOMPARE(icons->wordWrap(), s.index == 0);
            if (s.index == 0) QCOMPARE(icons->gridSize(), QSize(96, 76));
        }
    }
    // The tool button does the same as the key.
    QTest::mouseClick(child<ToolBarArea>(window, "toolBarArea")->viewButton(2), Qt::LeftButton);
    QCOMPARE(window.entryList().viewStyle(), 2);
    QTest::mouseClick(child<ToolBarArea>(window, "toolBarArea")->viewButton(2), Qt::LeftButton);
    QVERIFY(child<ToolBarArea>(window, "toolBarArea")->viewButton(2)->isChecked() && child<QAction>(window, "listAction")->isChecked());
}

void MainWindowTest::runsOnlyWithSelection() {
    TestFolder folder;
    folder.writeSettings();
    Catalog catalog;
    catalog.groups = {"A"};
    catalog.entries = {makeEntry("one", 0), makeEntry("two", 0)};
    folder.writeCatalogFile(catalog);
    MainWindow window(folder.locations());
    // Only whether the run command is reached matters here, not what it does.
    QObject::disconnect(child<QAction>(window, "runAction"), &QAction::triggered, &window, &MainWindow::runEntry);
    QObject::disconnect(child<QAction>(window, "deleteEntryAction"), &QAction::triggered, &window, &MainWindow::deleteEntry);
    QSignalSpy runs(child<QAction>(window, "runAction"), &QAction::triggered);
    QSignalSpy deletes(child<QAction>(window, "deleteEntryAction"), &QAction::triggered);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAbstractItemView* view = window.entryList().currentView();
    view->setFocus();

    const QPoint empty = view->viewport()->rect().bottomRight() - QPoint(5, 5);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, empty);
    QVERIFY(view->hasFocus());
    TYPE_KEY(&window, Qt::Key_Return);
    TYPE_KEY(&window, Qt::Key_Enter, Qt::KeypadModifier);
    TYPE_KEY(&window, Qt::Key_Delete);
    QCOMPARE(runs.count(), 0);
    QCOMPARE(deletes.count(), 0);

    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, itemCentre(window, 1));
    QCOMPARE(runs.count(), 1);
    QCOMPARE(window.entryList().selectedItemTexts()->caption, std::string("two"));
    QVERIFY(view->hasFocus());
    TYPE_KEY(&window, Qt::Key_Return);
    TYPE_KEY(&window, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(runs.count(), 3);
    TYPE_KEY(&window, Qt::Key_Delete);
    QCOMPARE(deletes.count(), 1);
}

void MainWindowTest::barsToggleAndHideToolbar() {
    TestFolder folder;
    folder.writeSettings();
    MainWindow window(folder.locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(child<ToolBarArea>(window, "toolBarArea")->isVisible() && child<QStatusBar>(window, "statusBarWidget")->isVisible());

    TRIGGER_ACTION(window, "hideToolBarAction");
    QVERIFY(!child<ToolBarArea>(window, "toolBarArea")->isVisible());
    QVERIFY(!child<QAction>(window, "showToolBarAction")->isChecked());
    QVERIFY(child<QWidget>(window, "toolBarSpacer")->isVisible());
    TRIGGER_ACTION(window, "showToolBarAction");
    QVERIFY(child<ToolBarArea>(window, "toolBarArea")->isVisible() && child<QAction>(window, "showToolBarAction")->isChecked());

    TRIGGER_ACTION(window, "showStatusBarAction");
    QVERIFY(!child<QStatusBar>(window, "statusBarWidget")->isVisible() && !child<QAction>(window, "showStatusBarAction")->isChecked());
    TRIGGER_ACTION(window, "showStatusBarAction");
    QVERIFY(child<QStatusBar>(window, "statusBarWidget")->isVisible());

    // A tool button's long hint reaches the status bar.
    QStatusTipEvent tip(child<QAction>(window, "detailsAction")->statusTip());
    QApplication::sendEvent(child<ToolBarArea>(window, "toolBarArea")->viewButton(3), &tip);
    QCOMPARE(child<QStatusBar>(window, "statusBarWidget")->currentMessage(), QStringLiteral("Show detailed information about applications"));
}

void MainWindowTest::exitWritesCatalogOnlyWhenChanged() {
    TestFolder folder;
    folder.writeSettings();
    Catalog catalog;
    catalog.groups = {"A", "B"};
    catalog.entries = {makeEntry("x", 0), makeEntry("y", 1)};
    folder.writeCatalogFile(catalog);
    const QByteArray original = folder.readRaw("apps.txt");
    {
        MainWindow window(folder.locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(child<GroupTabBar>(window, "groupTabs"), Qt::LeftButton, {}, tabCentre(window, 1));
        QVERIFY(!window.catalog().modified);
        TRIGGER_ACTION(window, "exitAction");
    }
    QCOMPARE(folder.readRaw("apps.txt"), original);

    dialogs.queueInput(QStringLiteral("Renamed"));
    {
        MainWindow window(folder.locations());
        TRIGGER_ACTION(window, "renameGroupAction");
    }
    Catalog saved;
    QCOMPARE(ReadCatalog(folder.bytes("apps.txt"), saved), CatalogReadResult::Complete);
    QCOMPARE(saved.groups, (std::vector<std::string>{"Renamed", "B"}));
    QCOMPARE(saved.entries, catalog.entries);
}

void MainWindowTest::refusedCatalogNeverShowsWindow() {
    TestFolder folder;
    folder.writeSettings();
    folder.writeRaw("apps.txt", QByteArray());
    dialogs.queueMessage(QMessageBox::Ok);
    {
        MainWindow window(folder.locations());
        QVERIFY(window.startupRefused());
        QVERIFY(!window.isVisible());
        QCOMPARE(dialogs.calls.size(), 1);
        QVERIFY(!dialogs.calls[0].hadOwner);
        QCOMPARE(dialogs.calls[0].caption, QStringLiteral("Error"));
        QCOMPARE(dialogs.calls[0].text, QString::fromLatin1(Texts::InvalidDatabaseFormat));
    }
    // Shut-down still ran: the catalog stays as it was, the preferences are written.
    QCOMPARE(folder.readRaw("apps.txt"), QByteArray());
    QVERIFY(folder.readRaw("Quorvane.ini").contains("IconsView=0"));
}

void MainWindowTest::partlyReadCatalogIsNeverOverwritten() {
    TestFolder folder;
    folder.writeSettings();
    // The entry's group index is no number: reading stops there, after the group.
    const QByteArray broken = "Quorvane-2\r\n1\r\nA\r\nx\r\n\r\n\r\n\r\n\r\n\r\nbad\r\nmore\r\n";
    folder.writeRaw("apps.txt", broken);
    {
        MainWindow window(folder.locations());
        QVERIFY(!window.startupRefused());
        QVERIFY(window.catalogReadPartially());
        QCOMPARE(window.groupTabCount(), 1);
        dialogs.queueInput(QStringLiteral("changed"));
        TRIGGER_ACTION(window, "renameGroupAction");
        QVERIFY(window.catalog().modified);
    }
    QCOMPARE(folder.readRaw("apps.txt"), broken);
}

void MainWindowTest::strayGroupIndexesStayHidden() {
    TestFolder folder;
    folder.writeSettings();
    Catalog catalog;
    catalog.entries = {makeEntry("orphan", 0), makeEntry("negative", -1), makeEntry("beyond", 7)};
    folder.writeCatalogFile(catalog);
    MainWindow window(folder.locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.groupTabsVisible());
    QVERIFY(child<QLabel>(window, "emptyCatalogLabel")->isVisible());
    QCOMPARE(listCaptionList(window), QStringList{"orphan"});  // filled for group 0, but not seen
    QVERIFY(!child<QStackedWidget>(window, "entryViews")->isVisible());
}

void MainWindowTest::listModelKeepsItsContract() {
    EntryIconStore icons;
    icons.addNoIcon();
    EntryListModel model(icons);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto row = [](const char* caption, int image) {
        EntryListRow r;
        r.texts[0] = caption;
        r.image = image;
        return r;
    };
    model.resetRows({row("b", 0), row("a", 5)});
    model.appendRow(row("c", -3));
    const QPersistentModelIndex kept = model.index(2, 0);  // "c": kept indexes follow their rows
    model.sortRows(0, false);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("a"));
    QCOMPARE(kept.row(), 2);
    model.sortRows(0, true);
    QCOMPARE(kept.row(), 0);
    QCOMPARE(kept.data().toString(), QStringLiteral("c"));
    model.setRow(2, row("z", 0));
    QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("z"));  // no sort on a data change
    model.removeRowAt(0);
    model.setRow(7, row("out of range", 0));
    model.removeRowAt(-1);
    QCOMPARE(model.rowCount(), 2);
    // Unknown image indexes show NOICON rather than nothing.
    QVERIFY(!qvariant_cast<QIcon>(model.index(1, 0).data(Qt::DecorationRole)).isNull());
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("User Manual"));
}




namespace {

// An .ico holding a red 16 pixel image first and a blue 32 pixel image second, as icon editors
// often store them (32-bit colour images with their AND masks).
QByteArray TwoImageIcon() {
    struct Image {
        int side;
        QRgb colour;
    };
    const Image images[] = {{16, qRgb(255, 0, 0)}, {32, qRgb(0, 0, 255)}};
    auto le16 = [](QByteArray& b, int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto le32 = [&](QByteArray& b, int v) { le16(b, v & 0xFFFF); le16(b, (v >> 16) & 0xFFFF); };
    QByteArray head, data;
    le16(head, 0);
    le16(head, 1);
    le16(head, 2);
    int offset = 6 + 16 * 2;
    for (const Image& image : images) {
        QByteArray dib;
        le32(dib, 40);
        le32(dib, image.side);
        le32(dib, image.side * 2);  // colour image and mask
        le16(dib, 1);
        le16(dib, 32);
        for (int i = 0; i < 6; ++i) le32(dib, 0);
        for (int i = 0; i < image.side * image.side; ++i) {
            dib.append(char(qBlue(image.colour))).append(char(qGreen(image.colour)));
            dib.append(char(qRed(image.colour))).append(char(0xFF));
        }
        dib.append(QByteArray(((image.side + 31) / 32) * 4 * image.side, '\0'));
        head.append(char(image.side)).append(char(image.side)).append('\0').append('\0');
        le16(head, 1);
        le16(head, 32);
        le32(head, int(dib.size()));
        le32(head, offset);
        offset += int(dib.size());
        data += dib;
    }
    return head + data;
}

}  // namespace

void MainWindowTest::iconFileImagesAreAllRead() {
    // The list takes the icon file's own 32 pixel image for large icons and its 16 pixel image
    // for small ones, not one image scaled.
    TestFolder folder;
    folder.writeRaw(QStringLiteral("two.ico"), TwoImageIcon());
    const std::vector<QImage> images = readIcoImages(folder.bytes(QStringLiteral("two.ico")));
    QCOMPARE(images.size(), std::size_t(2));
    QCOMPARE(QColor(pickIconImage(images, 32).pixel(16, 16)), QColor(Qt::blue));
    QCOMPARE(QColor(pickIconImage(images, 16).pixel(8, 8)), QColor(Qt::red));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
