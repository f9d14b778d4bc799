// Entry, run, settings and help commands of the main window (the runs themselves: ProgramRunner).
#include "ui/MainWindow.h"
#include "ui/ProgramRunner.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <system_error>

#include "core/CatalogMerge.h"
#include "core/DosboxLauncher.h"
#include "core/EntryOptions.h"
#include "core/FileLocations.h"
#include "core/Texts.h"
#include "core/TextUtil.h"
#include "shell/DosboxVersionQuery.h"
#include "ui/EntryDialog.h"
#include "ui/EntryOptionsDialog.h"
#include "ui/DialogService.h"
#include "ui/SettingsDialog.h"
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

// The record behind the selected list item. Names need not be unique (Edit Entry may give two
// entries one name), so the record is looked for under the current tab first, where the item's
// texts tell records of one name apart; only then by name alone. Acting on a same-named record of
// another group would change or delete an entry the user never selected.
std::optional<std::size_t> selectedEntry(const MainWindow& window, const ListItemTexts& item) {
    const Catalog& catalog = window.catalog();
    const int group = window.currentGroupIndex();
    std::optional<std::size_t> sameName;
    for (std::size_t i = 0; i < catalog.entries.size(); ++i) {
        const CatalogEntryView e = catalog.entries.View(i);
        if (e.groupIndex != group || e.name != item.caption) continue;
        if (itemTexts(e.ToEntry()) == item) return i;
        if (!sameName) sameName = i;
    }
    return sameName ? sameName : catalog.FindEntry(item.caption);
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
            showError(owner, Local(FormatText(Texts::CannotOpenFile, {OptionsFilePath(stored.folder), stored.errorText})));
            return;
        }
        EntryOptions options = stored.options;
        bool changed = false;
        for (const auto& step : steps_) changed = step->applyChanges(options) || changed;
        std::error_code ec;
        if (changed && !WriteEntryOptions(catalogFile, entry.name, entry.pathToExecutable, options, ec))
            showError(owner, Local(FormatText(Texts::CannotCreateFile, {OptionsFilePath(stored.folder), ec.message()})));
    }

private:
    EntryDialog& entryDialog_;
    Prepare prepare_;
    std::vector<std::unique_ptr<EntryOptionsDialog>> steps_;
};

}  // namespace

// Finds the group of a dialog's group text or appends it with a tab of its own. A text that reads
// exactly as a group is shown names that group (the first of that name), so a name stored with
// blanks at its ends or in bytes that are not UTF-8 is found again; so does the trimmed text. Else
// the group of the bytes the text is stored as.
int MainWindow::groupIndexForText(const QString& text, const std::string& storedBytes) {
    const QString trimmed = text.trimmed();
    for (const QString& shown : {text, trimmed})
        for (std::size_t g = 0; g < catalog_.groups.size(); ++g)
            if (Local(catalog_.groups[g]) == shown) return static_cast<int>(g);
    return groupIndexForName(storedBytes);
}

// Finds the group of that exact name or appends it with a tab of its own.
int MainWindow::groupIndexForName(const std::string& name) {
    if (const auto found = catalog_.FindGroup(name)) return static_cast<int>(*found);
    const int index = static_cast<int>(catalog_.AddGroup(name));
    addGroupTab(name);
    return index;
}

void MainWindow::addEntry() { addEntryFor(nullptr); }

// Add New Entry, filled in from a program found on disk when one is given.
void MainWindow::addEntryFor(const ProgramCandidate* found) {
    EntryDialog dialog(this);
    dialog.setWindowTitle(QString::fromLatin1(Texts::AddNewEntryCaption));
    dialog.loadGroupList(groupNames(catalog_));
    dialog.showNoIcon();
    if (found != nullptr) {
        CatalogEntry entry;
        entry.name = found->name;
        entry.pathToExecutable = found->executable;
        entry.pathToIcon = found->icon;
        entry.userManual = found->manual;
        const int current = currentGroupIndex();
        dialog.setEntry(entry, catalog_.IsValidGroup(current) ? catalog_.groups[std::size_t(current)] : std::string());
    }
    editMode_ = false;
    dialog.setEditContext(&catalog_, editMode_);
    PendingEntryOptions options(dialog, [this](EntryOptionsDialog& d, const std::string& name, const std::string& program) {
        prepareOptionsDialog(d, name, program);
    });
    connect(&dialog, &EntryDialog::optionsRequested, &dialog, [&options] { options.edit(); });
    if (dialog.exec() != QDialog::Accepted) return;
    takeDiskChanges();  // what another program changed meanwhile comes first

    const int group = groupIndexForText(dialog.groupText(), dialog.storedGroupText());
    CatalogEntry entry = dialog.entry();
    entry.groupIndex = group;
    const bool listed = group == currentGroupIndex();
    if (isFiltering()) {
        const auto existing = catalog_.FindEntry(entry.name);
        if (existing)
            catalog_.ChangeEntry(*existing, entry);
        else
            catalog_.AddEntry(entry);
        refreshFilter(existing ? *existing : catalog_.entries.size() - 1);
    } else if (const auto existing = catalog_.FindEntry(entry.name)) {
        // The user agreed in the dialog to overwrite it: the record keeps its place.
        catalog_.ChangeEntry(*existing, entry);
        const int row = list_->findListItem(entry.name);
        if (row >= 0 && listed)
            list_->updateListItem(row, itemTexts(entry), list_->loadIcon(entry.pathToIcon), false);
        else if (row >= 0)
            list_->deleteListItem(row);
        else if (listed)
            list_->addListItem(itemTexts(entry), list_->loadIcon(entry.pathToIcon), false);
    } else {
        catalog_.AddEntry(entry);
        if (listed) list_->addListItem(itemTexts(entry), list_->loadIcon(entry.pathToIcon), false);
    }
    showGroupTabs();
    saveCatalog([entry, groupName = catalog_.groups[std::size_t(group)]](Catalog& c) { PutEntry(c, entry, groupName); });
    options.write(this, locations_.catalogFile, entry);
    refreshOptionMarks();
}

void MainWindow::editEntry() {
    const std::optional<ListItemTexts> selected = list_->selectedItemTexts();
    if (!selected) return;
    // A match of the filter names its record; a group's item is found by its texts.
    const std::optional<std::size_t> position = isFiltering() ? selectedEntryPosition() : selectedEntry(*this, *selected);
    if (!position) return;
    const CatalogEntry entry = catalog_.entries[*position];  // a copy: the change below moves the texts

    EntryDialog dialog(this);
    dialog.setWindowTitle(QString::fromLatin1(Texts::EditEntryCaption));
    dialog.loadGroupList(groupNames(catalog_));
    const int current = isFiltering() ? entry.groupIndex : currentGroupIndex();
    dialog.setEntry(entry, catalog_.IsValidGroup(current) ? catalog_.groups[std::size_t(current)] : std::string());
    editMode_ = true;
    dialog.setEditContext(&catalog_, editMode_);
    // The options of the entry as it is stored; OK in them writes at once, and Edit Entry's OK then
    // moves them with a new name or program.
    connect(&dialog, &EntryDialog::optionsRequested, &dialog, [this, &dialog, &entry] {
        EntryOptionsDialog options(&dialog);
        prepareOptionsDialog(options, entry.name, entry.pathToExecutable);
        if (options.loadOptions()) options.exec();
        refreshOptionMarks();
    });
    if (dialog.exec() != QDialog::Accepted) return;
    // Another program's change comes first; the entry is then found again by its name and program.
    std::size_t at = *position;
    const bool reloaded = takeDiskChanges();
    if (reloaded) {
        const std::optional<std::size_t> found = FindEntryByNameAndProgram(catalog_, entry.name, entry.pathToExecutable);
        if (!found) {
            reportGone(QStringLiteral("The entry \"%1\"").arg(Local(entry.name)));
            return;
        }
        at = *found;
    }

    const int group = groupIndexForText(dialog.groupText(), dialog.storedGroupText());
    CatalogEntry changed = dialog.entry();
    changed.groupIndex = group;
    catalog_.ChangeEntry(at, changed);  // no name check: two entries may now share a name
    moveEntryOptions(entry, changed);
    refreshOptionMarks();
    const auto replay = [entry, changed, groupName = catalog_.groups[std::size_t(group)]](Catalog& c) {
        ChangeEntryOf(c, entry.name, entry.pathToExecutable, changed, groupName);
    };
    if (isFiltering()) {
        refreshFilter(at);
    } else if (reloaded) {
        fillEntryList(currentGroupIndex());
        selectEntryAt(at);
        updateSelectionCommands();
    } else if (group == currentGroupIndex()) {
        list_->updateListItem(list_->selectedRow(), itemTexts(changed), list_->loadIcon(changed.pathToIcon), false);
        updateSelectionCommands();  // Open Manual follows the new manual path at once
    } else {
        list_->deleteListItem(list_->selectedRow());  // listed under its new group's tab from now on
        list_->selectRow(-1);
        updateSelectionCommands();
    }
    saveCatalog(replay);
}

void MainWindow::deleteEntry() {
    const std::optional<ListItemTexts> selected = list_->selectedItemTexts();
    if (!selected) return;
    const std::optional<std::size_t> match = selectedEntryPosition();
    const std::optional<std::size_t> target = isFiltering() ? match : selectedEntry(*this, *selected);
    const std::optional<CatalogEntry> entry =
        target ? std::optional<CatalogEntry>(catalog_.entries[*target]) : std::nullopt;
    if (!askConfirmation(this, QString::fromLatin1(Texts::ConfirmDeleteEntry))) return;
    std::function<void(Catalog&)> replay;
    if (entry)
        replay = [name = entry->name, program = entry->pathToExecutable](Catalog& c) { DeleteEntryOf(c, name, program); };
    if (entry && takeDiskChanges()) {
        // Another program changed the catalog meanwhile: the entry is found again by name and program.
        const std::optional<std::size_t> found = FindEntryByNameAndProgram(catalog_, entry->name, entry->pathToExecutable);
        if (!found) {
            reportGone(QStringLiteral("The entry \"%1\"").arg(Local(entry->name)));
            return;
        }
        catalog_.DeleteEntry(*found);
        fillEntryList(currentGroupIndex());
        list_->selectRow(-1);
        updateSelectionCommands();
        saveCatalog(replay);
        return;
    }
    if (isFiltering()) {
        if (match) catalog_.DeleteEntry(*match);
        refreshFilter();
        saveCatalog(replay);
        return;
    }
    if (target) catalog_.DeleteEntry(*target);
    list_->deleteListItem(list_->selectedRow());
    list_->selectRow(-1);
    updateSelectionCommands();
    saveCatalog(replay);
}

void MainWindow::editEntryOptions() {
    const std::optional<ListItemTexts> selected = list_->selectedItemTexts();
    if (!selected) return;
    const std::optional<std::size_t> position = isFiltering() ? selectedEntryPosition() : selectedEntry(*this, *selected);
    if (!position) return;
    // The options are kept under the name and program exactly as the catalog stores them.
    const CatalogEntry entry = catalog_.entries[*position];

    EntryOptionsDialog dialog(this);
    prepareOptionsDialog(dialog, entry.name, entry.pathToExecutable);
    if (!dialog.loadOptions()) return;
    dialog.exec();  // OK writes the options
    refreshOptionMarks();
}

void MainWindow::prepareOptionsDialog(EntryOptionsDialog& dialog, const std::string& name, const std::string& program) {
    dialog.setEntry(locations_.catalogFile, name, program);
    dialog.setSettingsDosboxFolder(dosboxSettings_.dosboxFolder);
    dialog.setVersionQuery(&runner_->versionQuery());
    dialog.setDocumentOpener(&runner_->opener());
}

void MainWindow::editSettings() {
    SettingsDialog dialog(this);
    dialog.setValues(dosboxSettings_);
    if (dialog.exec() != QDialog::Accepted) return;
    const DosboxSettings values = dialog.values();
    SaveDosboxSettings(locations_.settingsFile, values);  // clears read-only first; a failed write is not reported
    dosboxSettings_ = values;  // applied for this run even when the write failed
    PrefetchDosboxVariant(dosboxSettings_.dosboxFolder);
}

void MainWindow::runEntry() {
    if (const std::optional<ListItemTexts> selected = list_->selectedItemTexts())
        runner_->runEntry(selected->caption, selected->subItems[0], selected->subItems[1]);
}

void MainWindow::runDosbox() { runner_->runDosbox(); }

void MainWindow::openManual() {
    if (const std::optional<ListItemTexts> selected = list_->selectedItemTexts()) runner_->openManual(selected->subItems[2]);
}

void MainWindow::showReadMe() { runner_->showReadMe(); }

void MainWindow::openCompanyHomePage() { runner_->openCompanyHomePage(); }

void MainWindow::openProgramHomePage() { runner_->openProgramHomePage(); }

void MainWindow::showAbout() { runner_->showAbout(); }

// An entry's own DOSBox options are kept under its name and program: they follow an edit of either.
void MainWindow::moveEntryOptions(const CatalogEntry& before, const CatalogEntry& after) {
    const OptionsMoveResult moved = MoveOptionsOnEdit(locations_.catalogFile, before.name, before.pathToExecutable,
                                                      after.name, after.pathToExecutable);
    if (moved.outcome == OptionsMove::TargetExists)
        showWarning(this, QStringLiteral("The DOSBox options of this entry stay in \"%1\": the folder \"%2\" for its new "
                                         "name and program is there already. Both are kept.")
                              .arg(Local(moved.from), Local(moved.to)));
    else if (moved.outcome == OptionsMove::Failed)
        showWarning(this, QStringLiteral("The DOSBox options of this entry could not be moved from \"%1\" to \"%2\": %3.")
                              .arg(Local(moved.from), Local(moved.to), Local(moved.errorText)));
}
