#include "ui/EntryOptionsDialog.h"

#include <QBoxLayout>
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

#include <iterator>
#include <optional>
#include <system_error>

#include "core/DosboxLauncher.h"
#include "core/FileLocations.h"
#include "core/Texts.h"
#include "core/TextUtil.h"
#include "shell/LocalText.h"
#include "ui/DialogService.h"
#include "ui/FormScale.h"
#include "ui/UiText.h"

namespace {

// The DOSBox settings the dialog has a field for, in the order of EntryOptionsDialog's
// shownSettings_.
struct SettingField {
    const char* section;
    const char* key;
    QComboBox* EntryOptionsDialog::*combo;
};
constexpr SettingField kSettingFields[] = {
    {"cpu", "cycles", &EntryOptionsDialog::cyclesCombo},
    {"dosbox", "machine", &EntryOptionsDialog::machineCombo},
    {"dosbox", "memsize", &EntryOptionsDialog::memsizeCombo},
    {"sblaster", "sbtype", &EntryOptionsDialog::sbtypeCombo},
    {"cpu", "core", &EntryOptionsDialog::coreCombo},
};

QComboBox* makeCombo(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // One width for all, wide enough for the speed presets.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(24);
    return combo;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The value a combo box holds: a listed item's value (its Qt::UserRole data, else its text) when
// the text is an item's, else the typed text. `shown` is the value the box was filled with, whose
// bytes a text left as shown keeps.
std::string comboValue(const QComboBox* combo, const std::string& shown) {
    const QString text = combo->currentText().trimmed();
    const int index = combo->findText(text);
    if (index >= 0 && combo->itemData(index).isValid()) return Bytes(combo->itemData(index).toString());
    return BytesAfterEdit(text, shown, EncodingOf(shown));
}

void setComboValue(QComboBox* combo, const std::string& value) {
    int index = combo->findData(Local(value));
    if (index < 0) index = combo->findText(Local(value));
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else {
        combo->setCurrentIndex(-1);
        combo->setEditText(Local(value));
    }
}

void fillCombo(QComboBox* combo, const QStringList& values) {
    const QString text = combo->currentText();
    combo->clear();
    combo->addItem(QString());  // as in the base configuration
    combo->addItems(values);
    const int index = combo->findText(text);
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else {
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    }
}

void showImages(QListWidget* list, const std::vector<std::string>& images) {
    list->clear();
    for (const std::string& image : images) {
        auto* item = new QListWidgetItem(Local(image), list);
        item->setData(Qt::UserRole, QByteArray(image.data(), static_cast<qsizetype>(image.size())));
    }
}

std::vector<std::string> shownImages(const QListWidget* list) {
    std::vector<std::string> images;
    for (int i = 0; i < list->count(); ++i) images.push_back(list->item(i)->data(Qt::UserRole).toByteArray().toStdString());
    return images;
}

void moveCurrent(QListWidget* list, int step) {
    const int row = list->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= list->count()) return;
    QListWidgetItem* item = list->takeItem(row);
    list->insertItem(to, item);
    list->setCurrentRow(to);
}

void removeCurrent(QListWidget* list) {
    const int row = list->currentRow();
    if (row >= 0) delete list->takeItem(row);
}

// A list of images with its Add..., Remove, Up and Down buttons beside it.
QWidget* imageListBox(QWidget* parent, QListWidget* list, std::initializer_list<QPushButton*> buttons) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(list, 1);
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons) column->addWidget(button);
    column->addStretch(1);
    row->addLayout(column);
    list->setMaximumHeight(list->fontMetrics().height() * 5);
    return box;
}

}  // namespace

EntryOptionsDialog::EntryOptionsDialog(QWidget* owner) : QDialog(owner), shownSettings_(std::size(kSettingFields)) {
    setObjectName(QStringLiteral("entryOptionsDialog"));
    setWindowTitle(QStringLiteral("DOSBox Options"));
    const FormScale px(this);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    // The DOSBox to use.
    dosboxEdit = new QLineEdit(this);
    dosboxEdit->setObjectName(QStringLiteral("dosboxEdit"));
    dosboxEdit->setPlaceholderText(QStringLiteral("the DOSBox of Settings"));
    dosboxEdit->setMinimumWidth(px(260));
    browseDosboxButton = makeButton(this, "browseDosboxButton", "Browse...");
    auto* browseMenu = new QMenu(browseDosboxButton);
    browseMenu->setObjectName(QStringLiteral("browseDosboxMenu"));
    connect(browseMenu->addAction(QStringLiteral("&Program File...")), &QAction::triggered, this,
            &EntryOptionsDialog::browseDosboxFile);
    connect(browseMenu->addAction(QStringLiteral("&Folder...")), &QAction::triggered, this,
            &EntryOptionsDialog::browseDosboxFolder);
    browseDosboxButton->setMenu(browseMenu);
    auto* dosboxRow = new QHBoxLayout;
    dosboxRow->addWidget(dosboxEdit, 1);
    dosboxRow->addWidget(browseDosboxButton);
    auto* dosboxLabel = new QLabel(QStringLiteral("&DOSBox:"), this);
    dosboxLabel->setBuddy(dosboxEdit);
    form->addRow(dosboxLabel, dosboxRow);
    dosboxFoundLabel = new QLabel(this);
    dosboxFoundLabel->setObjectName(QStringLiteral("dosboxFoundLabel"));
    form->addRow(QString(), dosboxFoundLabel);

    // The drives.
    cdList = new QListWidget(this);
    cdList->setObjectName(QStringLiteral("cdList"));
    addCdButton = makeButton(this, "addCdButton", "Add...");
    removeCdButton = makeButton(this, "removeCdButton", "Remove");
    cdUpButton = makeButton(this, "cdUpButton", "Up");
    cdDownButton = makeButton(this, "cdDownButton", "Down");
    auto* cdLabel = new QLabel(QStringLiteral("&CD images:"), this);
    cdLabel->setBuddy(cdList);
    form->addRow(cdLabel, imageListBox(this, cdList, {addCdButton, removeCdButton, cdUpButton, cdDownButton}));

    floppyList = new QListWidget(this);
    floppyList->setObjectName(QStringLiteral("floppyList"));
    addFloppyButton = makeButton(this, "addFloppyButton", "Add...");
    removeFloppyButton = makeButton(this, "removeFloppyButton", "Remove");
    floppyUpButton = makeButton(this, "floppyUpButton", "Up");
    floppyDownButton = makeButton(this, "floppyDownButton", "Down");
    auto* floppyLabel = new QLabel(QStringLiteral("F&loppy images:"), this);
    floppyLabel->setBuddy(floppyList);
    form->addRow(floppyLabel,
                 imageListBox(this, floppyList, {addFloppyButton, removeFloppyButton, floppyUpButton, floppyDownButton}));
    floppyNoteLabel = new QLabel(QStringLiteral("DOSBox 0.74 takes one floppy image only: it gets the first."), this);
    floppyNoteLabel->setObjectName(QStringLiteral("floppyNoteLabel"));
    form->addRow(QString(), floppyNoteLabel);

    programFolderEdit = new QLineEdit(this);
    programFolderEdit->setObjectName(QStringLiteral("programFolderEdit"));
    programFolderEdit->setPlaceholderText(QStringLiteral("the program's own folder"));
    browseProgramFolderButton = makeButton(this, "browseProgramFolderButton", "Browse...");
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(programFolderEdit, 1);
    folderRow->addWidget(browseProgramFolderButton);
    auto* folderLabel = new QLabel(QStringLiteral("Program &folder:"), this);
    folderLabel->setBuddy(programFolderEdit);
    form->addRow(folderLabel, folderRow);

    // DOSBox's own settings.
    cyclesCombo = makeCombo(this, "cyclesCombo");
    cyclesCombo->addItem(QString());
    cyclesCombo->addItems({QStringLiteral("auto"), QStringLiteral("max")});
    const struct {
        const char* caption;
        const char* value;
    } presets[] = {{"8088 (4.77 MHz): fixed 300", "fixed 300"},
                   {"286 (12 MHz): fixed 1500", "fixed 1500"},
                   {"386DX-33: fixed 6000", "fixed 6000"},
                   {"486DX2-66: fixed 25000", "fixed 25000"},
                   {"Pentium 90: fixed 50000", "fixed 50000"}};
    for (const auto& preset : presets)
        cyclesCombo->addItem(QString::fromLatin1(preset.caption), QString::fromLatin1(preset.value));
    cyclesCombo->setToolTip(QStringLiteral("auto, max, a preset, or a number of cycles (fixed N)"));
    machineCombo = makeCombo(this, "machineCombo");
    memsizeCombo = makeCombo(this, "memsizeCombo");
    memsizeCombo->addItem(QString());
    memsizeCombo->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"),
                            QStringLiteral("16"), QStringLiteral("32"), QStringLiteral("63")});
    sbtypeCombo = makeCombo(this, "sbtypeCombo");
    coreCombo = makeCombo(this, "coreCombo");
    fitListsTo(DosboxVariant::Classic);
    const struct {
        const char* caption;
        QComboBox* combo;
    } settingRows[] = {{"C&ycles:", cyclesCombo},
                       {"&Machine:", machineCombo},
                       {"M&emory size (MB):", memsizeCombo},
                       {"&Sound card:", sbtypeCombo},
                       {"CPU co&re:", coreCombo}};
    for (const auto& row : settingRows) {
        auto* label = new QLabel(QString::fromLatin1(row.caption), this);
        label->setBuddy(row.combo);
        form->addRow(label, row.combo);
    }

    autoexecEdit = new QPlainTextEdit(this);
    autoexecEdit->setObjectName(QStringLiteral("autoexecEdit"));
    autoexecEdit->setTabChangesFocus(true);
    autoexecEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    autoexecEdit->setPlaceholderText(QStringLiteral("for example SET BLASTER=A220 I7 D1"));
    autoexecEdit->setMinimumHeight(autoexecEdit->fontMetrics().height() * 4);
    auto* autoexecLabel = new QLabel(QStringLiteral("S&tart lines:"), this);
    autoexecLabel->setBuddy(autoexecEdit);
    form->addRow(autoexecLabel, autoexecEdit);

    auto* note = new QLabel(QStringLiteral("An empty field means: as in DOSBox's own configuration."), this);
    note->setObjectName(QStringLiteral("emptyFieldNote"));

    openOptionsFileButton = makeButton(this, "openOptionsFileButton", "Open Options File");
    openCapturesButton = makeButton(this, "openCapturesButton", "Open Screenshots Folder");
    okButton = makeButton(this, "okButton", "OK");
    okButton->setDefault(true);
    cancelButton = makeButton(this, "cancelButton", "Cancel");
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

    // From the start lines on to OK and Cancel; the buttons that open files come last.
    setTabOrder(autoexecEdit, okButton);
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, openOptionsFileButton);
    setTabOrder(openOptionsFileButton, openCapturesButton);

    connect(okButton, &QPushButton::clicked, this, &EntryOptionsDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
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
    dosboxEdit->setFocus();
}

void EntryOptionsDialog::setEntry(const std::string& catalogFile, const std::string& name, const std::string& program) {
    catalogFile_ = catalogFile;
    name_ = name;
    program_ = program;
    setWindowTitle(QStringLiteral("DOSBox Options - ") + Local(name));
}

std::string EntryOptionsDialog::optionsFolder() const { return EntryFolderFor(catalogFile_, name_, program_); }

bool EntryOptionsDialog::loadOptions() {
    const StoredOptions stored = ReadEntryOptions(catalogFile_, name_, program_);
    if (stored.state == OptionsState::Unreadable) {
        showError(this, Local(FormatText(Texts::CannotOpenFile, {OptionsFilePath(stored.folder), stored.errorText})));
        return false;
    }
    setOptions(stored.options);
    return true;
}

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
    for (std::size_t i = 0; i < std::size(kSettingFields); ++i) {
        const SettingField& field = kSettingFields[i];
        shownSettings_[i] = options.Value(field.section, field.key);
        setComboValue(this->*field.combo, shownSettings_[i]);
    }
    QStringList lines;
    for (const std::string& line : options.AutoexecLines()) lines.append(Local(line));
    shownAutoexec_ = lines.join(QLatin1Char('\n'));
    autoexecEdit->setPlainText(shownAutoexec_);
    showWhichDosbox();
}

bool EntryOptionsDialog::applyChanges(EntryOptions& options) const {
    bool changed = false;
    if (const std::string dosbox = storedText(dosboxEdit); dosbox != shownDosbox_) {
        options.SetDosbox(dosbox);
        changed = true;
    }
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
    for (std::size_t i = 0; i < std::size(kSettingFields); ++i) {
        const SettingField& field = kSettingFields[i];
        const std::string value = comboValue(this->*field.combo, shownSettings_[i]);
        if (value == shownSettings_[i]) continue;
        options.SetValue(field.section, field.key, value);
        changed = true;
    }
    if (const QString text = autoexecEdit->toPlainText(); text != shownAutoexec_) {
        // Lines keep the encoding the section was read in while every letter fits.
        std::string before;
        for (const std::string& line : shown_.AutoexecLines()) before += line;
        const TextEncoding encoding = EncodingOf(before);
        std::vector<std::string> lines;
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) lines.push_back(BytesIn(line.trimmed(), encoding));
        options.SetAutoexecLines(lines);
        changed = true;
    }
    return changed;
}

EntryOptions EntryOptionsDialog::options() const {
    EntryOptions options = shown_;
    applyChanges(options);
    return options;
}

void EntryOptionsDialog::accept() {
    if (deferred_) {  // the caller applies the changes later (applyChangesTo)
        QDialog::accept();
        return;
    }
    // The file as it is now: a change made by hand while the dialog was open stays.
    const StoredOptions stored = ReadEntryOptions(catalogFile_, name_, program_);
    if (stored.state == OptionsState::Unreadable) {
        showError(this, Local(FormatText(Texts::CannotOpenFile, {OptionsFilePath(stored.folder), stored.errorText})));
        return;
    }
    EntryOptions options = stored.state == OptionsState::Present ? stored.options : shown_;
    if (applyChanges(options)) {
        std::error_code ec;
        if (!WriteEntryOptions(catalogFile_, name_, program_, options, ec)) {
            showError(this, Local(FormatText(Texts::CannotCreateFile, {OptionsFilePath(stored.folder), ec.message()})));
            return;
        }
    }
    QDialog::accept();
}

void EntryOptionsDialog::browseDosboxFile() {
    const std::optional<QString> picked =
        dialogs().openFile(this, dosboxEdit->text(), QStringLiteral("All Files (*)"), QString());
    if (picked) showStoredText(dosboxEdit, PathFromQt(QDir::toNativeSeparators(*picked)));
    showWhichDosbox();
}

void EntryOptionsDialog::browseDosboxFolder() {
    const QString typed = dosboxEdit->text();
    const std::optional<QString> folder = dialogs().chooseFolder(
        this, QString::fromLatin1(Texts::SelectDOSBoxDirectory), QFileInfo(typed).isDir() ? typed : QString());
    if (folder) showStoredText(dosboxEdit, PathFromQt(QDir::toNativeSeparators(*folder)));
    showWhichDosbox();
}

void EntryOptionsDialog::browseProgramFolder() {
    const QString typed = programFolderEdit->text();
    const QString start = QFileInfo(typed).isDir() ? typed : QFileInfo(Local(program_)).absolutePath();
    const std::optional<QString> folder =
        dialogs().chooseFolder(this, QStringLiteral("Select the folder that becomes the program's drive"), start);
    if (folder) showStoredText(programFolderEdit, PathFromQt(QDir::toNativeSeparators(*folder)));
}

void EntryOptionsDialog::addImages(QListWidget* list, const QString& filter) {
    const QString start =
        list->count() > 0 ? list->item(list->count() - 1)->text() : QFileInfo(Local(program_)).absolutePath();
    const std::optional<QString> picked = dialogs().openFile(this, start, filter, QString());
    if (!picked) return;
    const std::string image = PathFromQt(QDir::toNativeSeparators(*picked));
    auto* item = new QListWidgetItem(Local(image), list);
    item->setData(Qt::UserRole, QByteArray(image.data(), static_cast<qsizetype>(image.size())));
    list->setCurrentItem(item);
}

void EntryOptionsDialog::addCdImages() {
    addImages(cdList, QStringLiteral("CD Images (*.iso *.cue);;All Files (*)"));
}

void EntryOptionsDialog::addFloppyImages() {
    addImages(floppyList, QStringLiteral("Floppy Images (*.img *.ima *.vfd *.flp);;All Files (*)"));
}

void EntryOptionsDialog::openOptionsFile() {
    const std::string file = OptionsFilePath(optionsFolder());
    if (!FileExists(file)) {
        showInformation(this, QStringLiteral("This entry has no options file yet: press OK to save its options first."));
        return;
    }
    if (opener_ != nullptr) opener_->OpenDocument(file);
}

void EntryOptionsDialog::openCapturesFolder() {
    const std::string folder = CapturesFolderPath(optionsFolder());
    if (!FolderExists(folder)) {
        showInformation(this, QStringLiteral("This entry has no screenshots yet: the folder is made at its first run "
                                             "with options."));
        return;
    }
    if (opener_ != nullptr) opener_->OpenDocument(folder);
}

void EntryOptionsDialog::showWhichDosbox() {
    const std::string own = storedText(dosboxEdit);
    std::optional<DosboxProgram> program;
    QString text;
    if (own.empty()) {
        if (!Trim(settingsDosboxFolder_).empty())
            program = FindDosboxProgram(DosboxFolderPath(settingsDosboxFolder_, NativePathStyle()),
                                        NativeDosboxProgramName(), versionQuery_);
        text = program ? QStringLiteral("The DOSBox of Settings: ") + Local(DosboxDescription(*program))
                       : QStringLiteral("The DOSBox of Settings");
    } else {
        const std::string path = OptionsPath(own, optionsFolder(), NativePathStyle());
        if (FolderExists(path)) {
            program = FindDosboxProgram(DosboxFolderPath(path, NativePathStyle()), NativeDosboxProgramName(),
                                        versionQuery_);
        } else if (FileExists(path)) {
            program = DosboxProgram{path, DosboxVariant::Classic, false, {}};
            if (const auto output = versionQuery_ != nullptr ? versionQuery_->VersionOutput(path) : std::nullopt)
                if (const auto version = ParseDosboxVersion(*output)) {
                    program->variant = version->variant;
                    program->version = version->version;
                }
        }
        text = program ? Local(DosboxDescription(*program)) : QStringLiteral("No DOSBox at this path");
    }
    dosboxFoundLabel->setText(text);
    fitListsTo(program ? program->variant : DosboxVariant::Classic);
    floppyNoteLabel->setVisible(!program || program->variant == DosboxVariant::Classic);
}

void EntryOptionsDialog::fitListsTo(DosboxVariant variant) {
    QStringList machines = {QStringLiteral("hercules"),      QStringLiteral("cga"),          QStringLiteral("tandy"),
                            QStringLiteral("pcjr"),          QStringLiteral("ega"),          QStringLiteral("vgaonly"),
                            QStringLiteral("svga_s3"),       QStringLiteral("svga_et3000"),  QStringLiteral("svga_et4000"),
                            QStringLiteral("svga_paradise"), QStringLiteral("vesa_nolfb"),   QStringLiteral("vesa_oldvbe")};
    QStringList cards = {QStringLiteral("sb1"),    QStringLiteral("sb2"), QStringLiteral("sbpro1"), QStringLiteral("sbpro2"),
                         QStringLiteral("sb16"),   QStringLiteral("gb"),  QStringLiteral("none")};
    QStringList cores = {QStringLiteral("auto"), QStringLiteral("dynamic"), QStringLiteral("normal"),
                         QStringLiteral("simple")};
    if (variant == DosboxVariant::Staging) {
        machines.removeAll(QStringLiteral("vgaonly"));
        machines.insert(2, QStringLiteral("cga_mono"));
        cards.insert(cards.size() - 1, QStringLiteral("ess"));
    } else if (variant == DosboxVariant::DosboxX) {
        machines << QStringLiteral("mda") << QStringLiteral("mcga") << QStringLiteral("cga_mono")
                 << QStringLiteral("cga_rgb") << QStringLiteral("cga_composite") << QStringLiteral("amstrad")
                 << QStringLiteral("pc98");
        cards.insert(cards.size() - 1, QStringLiteral("sb16vibra"));
        cards.insert(cards.size() - 1, QStringLiteral("ess688"));
        cards.insert(cards.size() - 1, QStringLiteral("reveal_sc400"));
        cores << QStringLiteral("dynamic_x86") << QStringLiteral("dynamic_rec") << QStringLiteral("full");
    }
    fillCombo(machineCombo, machines);
    fillCombo(sbtypeCombo, cards);
    fillCombo(coreCombo, cores);
}

