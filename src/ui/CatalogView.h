// The client area under the tool bar: shows the catalog as a tab a group over the list of the
// current group's entries (or the message of an empty catalog).
//
// It follows the document: a catalog read anew is shown with the same tab, the same selected
// entry and the same scroll position wherever they still exist.
#pragma once

#include <QStackedWidget>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CatalogDocument;
class EntryFilter;
class EntryListView;
class GroupTabBar;
class LibraryStore;
class MainActions;
class QLabel;

class CatalogView final : public QStackedWidget {
    Q_OBJECT

public:
    CatalogView(CatalogDocument& document, MainActions& actions, QWidget* parent);
    // The filter decides what a group's list shows while it is in force.
    void setFilter(EntryFilter* filter) { filter_ = filter; }
    // The game library tells which folders hold only its own files (no options to mark), and
    // gives the list's library columns their data.
    void setLibrary(const LibraryStore* library);

    EntryListView& list() const { return *list_; }
    GroupTabBar& tabs() const { return *tabs_; }

    // The current tab's index, which is the current group index; -1 when there is no tab.
    int currentGroupIndex() const;
    int groupTabCount() const;
    QString groupTabText(int index) const;
    // Appends a tab; the current tab stays (the first tab becomes current). The list is not refilled.
    void addGroupTab(const std::string& name);
    // Shows the tab control and enables Edit Group Name and Delete Group.
    void showGroupTabs();
    // Shows the empty catalog's message in place of the tabs and disables the group commands.
    void hideGroupTabs();
    bool groupTabsVisible() const;
    // Tabs for the catalog's groups; the current tab stays where it still exists.
    void setTabsFromGroups();
    void setCurrentTabQuietly(int index);

    // Fills the list with the entries of a group (with the matches while filtering).
    void fillEntryList(int groupIndex);
    // Fills the list with the entries at these catalog positions (one sort at the end, unless
    // they come `inOrder` already).
    void fillRows(const std::vector<std::size_t>& positions, bool inOrder = false);
    // Marks the listed entries that have their own DOSBox options (a folder beside the catalog
    // that holds more than the game library's files).
    void refreshEntryMarks();
    // Fills the list anew, the selection and the place in it kept: after the places of programs
    // on this machine changed (their icons and ghosted look with them).
    void refill() {
        noteShownPlace();
        showReloaded();
    }
    // Selects the list item of the record at this catalog position, when it is listed.
    void selectEntryAt(std::size_t position);

signals:
    // The rows or the selection shown changed.
    void rowsChanged();

private:
    void noteShownPlace();
    void showReloaded();

    CatalogDocument& document_;
    MainActions& actions_;
    EntryFilter* filter_ = nullptr;
    const LibraryStore* library_ = nullptr;
    QLabel* emptyCatalogLabel_ = nullptr;
    QWidget* tabPage_ = nullptr;
    GroupTabBar* tabs_ = nullptr;
    EntryListView* list_ = nullptr;

    // What was shown before a reading anew.
    struct ShownPlace {
        std::optional<std::string> groupName;
        std::optional<std::pair<std::string, std::string>> selected;  // name and program
        int vertical = 0;
        int horizontal = 0;
    };
    ShownPlace shown_;
};
