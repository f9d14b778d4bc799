/*
 * Each command takes a handle to its group first, has the document locate that handle again right
 * before the change, and gives up quietly when it cannot be found. The position that comes back,
 * not the index it started with, goes to the document together with a callback that brings the
 * tabs, the entry list and the filter in line with the changed catalog. Where a dialog is shown,
 * it runs between the two steps, so an index kept across it could be out of date.
 */
#include "ui/GroupCommands.h"

#include <optional>
#include <string>

#include "core/Texts.h"
#include "core/TextUtil.h"
#include "ui/CatalogDocument.h"
#include "ui/CatalogView.h"
#include "ui/DialogService.h"
#include "ui/EntryFilter.h"
#include "ui/EntryList.h"
#include "ui/EntryListView.h"
#include "ui/GroupTabBar.h"
#include "ui/Translations.h"
#include "ui/UiText.h"

GroupCommands::GroupCommands(QWidget* window, CatalogDocument& document, CatalogView& view, EntryFilter& filter)
    : QObject(window), window_(window), document_(document), view_(view), filter_(filter) {}

void GroupCommands::moveGroup(int from, int to) {
    const Catalog& catalog = document_.catalog();
    if (from != view_.tabs().currentIndex() || from == to || !catalog.IsValidGroup(from) || !catalog.IsValidGroup(to))
        return;
    // Both groups are looked up in one call, and only the two positions it returns are used from
    // here on.
    const auto located = document_.locate(document_.groupHandle(from), document_.groupHandle(to));
    if (!located) return;
    const auto [source, target] = *located;
    document_.moveGroup(int(source.position), int(target.position), [&] {
        view_.setTabsFromGroups();
        view_.setCurrentTabQuietly(int(target.position));
        // Unless the catalog was read anew, the list already shows the moved group's entries.
        if (source.readAnew) view_.fillEntryList(view_.currentGroupIndex());
    });
}

void GroupCommands::deleteGroup() {
    const int current = view_.currentGroupIndex();
    if (!document_.catalog().IsValidGroup(current)) return;
    const CatalogDocument::GroupHandle handle = document_.groupHandle(current);
    const bool hasEntries = document_.catalog().HasEntriesInGroup(current);
    if (hasEntries && !askConfirmation(window_, uiText(Texts::ConfirmDeleteGroup))) return;
    const std::optional<CatalogDocument::Located> located = document_.locate(handle);
    if (!located) return;
    const int group = int(located->position);
    // After a fresh read the group may stand at another index, so the current tab follows it
    // there.
    if (located->readAnew) view_.setCurrentTabQuietly(group);

    // Counted before the deletion, because the callback compares with the old last index. With 3
    // groups, deleting 2 selects 1; deleting 1 selects 1 again, the group that moved up. Deleting
    // the only group gives -1, which the branch for an empty catalog does not use.
    const int countBefore = static_cast<int>(document_.catalog().groups.size());
    document_.deleteGroup(group, [&] {
        view_.list().model().resetRows({});
        emit selectionChanged();
        const int next = group == countBefore - 1 ? group - 1 : group;
        view_.tabs().removeGroup(group);
        if (document_.catalog().groups.empty()) {
            view_.hideGroupTabs();
            filter_.refresh();  // the matches that are left (none of a valid group) and a true count
        } else {
            view_.setCurrentTabQuietly(next);
            view_.fillEntryList(next);
        }
    });
}

void GroupCommands::renameGroup() {
    const int current = view_.currentGroupIndex();
    if (!document_.catalog().IsValidGroup(current)) return;
    const CatalogDocument::GroupHandle handle = document_.groupHandle(current);
    const std::string& original = handle.name;
    const std::optional<QString> name =
        dialogs().inputText(window_, uiText(Texts::EditGroupNameCaption),
                            uiText(Texts::EditGroupNamePrompt), Local(original), 255);
    if (!name) return;
    // As typed: no trimming, no checks. A name left as shown keeps its bytes.
    const std::string text = SingleLine(BytesAfterEdit(*name, original, EncodingOf(original)));
    // Looked up only after the input dialog has closed, so the new name goes to the group's
    // present position.
    const std::optional<CatalogDocument::Located> located = document_.locate(handle);
    if (!located) return;
    const int target = int(located->position);
    document_.renameGroup(target, text, [&] {
        view_.tabs().renameGroup(target, text);
        emit selectionChanged();  // the "Group:" of a selected match names the new name
    });
}
