// The entry list in its four view styles: one self-sorting model with one selection, shown by the
// icon view (large icons, small icons, list) or the details view.
//
// It keeps the sort order, the entry icons and the API of the list items.
#pragma once

#include <QIcon>
#include <QFont>
#include <QStackedWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/EntryList.h"
#include "ui/LibraryColumns.h"

class QAbstractItemView;
class QItemSelectionModel;
class QListView;
class QMenu;
class QTreeView;

// The texts of one list item: the caption (the entry's Name) and the four sub-items
// PathToExecutable, Parameters, UserManual, Description.
struct ListItemTexts {
    std::string caption;
    std::array<std::string, 4> subItems;

    bool operator==(const ListItemTexts&) const = default;
};

class EntryListView final : public QStackedWidget {
    Q_OBJECT

public:
    // The view styles, as the settings file numbers them.
    enum ViewStyle { LargeIcons = 0, SmallIcons = 1, List = 2, Details = 3 };
    // The columns of the details view, as the settings file numbers them.
    enum Column { NameColumn = 0, PathColumn = 1, ParametersColumn = 2, ManualColumn = 3, DescriptionColumn = 4 };

    explicit EntryListView(QWidget* parent = nullptr);
    ~EntryListView() override;

    QListView* iconView() const { return iconView_; }
    QTreeView* detailsView() const { return detailsView_; }
    // The view the current view style shows.
    QAbstractItemView* currentView() const;
    EntryListModel& model() const { return *model_; }

    // Both views pop up this menu on a right click.
    void setContextMenu(QMenu* menu) { contextMenu_ = menu; }
    // Asked for the tool tip of a row (nothing when the pointer is over no item); a text shows
    // (an empty one hides the tip), nothing leaves the views their own tool tips.
    void setRowToolTip(std::function<std::optional<QString>(std::optional<int> row)> toolTip) {
        rowToolTip_ = std::move(toolTip);
    }

    // ---- icons ------------------------------------------------------------------------------
    // Makes NOICON image 0; until then every icon is NOICON.
    void addNoIcon();
    // Reads an .ico file at 32 and 16 pixels and returns its image index; 0 (NOICON) on failure.
    int loadIcon(const std::string& path);
    QIcon icon(int imageIndex) const;
    QIcon noIcon() const;
    int imageCount() const;

    // ---- view style and sort order ------------------------------------------------------------
    int viewStyle() const { return viewStyle_; }
    // Shows the list in a view style (0..3).
    void setViewStyle(int style);
    // Keeps a view style as the settings file gave it, even one out of range, without showing it.
    void keepViewStyle(int style) { viewStyle_ = style; }
    int sortColumn() const { return sortColumn_; }
    bool sortDescending() const { return sortDescending_; }
    // Sorts the whole list by the sort column, in the sort direction.
    void sortItems();
    // A click on a column header: that column ascending, or the other direction on the same one.
    void sortByColumn(int column);
    // Sorts by the column in that direction.
    void sortBy(int column, bool descending);

    // ---- list items ---------------------------------------------------------------------------
    // Puts rows of these records (see EntryListModel::resetCatalogRows) in place of the list's,
    // sorted; `inOrder` tells that the positions are already in the list's order
    // (EntryListModel::catalogRowsInOrder by the sort column).
    void setCatalogRows(const CatalogEntries& records, const std::vector<std::size_t>& positions, bool inOrder = false);
    int listItemCount() const;
    // Items in the order shown (row 0 is the top item).
    ListItemTexts listItem(int row) const;
    int listItemImage(int row) const;
    bool listItemGhosted(int row) const;
    // Row of the first item from the top whose caption equals the text exactly; -1 when none.
    int findListItem(const std::string& caption) const;
    int selectedRow() const;  // -1 when no item is selected
    std::optional<ListItemTexts> selectedItemTexts() const;
    void selectRow(int row);  // -1 clears the selection
    // Adds a complete item, then sorts the list so that it takes its place.
    void addListItem(const ListItemTexts& texts, int imageIndex, bool ghosted = false);
    // Changes an item; the list sorts again only when the caption changed.
    void updateListItem(int row, const ListItemTexts& texts, int imageIndex, bool ghosted = false);
    void deleteListItem(int row);

    // ---- library columns (LibraryColumns.cpp) -------------------------------------------------
    // The library columns the details view shows, in the list's order; none at first. The
    // header's context menu shows and hides them.
    std::vector<int> shownLibraryColumns() const;
    void showLibraryColumns(const std::vector<int>& columns);
    // A column's width, a hidden library column's the one it shows with.
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    // The game library was read: the library columns show it (and sort again when sorted by one).
    void libraryLoaded();
    // One entry's library data changed: the columns show it; the order waits for the next sort.
    void libraryEntryChanged();

signals:
    // The selected item changed, or an item changed.
    void selectionChanged();
    // A double click with the left button, after the view has handled it.
    void itemActivated();
    void sortColumnClicked(int column);
    // The user showed or hid a library column from the header's menu.
    void libraryColumnsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyViewStyle(int style);
    int smallItemWidth() const;
    void updateSmallItemWidth();
    void setUpLibraryColumns();
    void showColumnsMenu(const QPoint& pos);
    void setLibraryColumnShown(int column, bool shown);

    EntryIconStore* icons_ = nullptr;
    EntryListModel* model_ = nullptr;
    QItemSelectionModel* selection_ = nullptr;
    QListView* iconView_ = nullptr;    // large icons, small icons, list
    QTreeView* detailsView_ = nullptr; // details
    QMenu* contextMenu_ = nullptr;
    QMenu* columnsMenu_ = nullptr;  // the details header's, made when first asked for
    std::array<int, LibraryColumnCount> libraryWidths_{};
    std::function<std::optional<QString>(std::optional<int>)> rowToolTip_;
    int viewStyle_ = LargeIcons;  // kept as read from the settings file, even when out of range
    int sortColumn_ = NameColumn;
    bool sortDescending_ = false;
    // The captions of the last width measurement and their widths in that font: a refill or a
    // single changed item measures only the captions it has not seen.
    mutable std::unordered_map<std::string, int> captionWidths_;
    mutable QFont captionWidthFont_;
};
