// The group tabs: switching, moving a group by dragging its tab with the mouse, deleting the
// current group and renaming it; many groups in a narrow strip, keys and the wheel at the ends.
#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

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

// Groups G00 ... G(n-1), each with one entry named after it ("e00" ...).
Catalog manyGroups(int n) {
    Catalog c;
    for (int g = 0; g < n; ++g) {
        const std::string number = (g < 10 ? "0" : "") + std::to_string(g);
        c.groups.push_back("G" + number);
        c.entries.push_back(makeEntry("e" + number, g));
    }
    return c;
}

// A whole tab inside the part of the strip left of the scroll buttons.
bool wholeInStrip(const GroupTabBar& bar, int index) {
    const QRect r = bar.tabRect(index);
    const QToolButton* left = child<QToolButton>(bar, "scrollLeftButton");
    const int end = left->isVisible() ? left->x() : bar.width();
    return !r.isEmpty() && r.left() >= 0 && r.right() < end;
}

void turnWheel(GroupTabBar* bar, int angle) {
    const QPointF at(bar->tabRect(0).center());
    QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &event);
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
    void overflowScrolls();
    void keysAndWheelStopAtTheEnds_data();
    void keysAndWheelStopAtTheEnds();
    void thousandsOfGroups();
    void accessibleTabs();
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

void GroupTabsTest::overflowScrolls() {
    // Few groups fit: no scroll buttons.
    open(fourGroups());
    GroupTabBar* bar = child<GroupTabBar>(*window, "groupTabs");
    QVERIFY(!child<QToolButton>(*bar, "scrollLeftButton")->isVisible() && !child<QToolButton>(*bar, "scrollRightButton")->isVisible());
    for (int i = 0; i < 4; ++i) QVERIFY(wholeInStrip(*bar, i));

    open(manyGroups(40));
    window->resize(420, window->height());
    bar = child<GroupTabBar>(*window, "groupTabs");
    QToolButton* left = child<QToolButton>(*bar, "scrollLeftButton");
    QToolButton* right = child<QToolButton>(*bar, "scrollRightButton");
    QTRY_VERIFY(right->isVisible() && left->isVisible());
    QVERIFY(!left->isEnabled() && right->isEnabled());
    QCOMPARE(bar->firstShownTab(), 0);
    QVERIFY(bar->tabRect(39).isEmpty());
    QCOMPARE(bar->tabAt(QPoint(left->x() + 2, bar->height() / 2)), -1);  // the buttons are no tab

    // A click on the right button scrolls by one tab and changes nothing else.
    QSignalSpy chosen(bar, &GroupTabBar::groupChosen);
    QTest::mouseClick(right, Qt::LeftButton);
    QCOMPARE(bar->firstShownTab(), 1);
    QVERIFY(bar->tabRect(0).isEmpty());
    QCOMPARE(bar->tabAt(bar->tabRect(1).center()), 1);
    QVERIFY(left->isEnabled());
    QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(bar->firstShownTab(), 0);
    QVERIFY(!left->isEnabled());
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(window->currentGroupIndex(), 0);

    // Right to the last tab: each current tab is scrolled into view and its list shown.
    bar->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < 40; ++i) {
        TYPE_KEY(window.get(), Qt::Key_Right);
        QCOMPARE(window->currentGroupIndex(), i);
        QVERIFY2(wholeInStrip(*bar, i), qPrintable(QStringLiteral("tab %1").arg(i)));
    }
    QCOMPARE(listCaptionList(*window), QStringList{"e39"});
    QVERIFY(!right->isEnabled() && left->isEnabled());
    QVERIFY(bar->firstShownTab() > 0);
    QVERIFY(bar->tabRect(0).isEmpty());
    // The last tab ends the strip: no empty part while tabs are hidden on the left.
    QVERIFY(bar->tabRect(39).right() + bar->tabRect(bar->firstShownTab()).width() >= left->x());

    // A wider window shows more tabs on the left rather than an empty end.
    window->resize(600, window->height());
    QTRY_VERIFY(bar->width() > 500);
    QVERIFY(right->isVisible());
    QVERIFY(bar->tabRect(39).right() + bar->tabRect(bar->firstShownTab()).width() >= left->x());

    // A tab made current by the program, then a narrower window: still in view.
    bar->setCurrentQuietly(3);
    QVERIFY(wholeInStrip(*bar, 3));
    bar->setCurrentQuietly(25);
    QVERIFY(wholeInStrip(*bar, 25));
    window->resize(300, window->height());
    QTRY_VERIFY(bar->width() <= 300);
    QVERIFY(wholeInStrip(*bar, 25));
    // Wide again: everything fits from the first tab on when it can.
    window->resize(4000, window->height());
    QTRY_VERIFY(!right->isVisible());
    QCOMPARE(bar->firstShownTab(), 0);
    QVERIFY(wholeInStrip(*bar, 0) && wholeInStrip(*bar, 39));
}

void GroupTabsTest::keysAndWheelStopAtTheEnds_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("input");  // "left", "right", "wheel up", "wheel down"
    QTest::addColumn<int>("current");
    QTest::newRow("Left at the first tab") << 0 << "left" << 0;
    QTest::newRow("Right at the last tab") << 3 << "right" << 3;
    QTest::newRow("Left") << 2 << "left" << 1;
    QTest::newRow("Right") << 2 << "right" << 3;
    QTest::newRow("wheel up at the first tab") << 0 << "wheel up" << 0;
    QTest::newRow("wheel down at the last tab") << 3 << "wheel down" << 3;
    QTest::newRow("wheel up") << 2 << "wheel up" << 1;
    QTest::newRow("wheel down") << 1 << "wheel down" << 2;
}

void GroupTabsTest::keysAndWheelStopAtTheEnds() {
    QFETCH(int, start);
    QFETCH(QString, input);
    QFETCH(int, current);
    open(fourGroups());
    if (start > 0) clickTab(start);
    GroupTabBar* bar = child<GroupTabBar>(*window, "groupTabs");
    bar->setFocus(Qt::TabFocusReason);
    QSignalSpy chosen(bar, &GroupTabBar::groupChosen);
    if (input == "left") TYPE_KEY(window.get(), Qt::Key_Left);
    if (input == "right") TYPE_KEY(window.get(), Qt::Key_Right);
    if (input.startsWith("wheel")) turnWheel(bar, input == "wheel up" ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep);
    QCOMPARE(window->currentGroupIndex(), current);
    QCOMPARE(chosen.count(), current == start ? 0 : 1);
    const QStringList lists[] = {{"a1", "a2"}, {"b1"}, {"c1"}, {"d1"}};
    QCOMPARE(listCaptionList(*window), lists[current]);
    // A screen reader hears the current group.
    QCOMPARE(bar->accessibleDescription(), QString(QChar('A' + current)));
}

void GroupTabsTest::thousandsOfGroups() {
    GroupTabBar bar;
    bar.resize(500, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy chosen(&bar, &GroupTabBar::groupChosen);
    const auto names = [](int n, const std::string& changed, int changedFrom) {
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i) v.push_back((i >= changedFrom ? changed : "") + "Group & " + std::to_string(i));
        return v;
    };
    const auto expect = [&bar](const std::vector<std::string>& v, int current) {
        QCOMPARE(bar.count(), int(v.size()));
        for (int i = 0; i < int(v.size()); ++i)
            if (bar.groupName(i) != QString::fromStdString(v[std::size_t(i)])) QFAIL(qPrintable(QStringLiteral("tab %1: %2").arg(i).arg(bar.groupName(i))));
        QCOMPARE(bar.currentIndex(), current);
        if (current >= 0) QVERIFY(wholeInStrip(bar, current));
    };
#define EXPECT_TABS(...)                                \
    do {                                                \
        expect(__VA_ARGS__);                            \
        if (QTest::currentTestFailed()) return;         \
    } while (false)

    std::vector<std::string> groups = names(6000, "", 0);
    bar.setGroups(groups);
    EXPECT_TABS(groups, 0);
    bar.setCurrentQuietly(4321);
    EXPECT_TABS(groups, 4321);
    // Later names changed, fewer tabs, more tabs: the current tab keeps its index while it exists.
    groups = names(6000, "New ", 3000);
    bar.setGroups(groups);
    EXPECT_TABS(groups, 4321);
    groups = names(2500, "", 0);
    bar.setGroups(groups);
    EXPECT_TABS(groups, 2499);
    groups = names(7000, "x", 6000);
    bar.setGroups(groups);
    EXPECT_TABS(groups, 2499);
    bar.appendGroup("Last");
    groups.push_back("Last");
    EXPECT_TABS(groups, 2499);
    bar.removeGroup(0);  // before the current tab: the same tab stays current
    groups.erase(groups.begin());
    EXPECT_TABS(groups, 2498);
    bar.renameGroup(2498, "R&D");
    groups[2498] = "R&D";
    EXPECT_TABS(groups, 2498);
    QCOMPARE(bar.accessibleDescription(), QStringLiteral("R&D"));
    bar.setGroups({});
    EXPECT_TABS({}, -1);
    bar.appendGroup("First");
    EXPECT_TABS({"First"}, 0);
    QCOMPARE(chosen.count(), 0);  // none of it was a user's choice
#undef EXPECT_TABS
}

void GroupTabsTest::accessibleTabs() {
    Catalog c = fourGroups();
    c.groups[2] = "R&D";
    open(c);
    GroupTabBar* bar = child<GroupTabBar>(*window, "groupTabs");
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(strip);
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    QCOMPARE(strip->text(QAccessible::Name), QStringLiteral("Groups"));
    QCOMPARE(strip->text(QAccessible::Value), QStringLiteral("A"));
    QCOMPARE(strip->childCount(), 4);
    QAccessibleInterface* tab = strip->child(2);
    QVERIFY(tab && tab->isValid());
    QCOMPARE(tab->role(), QAccessible::PageTab);
    QCOMPARE(tab->text(QAccessible::Name), QStringLiteral("R&D"));
    QCOMPARE(strip->indexOfChild(tab), 2);
    QCOMPARE(tab->parent(), strip);
    QCOMPARE(tab->rect(), QRect(bar->mapToGlobal(bar->tabRect(2).topLeft()), bar->tabRect(2).size()));
    QCOMPARE(strip->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
    QVERIFY(strip->child(0)->state().selected && !tab->state().selected);
    QVERIFY(!strip->child(4));

    // Pressing a tab is a user's choice of it.
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(window->currentGroupIndex(), 2);
    QCOMPARE(listCaptionList(*window), QStringList{"c1"});
    QVERIFY(tab->state().selected && !strip->child(0)->state().selected);
    QCOMPARE(strip->text(QAccessible::Value), QStringLiteral("R&D"));
}

QTEST_MAIN(GroupTabsTest)
#include "GroupTabsTest.moc"
