// The entry list after a fill and after single changes: the shared column of the small icons and
// list styles is wide enough for every caption it holds now and narrows when its widest goes, and the
// ghosted state of a filled row comes from its executable while an item given a state keeps it.
#include <QFontMetrics>
#include <QIcon>
#include <QListView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/EntryList.h"
#include "ui/GroupTabBar.h"
#include "ui/MainWindow.h"

class ListRefreshTest : public QObject {
    Q_OBJECT

private:
    FakeDialogs dialogs;

    // The captions the small icons or list style shows cut short: those wider than the room the
    // style leaves them beside the icon in the item's rectangle.
    static QStringList cutCaptions(const MainWindow& window) {
        QListView* view = child<QListView>(window, "iconView");
        QStringList cut;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.rect = view->visualRect(index);
            option.font = view->font();
            option.fontMetrics = QFontMetrics(view->font());
            option.text = index.data(Qt::DisplayRole).toString();
            option.icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
            option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
            option.decorationSize = view->iconSize();
            option.decorationPosition = QStyleOptionViewItem::Left;
            option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            option.textElideMode = view->textElideMode();
            option.index = index;
            option.widget = view;
            // The style draws the text inside its rectangle less a margin on each side.
            const QRect text = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
            const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            if (option.fontMetrics.horizontalAdvance(option.text) > text.width() - 2 * margin) cut << option.text;
        }
        return cut;
    }

private slots:
    void init() { dialogs.clear(); }
    void cleanup() { verifyDialogsSettled(dialogs); }

    void columnWidthFollowsTheCaptions() {
        TestFolder folder;
        folder.writeSettings();
        Catalog catalog;
        catalog.groups = {"One", "Two"};
        catalog.entries = {makeEntry("a", 0), makeEntry("Medium length caption", 0),
                           makeEntry("A much longer caption than any other", 1)};
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QAction>(window, "smallIconsAction")->trigger();
        QCOMPARE(cutCaptions(window), QStringList());
        const int first = child<QListView>(window, "iconView")->gridSize().width();

        // Each step changes which caption is the widest one; none is ever cut short, and the
        // column narrows again once the widest caption is gone.
        window.entryList().addListItem({"WWWWWWWWWWWWWWWWWW", {}}, 0);
        QCOMPARE(cutCaptions(window), QStringList());
        const int wide = child<QListView>(window, "iconView")->gridSize().width();
        QVERIFY(wide > first);
        window.entryList().updateListItem(window.entryList().findListItem("WWWWWWWWWWWWWWWWWW"), {"w", {}}, 0);
        QCOMPARE(cutCaptions(window), QStringList());
        QCOMPARE(child<QListView>(window, "iconView")->gridSize().width(), first);
        child<GroupTabBar>(window, "groupTabs")->setCurrentIndex(1);
        QCOMPARE(listCaptionList(window), QStringList{"A much longer caption than any other"});
        QCOMPARE(cutCaptions(window), QStringList());
        child<GroupTabBar>(window, "groupTabs")->setCurrentIndex(0);
        QCOMPARE(cutCaptions(window), QStringList());
        QCOMPARE(child<QListView>(window, "iconView")->gridSize().width(), first);

        // A larger font measures the same captions again, in both styles that share the width.
        QFont font = child<QListView>(window, "iconView")->font();
        font.setPointSize(font.pointSize() * 2);
        child<QListView>(window, "iconView")->setFont(font);
        child<QAction>(window, "listAction")->trigger();
        QCOMPARE(cutCaptions(window), QStringList());
        QVERIFY(child<QListView>(window, "iconView")->gridSize().width() > first);
        child<QAction>(window, "smallIconsAction")->trigger();
        QCOMPARE(cutCaptions(window), QStringList());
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
        window.entryList().addListItem({"given ghosted", {exe}}, 0, true);
        window.entryList().addListItem({"given normal", {missing}}, 0, false);

        struct Case {
            const char* caption;
            bool ghosted;
        };
        const Case cases[] = {
            {"present", false}, {"absent", true}, {"absent too", true}, {"given ghosted", true}, {"given normal", false},
        };
        for (const Case& c : cases) {
            const int row = window.entryList().findListItem(c.caption);
            QVERIFY2(window.entryList().listItemGhosted(row) == c.ghosted, c.caption);
            const QModelIndex index = child<QListView>(window, "iconView")->model()->index(row, 0);
            QVERIFY2(index.data(EntryListModel::GhostedRole).toBool() == c.ghosted, c.caption);
        }
    }
};

QTEST_MAIN(ListRefreshTest)
#include "ListRefreshTest.moc"
