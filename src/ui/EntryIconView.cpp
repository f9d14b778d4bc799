/*
 * Draws a list model as a grid of equal cells whose places are worked out from the row number, so
 * no position is stored for any item. Painting, hit testing, scrolling, keys and selection share
 * the same arithmetic: cell size and cells in a line give a rectangle in contents coordinates,
 * which is then mirrored for right-to-left and shifted by the scroll offsets. While grid_ is off,
 * the overrides leave the work to QListView. The scroll bar ranges must follow any change of rows
 * or width, which doItemsLayout and resizeEvent see to through updateGeometries.
 */
#include "ui/EntryIconView.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStylePainter>

#include <algorithm>

void EntryIconView::setLargeIconGrid(bool grid) {
    if (grid == grid_) return;
    grid_ = grid;
    if (grid) {
        // A layout the list view made for another style would stay in memory: a fresh list view
        // layout holds none (changing the view mode makes one).
        setViewMode(IconMode);
        setViewMode(ListMode);
    }
    // The hovered cell was found under the previous arrangement; the next hover event finds it
    // anew.
    hover_ = QPersistentModelIndex();
    // The layout runs later from the event loop, and doItemsLayout then takes the branch for the
    // new value of grid_.
    scheduleDelayedItemsLayout();
}

// ---- the grid -------------------------------------------------------------------------------------

int EntryIconView::rows() const {
    // A count above zero also promises a model, which rowIndex and paintEvent rely on when they
    // use model() unchecked.
    const QAbstractItemModel* items = model();
    if (items == nullptr || items->columnCount(rootIndex()) <= 0) return 0;
    return items->rowCount(rootIndex());
}

// An unset grid size is negative in Qt; at least one pixel each way keeps the divisions by width
// and height below valid.
QSize EntryIconView::cell() const {
    const QSize size = gridSize();
    return QSize(std::max(1, size.width()), std::max(1, size.height()));
}

int EntryIconView::layoutWidth() const {
    // The width the view has with a vertical scroll bar beside it, shown or not, so that the
    // lines do not change when it comes and goes.
    int width = maximumViewportSize().width();
    // Room is set aside only for a bar that may come and go and that takes space of its own; a bar
    // drawn over the contents has a non-zero overlap and costs no width. With 500 pixels and a 16
    // pixel bar, 484 remain.
    if (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
        style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, nullptr, verticalScrollBar()) == 0) {
        int frame = 0;
        // Styles that draw the frame around the contents alone need its width on both sides as
        // well, hence twice.
        if (style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this)) {
            QStyleOption option;
            option.initFrom(this);
            frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) * 2;
        }
        width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar()) + frame;
    }
    return width;
}

// Never less than one, so callers may divide by it. With cells 75 wide, a width of 301 gives 300 /
// 75 = 4 cells, while 300 gives 299 / 75 = 3.
int EntryIconView::cellsInLine() const {
    // A cell fits while it ends before the last pixel of the width.
    return std::max(1, (layoutWidth() - 1) / cell().width());
}

int EntryIconView::lineCount() const {
    const int count = rows();
    const int inLine = cellsInLine();
    // Rounded up, so a partly filled last line counts: 10 rows at 4 in a line give 13 / 4 = 3
    // lines.
    return count == 0 ? 0 : (count + inLine - 1) / inLine;
}

QSize EntryIconView::gridContentsSize() const {
    if (rows() == 0) return QSize(0, 0);
    // As wide as the lines may be, one pixel short, or as one cell where even one does not fit.
    return QSize(std::max(layoutWidth() - 1, cellsInLine() * cell().width()), lineCount() * cell().height());
}

QRect EntryIconView::cellRect(int row) const {
    const int inLine = cellsInLine();
    const QSize size = cell();
    return QRect(QPoint(row % inLine * size.width(), row / inLine * size.height()), size);
}

int EntryIconView::rowAtContents(const QPoint& point) const {
    // Tested before dividing, because integer division rounds towards zero and would put a point
    // at -10 into column 0.
    if (point.x() < 0 || point.y() < 0) return -1;
    const QSize size = cell();
    const int column = point.x() / size.width();
    const int inLine = cellsInLine();
    if (column >= inLine) return -1;
    const qint64 row = static_cast<qint64>(point.y() / size.height()) * inLine + column;
    return row < rows() ? static_cast<int>(row) : -1;
}

// An out-of-range row gives an invalid index, so callers can pass the -1 of rowAtContents or row 0
// of an empty list without checking.
QModelIndex EntryIconView::rowIndex(int row) const {
    return row >= 0 && row < rows() ? model()->index(row, modelColumn(), rootIndex()) : QModelIndex();
}

// ---- places ---------------------------------------------------------------------------------------

int EntryIconView::horizontalOffset() const {
    if (!grid_) return QListView::horizontalOffset();
    const QScrollBar* bar = horizontalScrollBar();
    // Right to left, the bar's value 0 means the largest offset: the right end of the contents,
    // where the mirrored lines begin.
    return isRightToLeft() ? bar->maximum() - bar->value() : bar->value();
}

int EntryIconView::verticalOffset() const {
    if (!grid_) return QListView::verticalOffset();
    return verticalScrollBar()->value();
}

QRect EntryIconView::visualRect(const QModelIndex& index) const {
    if (!grid_) return QListView::visualRect(index);
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn() || index.row() >= rows())
        return QRect();
    QRect rect = cellRect(index.row());
    // Mirrored within the wider of viewport and contents, so that short contents sit at the right
    // edge. In a width of 300, column 0 of a 75 pixel cell ends at 74 and moves to 300 - 74 - 1 =
    // 225.
    if (isRightToLeft()) rect.moveLeft(std::max(viewport()->width(), gridContentsSize().width()) - rect.right() - 1);
    return rect.translated(-horizontalOffset(), -verticalOffset());
}

QModelIndex EntryIconView::indexAt(const QPoint& point) const {
    if (!grid_) return QListView::indexAt(point);
    // The steps of visualRect in reverse: the scroll offset is added first, then the point is
    // mirrored. Both must use the same width, or clicks would land on other cells than those
    // painted.
    QPoint contents = point + QPoint(horizontalOffset(), verticalOffset());
    if (isRightToLeft()) contents.setX(std::max(viewport()->width(), gridContentsSize().width()) - 1 - contents.x());
    const QModelIndex index = rowIndex(rowAtContents(contents));
    return index.isValid() && visualRect(index).contains(point) ? index : QModelIndex();
}

void EntryIconView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!grid_) {
        QListView::scrollTo(index, hint);
        return;
    }
    // The rectangle is relative to the viewport, so the distances below are added to the bars'
    // present values. An index outside the grid gives an empty rectangle and no scrolling.
    const QRect rect = visualRect(index);
    if (!rect.isValid()) return;
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible && area.contains(rect)) {
        viewport()->update(rect);
        return;
    }
    int vertical = verticalScrollBar()->value();
    if (hint == PositionAtTop || (hint == EnsureVisible && rect.top() < area.top()))
        vertical += rect.top();
    else if (hint == PositionAtBottom || (hint == EnsureVisible && rect.bottom() > area.bottom()))
        vertical += std::min(rect.top(), rect.bottom() - area.height() + 1);
    else if (hint == PositionAtCenter)
        vertical += rect.top() - (area.height() - rect.height()) / 2;
    // The bar limits the value to its range, so a target beyond the first or last line needs no
    // check here.
    verticalScrollBar()->setValue(vertical);

    int horizontal = horizontalScrollBar()->value();
    const bool leftOf = hint == EnsureVisible && rect.left() < area.left();
    const bool rightOf = hint == EnsureVisible && rect.right() > area.right();
    // The signs are turned round for right to left, because there a larger bar value moves the
    // view left, as horizontalOffset defines it. The top and bottom hints leave the horizontal
    // place as it is.
    if (isRightToLeft()) {
        if (hint == PositionAtCenter)
            horizontal += (area.width() - rect.width()) / 2 - rect.left();
        else if (leftOf)
            horizontal -= rect.left();
        else if (rightOf)
            horizontal += std::min(rect.left(), area.width() - rect.right());
    } else {
        if (hint == PositionAtCenter)
            horizontal += rect.left() - (area.width() - rect.width()) / 2;
        else if (leftOf)
            horizontal += rect.left();
        else if (rightOf)
            horizontal += std::min(rect.left(), rect.right() - area.width());
    }
    horizontalScrollBar()->setValue(horizontal);
}

// ---- keys -----------------------------------------------------------------------------------------

QModelIndex EntryIconView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (!grid_) return QListView::moveCursor(action, modifiers);
    const int count = rows();
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return rowIndex(0);
    const int row = current.row();
    const int inLine = cellsInLine();
    const int line = row / inLine;
    const int column = row % inLine;
    const int height = cell().height();
    const int page = viewport()->height();
    // The last line that has a cell in this column.
    const int lastLine = (count - 1 - column) / inLine;
    // A move that would leave the rows keeps the current cell: Up in the first line, or Down
    // towards a gap in a short last line.
    const auto at = [&](int target) { return target >= 0 && target < count ? rowIndex(target) : current; };
    switch (action) {
    case MoveLeft:
        return at(row - 1);
    case MoveRight:
        return at(row + 1);
    case MoveUp:
    case MovePrevious:
        return at(row - inLine);
    case MoveDown:
    case MoveNext:
        return at(row + inLine);
    case MovePageUp: {
        // Cells as tall as the viewport leave no whole page to count in, so the key moves by one
        // line.
        if (height >= page) return at(row - inLine);
        // The highest line whose top is less than a page above the current cell's foot.
        const int above = (line + 1) * height - page;
        const int target = above <= 0 ? 0 : (above + height - 1) / height;
        return at(std::min(target, line) * inLine + column);
    }
    case MovePageDown: {
        if (height >= page) return at(row + inLine);
        // The lowest line whose foot is less than a page below the current cell's top.
        const int target = std::min(line + page / height - 1, lastLine);
        return at(std::max(target, line) * inLine + column);
    }
    case MoveHome:
        return rowIndex(0);
    case MoveEnd:
        return rowIndex(count - 1);
    }
    return current;
}

// ---- selection ------------------------------------------------------------------------------------

void EntryIconView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!grid_) {
        QListView::setSelection(rect, command);
        return;
    }
    if (selectionModel() == nullptr) return;
    // The item under the rectangle's first corner (a click), or the items from the first corner's
    // to the last one's in row order.
    const QModelIndex first = indexAt(rect.topLeft());
    // A one-pixel rectangle has the same cell at both corners, so the second lookup is spared.
    const QModelIndex last = rect.size() == QSize(1, 1) ? first : indexAt(rect.bottomRight());
    QItemSelection selection;
    if (first.isValid() && last.isValid()) {
        // A drag upwards gives the corners in reverse row order. The range runs through the rows,
        // not the rectangle: from row 1 to row 6 at 4 in a line, rows 3 and 4 are selected too,
        // though they lie outside the dragged columns.
        const int top = std::min(first.row(), last.row());
        const int bottom = std::max(first.row(), last.row());
        selection.select(rowIndex(top), rowIndex(bottom));
    }
    // Passed on even when empty, so that a command that clears still takes effect on a click
    // beside the cells.
    selectionModel()->select(selection, command);
}

QRegion EntryIconView::visualRegionForSelection(const QItemSelection& selection) const {
    if (!grid_) return QListView::visualRegionForSelection(selection);
    QRegion region;
    const QRect area = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex()) continue;
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const QRect rect = visualRect(rowIndex(row));
            // Cells scrolled out of sight are left out, which keeps the region small for a long
            // selection.
            if (area.intersects(rect)) region += rect;
        }
    }
    return region;
}

// ---- layout, scrolling and painting --------------------------------------------------------------

void EntryIconView::doItemsLayout() {
    if (!grid_) {
        QListView::doItemsLayout();
        return;
    }
    // Nothing to lay out: the places follow from the rows. The scroll bars follow the lines.
    const State before = state();
    setState(ExpandingState);
    // The base class call leads to updateGeometries and repaints the viewport. The state from
    // before is put back afterwards, so that an edit under way is still known to paintEvent.
    QAbstractItemView::doItemsLayout();
    setState(before);
}

void EntryIconView::updateGeometries() {
    if (!grid_) {
        QListView::updateGeometries();
        return;
    }
    if (geometry().isEmpty() || rows() == 0) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
    } else {
        // Setting a range may show or hide a bar and so resize the viewport, which comes back here
        // through resizeEvent. The line breaks hold still meanwhile, since layoutWidth does not
        // depend on whether the vertical bar is shown.
        const QSize contents = gridContentsSize();
        const QSize size = cell();
        horizontalScrollBar()->setSingleStep(size.width());
        horizontalScrollBar()->setPageStep(viewport()->width());
        horizontalScrollBar()->setRange(0, std::max(0, contents.width() - viewport()->width()));
        verticalScrollBar()->setSingleStep(size.height());
        verticalScrollBar()->setPageStep(viewport()->height());
        // The part that does not fit: contents 600 high in a viewport of 200 give a range of 0 to
        // 400. Contents that fit give 0, not a negative maximum.
        verticalScrollBar()->setRange(0, std::max(0, contents.height() - viewport()->height()));
    }
    QAbstractItemView::updateGeometries();
}

void EntryIconView::scrollContentsBy(int dx, int dy) {
    if (!grid_) {
        QListView::scrollContentsBy(dx, dy);
        return;
    }
    // The horizontal bar runs mirrored in right-to-left layouts, so the contents move opposite to
    // the change it reports.
    if (isRightToLeft()) dx = -dx;
    scrollDirtyRegion(dx, dy);
    // Moves the pixels already painted, leaving paintEvent mainly the uncovered strip; the dirty
    // region noted before it has to shift by the same amount.
    viewport()->scroll(dx, dy);
}

void EntryIconView::resizeEvent(QResizeEvent* event) {
    if (!grid_) {
        QListView::resizeEvent(event);
        return;
    }
    QAbstractItemView::resizeEvent(event);
    // The cells in a line follow the width at once.
    updateGeometries();
    // Another number of cells in a line moves cells throughout the grid, so repainting the newly
    // uncovered edge would not be enough.
    viewport()->update();
}

void EntryIconView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    // The list view lays every row out again after any change; the grid repaints the rows changed.
    if (grid_)
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    else
        QListView::dataChanged(topLeft, bottomRight, roles);
}

QSize EntryIconView::viewportSizeHint() const {
    if (!grid_) return QListView::viewportSizeHint();
    return gridContentsSize();
}

bool EntryIconView::viewportEvent(QEvent* event) {
    if (grid_) {
        switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave: {
            const QModelIndex now = event->type() == QEvent::HoverLeave
                                        ? QModelIndex()
                                        : indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
            // Repaints the cell left and the cell entered, and nothing while the pointer stays
            // within one cell. The event still goes on to QListView below.
            if (now != QModelIndex(hover_)) {
                if (hover_.isValid()) viewport()->update(visualRect(hover_));
                hover_ = now;
                if (now.isValid()) viewport()->update(visualRect(now));
            }
            break;
        }
        default:
            break;
        }
    }
    return QListView::viewportEvent(event);
}

void EntryIconView::initViewItemOption(QStyleOptionViewItem* option) const {
    // The base class fills the option first, as it would otherwise overwrite these settings, which
    // put the icon above centred text.
    QListView::initViewItemOption(option);
    if (!grid_) return;
    option->showDecorationSelected = false;
    option->decorationPosition = QStyleOptionViewItem::Top;
    option->displayAlignment = Qt::AlignCenter;
}

void EntryIconView::paintEvent(QPaintEvent* event) {
    if (!grid_) {
        QListView::paintEvent(event);
        return;
    }
    if (itemDelegate() == nullptr || rows() == 0) return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QStylePainter painter(viewport());
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    // One option serves all the cells, so each starts again from this state; otherwise the
    // selection or focus of one cell would carry over to the next.
    const QStyle::State state = option.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const QItemSelectionModel* selections = selectionModel();
    const int maxHeight = std::max(viewport()->height(), gridContentsSize().height());

    // The rows whose cells the area to paint meets, line by line.
    const QRect area = event->rect().translated(horizontalOffset(), verticalOffset());
    const QSize size = cell();
    const int inLine = cellsInLine();
    const int count = rows();
    const int firstLine = std::max(0, area.top() / size.height());
    const int lastLine = std::min(lineCount() - 1, area.bottom() / size.height());
    int firstColumn = std::max(0, area.left() / size.width());
    int lastColumn = std::min(inLine - 1, area.right() / size.width());
    // The column bounds were taken from unmirrored positions, so right to left the whole line is
    // walked instead.
    if (isRightToLeft()) {
        firstColumn = 0;
        lastColumn = inLine - 1;
    }
    for (int line = firstLine; line <= lastLine; ++line) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const qint64 row = static_cast<qint64>(line) * inLine + column;
            // The last line may end before its last column.
            if (row >= count) break;
            const QModelIndex index = rowIndex(static_cast<int>(row));
            option.rect = visualRect(index);
            option.rect.setHeight(std::min(maxHeight, option.rect.height()));
            option.state = state;
            if (selections != nullptr && selections->isSelected(index)) option.state |= QStyle::State_Selected;
            if (enabled) {
                if ((model()->flags(index) & Qt::ItemIsEnabled) == 0) {
                    option.state &= ~QStyle::State_Enabled;
                    option.palette.setCurrentColorGroup(QPalette::Disabled);
                } else {
                    // Set back explicitly, because the palette is shared too and a disabled item
                    // before this one would leave its colours behind.
                    option.palette.setCurrentColorGroup(QPalette::Normal);
                }
            }
            if (focus && current == index) {
                option.state |= QStyle::State_HasFocus;
                if (this->state() == EditingState) option.state |= QStyle::State_Editing;
            }
            option.state.setFlag(QStyle::State_MouseOver, index == QModelIndex(hover_));
            itemDelegateForIndex(index)->paint(&painter, option, index);
        }
    }
}
