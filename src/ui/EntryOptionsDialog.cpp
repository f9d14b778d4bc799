/*
 * Lets the user edit one entry's own options, for DOSBox or for ScummVM, and saves just what was
 * changed. The entry is named first with setEntry; loadOptions then reads its stored options and
 * hands them to setOptions, which fills the widgets and remembers each value as the baseline.
 * applyChanges compares the widgets with that baseline and writes the differences into whichever
 * EntryOptions it is given, so accept can lay them over a fresh read of the file. The engine box
 * decides which rows of the shared form are visible, and showWhichDosbox looks up the DOSBox in
 * use and adapts the lists and the floppy note to it. Two helper objects fill and read their own
 * groups of fields in the same form.
 */
#include "ui/EntryOptionsDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>
#include <system_error>

#include "core/DosboxLauncher.h"
#include "core/FileLocations.h"
#include "core/Scummvm.h"
#include "core/Texts.h"
#include "core/TextUtil.h"
#include "shell/LocalText.h"
#include "ui/DialogService.h"
#include "ui/DosboxSettingFields.h"
#include "ui/FormScale.h"
#include "ui/ScummvmOptionFields.h"
#include "ui/Translations.h"
#include "ui/UiText.h"

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The text of an item is for display; its exact bytes go into UserRole, where shownImages reads
// them back. A path that does not survive the conversion to display text therefore still compares
// equal to the stored one and is saved unaltered.
void showImages(QListWidget* list, const std::vector<std::string>& images) {
    list->clear();
    for (const std::string& image : images) {
        auto* item = new QListWidgetItem(Local(image), list);
        item->setData(Qt::UserRole, QByteArray(image.data(), static_cast<qsizetype>(image.size())));
    }
}

// Reads the stored bytes in row order, not the visible texts. An item added without UserRole data
// would come back as an empty path.
std::vector<std::string> shownImages(const QListWidget* list) {
    std::vector<std::string> images;
    for (int i = 0; i < list->count(); ++i) images.push_back(list->item(i)->data(Qt::UserRole).toByteArray().toStdString());
    return images;
}

// Moves the current item by step rows; with no current item, or at the end it would move past,
// nothing happens. The target is checked against the count before the item is taken out. With
// three items, row 1 and step 1, the target is 2: two items remain after takeItem, and inserting
// at 2 appends. The item is made current again so that repeated clicks keep moving the same one.
void moveCurrent(QListWidget* list, int step) {
    const int row = list->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= list->count()) return;
    QListWidgetItem* item = list->takeItem(row);
    list->insertItem(to, item);
    list->setCurrentRow(to);
}

// takeItem gives up the list's ownership of the item, so it is deleted here. Without a current
// item the row is -1 and the list stays as it is.
void removeCurrent(QListWidget* list) {
    const int row = list->currentRow();
    if (row >= 0) delete list->takeItem(row);
}

// A list of images with its Add..., Remove, Up and Down buttons beside it.
QWidget* imageListBox(QWidget* parent, QListWidget* list, std::initializer_list<QPushButton*> buttons) {
    // The list and the buttons arrive as children of the dialog; the layouts installed on this box
    // make them its children, so they show, hide and go away with it.
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(list, 1);
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons) column->addWidget(button);
    column->addStretch(1);
    row->addLayout(column);
    // About five lines of text high at most, so that two image lists do not push the rest of the
    // form off the screen.
    list->setMaximumHeight(list->fontMetrics().height() * 5);
    return box;
}

}  // namespace

// The order in which rows are added matters here: the row numbers noted on the way mark the DOSBox
// and ScummVM parts that showEngineFields shows and hides. A new row belongs inside the part of
// its engine.
EntryOptionsDialog::EntryOptionsDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("entryOptionsDialog"));
    setWindowTitle(tr("DOSBox Options"));
    const FormScale px(this);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form_ = form;

    // The engine that runs the entry.
    engineCombo = new QComboBox(this);
    engineCombo->setObjectName(QStringLiteral("engineCombo"));
    // The positions carry meaning: index 0 is DOSBox and index 1 is ScummVM in scummvmChosen and
    // setOptions.
    engineCombo->addItems({QStringLiteral("DOSBox"), QStringLiteral("ScummVM")});
    //: the program that runs the entry: DOSBox or ScummVM
    auto* engineLabel = new QLabel(tr("E&ngine:"), this);
    engineLabel->setBuddy(engineCombo);
    form->addRow(engineLabel, engineCombo);
    // The row count before a row is added is the number that row will get. The engine row is row
    // 0, so this is 1 and the engine choice itself is never hidden.
    firstDosboxRow_ = form->rowCount();

    // The DOSBox to use.
    dosboxEdit = new QLineEdit(this);
    dosboxEdit->setObjectName(QStringLiteral("dosboxEdit"));
    //: shown in the empty field: the DOSBox chosen in the Settings dialog is used
    dosboxEdit->setPlaceholderText(tr("the DOSBox of Settings"));
    dosboxEdit->setMinimumWidth(px(260));
    browseDosboxButton = makeButton(this, "browseDosboxButton", tr("Browse..."));
    auto* browseMenu = new QMenu(browseDosboxButton);
    browseMenu->setObjectName(QStringLiteral("browseDosboxMenu"));
    connect(browseMenu->addAction(tr("&Program File...")), &QAction::triggered, this,
            &EntryOptionsDialog::browseDosboxFile);
    connect(browseMenu->addAction(tr("&Folder...")), &QAction::triggered, this,
            &EntryOptionsDialog::browseDosboxFolder);
    // A button with a menu opens it when pressed, so its actions are connected above rather than
    // the button's clicked signal.
    browseDosboxButton->setMenu(browseMenu);
    auto* dosboxRow = new QHBoxLayout;
    dosboxRow->addWidget(dosboxEdit, 1);
    dosboxRow->addWidget(browseDosboxButton);
    auto* dosboxLabel = new QLabel(tr("&DOSBox:"), this);
    dosboxLabel->setBuddy(dosboxEdit);
    form->addRow(dosboxLabel, dosboxRow);
    // Stays empty until showWhichDosbox writes what it found for the path above.
    dosboxFoundLabel = new QLabel(this);
    dosboxFoundLabel->setObjectName(QStringLiteral("dosboxFoundLabel"));
    form->addRow(QString(), dosboxFoundLabel);

    // The drives.
    cdList = new QListWidget(this);
    cdList->setObjectName(QStringLiteral("cdList"));
    addCdButton = makeButton(this, "addCdButton", tr("Add..."));
    removeCdButton = makeButton(this, "removeCdButton", tr("Remove"));
    //: a button: moves the chosen image up the list
    cdUpButton = makeButton(this, "cdUpButton", tr("Up"));
    //: a button: moves the chosen image down the list
    cdDownButton = makeButton(this, "cdDownButton", tr("Down"));
    auto* cdLabel = new QLabel(tr("&CD images:"), this);
    cdLabel->setBuddy(cdList);
    form->addRow(cdLabel, imageListBox(this, cdList, {addCdButton, removeCdButton, cdUpButton, cdDownButton}));

    floppyList = new QListWidget(this);
    floppyList->setObjectName(QStringLiteral("floppyList"));
    addFloppyButton = makeButton(this, "addFloppyButton", tr("Add..."));
    removeFloppyButton = makeButton(this, "removeFloppyButton", tr("Remove"));
    floppyUpButton = makeButton(this, "floppyUpButton", tr("Up"));
    floppyDownButton = makeButton(this, "floppyDownButton", tr("Down"));
    auto* floppyLabel = new QLabel(tr("F&loppy images:"), this);
    floppyLabel->setBuddy(floppyList);
    form->addRow(floppyLabel,
                 imageListBox(this, floppyList, {addFloppyButton, removeFloppyButton, floppyUpButton, floppyDownButton}));
    floppyNoteLabel = new QLabel(tr("DOSBox 0.74 takes one floppy image only: it gets the first."), this);
    floppyNoteLabel->setObjectName(QStringLiteral("floppyNoteLabel"));
    form->addRow(QString(), floppyNoteLabel);

    programFolderEdit = new QLineEdit(this);
    programFolderEdit->setObjectName(QStringLiteral("programFolderEdit"));
    //: shown in the empty field: the folder the program file is in
    programFolderEdit->setPlaceholderText(tr("the program's own folder"));
    browseProgramFolderButton = makeButton(this, "browseProgramFolderButton", tr("Browse..."));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(programFolderEdit, 1);
    folderRow->addWidget(browseProgramFolderButton);
    auto* folderLabel = new QLabel(tr("Program &folder:"), this);
    folderLabel->setBuddy(programFolderEdit);
    form->addRow(folderLabel, folderRow);

    // DOSBox's own settings.
    settings_ = std::make_unique<DosboxSettingFields>(this, form);
    // The same widgets under the dialog's own names; filling them and reading their changes stays
    // with settings_.
    cyclesCombo = settings_->cyclesCombo;
    machineCombo = settings_->machineCombo;
    memsizeCombo = settings_->memsizeCombo;
    sbtypeCombo = settings_->sbtypeCombo;
    coreCombo = settings_->coreCombo;

    autoexecEdit = new QPlainTextEdit(this);
    autoexecEdit->setObjectName(QStringLiteral("autoexecEdit"));
    // Tab moves on to the next field instead of typing a tab character, which keeps the tab order
    // below usable from the keyboard.
    autoexecEdit->setTabChangesFocus(true);
    autoexecEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    //: shown in the empty field; the DOS command after "for example" stays as it is
    autoexecEdit->setPlaceholderText(tr("for example SET BLASTER=A220 I7 D1"));
    autoexecEdit->setMinimumHeight(autoexecEdit->fontMetrics().height() * 4);
    //: the DOS commands run before the program
    auto* autoexecLabel = new QLabel(tr("S&tart lines:"), this);
    autoexecLabel->setBuddy(autoexecEdit);
    form->addRow(autoexecLabel, autoexecEdit);

    // ScummVM's: the game and its settings.
    firstScummvmRow_ = form->rowCount();
    // The rows added by this object lie from firstScummvmRow_ up to, but not including,
    // endScummvmRow_, which is why the count is taken on both sides of the call.
    scummvm_ = std::make_unique<ScummvmOptionFields>(this, form);
    endScummvmRow_ = form->rowCount();
    scummvmGameIdEdit = scummvm_->gameIdEdit;
    scummvmLanguageCombo = scummvm_->languageCombo;
    scummvmGraphicsModeCombo = scummvm_->graphicsModeCombo;
    scummvmSubtitlesCheck = scummvm_->subtitlesCheck;

    auto* note = new QLabel(tr("An empty field means: as in DOSBox's own configuration."), this);
    note->setObjectName(QStringLiteral("emptyFieldNote"));
    // The note stands below the form, outside both row ranges, so it stays visible for either
    // engine and only its text changes.
    emptyFieldNote = note;

    openOptionsFileButton = makeButton(this, "openOptionsFileButton", tr("Open Options File"));
    openCapturesButton = makeButton(this, "openCapturesButton", tr("Open Screenshots Folder"));
    okButton = makeButton(this, "okButton", tr("OK"));
    okButton->setDefault(true);
    cancelButton = makeButton(this, "cancelButton", tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openOptionsFileButton);
    buttons->addWidget(openCapturesButton);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addWidget(note);
    main->addLayout(buttons);

    // From the start lines (or ScummVM's fields) on to OK and Cancel; the buttons that open files
    // come last.
    setTabOrder(autoexecEdit, scummvmGameIdEdit);
    // Each call places its second widget after its first, so the pairs form a chain and have to be
    // given from first to last.
    setTabOrder(scummvmGameIdEdit, scummvmLanguageCombo);
    setTabOrder(scummvmLanguageCombo, scummvmGraphicsModeCombo);
    setTabOrder(scummvmGraphicsModeCombo, scummvmSubtitlesCheck);
    setTabOrder(scummvmSubtitlesCheck, okButton);
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, openOptionsFileButton);
    setTabOrder(openOptionsFileButton, openCapturesButton);

    connect(okButton, &QPushButton::clicked, this, &EntryOptionsDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The lookup checks the disk and may ask for a program's version, so it waits until Enter is
    // pressed or the field loses focus instead of running for each letter.
    connect(dosboxEdit, &QLineEdit::editingFinished, this, &EntryOptionsDialog::showWhichDosbox);
    connect(browseProgramFolderButton, &QPushButton::clicked, this, &EntryOptionsDialog::browseProgramFolder);
    connect(addCdButton, &QPushButton::clicked, this, &EntryOptionsDialog::addCdImages);
    connect(removeCdButton, &QPushButton::clicked, this, [this]() { removeCurrent(cdList); });
    connect(cdUpButton, &QPushButton::clicked, this, [this]() { moveCurrent(cdList, -1); });
    connect(cdDownButton, &QPushButton::clicked, this, [this]() { moveCurrent(cdList, 1); });
    connect(addFloppyButton, &QPushButton::clicked, this, &EntryOptionsDialog::addFloppyImages);
    connect(removeFloppyButton, &QPushButton::clicked, this, [this]() { removeCurrent(floppyList); });
    connect(floppyUpButton, &QPushButton::clicked, this, [this]() { moveCurrent(floppyList, -1); });
    connect(floppyDownButton, &QPushButton::clicked, this, [this]() { moveCurrent(floppyList, 1); });
    connect(openOptionsFileButton, &QPushButton::clicked, this, &EntryOptionsDialog::openOptionsFile);
    connect(openCapturesButton, &QPushButton::clicked, this, &EntryOptionsDialog::openCapturesFolder);
    connect(engineCombo, &QComboBox::currentIndexChanged, this, &EntryOptionsDialog::showEngineFields);
    // The box has stood at index 0 since its items were added, before the signal was connected, so
    // the rows for the first engine are set up by a direct call.
    showEngineFields();
    dosboxEdit->setFocus();
}

// The unique_ptr members can delete their objects here because both field classes are complete
// types in this file.
EntryOptionsDialog::~EntryOptionsDialog() = default;

// Only records the entry and refreshes the title; no options are read. The three values together
// find the entry's options, so they must be set before loadOptions, accept or the buttons that
// open its file and folder.
void EntryOptionsDialog::setEntry(const std::string& catalogFile, const std::string& name, const std::string& program) {
    catalogFile_ = catalogFile;
    name_ = name;
    program_ = program;
    showTitle();
}

std::string EntryOptionsDialog::optionsFolder() const { return EntryFolderFor(catalogFile_, name_, program_); }

// When the options cannot be read, the error is shown, the fields keep what they had and the
// result is false. Any other state, including an entry without a file, fills the dialog from the
// options that came with it.
bool EntryOptionsDialog::loadOptions() {
    const StoredOptions stored = ReadEntryOptions(catalogFile_, name_, program_);
    if (stored.state == OptionsState::Unreadable) {
        showError(this, Local(FormatText(Texts::Tr(Texts::CannotOpenFile), {OptionsFilePath(stored.folder), stored.errorText})));
        return false;
    }
    setOptions(stored.options);
    return true;
}

// Fills every field and keeps beside it the value it was filled with. applyChanges takes any
// difference from these values for an edit by the user, so a field added here needs its remembered
// value and its comparison there.
void EntryOptionsDialog::setOptions(const EntryOptions& options) {
    shown_ = options;
    shownDosbox_ = options.Dosbox();
    showStoredText(dosboxEdit, shownDosbox_);
    shownCd_ = options.CdImages();
    showImages(cdList, shownCd_);
    shownFloppy_ = options.FloppyImages();
    showImages(floppyList, shownFloppy_);
    shownProgramFolder_ = options.ProgramFolder();
    showStoredText(programFolderEdit, shownProgramFolder_);
    settings_->setOptions(options);
    // Joined with line feeds, the form in which toPlainText returns the text, so untouched start
    // lines compare equal later.
    QStringList lines;
    for (const std::string& line : options.AutoexecLines()) lines.append(Local(line));
    shownAutoexec_ = lines.join(QLatin1Char('\n'));
    autoexecEdit->setPlainText(shownAutoexec_);
    scummvm_->setOptions(options);
    shownScummvm_ = options.UsesScummvm();
    engineCombo->setCurrentIndex(shownScummvm_ ? 1 : 0);
    // Called directly because the box sends no signal when its index stays the same, while the
    // DOSBox path just filled in still has to be looked up.
    showEngineFields();
    (shownScummvm_ ? static_cast<QWidget*>(scummvmGameIdEdit) : dosboxEdit)->setFocus();
}

// Writes into options only the fields that differ from what setOptions showed, and tells whether
// there were any. If just the DOSBox path was edited, SetDosbox is the one setter called in this
// method, and a CD list that differs in options is left alone. The fields of the engine not chosen
// are compared too, so edits made before switching engines are kept.
bool EntryOptionsDialog::applyChanges(EntryOptions& options) const {
    bool changed = false;
    if (scummvmChosen() != shownScummvm_) {
        options.SetUsesScummvm(scummvmChosen());
        changed = true;
    }
    // The call is a condition of its own and not joined to changed with ||, which would skip it,
    // and lose its edits, once something else had changed.
    if (scummvm_->applyChanges(options)) changed = true;
    if (const std::string dosbox = storedText(dosboxEdit); dosbox != shownDosbox_) {
        options.SetDosbox(dosbox);
        changed = true;
    }
    // The lists are compared in order, so swapping two images counts as a change even though none
    // was added or removed.
    if (const std::vector<std::string> cd = shownImages(cdList); cd != shownCd_) {
        options.SetCdImages(cd);
        changed = true;
    }
    if (const std::vector<std::string> floppy = shownImages(floppyList); floppy != shownFloppy_) {
        options.SetFloppyImages(floppy);
        changed = true;
    }
    if (const std::string folder = storedText(programFolderEdit); folder != shownProgramFolder_) {
        options.SetProgramFolder(folder);
        changed = true;
    }
    if (settings_->applyChanges(options)) changed = true;
    if (const QString text = autoexecEdit->toPlainText(); text != shownAutoexec_) {
        // Lines keep the encoding the section was read in while every letter fits.
        std::string before;
        // The old lines run together serve as one sample for the encoding. They come from shown_,
        // the options the user was looking at, not from the options being changed.
        for (const std::string& line : shown_.AutoexecLines()) before += line;
        const TextEncoding encoding = EncodingOf(before);
        std::vector<std::string> lines;
        // Blank lines are dropped and the others trimmed: the text "SET A=1", an empty line and "
        // CLS " become the two lines "SET A=1" and "CLS". A text of blank lines alone gives an
        // empty list.
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) lines.push_back(BytesIn(line.trimmed(), encoding));
        options.SetAutoexecLines(lines);
        changed = true;
    }
    return changed;
}

// The options as the dialog now shows them: those it was filled with plus the edits. The file is
// neither read nor written.
EntryOptions EntryOptionsDialog::options() const {
    EntryOptions options = shown_;
    applyChanges(options);
    return options;
}

// Each early return without QDialog::accept leaves the dialog open with the user's input intact,
// so a problem can be corrected or the saving tried again.
void EntryOptionsDialog::accept() {
    // The ScummVM fields are checked only when that engine is chosen; an incomplete entry in the
    // hidden fields does not keep a DOSBox entry from being saved.
    if (scummvmChosen())
        if (const QString problem = scummvm_->problem(); !problem.isEmpty()) {
            showError(this, problem);
            return;
        }
    if (deferred_) {  // the caller applies the changes later (applyChangesTo)
        QDialog::accept();
        return;
    }
    // The file as it is now: a change made by hand while the dialog was open stays.
    const StoredOptions stored = ReadEntryOptions(catalogFile_, name_, program_);
    // Stopping here keeps a file that exists but cannot be read from being overwritten with the
    // dialog's values alone.
    if (stored.state == OptionsState::Unreadable) {
        showError(this, Local(FormatText(Texts::Tr(Texts::CannotOpenFile), {OptionsFilePath(stored.folder), stored.errorText})));
        return;
    }
    // The edits go on top of the file's present content. If the file has, say, a new CD list since
    // the dialog opened and the user changed only the program folder, both end up in the file.
    // Without a file, the options the dialog was filled with are the base.
    EntryOptions options = stored.state == OptionsState::Present ? stored.options : shown_;
    // With no edits nothing is written, so pressing OK on an entry without an options file does
    // not create one.
    if (applyChanges(options)) {
        std::error_code ec;
        if (!WriteEntryOptions(catalogFile_, name_, program_, options, ec)) {
            showError(this, Local(FormatText(Texts::Tr(Texts::CannotCreateFile), {OptionsFilePath(stored.folder), ec.message()})));
            return;
        }
    }
    QDialog::accept();
}

// A cancelled file dialog leaves the field as it was. The lookup is called by hand because setting
// the text from code does not send editingFinished.
void EntryOptionsDialog::browseDosboxFile() {
    const std::optional<QString> picked =
        dialogs().openFile(this, dosboxEdit->text(), tr("All Files (*)"), QString());
    if (picked) showStoredText(dosboxEdit, PathFromQt(QDir::toNativeSeparators(*picked)));
    showWhichDosbox();
}

// The field takes a folder as well as a program file; showWhichDosbox tells them apart. The typed
// text is the starting place only if it is an existing folder, otherwise the start is left empty.
void EntryOptionsDialog::browseDosboxFolder() {
    const QString typed = dosboxEdit->text();
    const std::optional<QString> folder = dialogs().chooseFolder(
        this, uiText(Texts::SelectDOSBoxDirectory), QFileInfo(typed).isDir() ? typed : QString());
    if (folder) showStoredText(dosboxEdit, PathFromQt(QDir::toNativeSeparators(*folder)));
    showWhichDosbox();
}

void EntryOptionsDialog::browseProgramFolder() {
    const QString typed = programFolderEdit->text();
    // With no usable folder typed, browsing starts where the entry's program is.
    const QString start = QFileInfo(typed).isDir() ? typed : QFileInfo(Local(program_)).absolutePath();
    const std::optional<QString> folder =
        dialogs().chooseFolder(this, tr("Select the folder that becomes the program's drive"), start);
    if (folder) showStoredText(programFolderEdit, PathFromQt(QDir::toNativeSeparators(*folder)));
}

// Adds one image at the end of the list. The file dialog starts from the last image listed, handy
// for the next disc of a set, or from the program's folder while the list is empty.
void EntryOptionsDialog::addImages(QListWidget* list, const QString& filter) {
    const QString start =
        list->count() > 0 ? list->item(list->count() - 1)->text() : QFileInfo(Local(program_)).absolutePath();
    const std::optional<QString> picked = dialogs().openFile(this, start, filter, QString());
    if (!picked) return;
    const std::string image = PathFromQt(QDir::toNativeSeparators(*picked));
    auto* item = new QListWidgetItem(Local(image), list);
    // The same data as in showImages; shownImages, and so saving, depends on it.
    item->setData(Qt::UserRole, QByteArray(image.data(), static_cast<qsizetype>(image.size())));
    // The new item becomes current, so Remove, Up and Down act on it straight away.
    list->setCurrentItem(item);
}

void EntryOptionsDialog::addCdImages() {
    //: a kind of file in the file dialog: the patterns in brackets stay as they are
    addImages(cdList, tr("CD Images (*.iso *.cue)") + QStringLiteral(";;") + tr("All Files (*)"));
}

void EntryOptionsDialog::addFloppyImages() {
    //: a kind of file in the file dialog: the patterns in brackets stay as they are
    addImages(floppyList, tr("Floppy Images (*.img *.ima *.vfd *.flp)") + QStringLiteral(";;") + tr("All Files (*)"));
}

// Opens the file on disk, which does not hold edits still waiting in the dialog. Without an opener
// the request does nothing.
void EntryOptionsDialog::openOptionsFile() {
    const std::string file = OptionsFilePath(optionsFolder());
    if (!FileExists(file)) {
        showInformation(this, tr("This entry has no options file yet: press OK to save its options first."));
        return;
    }
    if (opener_ != nullptr) opener_->OpenDocument(file);
}

void EntryOptionsDialog::openCapturesFolder() {
    const std::string folder = CapturesFolderPath(optionsFolder());
    if (!FolderExists(folder)) {
        showInformation(this, tr("This entry has no screenshots yet: the folder is made at its first run "
                                 "with options."));
        return;
    }
    if (opener_ != nullptr) opener_->OpenDocument(folder);
}

// Works out which DOSBox the entry would use and shows it. An empty field means the one of
// Settings; otherwise a folder is searched for the program and a file is taken as the program
// itself. The result also decides the choices in the setting lists and whether the floppy note
// appears, so this has to run after each change to the path.
void EntryOptionsDialog::showWhichDosbox() {
    const std::string own = storedText(dosboxEdit);
    std::optional<DosboxProgram> program;
    QString text;
    if (own.empty()) {
        // With a blank Settings folder there is nothing to search, and the label names the DOSBox
        // of Settings without a description.
        if (!Trim(settingsDosboxFolder_).empty())
            program = FindDosboxProgram(DosboxFolderPath(settingsDosboxFolder_, NativePathStyle()),
                                        NativeDosboxProgramName(), versionQuery_);
        text = program ? tr("The DOSBox of Settings: %1").arg(Local(DosboxDescription(*program)))
                       : tr("The DOSBox of Settings");
    } else {
        const std::string path = OptionsPath(own, optionsFolder(), NativePathStyle());
        if (FolderExists(path)) {
            program = FindDosboxProgram(DosboxFolderPath(path, NativePathStyle()), NativeDosboxProgramName(),
                                        versionQuery_);
        } else if (FileExists(path)) {
            // A file named directly counts as Classic until its version output says otherwise.
            // With no version query, no output or output that cannot be parsed, it stays Classic
            // and keeps an empty version.
            program = DosboxProgram{path, DosboxVariant::Classic, false, {}};
            if (const auto output = versionQuery_ != nullptr ? versionQuery_->VersionOutput(path) : std::nullopt)
                if (const auto version = ParseDosboxVersion(*output)) {
                    program->variant = version->variant;
                    program->version = version->version;
                }
        }
        text = program ? Local(DosboxDescription(*program)) : tr("No DOSBox at this path");
    }
    dosboxFoundLabel->setText(text);
    // When no program was found, the lists take the Classic choices.
    fitListsTo(program ? program->variant : DosboxVariant::Classic);
    // The engine is tested here as well because this method also runs when the path field finishes
    // editing or a browse ends; the note must not reappear among the hidden rows while ScummVM is
    // chosen.
    floppyNoteLabel->setVisible(!scummvmChosen() && (!program || program->variant == DosboxVariant::Classic));
}

bool EntryOptionsDialog::scummvmChosen() const { return engineCombo->currentIndex() == 1; }

// Shows the rows of the chosen engine and hides the other's. Both ranges exclude their end, and
// the DOSBox part ends where the ScummVM part begins. Hidden fields keep their contents, so
// switching back and forth loses nothing.
void EntryOptionsDialog::showEngineFields() {
    const bool scummvm = scummvmChosen();
    for (int row = firstDosboxRow_; row < firstScummvmRow_; ++row) form_->setRowVisible(row, !scummvm);
    for (int row = firstScummvmRow_; row < endScummvmRow_; ++row) form_->setRowVisible(row, scummvm);
    // This has to follow the loops: they have just made the floppy note visible along with the
    // other DOSBox rows, and the call hides it again when the program found is not Classic.
    if (!scummvm) showWhichDosbox();  // the floppy note and the lists
    emptyFieldNote->setText(scummvm ? tr("An empty field means: ScummVM's own choice.")
                                    : tr("An empty field means: as in DOSBox's own configuration."));
    showTitle();
}

// The title depends on both the entry's name and the engine, so setEntry and showEngineFields each
// call this. Without a name the plain title is used.
void EntryOptionsDialog::showTitle() {
    const bool scummvm = scummvmChosen();
    if (name_.empty()) {
        setWindowTitle(scummvm ? tr("ScummVM Options") : tr("DOSBox Options"));
        return;
    }
    //: the window's title; %1 is the entry's name
    setWindowTitle(scummvm ? tr("ScummVM Options - %1").arg(Local(name_)) : tr("DOSBox Options - %1").arg(Local(name_)));
}

void EntryOptionsDialog::fitListsTo(DosboxVariant variant) { settings_->fitListsTo(variant); }
