// The group tabs: switching, moving a group by dragging its tab with the mouse, deleting the
// current group and renaming it.
#include <QLabel>
#include <QTest>

#include "core/ResStrs.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/GroupTabBar.h"
#include "ui/MainWindow.h"

namespace {

// Groups A, B, C, D with one entry each named after its group ("a1" ...), and an extra "a2".
Catalog FourGroups() {
    Catalog c;
    c.Groups = {"A", "B", "C", "D"};
    c.Entries = {MakeEntry("a1", 0), MakeEntry("b1", 1), MakeEntry("c1", 2), MakeEntry("d1", 3), MakeEntry("a2", 0)};
    return c;
}

QStringList Tabs(const TfmMain& w) {
    QStringList tabs;
    for (int i = 0; i < w.GroupTabCount(); ++i) tabs << w.GroupTabText(i);
    return tabs;
}

QStringList Groups(const TfmMain& w) {
    QStringList groups;
    for (const std::string& g : w.AppCatalog.Groups) groups << QString::fromStdString(g);
    return groups;
}

QList<int> EntryGroups(const TfmMain& w) {
    QList<int> indexes;
    for (const TAppEntry& e : w.AppCatalog.Entries) indexes << e.GroupIndex;
    return indexes;
}

}  // namespace

class GroupTabsTest : public QObject {
    Q_OBJECT

private:
    FakeDialogs dialogs;
    std::unique_ptr<TestFolder> folder;
    std::unique_ptr<TfmMain> window;

    void Open(const Catalog& catalog) {
        folder = std::make_unique<TestFolder>();
        folder->WriteSettings();
        folder->WriteCatalogFile(catalog);
        window = std::make_unique<TfmMain>(folder->Locations());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void ClickTab(int index) { QTest::mouseClick(window->tcMain, Qt::LeftButton, {}, TabCentre(*window, index)); }

    // Presses on a tab, moves past the drag threshold and releases at a point of the tab bar.
    void Drag(int fromTab, QPoint release) {
        GroupTabBar* bar = window->tcMain;
        const QPoint start = TabCentre(*window, fromTab);
        QTest::mousePress(bar, Qt::LeftButton, {}, start);
        QTest::mouseMove(bar, start + QPoint(6, 0));
        QTest::mouseMove(bar, release);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, release);
    }

private slots:
    void init() { dialogs.Clear(); }
    void cleanup() {
        window.reset();
        folder.reset();
        QCOMPARE(dialogs.Unanswered(), 0);
        QCOMPARE(dialogs.Unused(), 0);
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
    Open(FourGroups());
    QCOMPARE(ListCaptionList(*window), (QStringList{"a1", "a2"}));
    ClickTab(2);
    QCOMPARE(window->CurrentGroupIndex(), 2);
    QCOMPARE(ListCaptionList(*window), QStringList{"c1"});
    QTest::keyClick(window->tcMain, Qt::Key_Right);
    QCOMPARE(ListCaptionList(*window), QStringList{"d1"});
    QVERIFY(!window->AppCatalog.CatalogModified);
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
    Open(FourGroups());
    ClickTab(from);
    window->SelectRow(0);
    const QStringList shown = ListCaptionList(*window);

    Drag(from, TabCentre(*window, to));
    QCOMPARE(Groups(*window), order);
    QCOMPARE(Tabs(*window), order);
    QCOMPARE(EntryGroups(*window), entryGroups);
    QCOMPARE(window->CurrentGroupIndex(), to);
    // Not refilled: same items, selection kept.
    QCOMPARE(ListCaptionList(*window), shown);
    QCOMPARE(window->SelectedRow(), 0);
    QVERIFY(window->AppCatalog.CatalogModified);
}

void GroupTabsTest::refusedDropsChangeNothing() {
    Open(FourGroups());
    ClickTab(1);
    GroupTabBar* bar = window->tcMain;
    const QPoint start = TabCentre(*window, 1);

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
        Drag(1, c.release);
        QVERIFY2(!bar->Dragging(), c.what);
        QCOMPARE(Tabs(*window), (QStringList{"A", "B", "C", "D"}));
        QCOMPARE(window->CurrentGroupIndex(), 1);
    }
    // Moving less than the threshold and releasing on another tab is a click, not a drop.
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    QTest::mouseMove(bar, start + QPoint(GroupTabBar::DragThreshold - 1, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(GroupTabBar::DragThreshold - 1, 0));
    QCOMPARE(Tabs(*window), (QStringList{"A", "B", "C", "D"}));
    // The drop target rule: only another tab.
    QCOMPARE(bar->DropTarget(start), -1);
    QCOMPARE(bar->DropTarget(TabCentre(*window, 3)), 3);
    QCOMPARE(bar->DropTarget(emptyStrip), -1);
    QVERIFY(!window->AppCatalog.CatalogModified);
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
    Catalog c = FourGroups();
    c.Groups.push_back("E");  // E has no entries
    Open(c);
    ClickTab(current);
    window->SelectRow(0);
    if (answer) dialogs.QueueMessage(QMessageBox::StandardButton(answer));

    TRIGGER_ACTION(*window, "actDeleteGroup");
    QCOMPARE(Groups(*window), groups);
    QCOMPARE(Tabs(*window), groups);
    QCOMPARE(window->CurrentGroupIndex(), nextTab);
    QCOMPARE(ListCaptionList(*window), shown);
    QCOMPARE(EntryGroups(*window), entryGroups);
    const bool changed = answer != int(QMessageBox::No);
    QCOMPARE(window->AppCatalog.CatalogModified, changed);
    if (changed) QVERIFY(!window->actEditEntry->isEnabled() && !window->actRunApplication->isEnabled());
    if (answer) {
        QCOMPARE(dialogs.calls.size(), 1);
        const DialogCall& call = dialogs.calls[0];
        QCOMPARE(call.owner.data(), window.get());
        QCOMPARE(call.caption, QStringLiteral("Confirmation"));
        QCOMPARE(call.icon, QMessageBox::Question);
        QCOMPARE(call.text, QString::fromLatin1(ResStrs::ConfirmDeleteGroup));
        QCOMPARE(call.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(call.defaultButton, QMessageBox::Yes);
    } else {
        QVERIFY(dialogs.calls.isEmpty());
    }
}

void GroupTabsTest::deleteOnlyGroupHidesTabs() {
    Catalog c;
    c.Groups = {"Only"};
    c.Entries = {MakeEntry("e", 0)};
    Open(c);
    window->SelectRow(0);
    dialogs.QueueMessage(QMessageBox::Yes);
    TRIGGER_ACTION(*window, "actDeleteGroup");
    QVERIFY(!window->GroupTabsVisible());
    QVERIFY(window->pnMain->isVisible());
    QCOMPARE(window->ListItemCount(), 0);
    QVERIFY(!window->actEditGroupName->isEnabled() && !window->actDeleteGroup->isEnabled());
    QVERIFY(!window->actEditEntry->isEnabled());
    QVERIFY(window->AppCatalog.Entries.empty());

    // A new group brings the tabs back with the first tab current, without a refill.
    window->AppCatalog.AddGroup("New");
    window->AddGroupTab("New");
    window->ShowGroupTabs();
    QVERIFY(window->GroupTabsVisible());
    QCOMPARE(window->CurrentGroupIndex(), 0);
    QVERIFY(window->actDeleteGroup->isEnabled());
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
    Open(FourGroups());
    ClickTab(1);
    dialogs.QueueInput(confirmed ? std::optional<QString>(typed) : std::nullopt);
    TRIGGER_ACTION(*window, "actEditGroupName");

    QCOMPARE(dialogs.calls.size(), 1);
    const DialogCall& call = dialogs.calls[0];
    QCOMPARE(call.kind, DialogCall::InputText);
    QCOMPARE(call.caption, QStringLiteral("Edit Group Name"));
    QCOMPARE(call.text, QStringLiteral("Enter a new name:"));
    QCOMPARE(call.initial, QStringLiteral("B"));
    QCOMPARE(call.maxLength, 255);

    QCOMPARE(Groups(*window)[1], name);
    QCOMPARE(window->GroupTabText(1), name);
    QCOMPARE(window->AppCatalog.CatalogModified, confirmed);
    QCOMPARE(window->CurrentGroupIndex(), 1);
    QCOMPARE(ListCaptionList(*window), QStringList{"b1"});
}

QTEST_MAIN(GroupTabsTest)
#include "GroupTabsTest.moc"
