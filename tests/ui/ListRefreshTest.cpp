// The entry list after a fill and after single changes: the shared column width of the small
// icons and list styles follows the captions it holds now (measured once per caption), and the
// ghosted state of a filled row comes from its executable while an item given a state keeps it.
#include <QFontMetrics>
#include <QListView>
#include <QTest>
#include <algorithm>

#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/EntryList.h"
#include "ui/GroupTabBar.h"
#include "ui/MainWindow.h"

class ListRefreshTest : public QObject {
    Q_OBJECT

private:
    FakeDialogs dialogs;

    static int expectedWidth(const MainWindow& window, const QStringList& captions) {
        const QFontMetrics metrics(window.iconView->font());
        int widest = 0;
        for (const QString& caption : captions) widest = std::max(widest, metrics.horizontalAdvance(caption));
        return std::clamp(widest + 48, 100, 320);
    }

private slots:
    void init() { dialogs.clear(); }
    void cleanup() { QCOMPARE(dialogs.unanswered(), 0); }

    void columnWidthFollowsTheCaptions() {
        TestFolder folder;
        folder.writeSettings();
        Catalog catalog;
        catalog.groups = {"One", "Two"};
        catalog.entries = {makeEntry("a", 0), makeEntry("Medium length caption", 0),
                           makeEntry("A much longer caption than any other", 1)};
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        window.smallIconsAction->trigger();

        const QString medium = QStringLiteral("Medium length caption");
        const QString longer = QStringLiteral("A much longer caption than any other");
        QCOMPARE(window.iconView->gridSize().width(), expectedWidth(window, {medium}));

        // Each step changes which caption is the widest one.
        window.addListItem({"WWWWWWWWWWWWWWWWWW", {}}, 0);
        QCOMPARE(window.iconView->gridSize().width(), expectedWidth(window, {medium, "WWWWWWWWWWWWWWWWWW"}));
        window.updateListItem(window.findListItem("WWWWWWWWWWWWWWWWWW"), {"w", {}}, 0);
        QCOMPARE(window.iconView->gridSize().width(), expectedWidth(window, {medium}));
        window.groupTabs->setCurrentIndex(1);
        QCOMPARE(window.iconView->gridSize().width(), expectedWidth(window, {longer}));
        window.groupTabs->setCurrentIndex(0);
        QCOMPARE(window.iconView->gridSize().width(), expectedWidth(window, {medium}));

        // A larger font measures the same captions again.
        QFont font = window.iconView->font();
        font.setPointSize(font.pointSize() * 2);
        window.iconView->setFont(font);
        window.listAction->trigger();
        QCOMPARE(window.iconView->gridSize().width(), expectedWidth(window, {medium}));
        QVERIFY(expectedWidth(window, {medium}) > expectedWidth(window, {"a"}));
    }

    void ghostedStateOfFilledAndGivenItems() {
        TestFolder folder;
        folder.writeSettings();
        const std::string exe = folder.makeFile("game.exe").toLocal8Bit().toStdString();
        const std::string missing = folder.bytes("gone.exe");
        Catalog catalog;
        catalog.groups = {"One"};
        catalog.entries = {makeEntry("present", 0, exe), makeEntry("absent", 0, missing),
                           makeEntry("absent too", 0, missing)};
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        window.addListItem({"given ghosted", {exe}}, 0, true);
        window.addListItem({"given normal", {missing}}, 0, false);

        struct Case {
            const char* caption;
            bool ghosted;
        };
        const Case cases[] = {
            {"present", false}, {"absent", true}, {"absent too", true}, {"given ghosted", true}, {"given normal", false},
        };
        for (const Case& c : cases) {
            const int row = window.findListItem(c.caption);
            QVERIFY2(window.listItemGhosted(row) == c.ghosted, c.caption);
            const QModelIndex index = window.iconView->model()->index(row, 0);
            QVERIFY2(index.data(EntryListModel::GhostedRole).toBool() == c.ghosted, c.caption);
        }
    }
};

QTEST_MAIN(ListRefreshTest)
#include "ListRefreshTest.moc"
