// Sorting of the entry list: header clicks, the comparison's consequences, and the moments the
// list sorts (fill, click, new or renamed item) and does not (changed sub-items).
#include <QHeaderView>
#include <QTest>
#include <QTreeView>

#include <random>

#include "core/CatalogPreload.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/GroupTabBar.h"
#include "ui/MainWindow.h"

class SortingTest : public QObject {
    Q_OBJECT

private:
    FakeDialogs dialogs;

    // Group 0: four entries whose columns sort differently; group 1: three more.
    static Catalog sampleCatalog() {
        Catalog c;
        c.groups = {"One", "Two"};
        c.entries = {
            makeEntry("beta", 0, "/c", "9", "", "", "Zed"),
            makeEntry("Alpha", 0, "/a", "10", "", "", ""),
            makeEntry("gamma", 0, "/b", "", "", "m", "apple"),
            makeEntry("_under", 0, "/d", "2", "", "", "mid"),
            makeEntry("x", 1, "/q"), makeEntry("y", 1, "/r"), makeEntry("z", 1, "/p"),
        };
        return c;
    }

    // The list's rows, each as its caption and path: rows with equal captions show their order.
    static QStringList rowsOf(MainWindow& window) {
        QStringList rows;
        for (int row = 0; row < window.entryList().listItemCount(); ++row) {
            const ListItemTexts item = window.entryList().listItem(row);
            rows << QString::fromStdString(item.caption + "|" + item.subItems[0]);
        }
        return rows;
    }

    static void clickHeader(MainWindow& window, int column) {
        QTest::mouseClick(child<QTreeView>(window, "detailsView")->header()->viewport(), Qt::LeftButton, {}, headerCentre(window, column));
    }

private slots:
    void init() { dialogs.clear(); }
    void cleanup() { verifyDialogsSettled(dialogs); }

    void headerClicks_data();
    void headerClicks();
    void orderSurvivesTabChange();
    void comparisonRules_data();
    void comparisonRules();
    void sortsOnNewOrRenamedItemsOnly();
    void startUpOrderMadeWhileReadingIsTheListsOwn();
};

void SortingTest::headerClicks_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::newRow("start: name ascending") << QList<int>{} << QStringList{"Alpha", "beta", "gamma", "_under"} << 0
                                           << false;
    QTest::newRow("first name click reverses") << QList<int>{0} << QStringList{"_under", "gamma", "beta", "Alpha"}
                                               << 0 << true;
    QTest::newRow("path ascending") << QList<int>{2, 1} << QStringList{"Alpha", "gamma", "beta", "_under"} << 1
                                    << false;
    QTest::newRow("path twice descending")
        << QList<int>{1, 1} << QStringList{"_under", "beta", "gamma", "Alpha"} << 1 << true;
    QTest::newRow("path three times ascending")
        << QList<int>{1, 1, 1} << QStringList{"Alpha", "gamma", "beta", "_under"} << 1 << false;
    QTest::newRow("parameters: empty first, 10 before 2 before 9")
        << QList<int>{2} << QStringList{"gamma", "Alpha", "_under", "beta"} << 2 << false;
    QTest::newRow("parameters descending: empty last")
        << QList<int>{2, 2} << QStringList{"beta", "_under", "Alpha", "gamma"} << 2 << true;
    QTest::newRow("description") << QList<int>{4} << QStringList{"Alpha", "gamma", "_under", "beta"} << 4 << false;
}

void SortingTest::headerClicks() {
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, order);
    QFETCH(int, column);
    QFETCH(bool, descending);

    TestFolder folder;
    folder.writeSettings({"IconsView=3"});
    folder.writeCatalogFile(sampleCatalog());
    MainWindow window(folder.locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int c : clicks) clickHeader(window, c);
    QCOMPARE(listCaptionList(window), order);
    QCOMPARE(window.entryList().sortColumn(), column);
    QCOMPARE(window.entryList().sortDescending(), descending);
    QVERIFY(!child<QTreeView>(window, "detailsView")->header()->isSortIndicatorShown());
}

void SortingTest::orderSurvivesTabChange() {
    TestFolder folder;
    folder.writeSettings({"IconsView=3"});
    folder.writeCatalogFile(sampleCatalog());
    MainWindow window(folder.locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickHeader(window, 1);
    clickHeader(window, 1);
    QTest::mouseClick(child<GroupTabBar>(window, "groupTabs"), Qt::LeftButton, {}, tabCentre(window, 1));
    QCOMPARE(listCaptionList(window), (QStringList{"y", "x", "z"}));
    TYPE_KEY(&window, Qt::Key_F9);  // the style changes, the order stays
    QCOMPARE(listCaptionList(window), (QStringList{"y", "x", "z"}));
}

void SortingTest::comparisonRules_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("digit by digit") << QStringList{"9", "10", "1"} << QStringList{"1", "10", "9"};
    QTest::newRow("prefix first, empty first") << QStringList{"abc", "", "ab"} << QStringList{"", "ab", "abc"};
    QTest::newRow("brackets and underscore after letters")
        << QStringList{"_a", "z", "[b", "A"} << QStringList{"A", "z", "[b", "_a"};
    QTest::newRow("non-ASCII after ASCII") << QStringList{QString::fromUtf8("\xc3\xa9t\xc3\xa9"), "zz", "~"}
                                           << QStringList{"zz", "~", QString::fromUtf8("\xc3\xa9t\xc3\xa9")};
    // The list sorts on the first bytes after the beginning all texts share, then on the rest.
    QTest::newRow("long shared beginning") << QStringList{"Game folder entry 10", "Game folder entry 9", "Game folder entry 1"}
                                           << QStringList{"Game folder entry 1", "Game folder entry 10", "Game folder entry 9"};
    QTest::newRow("difference after eight bytes") << QStringList{"abcdefghij2", "abcdefghij1", "ABCDEFGHIJ0"}
                                                  << QStringList{"ABCDEFGHIJ0", "abcdefghij1", "abcdefghij2"};
    QTest::newRow("case alone differs: catalog order") << QStringList{"Beta", "BETA", "alpha", "beta"}
                                                       << QStringList{"alpha", "Beta", "BETA", "beta"};
    QTest::newRow("one text is the shared beginning") << QStringList{"Entry 5", "Entry ", "Entry 50", "Entry 4z"}
                                                      << QStringList{"Entry ", "Entry 4z", "Entry 5", "Entry 50"};
}

void SortingTest::comparisonRules() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, order);
    TestFolder folder;
    folder.writeSettings();
    Catalog c;
    c.groups = {"G"};
    for (const QString& n : names) c.entries.push_back(makeEntry(n.toLocal8Bit().toStdString(), 0));
    folder.writeCatalogFile(c);
    MainWindow window(folder.locations());
    QCOMPARE(listCaptionList(window), order);
    // The same when the start-up takes its first list in order from the catalog's read, as the
    // program starts.
    CatalogPreload preload(folder.locations().catalogFile, {}, &MainWindow::firstListOrder);
    MainWindow preloaded(folder.locations(), nullptr, &preload);
    QCOMPARE(listCaptionList(preloaded), order);
}

void SortingTest::sortsOnNewOrRenamedItemsOnly() {
    TestFolder folder;
    folder.writeSettings({"IconsView=3"});
    folder.writeCatalogFile(sampleCatalog());
    MainWindow window(folder.locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickHeader(window, 4);  // by description: Alpha(""), gamma(apple), _under(mid), beta(Zed)
    QCOMPARE(listCaptionList(window), (QStringList{"Alpha", "gamma", "_under", "beta"}));

    // A new item takes its place by the sort column at once.
    window.entryList().addListItem({"new", {"/n", "", "", "banana"}}, 0);
    QCOMPARE(listCaptionList(window), (QStringList{"Alpha", "gamma", "new", "_under", "beta"}));

    // A changed description alone leaves the order as it is.
    const int row = window.entryList().findListItem("gamma");
    window.entryList().updateListItem(row, {"gamma", {"/b", "", "m", "zzz"}}, 0);
    QCOMPARE(listCaptionList(window), (QStringList{"Alpha", "gamma", "new", "_under", "beta"}));

    // A new caption sorts the whole list, which now also places gamma by its new description.
    window.entryList().selectRow(window.entryList().findListItem("Alpha"));
    window.entryList().updateListItem(window.entryList().selectedRow(), {"Alpha2", {"/a", "10", "", ""}}, 0);
    QCOMPARE(listCaptionList(window), (QStringList{"Alpha2", "new", "_under", "beta", "gamma"}));
    QCOMPARE(window.entryList().selectedItemTexts()->caption, std::string("Alpha2"));

    // The same caption again is no change.
    window.entryList().updateListItem(window.entryList().findListItem("new"), {"new", {"/n", "", "", "aaa"}}, 0);
    QCOMPARE(listCaptionList(window), (QStringList{"Alpha2", "new", "_under", "beta", "gamma"}));
}

// A long first group (sorted in pieces side by side) among another group's entries, with names
// that share beginnings, differ in case alone or not at all: the rows the start-up takes in order
// from the catalog's read are the rows, in the order, that the list sorts itself.
void SortingTest::startUpOrderMadeWhileReadingIsTheListsOwn() {
    TestFolder folder;
    folder.writeSettings();
    Catalog c;
    c.groups = {"First", "Second"};
    std::mt19937 random(7);
    const char* const beginnings[] = {"Entry ", "entry ", "ENTRY 1", "Game folder entry ", "", "\xe9t\xe9 "};
    for (int i = 0; i < 30000; ++i) {
        const std::string name = std::string(beginnings[random() % 6]) + std::to_string(random() % 5000);
        c.entries.push_back(makeEntry(name, random() % 4 == 0 ? 1 : 0, "/p" + std::to_string(i)));
    }
    folder.writeCatalogFile(c);
    MainWindow sorting(folder.locations());
    CatalogPreload preload(folder.locations().catalogFile, {}, &MainWindow::firstListOrder);
    MainWindow preloaded(folder.locations(), nullptr, &preload);
    const QStringList rows = rowsOf(sorting);
    QVERIFY(rows.size() > 20000);
    QCOMPARE(rowsOf(preloaded), rows);
}

QTEST_MAIN(SortingTest)
#include "SortingTest.moc"
