#include "ui/SettingsDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

#include "core/DosboxLauncher.h"
#include "core/Scummvm.h"
#include "core/Texts.h"
#include "core/TextUtil.h"
#include "ui/DialogService.h"
#include "ui/FormScale.h"
#include "ui/ProgramSearch.h"
#include "ui/Translations.h"
#include "ui/UiText.h"
#include "shell/DosboxVersionQuery.h"

namespace {

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The language of the program's translation the window shows (the file "quorvane_<code>.qm" its
// translator was loaded from); empty for English.
QString translationShown() {
    const QString prefix = QStringLiteral("quorvane_");
    if (QCoreApplication* app = QCoreApplication::instance())
        for (const QTranslator* translator : app->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            const QString file = QFileInfo(translator->filePath()).completeBaseName();
            if (file.startsWith(prefix)) return file.mid(prefix.size());
        }
    return {};
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(tr("Settings"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    const FormScale px(this);

    buttonPanel = new QWidget(this);
    buttonPanel->setObjectName(QStringLiteral("buttonPanel"));
    okButton = new QPushButton(tr("OK"), buttonPanel);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    okButton->setMinimumSize(px(83), px(25));
    cancelButton = new QPushButton(tr("Cancel"), buttonPanel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setMinimumSize(px(81), px(25));
    auto* bottom = new QHBoxLayout(buttonPanel);
    bottom->setContentsMargins(0, 0, px(5), px(5));
    bottom->setSpacing(px(7));
    bottom->addStretch(1);
    bottom->addWidget(okButton);
    bottom->addWidget(cancelButton);

    pagePanel = new QWidget(this);
    pagePanel->setObjectName(QStringLiteral("pagePanel"));
    pages = new QTabWidget(pagePanel);
    pages->setObjectName(QStringLiteral("pages"));
    generalPage = new QWidget;
    generalPage->setObjectName(QStringLiteral("generalPage"));
    //: the page of the settings that apply everywhere
    pages->addTab(generalPage, tr("General"));
    auto* top = new QVBoxLayout(pagePanel);
    top->setContentsMargins(px(5), px(5), px(5), px(5));
    top->addWidget(pages);

    // The language group of the original form has no behaviour and is never shown: not built.

    dosboxFolderGroup = new QGroupBox(tr("DOSBox Folder"), generalPage);
    dosboxFolderGroup->setObjectName(QStringLiteral("dosboxFolderGroup"));
    folderEdit = new QLineEdit(dosboxFolderGroup);
    folderEdit->setObjectName(QStringLiteral("folderEdit"));
    folderEdit->setMinimumWidth(px(159));
    folderLabel = new QLabel(tr("Folder &Path:"), dosboxFolderGroup);
    folderLabel->setObjectName(QStringLiteral("folderLabel"));
    folderLabel->setBuddy(folderEdit);
    browseButton = new QPushButton(tr("Browse..."), dosboxFolderGroup);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    browseButton->setMinimumSize(px(65), px(23));
    //: a button: look for DOSBox installations on this computer
    findButton = new QPushButton(tr("Find"), dosboxFolderGroup);
    findButton->setObjectName(QStringLiteral("findButton"));
    findButton->setToolTip(tr("List the DOSBox installations found on this computer"));
    findButton->setMinimumSize(px(65), px(23));
    dosboxFoundLabel = new QLabel(uiText(Texts::NoDosboxInFolder), dosboxFolderGroup);
    dosboxFoundLabel->setObjectName(QStringLiteral("dosboxFoundLabel"));
    installationMenu = new QMenu(this);
    installationMenu->setObjectName(QStringLiteral("installationMenu"));
    foundTextTimer = new QTimer(this);
    foundTextTimer->setObjectName(QStringLiteral("foundTextTimer"));
    foundTextTimer->setSingleShot(true);
    foundTextTimer->setInterval(250);

    configOptionsGroup = new QGroupBox(tr("Config Options"), generalPage);
    configOptionsGroup->setObjectName(QStringLiteral("configOptionsGroup"));
    driveLetterCombo = new QComboBox(configOptionsGroup);
    driveLetterCombo->setObjectName(QStringLiteral("driveLetterCombo"));
    driveLetterCombo->setEditable(false);
    driveLetterCombo->setMinimumWidth(px(47));
    driveLetterLabel = new QLabel(tr("Mounting &Drive Letter:"), configOptionsGroup);
    driveLetterLabel->setObjectName(QStringLiteral("driveLetterLabel"));
    driveLetterLabel->setBuddy(driveLetterCombo);
    fullScreenCheck = makeCheckBox(configOptionsGroup, "fullScreenCheck", tr("Run programs directly in &fullscreen mode"));
    keepAspectCheck = makeCheckBox(configOptionsGroup, "keepAspectCheck",
                                          tr("&Keep aspect ratio when in fullscreen (useful for wide screens)"));
    //: DOSBox's console window, the text window beside its own
    hideConsoleCheck = makeCheckBox(configOptionsGroup, "hideConsoleCheck", tr("&Hide console"));
    autoCloseCheck = makeCheckBox(configOptionsGroup, "autoCloseCheck", tr("Automatically &close DOSBox at ending of execution"));

    // Labels in one column, fields in the next, in both group boxes alike.
    const int labelColumn = qMax(folderLabel->sizeHint().width(), driveLetterLabel->sizeHint().width()) + px(12);
    auto* folderGrid = new QGridLayout(dosboxFolderGroup);
    folderGrid->setContentsMargins(px(11), px(8), px(11), px(9));
    folderGrid->setHorizontalSpacing(px(4));
    folderGrid->setColumnMinimumWidth(0, labelColumn);
    folderGrid->addWidget(folderLabel, 0, 0);
    folderGrid->addWidget(folderEdit, 0, 1);
    folderGrid->addWidget(browseButton, 0, 2);
    folderGrid->addWidget(findButton, 0, 3);
    folderGrid->addWidget(dosboxFoundLabel, 1, 1, 1, 3);
    folderGrid->setColumnStretch(1, 1);

    auto* optionsGrid = new QGridLayout(configOptionsGroup);
    optionsGrid->setContentsMargins(px(11), px(8), px(11), px(11));
    optionsGrid->setHorizontalSpacing(px(4));
    optionsGrid->setVerticalSpacing(px(7));
    optionsGrid->setColumnMinimumWidth(0, labelColumn);
    optionsGrid->addWidget(driveLetterLabel, 0, 0);
    optionsGrid->addWidget(driveLetterCombo, 0, 1, Qt::AlignLeft);
    optionsGrid->addItem(new QSpacerItem(0, px(5)), 1, 0);
    optionsGrid->addWidget(fullScreenCheck, 2, 0, 1, 3);
    optionsGrid->addWidget(keepAspectCheck, 3, 0, 1, 3);
    optionsGrid->addWidget(hideConsoleCheck, 4, 0, 1, 3);
    optionsGrid->addWidget(autoCloseCheck, 5, 0, 1, 3);
    optionsGrid->setColumnStretch(2, 1);

    savedGamesGroup = new QGroupBox(tr("Saved games"), generalPage);
    savedGamesGroup->setObjectName(QStringLiteral("savedGamesGroup"));
    auto* savesGrid = new QGridLayout(savedGamesGroup);
    savesGrid->setContentsMargins(px(11), px(8), px(11), px(11));
    savesGrid->setHorizontalSpacing(px(4));
    savesGrid->setVerticalSpacing(px(7));
    const struct {
        QSpinBox** spin;
        const char* name;
        const char* label;
        const char* suffix;  // none: the number alone
    } limits[] = {
        //: the largest saved-game file a snapshot keeps, in megabytes
        {&saveFileSizeSpin, "saveFileSizeSpin", QT_TR_NOOP("L&argest file kept:"),
         //: after a number of megabytes, with its blank before it
         QT_TR_NOOP(" MB")},
        {&saveFolderFilesSpin, "saveFolderFilesSpin", QT_TR_NOOP("Most files in a f&older:"), nullptr},
        {&savedSnapshotsSpin, "savedSnapshotsSpin", QT_TR_NOOP("Snapshots p&er entry:"), nullptr},
    };
    int limitRow = 0;
    for (const auto& limit : limits) {
        auto* spin = new QSpinBox(savedGamesGroup);
        spin->setObjectName(QLatin1String(limit.name));
        spin->setRange(1, static_cast<int>(kMaxSaveLimit));
        spin->setSuffix(limit.suffix != nullptr ? tr(limit.suffix) : QString());
        auto* label = new QLabel(tr(limit.label), savedGamesGroup);
        label->setBuddy(spin);
        savesGrid->addWidget(label, limitRow, 0);
        savesGrid->addWidget(spin, limitRow, 1, Qt::AlignLeft);
        *limit.spin = spin;
        ++limitRow;
    }
    savesGrid->setColumnStretch(2, 1);

    gamesFolderGroup = new QGroupBox(tr("Games from archives"), generalPage);
    gamesFolderGroup->setObjectName(QStringLiteral("gamesFolderGroup"));
    gamesFolderEdit = new QLineEdit(gamesFolderGroup);
    gamesFolderEdit->setObjectName(QStringLiteral("gamesFolderEdit"));
    gamesFolderLabel = new QLabel(tr("&Games folder:"), gamesFolderGroup);
    gamesFolderLabel->setObjectName(QStringLiteral("gamesFolderLabel"));
    gamesFolderLabel->setBuddy(gamesFolderEdit);
    gamesBrowseButton = new QPushButton(tr("Bro&wse..."), gamesFolderGroup);
    gamesBrowseButton->setObjectName(QStringLiteral("gamesBrowseButton"));
    gamesBrowseButton->setMinimumSize(px(65), px(23));
    auto* gamesGrid = new QGridLayout(gamesFolderGroup);
    gamesGrid->setContentsMargins(px(11), px(8), px(11), px(11));
    gamesGrid->setHorizontalSpacing(px(4));
    gamesGrid->addWidget(gamesFolderLabel, 0, 0);
    gamesGrid->addWidget(gamesFolderEdit, 0, 1);
    gamesGrid->addWidget(gamesBrowseButton, 0, 2);
    gamesGrid->setColumnStretch(1, 1);

    auto* page = new QVBoxLayout(generalPage);
    page->setContentsMargins(px(8), px(5), px(8), px(8));
    page->setSpacing(px(4));
    page->addWidget(dosboxFolderGroup);
    page->addWidget(configOptionsGroup);
    page->addWidget(savedGamesGroup);
    page->addWidget(gamesFolderGroup);
    page->addWidget(buildScummvmField());
    page->addWidget(buildLanguageField());
    page->addSpacing(px(24));
    page->addStretch(1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(pagePanel, 1);
    main->addWidget(buttonPanel);
    main->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog frame: no resizing

    setTabOrder(folderEdit, browseButton);
    setTabOrder(browseButton, driveLetterCombo);
    setTabOrder(driveLetterCombo, fullScreenCheck);
    setTabOrder(fullScreenCheck, keepAspectCheck);
    setTabOrder(keepAspectCheck, hideConsoleCheck);
    setTabOrder(hideConsoleCheck, autoCloseCheck);
    setTabOrder(autoCloseCheck, okButton);
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, findButton);  // after the controls the dialog has always had
    setTabOrder(findButton, saveFileSizeSpin);
    setTabOrder(saveFileSizeSpin, saveFolderFilesSpin);
    setTabOrder(saveFolderFilesSpin, savedSnapshotsSpin);
    setTabOrder(savedSnapshotsSpin, gamesFolderEdit);
    setTabOrder(gamesFolderEdit, gamesBrowseButton);
    setTabOrder(gamesBrowseButton, scummvmEdit);
    setTabOrder(scummvmEdit, scummvmBrowseButton);
    setTabOrder(scummvmBrowseButton, languageCombo);
    folderEdit->setFocus();

    connect(browseButton, &QPushButton::clicked, this, &SettingsDialog::browseFolder);
    connect(findButton, &QPushButton::clicked, this, &SettingsDialog::findInstallations);
    connect(gamesBrowseButton, &QPushButton::clicked, this, &SettingsDialog::browseGamesFolder);
    connect(folderEdit, &QLineEdit::textChanged, foundTextTimer, qOverload<>(&QTimer::start));
    connect(foundTextTimer, &QTimer::timeout, this, &SettingsDialog::showWhatFolderHolds);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::setValues(const DosboxSettings& values) {
    if (driveLetterCombo->count() == 0) {
        driveLetterCombo->setUpdatesEnabled(false);
        for (char letter = 'A'; letter <= 'Y'; ++letter) driveLetterCombo->addItem(QString(QLatin1Char(letter)));
        driveLetterCombo->setUpdatesEnabled(true);
    }
    showStoredText(folderEdit, values.dosboxFolder);
    driveLetter_ = values.driveLetter;
    driveLetterCombo->setCurrentIndex(driveLetterCombo->findText(QString(QLatin1Char(values.driveLetter))));
    fullScreenCheck->setChecked(values.fullScreen);
    keepAspectCheck->setChecked(values.keepFullscreenAspect);
    hideConsoleCheck->setChecked(values.hideConsole);
    autoCloseCheck->setChecked(values.autoClose);
    saveFileSizeSpin->setValue(static_cast<int>(values.saveFileMegabytes));
    saveFolderFilesSpin->setValue(static_cast<int>(values.saveFolderFiles));
    savedSnapshotsSpin->setValue(static_cast<int>(values.savedSnapshots));
    showStoredText(gamesFolderEdit, values.gamesFolder.empty() ? defaultGamesFolder_ : values.gamesFolder);
    foundTextTimer->stop();
    showWhatFolderHolds();
    showStoredText(scummvmEdit, values.scummvmProgram);
    showWhichScummvm();
    // A setting the list does not hold reads as the system's language, as at start, and stays
    // as it is until another is chosen.
    language_ = values.language;
    const int listed = values.language.empty() ? 0 : languageCombo->findData(Local(values.language));
    languageShownIndex_ = listed >= 0 ? listed : 0;
    const QSignalBlocker blocker(languageCombo);
    languageCombo->setCurrentIndex(languageShownIndex_);
    showLanguageNote();
}

DosboxSettings SettingsDialog::values() const {
    DosboxSettings values;
    // A pasted line break would make the settings file refuse the whole save: a blank instead.
    values.dosboxFolder = storedText(folderEdit, false);
    const QString letter = driveLetterCombo->currentText();
    values.driveLetter = letter.isEmpty() ? driveLetter_ : letter.at(0).toLatin1();
    values.fullScreen = fullScreenCheck->isChecked();
    values.keepFullscreenAspect = keepAspectCheck->isChecked();
    values.hideConsole = hideConsoleCheck->isChecked();
    values.autoClose = autoCloseCheck->isChecked();
    values.saveFileMegabytes = static_cast<std::uint32_t>(saveFileSizeSpin->value());
    values.saveFolderFiles = static_cast<std::uint32_t>(saveFolderFilesSpin->value());
    values.savedSnapshots = static_cast<std::uint32_t>(savedSnapshotsSpin->value());
    values.gamesFolder = storedText(gamesFolderEdit, false);
    if (values.gamesFolder == defaultGamesFolder_) values.gamesFolder.clear();
    values.scummvmProgram = storedText(scummvmEdit, false);
    values.language = languageSetting();
    return values;
}

std::string SettingsDialog::languageSetting() const {
    if (languageCombo->currentIndex() == languageShownIndex_) return language_;
    return Bytes(languageCombo->currentData().toString());
}

void SettingsDialog::browseGamesFolder() {
    const QString typed = gamesFolderEdit->text();
    const QString start = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : QString();
    const std::optional<QString> folder =
        dialogs().chooseFolder(this, tr("Choose the folder to unpack games into:"), start);
    if (folder) showStoredText(gamesFolderEdit, PathFromQt(QDir::toNativeSeparators(*folder)));
}

void SettingsDialog::browseFolder() {
    const QString typed = folderEdit->text();
    const QString start = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : QString();
    const std::optional<QString> folder =
        dialogs().chooseFolder(this, uiText(Texts::SelectDOSBoxDirectory), start);
    if (folder) showStoredText(folderEdit, PathFromQt(QDir::toNativeSeparators(*folder)));
}

DosboxVersionQuery& SettingsDialog::versionQuery() const {
    static QtDosboxVersionQuery real;
    return versionQuery_ != nullptr ? *versionQuery_ : real;
}

std::vector<std::string> SettingsDialog::searchFolders() const {
    if (hasSearchFolders_) return searchFolders_;
    return DosboxSearchFoldersHere();
}

void SettingsDialog::showWhatFolderHolds() {
    const std::string typed = storedText(folderEdit, false);
    std::optional<DosboxProgram> program;
    // An empty field would name the root folder at run time; it holds no DOSBox worth naming.
    if (!Trim(typed).empty())
        program = FindDosboxProgram(DosboxFolderPath(typed, NativePathStyle()), NativeDosboxProgramName(),
                                    &versionQuery());
    dosboxFoundLabel->setText(Local(DosboxFoundText(program)));
}

void SettingsDialog::findInstallations() {
    installationMenu->clear();
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const std::vector<DosboxProgram> found =
            FindDosboxInstallations(searchFolders(), NativeDosboxProgramName(), &versionQuery());
        QGuiApplication::restoreOverrideCursor();
        for (const DosboxProgram& program : found) {
            const std::string folder = program.path.substr(0, program.path.find_last_of("/\\"));
            QAction* choice = installationMenu->addAction(Local(DosboxDescription(program)) + QStringLiteral("\t") + Local(folder));
            connect(choice, &QAction::triggered, this, [this, folder]() { showStoredText(folderEdit, folder); });
        }
    }
    if (installationMenu->isEmpty()) {
        showInformation(this, uiText(Texts::FindDosboxNothing));
        return;
    }
    installationMenu->popup(findButton->mapToGlobal(QPoint(0, findButton->height())));
}

QGroupBox* SettingsDialog::buildScummvmField() {
    scummvmGroup = new QGroupBox(QStringLiteral("ScummVM"), generalPage);
    scummvmGroup->setObjectName(QStringLiteral("scummvmGroup"));
    scummvmEdit = new QLineEdit(scummvmGroup);
    scummvmEdit->setObjectName(QStringLiteral("scummvmEdit"));
    //: shown in the empty field: the program finds ScummVM itself
    scummvmEdit->setPlaceholderText(tr("found by itself"));
    auto* label = new QLabel(tr("ScummVM progra&m:"), scummvmGroup);
    label->setBuddy(scummvmEdit);
    scummvmBrowseButton = new QPushButton(tr("Browse..."), scummvmGroup);
    scummvmBrowseButton->setObjectName(QStringLiteral("scummvmBrowseButton"));
    scummvmFoundLabel = new QLabel(scummvmGroup);
    scummvmFoundLabel->setObjectName(QStringLiteral("scummvmFoundLabel"));
    auto* grid = new QGridLayout(scummvmGroup);
    grid->addWidget(label, 0, 0);
    grid->addWidget(scummvmEdit, 0, 1);
    grid->addWidget(scummvmBrowseButton, 0, 2);
    grid->addWidget(scummvmFoundLabel, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    connect(scummvmBrowseButton, &QPushButton::clicked, this, &SettingsDialog::browseScummvm);
    connect(scummvmEdit, &QLineEdit::editingFinished, this, &SettingsDialog::showWhichScummvm);
    return scummvmGroup;
}

void SettingsDialog::browseScummvm() {
    const std::optional<QString> file = dialogs().openFile(this, scummvmEdit->text(), tr("All Files (*)"), QString());
    if (file) showStoredText(scummvmEdit, PathFromQt(QDir::toNativeSeparators(*file)));
    showWhichScummvm();
}

void SettingsDialog::showWhichScummvm() { showScummvmFound(80); }

void SettingsDialog::showScummvmFound(int polls) {
    const std::optional<ScummvmProgram> program = FindScummvm(ScummvmSearchHere(storedText(scummvmEdit, false)));
    QString text = program ? tr("ScummVM found: %1").arg(Local(program->path)) : tr("No ScummVM found");
    std::string version;
    if (program && KnownScummvmVersion(*program, version)) {
        if (!version.empty()) text = tr("ScummVM found: %1 (ScummVM %2)").arg(Local(program->path), Local(version));
    } else if (program && ScummvmVersionAskable(*program) && polls > 0) {
        PrefetchScummvmVersion(*program);
        QTimer::singleShot(250, this, [this, polls] { showScummvmFound(polls - 1); });
    }
    scummvmFoundLabel->setText(text);
}

QWidget* SettingsDialog::buildLanguageField() {
    const FormScale px(this);
    auto* field = new QWidget(generalPage);
    field->setObjectName(QStringLiteral("languageField"));
    languageCombo = new QComboBox(field);
    languageCombo->setObjectName(QStringLiteral("languageCombo"));
    //: the window's language: the one the system is set to
    languageCombo->addItem(tr("System default"), QString());
    for (const LanguageChoice& language : availableLanguages())
        languageCombo->addItem(language.name, language.code.isEmpty() ? QStringLiteral("en") : language.code);
    languageLabel = new QLabel(tr("&Language:"), field);
    languageLabel->setObjectName(QStringLiteral("languageLabel"));
    languageLabel->setBuddy(languageCombo);
    languageNote = new QLabel(tr("The language changes at the next start of Quorvane."), field);
    languageNote->setObjectName(QStringLiteral("languageNote"));
    QSizePolicy keepsItsRoom = languageNote->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);  // the fixed dialog keeps its size when it shows
    languageNote->setSizePolicy(keepsItsRoom);
    languageNote->hide();
    auto* grid = new QGridLayout(field);
    grid->setContentsMargins(px(11), px(4), px(11), 0);
    grid->setHorizontalSpacing(px(4));
    grid->addWidget(languageLabel, 0, 0);
    grid->addWidget(languageCombo, 0, 1, Qt::AlignLeft);
    grid->addWidget(languageNote, 1, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    connect(languageCombo, &QComboBox::currentIndexChanged, this, &SettingsDialog::showLanguageNote);
    return field;
}

void SettingsDialog::setShownLanguage(const QString& code) {
    shownLanguage_ = code;
    hasShownLanguage_ = true;
    showLanguageNote();
}

void SettingsDialog::setSystemLanguages(const QStringList& languages) {
    systemLanguages_ = languages;
    hasSystemLanguages_ = true;
    showLanguageNote();
}

void SettingsDialog::showLanguageNote() {
    if (languageNote == nullptr) return;
    const QString shown = hasShownLanguage_ ? shownLanguage_ : translationShown();
    const QStringList system = hasSystemLanguages_ ? systemLanguages_ : systemLanguages();
    languageNote->setVisible(chooseLanguage(Local(languageSetting()), system) != shown);
}
