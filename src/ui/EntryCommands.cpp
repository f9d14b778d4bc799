#include "ui/EntryCommands.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <system_error>

#include "core/DosboxSettings.h"
#include "core/EntryFolder.h"
#include "core/EntryOptions.h"
#include "core/FileIO.h"
#include "core/GameLibrary.h"
#include "core/FileLocations.h"
#include "core/GameInfo.h"
#include "core/PlayHistory.h"
#include "core/Texts.h"
#include "core/TextUtil.h"
#include "ui/CatalogDocument.h"
#include "ui/CatalogView.h"
#include "ui/DialogService.h"
#include "ui/EntryDialog.h"
#include "ui/EntryFilter.h"
#include "ui/EntryList.h"
#include "ui/EntryListView.h"
#include "ui/EntryOptionsDialog.h"
#include "ui/GameInfoDialog.h"
#include "ui/ImportDialog.h"
#include "ui/LibraryStore.h"
#include "ui/ProgramRunner.h"
#include "ui/Translations.h"
#include "ui/UiText.h"

namespace {

QStringList groupNames(const Catalog& catalog) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(catalog.groups.size()));
    for (const std::string& group : catalog.groups) names.append(Local(group));
    return names;
}

ListItemTexts itemTexts(const CatalogEntry& entry) {
    return ListItemTexts{entry.name, {entry.pathToExecutable, entry.parameters, entry.userManual, entry.description}};
}

std::string groupNameOr(const Catalog& catalog, int group, std::string fallback) {
    return catalog.IsValidGroup(group) ? catalog.groups[std::size_t(group)] : fallback;
}

// The DOSBox options set from Add New Entry's button: the entry is not in the catalog yet, so they
// are kept until OK and then written under the name and program the entry was added with. Each
// time the user opens them and presses OK adds one step of changes; the steps are put, in order,
// into what the options file holds at that moment.
class PendingEntryOptions {
public:
    using Prepare = std::function<void(EntryOptionsDialog&, const std::string&, const std::string&)>;
    PendingEntryOptions(EntryDialog& entryDialog, Prepare prepare)
        : entryDialog_(entryDialog), prepare_(std::move(prepare)) {}

    void edit() {
        const CatalogEntry typed = entryDialog_.entry();
        auto dialog = std::make_unique<EntryOptionsDialog>(&entryDialog_);
        prepare_(*dialog, typed.name, typed.pathToExecutable);
        dialog->setDeferred(true);
        if (steps_.empty()) {
            if (!dialog->loadOptions()) return;
        } else {
            dialog->setOptions(steps_.back()->options());
        }
        if (dialog->exec() == QDialog::Accepted) steps_.push_back(std::move(dialog));
    }

    // Writes the changes for the entry as added; a failure is said over `owner`.
    void write(QWidget* owner, const std::string& catalogFile, const CatalogEntry& entry) const {
        if (steps_.empty()) return;
        const StoredOptions stored = ReadEntryOptions(catalogFile, entry.name, entry.pathToExecutable);
        if (stored.state == OptionsState::Unreadable) {
            showError(owner, Local(FormatText(Texts::Tr(Texts::CannotOpenFile), {OptionsFilePath(stored.folder), stored.errorText})));
            return;
        }
        EntryOptions options = stored.options;
        bool changed = false;
        for (const auto& step : steps_) changed = step->applyChanges(options) || changed;
        std::error_code ec;
        if (changed && !WriteEntryOptions(catalogFile, entry.name, entry.pathToExecutable, options, ec))
            showError(owner, Local(FormatText(Texts::Tr(Texts::CannotCreateFile), {OptionsFilePath(stored.folder), ec.message()})));
    }

private:
    EntryDialog& entryDialog_;
    Prepare prepare_;
    std::vector<std::unique_ptr<EntryOptionsDialog>> steps_;
};

}  // namespace

EntryCommands::EntryCommands(QWidget* window, CatalogDocument& document, CatalogView& view, EntryFilter& filter,
                             LibraryStore& library, const DosboxSettings& settings, ProgramRunner& runner)
    : QObject(window), window_(window), document_(document), view_(view), filter_(filter), library_(library),
      settings_(settings), runner_(runner) {
    // The favourite mark of the selected entry is known once the library is in.
    connect(&library_, &LibraryStore::loaded, this, &EntryCommands::selectionChanged);
}

// The record behind the selected list item: a match of the filter names its record. Names need
// not be unique (Edit Entry may give two entries one name), so a group's item is looked for under
// the current tab first, where the item's texts tell records of one name apart; only then by name
// alone. Acting on a same-named record of another group would change or delete an entry the user
// never selected.
std::optional<std::size_t> EntryCommands::selectedEntry() const {
    if (filter_.isFiltering()) return filter_.selectedPosition();
    const std::optional<ListItemTexts> item = view_.list().selectedItemTexts();
    if (!item) return std::nullopt;
    const Catalog& catalog = document_.catalog();
    const int group = view_.currentGroupIndex();
    std::optional<std::size_t> sameName;
    for (std::size_t i = 0; i < catalog.entries.size(); ++i) {
        const CatalogEntryView e = catalog.entries.View(i);
        if (e.groupIndex != group || e.name != item->caption) continue;
        if (itemTexts(e.ToEntry()) == *item) return i;
        if (!sameName) sameName = i;
    }
    return sameName ? sameName : catalog.FindEntry(item->caption);
}

// Finds the group of a dialog's group text or appends it with a tab of its own. A text that reads
// exactly as a group is shown names that group (the first of that name), so a name stored with
// blanks at its ends or in bytes that are not UTF-8 is found again; so does the trimmed text. Else
// the group of the bytes the text is stored as.
int EntryCommands::groupIndexForText(const QString& text, const std::string& storedBytes) {
    const Catalog& catalog = document_.catalog();
    const QString trimmed = text.trimmed();
    for (const QString& shown : {text, trimmed})
        for (std::size_t g = 0; g < catalog.groups.size(); ++g)
            if (Local(catalog.groups[g]) == shown) return static_cast<int>(g);
    bool added = false;
    const int index = document_.groupForName(storedBytes, &added);
    if (added) view_.addGroupTab(storedBytes);
    return index;
}

void EntryCommands::addEntry(const ProgramCandidate* found) {
    EntryDialog dialog(window_);
    dialog.setWindowTitle(uiText(Texts::AddNewEntryCaption));
    dialog.loadGroupList(groupNames(document_.catalog()));
    dialog.showNoIcon();
    if (found != nullptr) {
        CatalogEntry entry;
        entry.name = found->name;
        entry.pathToExecutable = found->executable;
        entry.pathToIcon = found->icon;
        entry.userManual = found->manual;
        dialog.setEntry(entry, groupNameOr(document_.catalog(), view_.currentGroupIndex(), {}));
    }
    editMode_ = false;
    dialog.setEditContext(&document_.catalog(), editMode_);
    PendingEntryOptions options(dialog, [this](EntryOptionsDialog& d, const std::string& name, const std::string& program) {
        prepareOptionsDialog(d, name, program);
    });
    connect(&dialog, &EntryDialog::optionsRequested, &dialog, [&options] { options.edit(); });
    // The details wait for OK too: the last ones accepted are written under the entry as added.
    std::optional<GameInfo> info;
    connect(&dialog, &EntryDialog::gameInfoRequested, &dialog, [this, &dialog, &info] {
        const CatalogEntry typed = dialog.entry();
        if (!info) info = storedInfo(&dialog, typed.name, typed.pathToExecutable);
        if (!info) return;
        info->name = typed.name;
        GameInfoDialog details(&dialog);
        details.setInfo(*info, {});
        if (details.exec() == QDialog::Accepted) info = details.info();
    });
    connect(&dialog, &EntryDialog::savedGamesRequested, &dialog, [this, &dialog] {
        const CatalogEntry typed = dialog.entry();
        emit savedGamesRequested(&dialog, typed.name, typed.pathToExecutable);
    });
    if (dialog.exec() != QDialog::Accepted) return;
    document_.takeDiskChanges();  // what another program changed meanwhile comes first

    const int group = groupIndexForText(dialog.groupText(), dialog.storedGroupText());
    CatalogEntry entry = dialog.entry();
    entry.groupIndex = group;
    const bool listed = group == view_.currentGroupIndex();
    // The user agreed in the dialog to overwrite an entry of that name: the record keeps its place.
    const std::optional<std::size_t> existing = document_.catalog().FindEntry(entry.name);
    EntryListView& list = view_.list();
    document_.putEntry(entry, [&] {
        if (filter_.isFiltering()) {
            filter_.refresh(existing ? *existing : document_.catalog().entries.size() - 1);
        } else if (existing) {
            const int row = list.findListItem(entry.name);
            if (row >= 0 && listed)
                list.updateListItem(row, itemTexts(entry), list.loadIcon(entry.pathToIcon), false);
            else if (row >= 0)
                list.deleteListItem(row);
            else if (listed)
                list.addListItem(itemTexts(entry), list.loadIcon(entry.pathToIcon), false);
        } else if (listed) {
            list.addListItem(itemTexts(entry), list.loadIcon(entry.pathToIcon), false);
        }
        view_.showGroupTabs();
    });
    options.write(window_, document_.file(), entry);
    std::error_code ec;
    if (info && !library_.writeInfo(entry.name, entry.pathToExecutable, *info, ec))
        showError(window_, Local(FormatText(Texts::Tr(Texts::CannotCreateFile),
                                            {library_.infoFilePath(entry.name, entry.pathToExecutable), ec.message()})));
    view_.refreshEntryMarks();
}

void EntryCommands::editEntry() {
    const std::optional<std::size_t> position = selectedEntry();
    if (!position) return;
    const CatalogEntry entry = document_.catalog().entries[*position];  // a copy: the change moves the texts
    const CatalogDocument::EntryHandle handle = document_.entryHandle(*position);

    EntryDialog dialog(window_);
    dialog.setWindowTitle(uiText(Texts::EditEntryCaption));
    dialog.loadGroupList(groupNames(document_.catalog()));
    const int current = filter_.isFiltering() ? entry.groupIndex : view_.currentGroupIndex();
    dialog.setEntry(entry, groupNameOr(document_.catalog(), current, {}));
    editMode_ = true;
    dialog.setEditContext(&document_.catalog(), editMode_);
    // The options of the entry as it is stored; OK in them writes at once, and Edit Entry's OK then
    // moves them with a new name or program.
    connect(&dialog, &EntryDialog::optionsRequested, &dialog, [this, &dialog, &entry] {
        EntryOptionsDialog options(&dialog);
        prepareOptionsDialog(options, entry.name, entry.pathToExecutable);
        if (options.loadOptions()) options.exec();
        view_.refreshEntryMarks();
    });
    connect(&dialog, &EntryDialog::gameInfoRequested, &dialog,
            [this, &dialog, &entry] { showGameInfo(&dialog, entry.name, entry.pathToExecutable); });
    connect(&dialog, &EntryDialog::savedGamesRequested, &dialog,
            [this, &dialog, &entry] { emit savedGamesRequested(&dialog, entry.name, entry.pathToExecutable); });
    if (dialog.exec() != QDialog::Accepted) return;
    // Another program's change comes first; the entry is the same record, or it is gone.
    const std::optional<CatalogDocument::Located> located = document_.locate(handle);
    if (!located) return;
    const std::size_t at = located->position;

    const int group = groupIndexForText(dialog.groupText(), dialog.storedGroupText());
    CatalogEntry changed = dialog.entry();
    changed.groupIndex = group;
    EntryListView& list = view_.list();
    document_.changeEntry(at, changed, [&] {
        view_.refreshEntryMarks();
        if (filter_.isFiltering()) {
            filter_.refresh(at);
        } else if (located->readAnew) {
            view_.fillEntryList(view_.currentGroupIndex());
            view_.selectEntryAt(at);
            emit selectionChanged();
        } else if (group == view_.currentGroupIndex()) {
            list.updateListItem(list.selectedRow(), itemTexts(changed), list.loadIcon(changed.pathToIcon), false);
            emit selectionChanged();  // Open Manual follows the new manual path at once
        } else {
            list.deleteListItem(list.selectedRow());  // listed under its new group's tab from now on
            list.selectRow(-1);
            emit selectionChanged();
        }
    });
}

void EntryCommands::deleteEntry() {
    if (!view_.list().selectedItemTexts()) return;
    const std::optional<std::size_t> target = selectedEntry();
    std::optional<CatalogDocument::EntryHandle> handle;
    if (target) handle = document_.entryHandle(*target);
    if (!askConfirmation(window_, uiText(Texts::ConfirmDeleteEntry))) return;
    EntryListView& list = view_.list();
    const auto dropSelectedItem = [&] {
        if (filter_.isFiltering()) {
            filter_.refresh();
            return;
        }
        list.deleteListItem(list.selectedRow());
        list.selectRow(-1);
        emit selectionChanged();
    };
    if (!handle) {  // no record behind the item: the catalog is saved as it is
        dropSelectedItem();
        document_.save();
        return;
    }
    const std::optional<CatalogDocument::Located> located = document_.locate(*handle);
    if (!located) return;
    if (located->readAnew) {
        document_.deleteEntry(located->position, [&] {
            view_.fillEntryList(view_.currentGroupIndex());
            list.selectRow(-1);
            emit selectionChanged();
        });
        return;
    }
    document_.deleteEntry(located->position, dropSelectedItem);
}

void EntryCommands::editEntryOptions() {
    const std::optional<std::size_t> position = selectedEntry();
    if (!position) return;
    // The options are kept under the name and program exactly as the catalog stores them.
    const CatalogEntry entry = document_.catalog().entries[*position];
    EntryOptionsDialog dialog(window_);
    prepareOptionsDialog(dialog, entry.name, entry.pathToExecutable);
    if (!dialog.loadOptions()) return;
    dialog.exec();  // OK writes the options
    view_.refreshEntryMarks();
}

void EntryCommands::editGameInfo() {
    const std::optional<std::size_t> position = selectedEntry();
    if (!position) return;
    const CatalogEntry entry = document_.catalog().entries[*position];
    showGameInfo(window_, entry.name, entry.pathToExecutable);
}

void EntryCommands::showSavedGames() {
    const std::optional<std::size_t> position = selectedEntry();
    if (!position) return;
    const CatalogEntry entry = document_.catalog().entries[*position];
    emit savedGamesRequested(window_, entry.name, entry.pathToExecutable);
}

void EntryCommands::showGameInfo(QWidget* owner, const std::string& name, const std::string& program) {
    const std::optional<GameInfo> info = storedInfo(owner, name, program);
    if (!info) return;
    GameInfoDialog dialog(owner);
    dialog.setInfo(*info, ReadPlayHistory(EntryFolderFor(document_.file(), name, program)));
    dialog.setStore(&library_);
    if (dialog.exec() == QDialog::Accepted) emit selectionChanged();  // the favourite mark may have changed
}

void EntryCommands::toggleFavourite() {
    const std::optional<std::size_t> position = selectedEntry();
    if (position) {
        const CatalogEntry entry = document_.catalog().entries[*position];
        if (std::optional<GameInfo> info = storedInfo(window_, entry.name, entry.pathToExecutable)) {
            info->favourite = !info->favourite;
            std::error_code ec;
            if (library_.writeInfo(entry.name, entry.pathToExecutable, *info, ec))
                emit statusMessage((info->favourite ? tr("\"%1\" is marked as a favourite.")
                                                    : tr("\"%1\" is no longer marked as a favourite."))
                                       .arg(Local(entry.name)),
                                   5000);
            else
                showError(window_, Local(FormatText(Texts::Tr(Texts::CannotCreateFile),
                                                    {library_.infoFilePath(entry.name, entry.pathToExecutable), ec.message()})));
        }
    }
    emit selectionChanged();  // the action's check mark follows what is stored
}

bool EntryCommands::selectedIsFavourite() const {
    // The item's own texts name the entry's folder: no walk through the catalog at each change of
    // selection (Page Down through a long list changes it at every step).
    if (library_.isEmpty()) return false;
    const std::optional<ListItemTexts> item = view_.list().selectedItemTexts();
    return item && library_.entry(item->caption, item->subItems[0]).info.favourite;
}

std::optional<GameInfo> EntryCommands::storedInfo(QWidget* owner, const std::string& name,
                                                  const std::string& program) const {
    StoredGameInfo stored = ReadGameInfo(document_.file(), name, program);
    if (stored.state == GameInfoState::Unreadable) {
        showError(owner, Local(FormatText(Texts::Tr(Texts::CannotOpenFile), {GameInfoFilePath(stored.folder), stored.errorText})));
        return std::nullopt;
    }
    stored.info.name = name;
    stored.info.program = program;
    return stored.info;
}

void EntryCommands::prepareOptionsDialog(EntryOptionsDialog& dialog, const std::string& name,
                                         const std::string& program) {
    dialog.setEntry(document_.file(), name, program);
    dialog.setSettingsDosboxFolder(settings_.dosboxFolder);
    dialog.setVersionQuery(&runner_.versionQuery());
    dialog.setDocumentOpener(&runner_.opener());
}

// ---- the import -------------------------------------------------------------------------------

void EntryCommands::offerImported(std::vector<ProgramCandidate> found, std::function<void()> dropped) {
    if (found.empty()) {
        showInformation(window_, tr("No DOS programs that are not in the catalog yet were found there."));
        if (dropped) dropped();
        return;
    }
    const Catalog& catalog = document_.catalog();
    const int current = view_.currentGroupIndex();
    // A new group's name goes into the catalog file: the same in every language.
    const QString group =
        catalog.IsValidGroup(current) ? Local(catalog.groups[std::size_t(current)]) : QStringLiteral("Imported");
    auto* dialog = new ImportDialog(std::move(found), groupNames(catalog), group, window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { addImported(dialog->groupText(), dialog->chosen()); });
    if (dropped) connect(dialog, &QDialog::rejected, this, std::move(dropped));
    dialog->open();
}

void EntryCommands::addImported(const QString& groupText, const std::vector<ProgramCandidate>& ticked) {
    std::vector<ProgramCandidate> chosen;
    std::vector<std::string> archives;
    for (const ProgramCandidate& c : ticked) {
        if (c.kind == ProgramCandidate::Kind::Archive) archives.push_back(c.executable);
        else chosen.push_back(c);
    }
    if (!archives.empty()) emit archivesChosen(archives);
    if (chosen.empty()) return;
    document_.takeDiskChanges();  // what another program changed meanwhile comes first
    const int groupIndex = groupIndexForText(groupText, fieldText(groupText));
    const std::string& catalogFile = document_.file();
    QStringList unwritten;
    std::vector<CatalogEntry> newEntries;
    newEntries.reserve(chosen.size());
    for (const ProgramCandidate& c : chosen) {
        CatalogEntry entry;
        entry.name = c.name;
        entry.pathToExecutable = c.executable;
        entry.pathToIcon = c.icon;
        entry.userManual = c.manual;
        entry.groupIndex = groupIndex;
        // A GOG game brings its DOSBox options, under the name it was given here; options kept
        // from an earlier entry of the same name and program stay as they are.
        std::error_code ec;
        const std::string folder = EntryFolderFor(catalogFile, c.name, c.executable);
        if (!c.options.empty() && !EntryFolderHoldsOptions(folder) &&
            !WriteEntryOptions(catalogFile, c.name, c.executable, EntryOptions::FromBytes(c.options), ec))
            unwritten.append(Local(folder) + QStringLiteral(": ") + Local(ec.message()));
        newEntries.push_back(std::move(entry));
    }
    const std::string groupName = document_.catalog().groups[std::size_t(groupIndex)];
    // One write for all of them.
    document_.addEntries(newEntries, groupIndex, [&] {
        view_.showGroupTabs();
        // Show where they went (the matches stay while filtering).
        if (!filter_.isFiltering() && view_.currentGroupIndex() != groupIndex) view_.setCurrentTabQuietly(groupIndex);
        view_.fillEntryList(view_.currentGroupIndex());
    });
    if (!unwritten.isEmpty())
        //: Followed by the entries' folders, one a line, each with the reason.
        showWarning(window_, tr("The DOSBox options of these entries could not be saved:") + QLatin1Char('\n') +
                                 unwritten.join('\n'));
    const int count = static_cast<int>(chosen.size());
    const QString added = count == 1 ? tr("%n program added to the group \"%1\".", nullptr, count)
                                     : tr("%n programs added to the group \"%1\".", nullptr, count);
    emit statusMessage(added.arg(Local(groupName)), 5000);
}
