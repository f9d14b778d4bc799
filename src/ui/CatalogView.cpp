#include "ui/CatalogView.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/CatalogMerge.h"
#include "core/EntryFolder.h"
#include "core/FileLocations.h"
#include "core/GameLibrary.h"
#include "core/Texts.h"
#include "ui/CatalogDocument.h"
#include "ui/EntryFilter.h"
#include "ui/EntryList.h"
#include "ui/EntryListView.h"
#include "ui/GroupTabBar.h"
#include "ui/LibraryStore.h"
#include "ui/MainActions.h"
#include "ui/Translations.h"
#include "ui/UiText.h"

CatalogView::CatalogView(CatalogDocument& document, MainActions& actions, QWidget* parent)
    : QStackedWidget(parent), document_(document), actions_(actions) {
    setObjectName(QStringLiteral("clientArea"));
    emptyCatalogLabel_ = new QLabel(uiText(Texts::NoEntriesToDisplay), this);
    emptyCatalogLabel_->setObjectName(QStringLiteral("emptyCatalogLabel"));
    emptyCatalogLabel_->setAlignment(Qt::AlignCenter);
    addWidget(emptyCatalogLabel_);

    tabPage_ = new QWidget(this);
    tabPage_->setObjectName(QStringLiteral("groupPage"));
    auto* tabLayout = new QVBoxLayout(tabPage_);
    tabLayout->setContentsMargins(2, 2, 2, 2);
    tabLayout->setSpacing(0);
    tabs_ = new GroupTabBar(tabPage_);
    tabs_->setObjectName(QStringLiteral("groupTabs"));
    tabLayout->addWidget(tabs_);

    list_ = new EntryListView(tabPage_);
    tabLayout->addWidget(list_, 1);
    // A folder that holds only the game library's files gives no options: no need to wait for
    // the library to tell them apart, nor to list every folder at each fill.
    list_->model().setOptionsLookup([this](std::string_view name, std::string_view program) {
        return entryFoldersThere_ && EntryFolderHoldsOptions(EntryFolderFor(document_.file(), name, program));
    });
    addWidget(tabPage_);
    setCurrentWidget(emptyCatalogLabel_);
    tabs_->hide();
    list_->setRowToolTip([this](std::optional<int> row) -> std::optional<QString> {
        // A match tells which group it lives in.
        if (!filter_ || !filter_->isFiltering()) return std::nullopt;
        const Catalog& catalog = document_.catalog();
        const std::size_t position = row ? list_->model().entryAt(*row) : SIZE_MAX;
        if (position >= catalog.entries.size() || !catalog.IsValidGroup(catalog.entries.GroupIndexAt(position)))
            return QString();
        //: A tool tip of a match of the filter: the group it is in.
        return tr("Group: %1").arg(Local(catalog.groups[std::size_t(catalog.entries.GroupIndexAt(position))]));
    });
    connect(&document_, &CatalogDocument::aboutToReload, this, &CatalogView::noteShownPlace);
    connect(&document_, &CatalogDocument::reloaded, this, &CatalogView::showReloaded);
}

// ---- group tabs -------------------------------------------------------------------------------

int CatalogView::currentGroupIndex() const { return tabs_->count() > 0 ? tabs_->currentIndex() : -1; }

int CatalogView::groupTabCount() const { return tabs_->count(); }

QString CatalogView::groupTabText(int index) const { return tabs_->groupName(index); }

bool CatalogView::groupTabsVisible() const { return currentWidget() == tabPage_ && !tabs_->isHidden(); }

void CatalogView::showGroupTabs() {
    tabs_->setVisible(true);
    setCurrentWidget(tabPage_);
    actions_.enableGroupCommands(true);
}

void CatalogView::hideGroupTabs() {
    tabs_->setVisible(false);
    setCurrentWidget(emptyCatalogLabel_);
    actions_.enableGroupCommands(false);
}

void CatalogView::addGroupTab(const std::string& name) { tabs_->appendGroup(name); }

void CatalogView::setTabsFromGroups() { tabs_->setGroups(document_.catalog().groups); }

void CatalogView::setCurrentTabQuietly(int index) { tabs_->setCurrentQuietly(index); }

// ---- the list ---------------------------------------------------------------------------------

void CatalogView::fillEntryList(int groupIndex) {
    if (filter_ && filter_->isFiltering()) {
        // The matches of every group stay in place of a single group's list.
        filter_->refresh();
        return;
    }
    fillRows(document_.catalog().EntryPositionsOfGroup(groupIndex));
}

void CatalogView::fillRows(const std::vector<std::size_t>& positions, bool inOrder) {
    // The rows read the catalog's texts in place; whether an executable exists and which icon a
    // row shows are looked at only for the rows that are shown (see EntryListModel).
    entryFoldersThere_ = FolderExists(EntryFoldersRoot(document_.file()));
    list_->setCatalogRows(document_.catalog().entries, positions, inOrder);
    emit rowsChanged();
}

void CatalogView::setLibrary(const LibraryStore* library) {
    list_->model().setLibraryLookup(
        [library](const std::string& key) -> const LibraryEntry& { return library->entryByKey(key); });
}

void CatalogView::refreshEntryMarks() {
    entryFoldersThere_ = FolderExists(EntryFoldersRoot(document_.file()));
    list_->model().recheckOptions();
}

void CatalogView::selectEntryAt(std::size_t position) {
    for (int r = 0; r < list_->listItemCount(); ++r)
        if (list_->model().entryAt(r) == position) {
            list_->selectRow(r);
            return;
        }
}

// ---- a catalog read anew ----------------------------------------------------------------------

void CatalogView::noteShownPlace() {
    // What the user is looking at: the tab, the entry, the scroll position.
    const Catalog& catalog = document_.catalog();
    const int group = currentGroupIndex();
    shown_ = ShownPlace{};
    if (catalog.IsValidGroup(group)) shown_.groupName = catalog.groups[std::size_t(group)];
    const int row = list_->selectedRow();
    if (row >= 0 && list_->model().entryAt(row) < catalog.entries.size()) {
        const CatalogEntryView e = catalog.entries.View(list_->model().entryAt(row));
        shown_.selected.emplace(std::string(e.name), std::string(e.pathToExecutable));
    }
    QAbstractItemView* view = list_->currentView();
    shown_.vertical = view->verticalScrollBar()->value();
    shown_.horizontal = view->horizontalScrollBar()->value();
}

void CatalogView::showReloaded() {
    const Catalog& catalog = document_.catalog();
    int next = 0;
    if (shown_.groupName)
        if (const std::optional<std::size_t> found = catalog.FindGroup(*shown_.groupName)) next = static_cast<int>(*found);
    setTabsFromGroups();
    if (catalog.groups.empty()) {
        tabs_->setVisible(false);
        setCurrentWidget(emptyCatalogLabel_);
        actions_.enableGroupCommands(false);
    } else {
        showGroupTabs();
        setCurrentTabQuietly(next);
    }
    fillEntryList(currentGroupIndex());
    if (shown_.selected)
        if (const std::optional<std::size_t> position =
                FindEntryByNameAndProgram(catalog, shown_.selected->first, shown_.selected->second))
            selectEntryAt(*position);
    // Once more after the view has laid the new rows out, which it may do only at the next turn.
    QAbstractItemView* view = list_->currentView();
    const auto scrollBack = [view, vertical = shown_.vertical, horizontal = shown_.horizontal] {
        view->verticalScrollBar()->setValue(vertical);
        view->horizontalScrollBar()->setValue(horizontal);
    };
    scrollBack();
    QTimer::singleShot(0, view, scrollBack);
    emit rowsChanged();
}
