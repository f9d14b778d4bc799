// Entry, run, settings and help commands of the main window.
#include "ui/MainWindow.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <exception>

#include "core/DosboxLauncher.h"
#include "core/FileLocations.h"
#include "core/MessageSink.h"
#include "core/PathStyle.h"
#include "core/ResStrs.h"
#include "core/TextUtil.h"
#include "shell/Opener.h"
#include "shell/Processes.h"
#include "ui/About.h"
#include "ui/AddEditEntry.h"
#include "ui/DialogService.h"
#include "ui/Settings.h"
#include "ui/UiText.h"

namespace {

// The real starters serve whenever no other has been set.
DetachedStarter& StarterOf(const TfmMain& window) {
    static QtDetachedStarter real;
    return window.Starter() != nullptr ? *window.Starter() : real;
}

ConsoleRunner& RunnerOf(const TfmMain& window) {
    static QtConsoleRunner real;
    return window.Runner() != nullptr ? *window.Runner() : real;
}

DocumentOpener& OpenerOf(const TfmMain& window) {
    static QtDocumentOpener real;
    return window.Opener() != nullptr ? *window.Opener() : real;
}

QStringList GroupNames(const Catalog& catalog) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(catalog.Groups.size()));
    for (const std::string& group : catalog.Groups) names.append(Local(group));
    return names;
}

// The record as the dialog holds it: every field trimmed but the description.
TAppEntry EntryFromDialog(const TfmAddEditEntry& dialog, int groupIndex) {
    TAppEntry entry;
    entry.Name = FieldText(dialog.edName->text());
    entry.PathToExecutable = FieldText(dialog.edPathToExecutable->text());
    entry.Parameters = FieldText(dialog.edParameters->text());
    entry.PathToIcon = FieldText(dialog.edPathToIcon->text());
    entry.UserManual = FieldText(dialog.edUserManual->text());
    entry.Description = SingleLine(Bytes(dialog.edDescription->text()));
    entry.GroupIndex = groupIndex;
    return entry;
}

ListItemTexts ItemTexts(const TAppEntry& entry) {
    return ListItemTexts{entry.Name, {entry.PathToExecutable, entry.Parameters, entry.UserManual, entry.Description}};
}

// The record behind the selected list item. Names need not be unique (Edit Entry may give two
// entries one name), so the record is looked for under the current tab first, where the item's
// texts tell records of one name apart; only then by name alone. Acting on a same-named record of
// another group would change or delete an entry the user never selected.
std::optional<std::size_t> SelectedEntry(const TfmMain& window, const ListItemTexts& item) {
    const Catalog& catalog = window.AppCatalog;
    const int group = window.CurrentGroupIndex();
    std::optional<std::size_t> sameName;
    for (std::size_t i = 0; i < catalog.Entries.size(); ++i) {
        const TAppEntry& e = catalog.Entries[i];
        if (e.GroupIndex != group || e.Name != item.Caption) continue;
        if (ItemTexts(e) == item) return i;
        if (!sameName) sameName = i;
    }
    return sameName ? sameName : catalog.FindEntry(item.Caption);
}

DosboxLaunchInputs LaunchInputs(const TfmMain& window) {
    DosboxLaunchInputs inputs;
    inputs.Settings = window.DOSBoxSettings;
    inputs.DataFolder = window.Locations.DataFolder;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The screen's own resolution, in device pixels.
        const QSize size = screen->size() * screen->devicePixelRatio();
        inputs.ScreenWidth = static_cast<unsigned>(size.width());
        inputs.ScreenHeight = static_cast<unsigned>(size.height());
    }
    return inputs;
}

}  // namespace

// Finds the group of the dialog's group text or appends it with a tab of its own.
static int GroupIndexForName(TfmMain& window, const std::string& name) {
    if (const auto found = window.AppCatalog.FindGroup(name)) return static_cast<int>(*found);
    const int index = static_cast<int>(window.AppCatalog.AddGroup(name));
    window.AddGroupTab(name);
    return index;
}

void TfmMain::actAddNewEntryExecute() {
    TfmAddEditEntry dialog(this);
    dialog.setWindowTitle(QString::fromLatin1(ResStrs::AddNewEntryCaption));
    dialog.LoadGroupList(GroupNames(AppCatalog));
    dialog.ShowNoIcon();
    EditMode = false;
    dialog.SetEditContext(&AppCatalog, EditMode);
    if (dialog.exec() != QDialog::Accepted) return;

    const int group = GroupIndexForName(*this, FieldText(dialog.cmbGroup->currentText()));
    const TAppEntry entry = EntryFromDialog(dialog, group);
    const bool listed = group == CurrentGroupIndex();
    if (const auto existing = AppCatalog.FindEntry(entry.Name)) {
        // The user agreed in the dialog to overwrite it: the record keeps its place.
        AppCatalog.ChangeEntry(*existing, entry);
        const int row = FindListItem(entry.Name);
        if (row >= 0 && listed)
            UpdateListItem(row, ItemTexts(entry), LoadEntryIcon(entry.PathToIcon), false);
        else if (row >= 0)
            DeleteListItem(row);
        else if (listed)
            AddListItem(ItemTexts(entry), LoadEntryIcon(entry.PathToIcon), false);
    } else {
        AppCatalog.AddEntry(entry);
        if (listed) AddListItem(ItemTexts(entry), LoadEntryIcon(entry.PathToIcon), false);
    }
    ShowGroupTabs();
    AppCatalog.CatalogModified = true;
}

void TfmMain::actEditEntryExecute() {
    const std::optional<ListItemTexts> selected = SelectedItemTexts();
    if (!selected) return;
    const std::optional<std::size_t> position = SelectedEntry(*this, *selected);
    if (!position) return;
    const TAppEntry& entry = AppCatalog.Entries[*position];

    TfmAddEditEntry dialog(this);
    dialog.setWindowTitle(QString::fromLatin1(ResStrs::EditEntryCaption));
    dialog.edName->setText(Local(entry.Name));
    dialog.LoadGroupList(GroupNames(AppCatalog));
    const int current = CurrentGroupIndex();
    if (AppCatalog.IsValidGroup(current)) dialog.cmbGroup->setEditText(Local(AppCatalog.Groups[std::size_t(current)]));
    dialog.edPathToExecutable->setText(Local(entry.PathToExecutable));
    dialog.edParameters->setText(Local(entry.Parameters));
    dialog.edPathToIcon->setText(Local(entry.PathToIcon));
    dialog.edUserManual->setText(Local(entry.UserManual));
    dialog.edDescription->setText(Local(entry.Description));
    EditMode = true;
    dialog.SetEditContext(&AppCatalog, EditMode);
    if (dialog.exec() != QDialog::Accepted) return;

    const int group = GroupIndexForName(*this, FieldText(dialog.cmbGroup->currentText()));
    const TAppEntry changed = EntryFromDialog(dialog, group);
    AppCatalog.ChangeEntry(*position, changed);  // no name check: two entries may now share a name
    if (group == CurrentGroupIndex()) {
        UpdateSelectedItem(ItemTexts(changed), LoadEntryIcon(changed.PathToIcon), false);
        UpdateSelectionCommands();  // Open Manual follows the new manual path at once
    } else {
        DeleteSelectedItem();  // listed under its new group's tab from now on
        SelectRow(-1);
        UpdateSelectionCommands();
    }
    AppCatalog.CatalogModified = true;
}

void TfmMain::actDeleteEntryExecute() {
    const std::optional<ListItemTexts> selected = SelectedItemTexts();
    if (!selected) return;
    if (!AskConfirmation(this, QString::fromLatin1(ResStrs::ConfirmDeleteEntry))) return;
    if (const auto position = SelectedEntry(*this, *selected)) AppCatalog.DeleteEntry(*position);
    DeleteSelectedItem();
    SelectRow(-1);
    UpdateSelectionCommands();
    AppCatalog.CatalogModified = true;
}

void TfmMain::actSettingsExecute() {
    TfmSettings dialog(this);
    dialog.SetValues(DOSBoxSettings);
    if (dialog.exec() != QDialog::Accepted) return;
    const DOSBoxSettingsValues values = dialog.Values();
    SaveDOSBoxSettings(Locations.SettingsFile, values);  // clears read-only first; a failed write is not reported
    DOSBoxSettings = values;  // applied for this run even when the write failed
}

void TfmMain::actRunApplicationExecute() {
    const std::optional<ListItemTexts> selected = SelectedItemTexts();
    if (!selected) return;
    DialogMessageSink errors(this);
    try {
        RunApplication(LaunchInputs(*this), selected->SubItems[0], selected->SubItems[1], StarterOf(*this),
                       RunnerOf(*this), errors);
    } catch (const std::exception& error) {
        // Ends the command; the program goes on.
        ShowApplicationError(this, Local(error.what()));
    }
}

void TfmMain::miDOSBoxClick() {
    DialogMessageSink errors(this);
    try {
        RunDosbox(LaunchInputs(*this), StarterOf(*this), errors);
    } catch (const std::exception& error) {
        ShowApplicationError(this, Local(error.what()));
    }
}

void TfmMain::miOpenManualClick() {
    const std::optional<ListItemTexts> selected = SelectedItemTexts();
    if (!selected) return;
    const std::string& manual = selected->SubItems[2];
    if (FileExists(manual))
        OpenerOf(*this).OpenDocument(manual);
    else
        ShowError(this, Local(FormatText(ResStrs::CannotFindFile, {manual})));
}

void TfmMain::miContentsClick() {
    const char separator = Separator(NativePathStyle());
    std::string readme = Locations.ProgramFolder;
    if (readme.empty() || readme.back() != separator) readme += separator;
    readme += "readme.txt";
    OpenerOf(*this).OpenInTextViewer(readme);
}

void TfmMain::miCompanyHomePageClick() { OpenerOf(*this).OpenDocument(ResStrs::CompanyHomePage); }

void TfmMain::miProgramHomePageClick() { OpenerOf(*this).OpenDocument(ResStrs::ProgramHomePage); }

void TfmMain::miAboutClick() {
    TfmAbout about(&OpenerOf(*this), this);
    about.exec();
}
