// Sorting of the entry list: header clicks, the comparison's consequences, and the moments the
// list sorts (fill, click, new or renamed item) and does not (changed sub-items).
#include <QHeaderView>
#include <QTest>
#include <QTreeView>

#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/GroupTabBar.h"
#include "ui/MainWindow.h"

class SortingTest : public QObject {
    Q_OBJECT

private:
    FakeDialogs dialogs;

    // Group 0: four entries whose columns sort differently; group 1: three more.
    static Catalog SampleCatalog() {
        Catalog c;
        c.Groups = {"One", "Two"};
        c.Entries = {
            MakeEntry("beta", 0, "/c", "9", "", "", "Zed"),
            MakeEntry("Alpha", 0, "/a", "10", "", "", ""),
            MakeEntry("gamma", 0, "/b", "", "", "m", "apple"),
            MakeEntry("_under", 0, "/d", "2", "", "", "mid"),
            MakeEntry("x", 1, "/q"), MakeEntry("y", 1, "/r"), MakeEntry("z", 1, "/p"),
        };
        return c;
    }

    static void ClickHeader(TfmMain& window, int column) {
        QTest::mouseClick(window.lvMainDetails->header()->viewport(), Qt::LeftButton, {}, HeaderCentre(window, column));
    }

private slots:
    void init() { dialogs.Clear(); }
    void cleanup() { QCOMPARE(dialogs.Unanswered(), 0); }

    void headerClicks_data();
    void headerClicks();
    void orderSurvivesTabChange();
    void comparisonRules_data();
    void comparisonRules();
    void sortsOnNewOrRenamedItemsOnly();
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
    folder.WriteSettings({"IconsView=3"});
    folder.WriteCatalogFile(SampleCatalog());
    TfmMain window(folder.Locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int c : clicks) ClickHeader(window, c);
    QCOMPARE(ListCaptionList(window), order);
    QCOMPARE(window.SortColumn, column);
    QCOMPARE(window.SortDescending, descending);
    QVERIFY(!window.lvMainDetails->header()->isSortIndicatorShown());
}

void SortingTest::orderSurvivesTabChange() {
    TestFolder folder;
    folder.WriteSettings({"IconsView=3"});
    folder.WriteCatalogFile(SampleCatalog());
    TfmMain window(folder.Locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickHeader(window, 1);
    ClickHeader(window, 1);
    QTest::mouseClick(window.tcMain, Qt::LeftButton, {}, TabCentre(window, 1));
    QCOMPARE(ListCaptionList(window), (QStringList{"y", "x", "z"}));
    QTest::keyClick(&window, Qt::Key_F9);  // the style changes, the order stays
    QCOMPARE(ListCaptionList(window), (QStringList{"y", "x", "z"}));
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
}

void SortingTest::comparisonRules() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, order);
    TestFolder folder;
    folder.WriteSettings();
    Catalog c;
    c.Groups = {"G"};
    for (const QString& n : names) c.Entries.push_back(MakeEntry(n.toLocal8Bit().toStdString(), 0));
    folder.WriteCatalogFile(c);
    TfmMain window(folder.Locations());
    QCOMPARE(ListCaptionList(window), order);
}

void SortingTest::sortsOnNewOrRenamedItemsOnly() {
    TestFolder folder;
    folder.WriteSettings({"IconsView=3"});
    folder.WriteCatalogFile(SampleCatalog());
    TfmMain window(folder.Locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickHeader(window, 4);  // by description: Alpha(""), gamma(apple), _under(mid), beta(Zed)
    QCOMPARE(ListCaptionList(window), (QStringList{"Alpha", "gamma", "_under", "beta"}));

    // A new item takes its place by the sort column at once.
    window.AddListItem({"new", {"/n", "", "", "banana"}}, 0);
    QCOMPARE(ListCaptionList(window), (QStringList{"Alpha", "gamma", "new", "_under", "beta"}));

    // A changed description alone leaves the order as it is.
    const int row = window.FindListItem("gamma");
    window.UpdateListItem(row, {"gamma", {"/b", "", "m", "zzz"}}, 0);
    QCOMPARE(ListCaptionList(window), (QStringList{"Alpha", "gamma", "new", "_under", "beta"}));

    // A new caption sorts the whole list, which now also places gamma by its new description.
    window.SelectRow(window.FindListItem("Alpha"));
    window.UpdateSelectedItem({"Alpha2", {"/a", "10", "", ""}}, 0);
    QCOMPARE(ListCaptionList(window), (QStringList{"Alpha2", "new", "_under", "beta", "gamma"}));
    QCOMPARE(window.SelectedItemTexts()->Caption, std::string("Alpha2"));

    // The same caption again is no change.
    window.UpdateListItem(window.FindListItem("new"), {"new", {"/n", "", "", "aaa"}}, 0);
    QCOMPARE(ListCaptionList(window), (QStringList{"Alpha2", "new", "_under", "beta", "gamma"}));
}

QTEST_MAIN(SortingTest)
#include "SortingTest.moc"
