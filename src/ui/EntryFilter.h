// The filter across all groups: narrows the list to the entries whose texts hold what is typed.
//
// It owns what the filter shows besides the list: the field's own keys, the count of matches and
// the selected match's group in the status bar, the find bar that holds the field while the tool
// bar is hidden.
#pragma once

#include <QFont>
#include <QObject>

#include <cstddef>
#include <optional>
#include <vector>

#include "ui/LibraryFilter.h"
#include "ui/UiText.h"

class CatalogDocument;
class EntryListView;
class LibraryStore;
class MainActions;
class QBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QStatusBar;
class QToolButton;
class QWidget;
class ToolBarArea;

class EntryFilter : public QObject {
    Q_OBJECT

public:
    // `window` is the one whose enabled shortcuts pass through the field; the find bar is made
    // in `barParent`, to be placed by the window.
    EntryFilter(QWidget* window, ToolBarArea& toolBarArea, const MainActions& actions, const CatalogDocument& document,
                EntryListView& list, QWidget* barParent);

    QWidget* findBar() const { return findBar_; }
    // The game library that the field's library words (genre:rpg, is:favourite) are matched
    // against; the matches follow its load and its changes.
    void setLibrary(const LibraryStore* library);
    // The count and the match's group, at the status bar's right end.
    void addStatusLabels(QStatusBar& statusBar);

    // True while the field holds text: the list shows the matches of every group.
    bool isFiltering() const { return !filter_.isEmpty(); }
    // The catalog position of the selected match while filtering; empty otherwise.
    std::optional<std::size_t> selectedPosition() const;
    // Refills the matches after a change of the catalog, keeping the given record selected.
    void refresh(std::optional<std::size_t> keepSelected = std::nullopt);
    // Ends the filter: the list shows the current group again.
    void clear();
    // Edit > Filter: the field takes the focus (in the find bar while the tool bar is hidden).
    void focus();
    // The tool bar was shown or hidden: the field goes with it, a filter in force stays in sight.
    void followToolBar(bool shown);
    // Shows the selected match's group in the status bar.
    void showSelectedGroup();

signals:
    // The list is to show these catalog positions.
    void rowsWanted(const std::vector<std::size_t>& positions);
    // The filter ended: the list is to show the current group.
    void groupWanted();
    // The matches or their count changed: the selection's commands may change.
    void statusChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTextChanged(const QString& text);
    // The matches of the text in force, from the whole catalog.
    std::vector<std::size_t> allMatches();
    // The plain filter's matches and the entries whose game details hold its text, in catalog order.
    std::vector<std::size_t> withDetailsHolding(std::vector<std::size_t> matches);
    void refill(std::optional<std::size_t> keepSelected);
    void onLibraryChanged();
    void showFieldMenu(const QPoint& at);
    void updateStatus();
    bool handleKey(QKeyEvent* event);
    bool isWindowShortcut(const QKeyEvent* event) const;
    void showFindBar();
    void closeFindBar();

    QWidget* window_;
    ToolBarArea& toolBarArea_;
    const MainActions& actions_;
    const CatalogDocument& document_;
    EntryListView& list_;
    QLineEdit* field_ = nullptr;  // in the tool bar area, or lent to the find bar
    QWidget* findBar_ = nullptr;
    QBoxLayout* findBarLayout_ = nullptr;
    QToolButton* closeFindButton_ = nullptr;
    QLabel* countLabel_ = nullptr;       // "N of M entries" while filtering
    QLabel* matchGroupLabel_ = nullptr;  // the group of the selected match while filtering
    QString countWidest_;  // the count label was sized for this text (its numbers as zeros)
    QFont countFont_;      // in this font
    ShownTextFilter filter_;
    const LibraryStore* library_ = nullptr;
    std::optional<LibraryFilter> libraryFilter_;  // while the text holds library words
    EntryKeys keys_;  // the entries' folder keys for the library words; dropped when the catalog may change
    std::vector<std::size_t> shownMatches_;  // catalog positions the filtered list was filled from
};
