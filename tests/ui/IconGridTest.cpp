// The large icons' grid computes each item's place where Qt's icon view keeps one for every row:
// laid beside Qt's own icon view with the same items, grid and size, it must put every item in the
// same place, find the same item under every point, and go to the same item and scroll the same
// way for every key.
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTest>

#include "ui/EntryIconView.h"

namespace {

QStringList names(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) list << QStringLiteral("Entry %1").arg(i);
    return list;
}

// Every item as large as the grid, as the list's items are.
class GridSizeDelegate final : public QStyledItemDelegate {
public:
    // The view is also the parent and deletes the delegate, so view_ stays valid for as long as
    // the delegate exists. setItemDelegate itself takes no ownership.
    GridSizeDelegate(QListView* view) : QStyledItemDelegate(view), view_(view) {}
    // The grid size is read anew on each call, so setUp can install the delegate before it sets
    // the grid size.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return view_->gridSize(); }

private:
    QListView* view_;
};

// Both views go through this one function, so they differ only in their class and in what the test
// sets before the call. The view does not own the model, which therefore has to outlive it.
void setUp(QListView& view, QStringListModel& model, QSize size) {
    view.setModel(&model);
    view.setItemDelegate(new GridSizeDelegate(&view));
    // Icon mode lets items move freely unless told otherwise, so the movement is set for both
    // views.
    view.setMovement(QListView::Static);
    view.setResizeMode(QListView::Adjust);
    view.setUniformItemSizes(true);
    view.setFlow(QListView::LeftToRight);
    view.setWrapping(true);
    view.setIconSize(QSize(32, 32));
    view.setGridSize(QSize(96, 76));
    view.setWordWrap(true);
    view.resize(size);
    view.show();
}

}  // namespace

class IconGridTest : public QObject {
    Q_OBJECT

private slots:
    // Four sizes by five counts give 20 pairs of views, each walked by 3 × 60 keys.
    void placesAndKeysAsQtsIconView() {
        const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        // With cells 96 wide, 481 is one pixel more than five columns (5 × 96 = 480), so a frame
        // of two pixels already leaves four. A width of 90 is less than a single cell.
        for (const QSize size : {QSize(300, 200), QSize(481, 380), QSize(700, 500), QSize(90, 150)}) {
            // 36 items fill their last row at 3, 4 or 6 columns, and 37 leave one item alone in
            // it.
            for (const int count : {1, 6, 36, 37, 250}) {
                // Both views show this same model, so their indexes can be compared directly. It
                // is declared before them and so is destroyed after them.
                QStringListModel model(names(count));
                QListView reference;
                reference.setViewMode(QListView::IconMode);
                setUp(reference, model, size);
                EntryIconView grid;
                grid.setLargeIconGrid(true);
                setUp(grid, model, size);
                QVERIFY(QTest::qWaitForWindowExposed(&grid) && QTest::qWaitForWindowExposed(&reference));
                // Views put their layout off until it is needed; both are made to do it now, so
                // the first comparison sees finished layouts.
                reference.doItemsLayout();
                grid.doItemsLayout();
                const QString label = QStringLiteral("%1x%2, %3 items").arg(size.width()).arg(size.height()).arg(count);

                const auto samePlaces = [&](const QString& when) {
                    // The scroll bars come first because visualRect and indexAt depend on the
                    // scroll position: a difference here would show up in every row below.
                    QVERIFY2(grid.verticalScrollBar()->maximum() == reference.verticalScrollBar()->maximum() &&
                                 grid.horizontalScrollBar()->maximum() == reference.horizontalScrollBar()->maximum() &&
                                 grid.verticalScrollBar()->value() == reference.verticalScrollBar()->value(),
                             qPrintable(label + when + QStringLiteral(": the scroll bars")));
                    for (int row = 0; row < count; ++row)
                        QVERIFY2(grid.visualRect(model.index(row)) == reference.visualRect(model.index(row)),
                                 qPrintable(label + when + QStringLiteral(": row %1").arg(row)));
                    // The steps are smaller than a cell and do not divide it, so the points fall
                    // at other offsets in the next cell: x = 0, 17 ... 85 in the first column,
                    // then 102, which is 6 into the second. Where both views find no item, the two
                    // invalid indexes are equal.
                    for (int y = 0; y < size.height(); y += 13)
                        for (int x = 0; x < size.width(); x += 17)
                            QVERIFY2(grid.indexAt(QPoint(x, y)) == reference.indexAt(QPoint(x, y)),
                                     qPrintable(label + when + QStringLiteral(": at %1,%2").arg(x).arg(y)));
                };
                samePlaces(QString());

                // A walk of keys from a few starting items, the same steps on both.
                unsigned state = 7u + static_cast<unsigned>(count);
                // The state runs on from one start to the next, so the three walks press different
                // keys, yet the same ones on every run. With one item all three starts are row 0.
                for (const int start : {0, count / 2, count - 1}) {
                    reference.setCurrentIndex(model.index(start));
                    grid.setCurrentIndex(model.index(start));
                    for (int step = 0; step < 60; ++step) {
                        state = state * 1103515245u + 12345u;
                        // The low bits of such a generator repeat after a few steps, so the key is
                        // picked from bits 8 to 10. For one item the state goes from 8 to
                        // 238199713, which shifted is 930467, and modulo 8 gives 3: Key_Down.
                        const Qt::Key key = keys[(state >> 8) % std::size(keys)];
                        QTest::keyClick(&reference, key);
                        QTest::keyClick(&grid, key);
                        // Checked after each key, so the message names the first step at which the
                        // two part, before later keys add to the difference.
                        QVERIFY2(grid.currentIndex() == reference.currentIndex(),
                                 qPrintable(label + QStringLiteral(": from %1, step %2, key %3: %4 where Qt has %5")
                                                        .arg(start).arg(step).arg(key)
                                                        .arg(grid.currentIndex().row()).arg(reference.currentIndex().row())));
                        QVERIFY2(grid.verticalScrollBar()->value() == reference.verticalScrollBar()->value(),
                                 qPrintable(label + QStringLiteral(": from %1, step %2: scrolled to %3 where Qt is at %4")
                                                        .arg(start).arg(step).arg(grid.verticalScrollBar()->value())
                                                        .arg(reference.verticalScrollBar()->value())));
                    }
                }
                // The places are compared again because the keys may have scrolled the views, and
                // the offset then counts in every rectangle and point.
                samePlaces(QStringLiteral(" after the keys"));
            }
        }
    }
};

QTEST_MAIN(IconGridTest)
#include "IconGridTest.moc"
