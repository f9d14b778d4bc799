#include "ui/EntryListView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>

#include "shell/LocalText.h"
#include "ui/EntryIconView.h"

namespace {

constexpr int DefaultColumnWidths[EntryColumnCount] = {120, 200, 100, 200, 250};

// Every view marks the entries that have their own DOSBox options: a small square at the foot of
// the icon, in the highlight colour with a light rim.
class EntryItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // A details row is as tall as its icon column whichever columns are scrolled into view (the
    // view measures a row by the columns in sight).
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.column() > 0)
            size.setHeight(std::max(size.height(), QStyledItemDelegate::sizeHint(option, index.siblingAtColumn(0)).height()));
        return size;
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        if (index.column() != 0 || !index.data(EntryListModel::HasOptionsRole).toBool()) return;
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QWidget* widget = option.widget;
        const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        const QRect icon = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &item, widget);
        if (!icon.isValid()) return;
        const int side = std::max(5, icon.height() / 3);
        const QRect mark(icon.right() - side + 2, icon.bottom() - side + 2, side, side);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(option.palette.color(QPalette::Base));
        painter->setBrush(option.palette.color(QPalette::Highlight));
        painter->drawRect(mark.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

// In the icon views every item is as large as the grid, so all of them share one size (cheap to
// lay out for long lists) and no caption is cut to the size of the first one.
class GridItemDelegate final : public EntryItemDelegate {
public:
    GridItemDelegate(QListView* view) : EntryItemDelegate(view), view_(view) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize grid = view_->gridSize();
        return grid.isValid() ? grid : QStyledItemDelegate::sizeHint(option, index);
    }

private:
    QListView* view_;
};

// The details view lays out all its rows (a record for each) whenever the model changes. While
// another view style shows the list that waits until the view is shown again, so that a long list
// shown as icons does not keep a second layout of every row.
class DetailsView final : public QTreeView {
public:
    using QTreeView::QTreeView;
    void doItemsLayout() override {
        unlessHidden(layoutPending_, [this] { QTreeView::doItemsLayout(); });
    }
    // The header's place and the scroll bars' ranges (the header's texts laid out to size it)
    // matter only once the view shows: the column widths set at start-up would otherwise have a
    // hidden view lay its header out before the window's first paint.
    void updateGeometries() override {
        unlessHidden(geometriesPending_, [this] { QTreeView::updateGeometries(); });
    }
    void setVisible(bool visible) override {
        QTreeView::setVisible(visible);
        if (visible && geometriesPending_) updateGeometries();
        if (visible && layoutPending_) doItemsLayout();
    }

private:
    // Does the work now, or, while the view is hidden, marks it pending for setVisible.
    template <class Work>
    void unlessHidden(bool& pending, const Work& work) {
        pending = isHidden();
        if (!pending) work();
    }

    bool layoutPending_ = false;
    bool geometriesPending_ = false;
};

EntryListRow makeRow(const ListItemTexts& texts, int imageIndex, bool ghosted) {
    EntryListRow row;
    row.texts[0] = texts.caption;
    for (std::size_t i = 0; i < 4; ++i) row.texts[i + 1] = texts.subItems[i];
    row.image = imageIndex;
    row.ghosted = ghosted;
    return row;
}

}  // namespace

EntryListView::EntryListView(QWidget* parent) : QStackedWidget(parent), icons_(new EntryIconStore()) {
    setObjectName(QStringLiteral("entryViews"));
    model_ = new EntryListModel(*icons_, this);

    iconView_ = new EntryIconView(this);
    iconView_->setObjectName(QStringLiteral("iconView"));
    iconView_->setModel(model_);
    iconView_->setMovement(QListView::Static);
    iconView_->setResizeMode(QListView::Adjust);
    iconView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    iconView_->setSelectionMode(QAbstractItemView::SingleSelection);
    iconView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    iconView_->setUniformItemSizes(true);
    iconView_->setItemDelegate(new GridItemDelegate(iconView_));
    iconView_->setLayoutMode(QListView::Batched);
    iconView_->setBatchSize(1000);

    detailsView_ = new DetailsView(this);
    detailsView_->setObjectName(QStringLiteral("detailsView"));
    detailsView_->setModel(model_);
    detailsView_->setRootIsDecorated(false);
    detailsView_->setItemsExpandable(false);
    detailsView_->setUniformRowHeights(true);
    detailsView_->setAllColumnsShowFocus(true);
    detailsView_->setSortingEnabled(false);
    detailsView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    detailsView_->setSelectionMode(QAbstractItemView::SingleSelection);
    detailsView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    detailsView_->setIconSize(QSize(16, 16));
    detailsView_->setItemDelegate(new EntryItemDelegate(detailsView_));
    QHeaderView* header = detailsView_->header();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < EntryColumnCount; ++c) header->resizeSection(c, DefaultColumnWidths[c]);
    setUpLibraryColumns();
    connect(header, &QHeaderView::sectionClicked, this, &EntryListView::sortColumnClicked);

    selection_ = new QItemSelectionModel(model_, this);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(iconView_),
                                    static_cast<QAbstractItemView*>(detailsView_)}) {
        QItemSelectionModel* own = view->selectionModel();
        view->setSelectionModel(selection_);
        delete own;
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& pos) {
            if (contextMenu_) contextMenu_->popup(view->viewport()->mapToGlobal(pos));
        });
        view->viewport()->installEventFilter(this);
        addWidget(view);
    }
    connect(selection_, &QItemSelectionModel::selectionChanged, this, &EntryListView::selectionChanged);
    applyViewStyle(LargeIcons);
}

EntryListView::~EntryListView() {
    // The views ask the model for icons until they are gone, so they go before the icons; their
    // viewports stop reporting here first, since a view being destroyed is no view any more.
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(iconView_),
                                    static_cast<QAbstractItemView*>(detailsView_)})
        view->viewport()->removeEventFilter(this);
    delete iconView_;
    iconView_ = nullptr;
    delete detailsView_;
    detailsView_ = nullptr;
    delete icons_;
}

QAbstractItemView* EntryListView::currentView() const {
    return currentWidget() == detailsView_ ? static_cast<QAbstractItemView*>(detailsView_)
                                           : static_cast<QAbstractItemView*>(iconView_);
}

// ---- icons ------------------------------------------------------------------------------------

void EntryListView::addNoIcon() { icons_->addNoIcon(); }

int EntryListView::loadIcon(const std::string& path) { return icons_->load(path); }

QIcon EntryListView::icon(int imageIndex) const { return icons_->icon(imageIndex); }

QIcon EntryListView::noIcon() const { return icons_->noIcon(); }

int EntryListView::imageCount() const { return icons_->count(); }

// ---- view style and sort order --------------------------------------------------------------------

void EntryListView::setViewStyle(int style) {
    applyViewStyle(style);
    viewStyle_ = style;
}

void EntryListView::applyViewStyle(int style) {
    if (style == Details) {
        setCurrentWidget(detailsView_);
        return;
    }
    auto* view = static_cast<EntryIconView*>(iconView_);
    view->setUpdatesEnabled(false);
    view->setLargeIconGrid(style == LargeIcons);
    if (style == LargeIcons) {
        view->setFlow(QListView::LeftToRight);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setSelectionRectVisible(true);
        view->setIconSize(QSize(32, 32));
        view->setGridSize(QSize(96, 76));
        view->setSpacing(0);
        view->setWordWrap(true);
        view->setTextElideMode(Qt::ElideNone);
    } else {
        view->setFlow(style == SmallIcons ? QListView::LeftToRight : QListView::TopToBottom);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        view->setSelectionRectVisible(false);
        view->setIconSize(QSize(16, 16));
        view->setGridSize(QSize(smallItemWidth(), 20));
        view->setSpacing(0);
        view->setWordWrap(false);
        view->setTextElideMode(Qt::ElideRight);
    }
    view->setWrapping(true);
    view->setMovement(QListView::Static);
    view->setResizeMode(QListView::Adjust);
    view->setUpdatesEnabled(true);
    setCurrentWidget(view);
}

// Small icons and list share one column width, wide enough for the longest caption (within
// bounds), as the list control does.
int EntryListView::smallItemWidth() const {
    const QFont font = iconView_->font();
    if (font != captionWidthFont_) {
        captionWidths_.clear();
        captionWidthFont_ = font;
    }
    const QFontMetrics metrics(font);
    std::unordered_map<std::string, int> widths;
    widths.reserve(static_cast<std::size_t>(model_->rowCount()));
    int widest = 0;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const std::string caption(model_->textAt(row, 0));
        auto [width, added] = widths.try_emplace(caption, 0);
        if (added) {
            const auto known = captionWidths_.find(caption);
            width->second = known != captionWidths_.end() ? known->second : metrics.horizontalAdvance(Local(caption));
        }
        widest = std::max(widest, width->second);
    }
    captionWidths_ = std::move(widths);  // only the captions of this list are kept
    return std::clamp(widest + 48, 100, 320);  // icon, margins and a gap
}

void EntryListView::updateSmallItemWidth() {
    if (viewStyle_ != SmallIcons && viewStyle_ != List) return;
    const int width = smallItemWidth();
    if (iconView_->gridSize().width() != width) iconView_->setGridSize(QSize(width, 20));
}

void EntryListView::sortItems() { model_->sortRows(sortColumn_, sortDescending_); }

void EntryListView::sortByColumn(int column) {
    if (column < 0 || column >= ListColumnCount) return;
    if (column == sortColumn_) {
        sortDescending_ = !sortDescending_;
    } else {
        sortColumn_ = column;
        sortDescending_ = false;
    }
    sortItems();
}

void EntryListView::sortBy(int column, bool descending) {
    if (column < 0 || column >= ListColumnCount) return;
    sortColumn_ = column;
    sortDescending_ = descending;
    sortItems();
}

// ---- list items -----------------------------------------------------------------------------------

void EntryListView::setCatalogRows(const CatalogEntries& records, const std::vector<std::size_t>& positions,
                                   bool inOrder) {
    model_->resetCatalogRows(records, positions, inOrder ? -1 : sortColumn_, sortDescending_);
    updateSmallItemWidth();
}

int EntryListView::listItemCount() const { return model_->rowCount(); }

ListItemTexts EntryListView::listItem(int row) const {
    ListItemTexts texts;
    if (row < 0 || row >= listItemCount()) return texts;
    texts.caption = model_->textAt(row, 0);
    for (std::size_t i = 0; i < 4; ++i) texts.subItems[i] = model_->textAt(row, static_cast<int>(i) + 1);
    return texts;
}

int EntryListView::listItemImage(int row) const {
    return row >= 0 && row < listItemCount() ? model_->imageAt(row) : -1;
}

bool EntryListView::listItemGhosted(int row) const {
    return row >= 0 && row < listItemCount() && model_->isGhosted(row);
}

int EntryListView::findListItem(const std::string& caption) const {
    for (int row = 0; row < listItemCount(); ++row)
        if (model_->textAt(row, 0) == caption) return row;
    return -1;
}

int EntryListView::selectedRow() const {
    const QModelIndexList selected = selection_->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

std::optional<ListItemTexts> EntryListView::selectedItemTexts() const {
    const int row = selectedRow();
    if (row < 0) return std::nullopt;
    return listItem(row);
}

void EntryListView::selectRow(int row) {
    if (row < 0 || row >= listItemCount()) {
        selection_->clearSelection();
        return;
    }
    const QModelIndex index = model_->index(row, 0);
    selection_->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void EntryListView::addListItem(const ListItemTexts& texts, int imageIndex, bool ghosted) {
    // The item is complete before the list sorts it into place.
    model_->appendRow(makeRow(texts, imageIndex, ghosted));
    sortItems();
    updateSmallItemWidth();
}

void EntryListView::updateListItem(int row, const ListItemTexts& texts, int imageIndex, bool ghosted) {
    if (row < 0 || row >= listItemCount()) return;
    if (model_->textAt(row, 0) != texts.caption) {
        // A new caption re-sorts the list at once, while the item's sub-items are still the old
        // ones; changed sub-items wait for the next sort.
        EntryListRow renamed = model_->rowAt(row);
        renamed.texts[0] = texts.caption;
        model_->setRow(row, renamed);
        const QPersistentModelIndex item = model_->index(row, 0);
        sortItems();
        updateSmallItemWidth();
        row = item.row();
    }
    model_->setRow(row, makeRow(texts, imageIndex, ghosted));
    emit selectionChanged();
}

void EntryListView::deleteListItem(int row) {
    if (row < 0 || row >= listItemCount()) return;
    const int selected = selectedRow();
    model_->removeRowAt(row);
    // The view would move the selection to a neighbour of a removed current item; after a
    // removal only an item that was selected before stays selected.
    if (selected == row || selected < 0) selectRow(-1);
    emit selectionChanged();
}

bool EntryListView::eventFilter(QObject* watched, QEvent* event) {
    if (iconView_ == nullptr || detailsView_ == nullptr) return QStackedWidget::eventFilter(watched, event);
    const bool onViewport = watched == iconView_->viewport() || watched == detailsView_->viewport();
    if (onViewport && event->type() == QEvent::ToolTip && rowToolTip_) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = currentView()->indexAt(help->pos());
        const std::optional<QString> tip = rowToolTip_(index.isValid() ? std::optional<int>(index.row()) : std::nullopt);
        if (tip) {
            if (tip->isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), *tip, static_cast<QWidget*>(watched));
            return true;
        }
    }
    if (onViewport && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The view handles the click first (a double click on another item selects it), then
        // the selection decides.
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        emit itemActivated();
        return true;
    }
    return QStackedWidget::eventFilter(watched, event);
}
