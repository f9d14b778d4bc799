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
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <memory>

#include "core/CatalogFile.h"
#include "core/ResStrs.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/EntryList.h"
#include "ui/GroupTabBar.h"
#include "ui/MainWindow.h"

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    FakeDialogs dialogs;

    static QStringList MenuLayout(const QMenu* menu) {
        QStringList names;
        for (const QAction* a : menu->actions()) names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return names;
    }

private slots:
    void init() { dialogs.Clear(); }
    void cleanup() {
        QCOMPARE(dialogs.Unanswered(), 0);
        QCOMPARE(dialogs.Unused(), 0);
    }

    void actions_data();
    void actions();
    void menusToolBarAndPopups();
    void startsEmptyAndCentredWithoutFiles();
    void missingDOSBoxFolderIsToldBeforeShowing();
    void fillListsGroupSortedWithIconsAndGhosts();
    void iconsAreDecodedOncePerFile();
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
    row("actAddNewEntry", "&Add New Entry...", QKeySequence(Qt::CTRL | Qt::Key_A), "Add New Entry",
        "Add a new application entry", true);
    row("actEditEntry", "&Edit Entry...", QKeySequence(Qt::CTRL | Qt::Key_E), "Edit Entry",
        "Edit the application entry", false);
    row("actDeleteEntry", "&Delete Entry", QKeySequence(Qt::Key_Delete), "Delete Entry",
        "Delete the application entry", false);
    row("actRunApplication", "&Run Application", QKeySequence(Qt::Key_Return), "Run Application",
        "Run the selected application", false);
    row("actLargeIcons", "Lar&ge Icons", QKeySequence(Qt::Key_F9), "Large Icons",
        "Use large icons for the applications list", true);
    row("actSmallIcons", "S&mall Icons", QKeySequence(Qt::Key_F10), "Small Icons",
        "Use small icons for the applications list", true);
    row("actList", "&List", QKeySequence(Qt::Key_F11), "List", "Show applications in a list", true);
    row("actDetails", "&Details", QKeySequence(Qt::Key_F12), "Details", "Show detailed information about applications",
        true);
    row("actEditGroupName", "Edit &Group Name...", QKeySequence(), "Edit Group Name",
        "Edit the name of the current group", false);
    row("actDeleteGroup", "Dele&te Group", QKeySequence(), "Delete Group",
        "Delete the current group completely with all of its items", false);
    row("actSettings", "&Settings...", QKeySequence(), "Define the program settings", "Define the program settings",
        true);
    row("miExit", "E&xit", QKeySequence(Qt::ALT | Qt::Key_X), "Quit the application", "Quit the application", true);
    row("miToolbar", "&Toolbar", QKeySequence(), "Show or hide the toolbar", "Show or hide the toolbar", true);
    row("miStatusBar", "&Status Bar", QKeySequence(), "Show or hide the status bar", "Show or hide the status bar",
        true);
    row("miOpenManual", "&Open Manual", QKeySequence(), "Open a user manual for the selected application",
        "Open a user manual for the selected application", false);
    row("miDOSBox", "&DOSBox", QKeySequence(), "Run DOSBox in the default state", "Run DOSBox in the default state",
        true);
    row("miContents", "&Contents", QKeySequence(Qt::Key_F1), "Display the table of contents for the program help",
        "Display the table of contents for the program help", true);
    row("miCompanyHomePage", "&Velmora Software Home Page", QKeySequence(), "Visit the company's home page",
        "Visit the company's home page", true);
    row("miProgramHomePage", "&Quorvane Home Page", QKeySequence(), "Visit the program home page",
        "Visit the program home page", true);
    row("miAbout", "&About Quorvane", QKeySequence(),
        "Display the program information, version number, and copyright",
        "Display the program information, version number, and copyright", true);
    row("pmiHideToolbar", "&Hide Toolbar", QKeySequence(), "Hide the toolbar", "Hide the toolbar", true);
}

void MainWindowTest::actions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, toolTip);
    QFETCH(QString, statusTip);
    QFETCH(bool, enabled);

    TestFolder folder;
    folder.WriteSettings();
    TfmMain window(folder.Locations());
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
    folder.WriteSettings();
    TfmMain window(folder.Locations());
    QCOMPARE(window.objectName(), QStringLiteral("fmMain"));
    QCOMPARE(window.windowTitle(), QString::fromLatin1(ResStrs::AppTitle));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.size(), QSize(544, 336));

    QStringList titles;
    QList<QStringList> layouts;
    for (QAction* top : window.menuBar()->actions()) {
        titles << top->text();
        layouts << MenuLayout(top->menu());
    }
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Run", "&Help"}));
    QCOMPARE(layouts[0], QStringList{"miExit"});
    QCOMPARE(layouts[1], (QStringList{"actAddNewEntry", "actEditEntry", "actDeleteEntry", "-", "actEditGroupName",
                                      "actDeleteGroup", "-", "actSettings"}));
    QCOMPARE(layouts[2], (QStringList{"miToolbar", "miStatusBar", "-", "actLargeIcons", "actSmallIcons", "actList",
                                      "actDetails"}));
    QCOMPARE(layouts[3], (QStringList{"actRunApplication", "miOpenManual", "-", "miDOSBox"}));
    QCOMPARE(layouts[4], (QStringList{"miContents", "-", "miCompanyHomePage", "miProgramHomePage", "-", "miAbout"}));
    QCOMPARE(MenuLayout(window.pmMain), (QStringList{"actRunApplication", "-", "actAddNewEntry", "actEditEntry",
                                                     "actDeleteEntry"}));
    QCOMPARE(MenuLayout(window.pmCoolBar), QStringList{"pmiHideToolbar"});
    QVERIFY(window.actRunApplication->font().bold());
    QVERIFY(!window.miOpenManual->font().bold());
    QVERIFY(window.miToolbar->isChecked() && window.miStatusBar->isChecked());
    QVERIFY(!window.miToolbar->actionGroup() && !window.miStatusBar->actionGroup());
    QVERIFY(window.actLargeIcons->actionGroup() && window.actLargeIcons->actionGroup()->isExclusive());
    QVERIFY(window.actLargeIcons->isChecked());

    // Tool bar: buttons in order, 8 pixel separators, an image on every button, no captions.
    QStringList order;
    for (QAction* a : window.tbMain->actions()) order << window.tbMain->widgetForAction(a)->objectName();
    QCOMPARE(order, (QStringList{"tbtAddNewEntry", "tbtEditEntry", "tbtDeleteEntry", "tbtSeparator1",
                                 "tbtRunApplication", "tbtSeparator2", "tbtLargeIcons", "tbtSmallIcons", "tbtList",
                                 "tbtDetails"}));
    for (const QString& name : order) {
        QWidget* w = window.tbMain->findChild<QWidget*>(name);
        if (name.startsWith(QLatin1String("tbtSeparator"))) {
            QCOMPARE(w->width(), 8);
            continue;
        }
        auto* button = qobject_cast<QToolButton*>(w);
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(!button->icon().pixmap(16, 16).isNull(), qPrintable(name));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(button->size(), QSize(23, 22));
    }
    QVERIFY(window.ViewToolButton(0)->isChecked());
    QVERIFY(!window.NoIcon().pixmap(32, 32).isNull() && !window.NoIcon().pixmap(16, 16).isNull());
}

void MainWindowTest::startsEmptyAndCentredWithoutFiles() {
    TestFolder folder;
    dialogs.QueueMessage(QMessageBox::Ok);  // no settings file: no DOSBox folder either
    {
        TfmMain window(folder.Locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(window.RestoredGeometry(), QRect((screen.width() - 544) / 2, (screen.height() - 336) / 2, 544, 336));
        QVERIFY(!window.GroupTabsVisible());
        QVERIFY(window.pnMain->isVisible());
        QCOMPARE(window.pnMain->text(), QStringLiteral("There are no entries to display"));
        QVERIFY(!window.tcMain->isVisible() && !window.lvMain->isVisible());
        QVERIFY(!window.actEditGroupName->isEnabled() && !window.actDeleteGroup->isEnabled());
        QCOMPARE(window.ListItemCount(), 0);
        QCOMPARE(window.ImageCount(), 1);  // NOICON alone
        QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
        QVERIFY(!window.isVisible());
    }
    // Exit without changes: the settings file is made, the catalog file is not.
    QVERIFY(QFile::exists(folder.Path("Quorvane.ini")));
    QVERIFY(!QFile::exists(folder.Path("apps.txt")));
}

void MainWindowTest::missingDOSBoxFolderIsToldBeforeShowing() {
    TestFolder folder;
    folder.WriteSettings({"DOSBoxFolder=" + folder.Path("nowhere")});
    dialogs.QueueMessage(QMessageBox::Ok);
    TfmMain window(folder.Locations());
    QCOMPARE(dialogs.calls.size(), 1);
    const DialogCall& call = dialogs.calls[0];
    QCOMPARE(call.owner.data(), &window);
    QCOMPARE(call.caption, QStringLiteral("Information"));
    QCOMPARE(call.icon, QMessageBox::Information);
    QCOMPARE(call.text, QString::fromLatin1(ResStrs::DOSBoxFolderMissing));
    QVERIFY(!window.isVisible());
}

void MainWindowTest::fillListsGroupSortedWithIconsAndGhosts() {
    TestFolder folder;
    folder.WriteSettings();
    const std::string exe = folder.MakeFile("prog.exe").toStdString();
    const std::string ico = folder.MakeIcon("good.ico", Qt::red).toStdString();
    const std::string bmp = folder.Path("picture.bmp").toStdString();
    QImage(32, 32, QImage::Format_RGB32).save(QString::fromStdString(bmp), "BMP");
    QByteArray icoBytes = folder.ReadRaw("good.ico");
    folder.WriteRaw("truncated.ico", icoBytes.left(icoBytes.size() / 2));
    folder.WriteRaw("program.ico", QByteArray("MZ\x90\x00\x03\x00\x00\x00", 8) + QByteArray(200, '\0'));
    const std::string folderPath = folder.MakeFolder("sub").toStdString();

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
        {"missing icon", exe, folder.Bytes("none.ico"), false, false},
        {"folder icon", exe, folderPath, false, false},
        {"bitmap icon", exe, bmp, false, false},
        {"truncated icon", exe, folder.Bytes("truncated.ico"), false, false},
        {"executable as icon", exe, folder.Bytes("program.ico"), false, false},
        {"empty exe", "", ico, true, true},
        {"folder exe", folderPath, "", false, true},
        {"missing exe", folder.Bytes("gone.exe"), "", false, true},
    };
    Catalog catalog;
    catalog.Groups = {"Games", "Other"};
    catalog.Entries.push_back(MakeEntry("zz other group", 1, exe));
    for (const Case& c : cases) catalog.Entries.push_back(MakeEntry(c.name, 0, c.exe, "", c.icon, "", "d"));
    folder.WriteCatalogFile(catalog);

    TfmMain window(folder.Locations());
    QVERIFY(window.GroupTabsVisible());
    QCOMPARE(window.GroupTabCount(), 2);
    QCOMPARE(window.CurrentGroupIndex(), 0);
    QVERIFY(window.actEditGroupName->isEnabled() && window.actDeleteGroup->isEnabled());
    QCOMPARE(window.ListItemCount(), int(std::size(cases)));
    QCOMPARE(ListCaptionList(window),
             (QStringList{"bitmap icon", "empty exe", "executable as icon", "folder exe", "folder icon", "good",
                          "missing exe", "missing icon", "no icon", "truncated icon"}));
    QCOMPARE(window.SelectedRow(), -1);
    for (const Case& c : cases) {
        const int row = window.FindListItem(c.name);
        QVERIFY2(row >= 0, c.name);
        QCOMPARE(window.ListItem(row).SubItems[0], c.exe);
        QCOMPARE(window.ListItem(row).SubItems[3], std::string("d"));
        QVERIFY2((window.ListItemImage(row) != 0) == c.usesIcon, c.name);
        QVERIFY2(window.ListItemGhosted(row) == c.ghosted, c.name);
    }
    // A ghosted item is drawn with the dimmed look of its icon.
    const QModelIndex ghost = window.lvMainIcons->model()->index(window.FindListItem("empty exe"), 0);
    const QModelIndex normal = window.lvMainIcons->model()->index(window.FindListItem("good"), 0);
    const QImage ghostImage = qvariant_cast<QIcon>(ghost.data(Qt::DecorationRole)).pixmap(32, 32).toImage();
    const QImage normalImage = qvariant_cast<QIcon>(normal.data(Qt::DecorationRole)).pixmap(32, 32).toImage();
    QVERIFY(!ghostImage.isNull());
    QVERIFY(ghostImage != normalImage);

    // The executable disappears: the item keeps its look until the next fill.
    QFile::remove(QString::fromStdString(exe));
    QVERIFY(!window.ListItemGhosted(window.FindListItem("good")));
    window.tcMain->setCurrentIndex(1);
    QCOMPARE(ListCaptionList(window), QStringList{"zz other group"});
    QVERIFY(window.ListItemGhosted(0));
    window.tcMain->setCurrentIndex(0);
    QVERIFY(window.ListItemGhosted(window.FindListItem("good")));
}

void MainWindowTest::iconsAreDecodedOncePerFile() {
    TestFolder folder;
    folder.WriteSettings();
    const std::string red = folder.MakeIcon("red.ico", Qt::red).toStdString();
    const std::string blue = folder.MakeIcon("blue.ico", Qt::blue).toStdString();
    Catalog catalog;
    catalog.Groups = {"A", "B"};
    for (int i = 0; i < 6; ++i)
        catalog.Entries.push_back(MakeEntry("e" + std::to_string(i), i % 2, "", "", i % 3 ? red : blue));
    folder.WriteCatalogFile(catalog);

    TfmMain window(folder.Locations());
    const int images = window.ImageCount();
    QCOMPARE(images, 3);  // NOICON, red, blue
    for (int i = 0; i < 20; ++i) window.tcMain->setCurrentIndex(i % 2 ? 0 : 1);
    QCOMPARE(window.ImageCount(), images);
    // One index names the same icon in both sizes.
    const int index = window.LoadEntryIcon(red);
    QCOMPARE(window.LoadEntryIcon(red), index);
    const QIcon icon = window.EntryIcon(index);
    QCOMPARE(icon.pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::red));
    QCOMPARE(icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    QCOMPARE(icon.pixmap(16, 16).size(), QSize(16, 16));
    QCOMPARE(window.LoadEntryIcon(""), 0);
}

void MainWindowTest::selectionEnablesCommands() {
    TestFolder folder;
    folder.WriteSettings();
    Catalog catalog;
    catalog.Groups = {"A", "B"};
    catalog.Entries = {MakeEntry("no manual", 0), MakeEntry("blank manual", 0, "", "", "", " "),
                       MakeEntry("other", 1)};
    folder.WriteCatalogFile(catalog);
    TfmMain window(folder.Locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto state = [&] {
        return QList<bool>{window.actEditEntry->isEnabled(), window.actDeleteEntry->isEnabled(),
                           window.actRunApplication->isEnabled(), window.miOpenManual->isEnabled()};
    };
    QAbstractItemView* view = window.CurrentListView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, ItemCentre(window, window.FindListItem("no manual")));
    QCOMPARE(state(), (QList<bool>{true, true, true, false}));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, ItemCentre(window, window.FindListItem("blank manual")));
    QCOMPARE(state(), (QList<bool>{true, true, true, true}));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().bottomRight() - QPoint(5, 5));
    QCOMPARE(state(), (QList<bool>{false, false, false, false}));

    // The selection survives a change of view style; a tab change clears it.
    window.SelectRow(window.FindListItem("blank manual"));
    QTest::keyClick(&window, Qt::Key_F12);
    QCOMPARE(window.SelectedItemTexts()->Caption, std::string("blank manual"));
    QCOMPARE(state(), (QList<bool>{true, true, true, true}));
    QTest::mouseClick(window.tcMain, Qt::LeftButton, {}, TabCentre(window, 1));
    QCOMPARE(window.CurrentGroupIndex(), 1);
    QCOMPARE(state(), (QList<bool>{false, false, false, false}));
}

void MainWindowTest::viewStylesByKeysAndMenu() {
    TestFolder folder;
    folder.WriteSettings();
    TfmMain window(folder.Locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    struct Step {
        Qt::Key key;
        int index;
    };
    const Step steps[] = {{Qt::Key_F12, 3}, {Qt::Key_F10, 1}, {Qt::Key_F10, 1}, {Qt::Key_F11, 2}, {Qt::Key_F9, 0}};
    for (const Step& s : steps) {
        QTest::keyClick(&window, s.key);
        QCOMPARE(window.ViewStyleIndex, s.index);
        int pressed = 0;
        for (int i = 0; i < 4; ++i) pressed += window.ViewToolButton(i)->isChecked();
        QCOMPARE(pressed, 1);
        QVERIFY(window.ViewToolButton(s.index)->isChecked());
        QAction* const views[] = {window.actLargeIcons, window.actSmallIcons, window.actList, window.actDetails};
        QVERIFY(views[s.index]->isChecked());
        if (s.index == 3) {
            QCOMPARE(window.lvMain->currentWidget(), window.lvMainDetails);
        } else {
            QCOMPARE(window.lvMain->currentWidget(), window.lvMainIcons);
            QCOMPARE(window.lvMainIcons->viewMode(), s.index == 0 ? QListView::IconMode : QListView::ListMode);
            QCOMPARE(window.lvMainIcons->iconSize(), s.index == 0 ? QSize(32, 32) : QSize(16, 16));
            if (s.index > 0)
                QCOMPARE(window.lvMainIcons->flow(), s.index == 1 ? QListView::LeftToRight : QListView::TopToBottom);
        }
    }
    // The tool button does the same as the key.
    QTest::mouseClick(window.ViewToolButton(2), Qt::LeftButton);
    QCOMPARE(window.ViewStyleIndex, 2);
    QTest::mouseClick(window.ViewToolButton(2), Qt::LeftButton);
    QVERIFY(window.ViewToolButton(2)->isChecked() && window.actList->isChecked());
}

void MainWindowTest::runsOnlyWithSelection() {
    TestFolder folder;
    folder.WriteSettings();
    Catalog catalog;
    catalog.Groups = {"A"};
    catalog.Entries = {MakeEntry("one", 0), MakeEntry("two", 0)};
    folder.WriteCatalogFile(catalog);
    TfmMain window(folder.Locations());
    // Only whether the run command is reached matters here, not what it does.
    QObject::disconnect(window.actRunApplication, &QAction::triggered, &window, &TfmMain::actRunApplicationExecute);
    QObject::disconnect(window.actDeleteEntry, &QAction::triggered, &window, &TfmMain::actDeleteEntryExecute);
    QSignalSpy runs(window.actRunApplication, &QAction::triggered);
    QSignalSpy deletes(window.actDeleteEntry, &QAction::triggered);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAbstractItemView* view = window.CurrentListView();
    view->setFocus();

    const QPoint empty = view->viewport()->rect().bottomRight() - QPoint(5, 5);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, empty);
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_Enter);
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(runs.count(), 0);
    QCOMPARE(deletes.count(), 0);

    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, ItemCentre(window, 1));
    QCOMPARE(runs.count(), 1);
    QCOMPARE(window.SelectedItemTexts()->Caption, std::string("two"));
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_Enter);
    QCOMPARE(runs.count(), 3);
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(deletes.count(), 1);
}

void MainWindowTest::barsToggleAndHideToolbar() {
    TestFolder folder;
    folder.WriteSettings();
    TfmMain window(folder.Locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.cbrMain->isVisible() && window.stbMain->isVisible());

    TRIGGER_ACTION(window, "pmiHideToolbar");
    QVERIFY(!window.cbrMain->isVisible());
    QVERIFY(!window.miToolbar->isChecked());
    QVERIFY(window.bevTop->isVisible());
    TRIGGER_ACTION(window, "miToolbar");
    QVERIFY(window.cbrMain->isVisible() && window.miToolbar->isChecked());

    TRIGGER_ACTION(window, "miStatusBar");
    QVERIFY(!window.stbMain->isVisible() && !window.miStatusBar->isChecked());
    TRIGGER_ACTION(window, "miStatusBar");
    QVERIFY(window.stbMain->isVisible());

    // A tool button's long hint reaches the status bar.
    QStatusTipEvent tip(window.actDetails->statusTip());
    QApplication::sendEvent(window.ViewToolButton(3), &tip);
    QCOMPARE(window.stbMain->currentMessage(), QStringLiteral("Show detailed information about applications"));
}

void MainWindowTest::exitWritesCatalogOnlyWhenChanged() {
    TestFolder folder;
    folder.WriteSettings();
    Catalog catalog;
    catalog.Groups = {"A", "B"};
    catalog.Entries = {MakeEntry("x", 0), MakeEntry("y", 1)};
    folder.WriteCatalogFile(catalog);
    const QByteArray original = folder.ReadRaw("apps.txt");
    {
        TfmMain window(folder.Locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.tcMain, Qt::LeftButton, {}, TabCentre(window, 1));
        QVERIFY(!window.AppCatalog.CatalogModified);
        TRIGGER_ACTION(window, "miExit");
    }
    QCOMPARE(folder.ReadRaw("apps.txt"), original);

    dialogs.QueueInput(QStringLiteral("Renamed"));
    {
        TfmMain window(folder.Locations());
        TRIGGER_ACTION(window, "actEditGroupName");
    }
    Catalog saved;
    QCOMPARE(ReadCatalog(folder.Bytes("apps.txt"), saved), CatalogReadResult::Complete);
    QCOMPARE(saved.Groups, (std::vector<std::string>{"Renamed", "B"}));
    QCOMPARE(saved.Entries, catalog.Entries);
}

void MainWindowTest::refusedCatalogNeverShowsWindow() {
    TestFolder folder;
    folder.WriteSettings();
    folder.WriteRaw("apps.txt", QByteArray());
    dialogs.QueueMessage(QMessageBox::Ok);
    {
        TfmMain window(folder.Locations());
        QVERIFY(window.StartupRefused());
        QVERIFY(!window.isVisible());
        QCOMPARE(dialogs.calls.size(), 1);
        QVERIFY(!dialogs.calls[0].hadOwner);
        QCOMPARE(dialogs.calls[0].caption, QStringLiteral("Error"));
        QCOMPARE(dialogs.calls[0].text, QString::fromLatin1(ResStrs::InvalidDatabaseFormat));
    }
    // Shut-down still ran: the catalog stays as it was, the preferences are written.
    QCOMPARE(folder.ReadRaw("apps.txt"), QByteArray());
    QVERIFY(folder.ReadRaw("Quorvane.ini").contains("IconsView=0"));
}

void MainWindowTest::partlyReadCatalogIsNeverOverwritten() {
    TestFolder folder;
    folder.WriteSettings();
    // The entry's group index is no number: reading stops there, after the group.
    const QByteArray broken = "Quorvane-2\r\n1\r\nA\r\nx\r\n\r\n\r\n\r\n\r\n\r\nbad\r\nmore\r\n";
    folder.WriteRaw("apps.txt", broken);
    {
        TfmMain window(folder.Locations());
        QVERIFY(!window.StartupRefused());
        QVERIFY(window.CatalogReadPartially());
        QCOMPARE(window.GroupTabCount(), 1);
        dialogs.QueueInput(QStringLiteral("changed"));
        TRIGGER_ACTION(window, "actEditGroupName");
        QVERIFY(window.AppCatalog.CatalogModified);
    }
    QCOMPARE(folder.ReadRaw("apps.txt"), broken);
}

void MainWindowTest::strayGroupIndexesStayHidden() {
    TestFolder folder;
    folder.WriteSettings();
    Catalog catalog;
    catalog.Entries = {MakeEntry("orphan", 0), MakeEntry("negative", -1), MakeEntry("beyond", 7)};
    folder.WriteCatalogFile(catalog);
    TfmMain window(folder.Locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.GroupTabsVisible());
    QVERIFY(window.pnMain->isVisible());
    QCOMPARE(ListCaptionList(window), QStringList{"orphan"});  // filled for group 0, but not seen
    QVERIFY(!window.lvMain->isVisible());
}

void MainWindowTest::listModelKeepsItsContract() {
    EntryIconStore icons;
    icons.AddNoIcon();
    EntryListModel model(icons);
    EntrySortProxy proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester sourceTester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto row = [](const char* caption, int image) {
        EntryListRow r;
        r.Texts[0] = caption;
        r.Image = image;
        return r;
    };
    model.Reset({row("b", 0), row("a", 5)});
    model.Append(row("c", -3));
    proxy.sort(0);
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("a"));
    model.Set(1, row("z", 0));
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("z"));  // no sort on a data change
    model.Remove(0);
    model.Set(7, row("out of range", 0));
    model.Remove(-1);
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
    folder.WriteRaw(QStringLiteral("two.ico"), TwoImageIcon());
    const std::vector<QImage> images = ReadIcoImages(folder.Path(QStringLiteral("two.ico")));
    QCOMPARE(images.size(), std::size_t(2));
    QCOMPARE(QColor(PickIconImage(images, 32).pixel(16, 16)), QColor(Qt::blue));
    QCOMPARE(QColor(PickIconImage(images, 16).pixel(8, 8)), QColor(Qt::red));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
