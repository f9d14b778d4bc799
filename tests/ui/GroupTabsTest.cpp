// The group tabs: switching, moving a group by dragging its tab with the mouse, deleting the
// current group and renaming it.
#include <QLabel>
#include <QTest>

#include "core/Texts.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/GroupTabBar.h"
#include "ui/MainWindow.h"

namespace {

// Groups A, B, C, D with one entry each named after its group ("a1" ...), and an extra "a2".
Catalog fourGroups() {
    Catalog c;
    c.groups = {"A", "B", "C", "D"};
    c.entries = {makeEntry("a1", 0), makeEntry("b1", 1), makeEntry("c1", 2), makeEntry("d1", 3), makeEntry("a2", 0)};
    return c;
}

QStringList tabCaptions(const MainWindow& w) {
    QStringList tabs;
    for (int i = 0; i < w.groupTabCount(); ++i) tabs << w.groupTabText(i);
    return tabs;
}

QStringList catalogGroups(const MainWindow& w) {
    QStringList groups;
    for (const std::string& g : w.catalog().groups) groups << QString::fromStdString(g);
    return groups;
}

QList<int> entryGroupIndexes(const MainWindow& w) {
    QList<int> indexes;
    for (const CatalogEntry& e : w.catalog().entries) indexes << e.groupIndex;
    return indexes;
}

}  // namespace

class GroupTabsTest : public QObject {
    Q_OBJECT

private:
    FakeDialogs dialogs;
    std::unique_ptr<TestFolder> folder;
    std::unique_ptr<MainWindow> window;

    void open(const Catalog& catalog) {
        folder = std::make_unique<TestFolder>();
        folder->writeSettings();
        folder->writeCatalogFile(catalog);
        window = std::make_unique<MainWindow>(folder->locations());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void clickTab(int index) { QTest::mouseClick(child<GroupTabBar>(*window, "groupTabs"), Qt::LeftButton, {}, tabCentre(*window, index)); }

    // Presses on a tab, moves past the drag threshold and releases at a point of the tab bar.
    void drag(int fromTab, QPoint release) {
        GroupTabBar* bar = child<GroupTabBar>(*window, "groupTabs");
        const QPoint start = tabCentre(*window, fromTab);
        QTest::mousePress(bar, Qt::LeftButton, {}, start);
        QTest::mouseMove(bar, start + QPoint(6, 0));
        QTest::mouseMove(bar, release);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, release);
    }

private slots:
    void init() { dialogs.clear(); }
    void cleanup() {
        window.reset();
        folder.reset();
        verifyDialogsSettled(dialogs);
    }

    void tabChangeRefills();
    void dragMovesGroup_data();
    void dragMovesGroup();
    void refusedDropsChangeNothing();
    void deleteGroup_data();
    void deleteGroup();
    void deleteOnlyGroupHidesTabs();
    void rename_data();
    void rename();
};

void GroupTabsTest::tabChangeRefills() {
    open(fourGroups());
    QCOMPARE(listCaptionList(*window), (QStringList{"a1", "a2"}));
    clickTab(2);
    QCOMPARE(window->currentGroupIndex(), 2);
    QCOMPARE(listCaptionList(*window), QStringList{"c1"});
    child<GroupTabBar>(*window, "groupTabs")->setFocus(Qt::TabFocusReason);  // as when reached with Tab
    TYPE_KEY(window.get(), Qt::Key_Right);
    QCOMPARE(listCaptionList(*window), QStringList{"d1"});
    QVERIFY(!window->catalog().modified);
}

void GroupTabsTest::dragMovesGroup_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<int>>("entryGroups");  // of a1, b1, c1, d1, a2
    QTest::newRow("A onto C") << 0 << 2 << QStringList{"B", "C", "A", "D"} << QList<int>{2, 0, 1, 3, 2};
    QTest::newRow("D onto B") << 3 << 1 << QStringList{"A", "D", "B", "C"} << QList<int>{0, 2, 3, 1, 0};
    QTest::newRow("B onto right neighbour C") << 1 << 2 << QStringList{"A", "C", "B", "D"} << QList<int>{0, 2, 1, 3, 0};
    QTest::newRow("B onto left neighbour A") << 1 << 0 << QStringList{"B", "A", "C", "D"} << QList<int>{1, 0, 2, 3, 1};
}

void GroupTabsTest::dragMovesGroup() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, order);
    QFETCH(QList<int>, entryGroups);
    open(fourGroups());
    clickTab(from);
    window->entryList().selectRow(0);
    const QStringList shown = listCaptionList(*window);

    drag(from, tabCentre(*window, to));
    QCOMPARE(catalogGroups(*window), order);
    QCOMPARE(tabCaptions(*window), order);
    QCOMPARE(entryGroupIndexes(*window), entryGroups);
    QCOMPARE(window->currentGroupIndex(), to);
    // Not refilled: same items, selection kept.
    QCOMPARE(listCaptionList(*window), shown);
    QCOMPARE(window->entryList().selectedRow(), 0);
    QVERIFY(window->catalog().modified);
}

void GroupTabsTest::refusedDropsChangeNothing() {
    open(fourGroups());
    clickTab(1);
    GroupTabBar* bar = child<GroupTabBar>(*window, "groupTabs");
    const QPoint start = tabCentre(*window, 1);

    struct Case {
        const char* what;
        QPoint release;
    };
    const QPoint emptyStrip(bar->width() - 3, bar->height() / 2);
    const Case cases[] = {
        {"onto itself", start + QPoint(8, 0)},
        {"empty part of the strip", emptyStrip},
        {"outside the tab bar", QPoint(start.x(), bar->height() + 40)},
    };
    for (const Case& c : cases) {
        drag(1, c.release);
        QVERIFY2(!bar->dragging(), c.what);
        QCOMPARE(tabCaptions(*window), (QStringList{"A", "B", "C", "D"}));
        QCOMPARE(window->currentGroupIndex(), 1);
    }
    // Moving less than the threshold and releasing on another tab is a click, not a drop.
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    QTest::mouseMove(bar, start + QPoint(GroupTabBar::DragThreshold - 1, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(GroupTabBar::DragThreshold - 1, 0));
    QCOMPARE(tabCaptions(*window), (QStringList{"A", "B", "C", "D"}));
    // The drop target rule: only another tab.
    QCOMPARE(bar->dropTarget(start), -1);
    QCOMPARE(bar->dropTarget(tabCentre(*window, 3)), 3);
    QCOMPARE(bar->dropTarget(emptyStrip), -1);
    QVERIFY(!window->catalog().modified);
}

void GroupTabsTest::deleteGroup_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("answer");  // QMessageBox::StandardButton, 0 when nothing is asked
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<int>("nextTab");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<int>>("entryGroups");  // of the remaining entries in order
    QTest::newRow("middle, yes") << 1 << int(QMessageBox::Yes) << QStringList{"A", "C", "D", "E"} << 1
                                 << QStringList{"c1"} << QList<int>{0, 1, 2, 0};
    QTest::newRow("before last, yes") << 3 << int(QMessageBox::Yes) << QStringList{"A", "B", "C", "E"} << 3
                                      << QStringList{} << QList<int>{0, 1, 2, 0};
    QTest::newRow("first, yes") << 0 << int(QMessageBox::Yes) << QStringList{"B", "C", "D", "E"} << 0
                                << QStringList{"b1"} << QList<int>{0, 1, 2};
    QTest::newRow("no keeps all") << 1 << int(QMessageBox::No) << QStringList{"A", "B", "C", "D", "E"} << 1
                                  << QStringList{"b1"} << QList<int>{0, 1, 2, 3, 0};
    QTest::newRow("last and empty: asks nothing, previous tab") << 4 << 0 << QStringList{"A", "B", "C", "D"} << 3
                                              << QStringList{"d1"} << QList<int>{0, 1, 2, 3, 0};
}

void GroupTabsTest::deleteGroup() {
    QFETCH(int, current);
    QFETCH(int, answer);
    QFETCH(QStringList, groups);
    QFETCH(int, nextTab);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, entryGroups);
    Catalog c = fourGroups();
    c.groups.push_back("E");  // E has no entries
    open(c);
    clickTab(current);
    window->entryList().selectRow(0);
    if (answer) dialogs.queueMessage(QMessageBox::StandardButton(answer));

    TRIGGER_ACTION(*window, "deleteGroupAction");
    QCOMPARE(catalogGroups(*window), groups);
    QCOMPARE(tabCaptions(*window), groups);
    QCOMPARE(window->currentGroupIndex(), nextTab);
    QCOMPARE(listCaptionList(*window), shown);
    QCOMPARE(entryGroupIndexes(*window), entryGroups);
    const bool changed = answer != int(QMessageBox::No);
    QCOMPARE(window->catalog().modified, changed);
    if (changed) QVERIFY(!child<QAction>(*window, "editEntryAction")->isEnabled() && !child<QAction>(*window, "runAction")->isEnabled());
    if (answer) {
        QCOMPARE(dialogs.calls.size(), 1);
        const DialogCall& call = dialogs.calls[0];
        QCOMPARE(call.owner.data(), window.get());
        QCOMPARE(call.caption, QStringLiteral("Confirmation"));
        QCOMPARE(call.icon, QMessageBox::Question);
        QCOMPARE(call.text, QString::fromLatin1(Texts::ConfirmDeleteGroup));
        QCOMPARE(call.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(call.defaultButton, QMessageBox::Yes);
    } else {
        QVERIFY(dialogs.calls.isEmpty());
    }
}

void GroupTabsTest::deleteOnlyGroupHidesTabs() {
    Catalog c;
    c.groups = {"Only"};
    c.entries = {makeEntry("e", 0)};
    open(c);
    window->entryList().selectRow(0);
    dialogs.queueMessage(QMessageBox::Yes);
    TRIGGER_ACTION(*window, "deleteGroupAction");
    QVERIFY(!window->groupTabsVisible());
    QVERIFY(child<QLabel>(*window, "emptyCatalogLabel")->isVisible());
    QCOMPARE(window->entryList().listItemCount(), 0);
    QVERIFY(!child<QAction>(*window, "renameGroupAction")->isEnabled() && !child<QAction>(*window, "deleteGroupAction")->isEnabled());
    QVERIFY(!child<QAction>(*window, "editEntryAction")->isEnabled());
    QVERIFY(window->catalog().entries.empty());

    // A new group brings the tabs back with the first tab current, without a refill.
    window->addGroupTab("New");
    window->showGroupTabs();
    QVERIFY(window->groupTabsVisible());
    QCOMPARE(window->currentGroupIndex(), 0);
    QVERIFY(child<QAction>(*window, "deleteGroupAction")->isEnabled());
}

void GroupTabsTest::rename_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("cancel") << false << QString() << "B";
    QTest::newRow("kept untrimmed") << true << "  New name " << "  New name ";
    QTest::newRow("empty") << true << "" << "";
    QTest::newRow("old name sets modified") << true << "B" << "B";
    QTest::newRow("ampersand shown as typed") << true << "R&D" << "R&D";
    QTest::newRow("at most 255") << true << QString(300, QLatin1Char('x')) << QString(255, QLatin1Char('x'));
}

void GroupTabsTest::rename() {
    QFETCH(bool, confirmed);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    open(fourGroups());
    clickTab(1);
    dialogs.queueInput(confirmed ? std::optional<QString>(typed) : std::nullopt);
    TRIGGER_ACTION(*window, "renameGroupAction");

    QCOMPARE(dialogs.calls.size(), 1);
    const DialogCall& call = dialogs.calls[0];
    QCOMPARE(call.kind, DialogCall::InputText);
    QCOMPARE(call.caption, QStringLiteral("Edit Group Name"));
    QCOMPARE(call.text, QStringLiteral("Enter a new name:"));
    QCOMPARE(call.initial, QStringLiteral("B"));
    QCOMPARE(call.maxLength, 255);

    QCOMPARE(catalogGroups(*window)[1], name);
    QCOMPARE(window->groupTabText(1), name);
    QCOMPARE(window->catalog().modified, confirmed);
    QCOMPARE(window->currentGroupIndex(), 1);
    QCOMPARE(listCaptionList(*window), QStringList{"b1"});
}

QTEST_MAIN(GroupTabsTest)
#include "GroupTabsTest.moc"
