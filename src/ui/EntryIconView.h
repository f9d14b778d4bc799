// The list's large icons, small icons and list styles: Qt's list view, which lays the small icons
// and the list out itself, with the large icons laid out here as a grid of equal cells, left to
// right and line by line, each cell's place worked out from its row when it is needed.
#pragma once

#include <QListView>
#include <QPersistentModelIndex>

class EntryIconView final : public QListView {
public:
    using QListView::QListView;

    // The large icons: a grid of cells of the grid size, each item's icon above its caption. Qt's
    // list view would keep a position for every row (8 bytes, and the room it grows into); a
    // grid needs none, and needs no layout pass over the rows either.
    void setLargeIconGrid(bool grid);
    bool isLargeIconGrid() const { return grid_; }

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    bool viewportEvent(QEvent* event) override;
    QSize viewportSizeHint() const override;

private:
    int rows() const;
    QSize cell() const;
    // Cells in a line: as many as fit the width the view has beside a vertical scroll bar, at
    // least one; the lines the rows take.
    int layoutWidth() const;
    int cellsInLine() const;
    int lineCount() const;
    QSize gridContentsSize() const;
    // Where a row's cell stands in the contents (not scrolled).
    QRect cellRect(int row) const;
    // The row whose cell holds a point of the contents; -1 when none.
    int rowAtContents(const QPoint& point) const;
    QModelIndex rowIndex(int row) const;

    bool grid_ = false;
    QPersistentModelIndex hover_;  // the item under the pointer, drawn as such
};
