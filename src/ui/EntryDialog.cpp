#include "ui/EntryDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "core/Catalog.h"
#include "core/FileLocations.h"
#include "core/Texts.h"
#include "core/TextUtil.h"
#include "ui/DialogService.h"
#include "ui/EntryList.h"
#include "ui/FormScale.h"
#include "ui/Translations.h"
#include "ui/UiText.h"

// NOICON lives in the resources of a static library: make sure they are linked and registered.
static void initNoIconResource() { Q_INIT_RESOURCE(quorvane); }

namespace {

QString requiredHint() { return QCoreApplication::translate("EntryDialog", "This field is required"); }

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy, bool required) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    if (required) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setToolTip(requiredHint());
    }
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, int minimumWidth, bool required) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(minimumWidth);
    if (required) edit->setToolTip(requiredHint());
    return edit;
}

QPushButton* makeBrowseButton(QWidget* parent, const char* name, const QString& hint, const FormScale& px) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setFixedSize(px(27), px(23));
    return button;
}

// A label with its field below it, the field indented a little under the caption.
QVBoxLayout* labelledRow(QLabel* label, std::initializer_list<QWidget*> fields, const FormScale& px, bool stretch) {
    auto* block = new QVBoxLayout;
    block->setSpacing(px(4));
    block->addWidget(label);
    auto* row = new QHBoxLayout;
    row->setSpacing(px(5));
    row->addSpacing(px(8));
    for (QWidget* field : fields) row->addWidget(field);
    if (stretch) row->addStretch(1);
    block->addLayout(row);
    return block;
}

}  // namespace

QPixmap noIconPixmap(qreal devicePixelRatio) {
    initNoIconResource();
    for (const char* path : {":/icons/noicon.svg", ":/icons/noicon.png"}) {
        const QString name = QString::fromLatin1(path);
        if (!QFile::exists(name)) continue;
        const QPixmap pixmap = QIcon(name).pixmap(QSize(32, 32), devicePixelRatio);
        if (!pixmap.isNull()) return pixmap;
    }
    return {};
}

QPixmap loadIconFilePixmap(const std::string& path, qreal devicePixelRatio) {
    // The same reading and choice of image as the entry list, so both show the same picture.
    const QImage image = pickIconImage(readIcoImages(path), qRound(32 * devicePixelRatio));
    if (image.isNull()) return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

EntryDialog::EntryDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("entryDialog"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    const FormScale px(this);

    nameEdit = makeEdit(this, "nameEdit", px(257), true);
    nameLabel = makeLabel(this, "nameLabel", tr("&Name:"), nameEdit, true);

    groupCombo = new QComboBox(this);
    groupCombo->setObjectName(QStringLiteral("groupCombo"));
    groupCombo->setEditable(true);
    groupCombo->setInsertPolicy(QComboBox::NoInsert);
    groupCombo->setCompleter(nullptr);  // group names are case-sensitive: never let completion retype them
    groupCombo->setMinimumWidth(px(154));
    groupCombo->setToolTip(requiredHint());
    groupLabel = makeLabel(this, "groupLabel", tr("&Group:"), groupCombo, true);

    executableEdit = makeEdit(this, "executableEdit", px(243), true);
    executableLabel = makeLabel(this, "executableLabel", tr("Path to &Executable:"), executableEdit, true);
    browseExecutableButton = makeBrowseButton(this, "browseExecutableButton", tr("Browse for an executable file"), px);

    parametersEdit = makeEdit(this, "parametersEdit", px(136), false);
    //: the command line parameters the program is started with
    parametersLabel = makeLabel(this, "parametersLabel", tr("&Parameters:"), parametersEdit, false);

    iconPreview = new QLabel(this);
    iconPreview->setObjectName(QStringLiteral("iconPreview"));
    iconPreview->setFixedSize(32, 32);
    iconPreview->setAlignment(Qt::AlignCenter);

    iconEdit = makeEdit(this, "iconEdit", px(243), false);
    iconLabel = makeLabel(this, "iconLabel", tr("Path to &Icon:"), iconEdit, false);
    browseIconButton = makeBrowseButton(this, "browseIconButton", tr("Browse for an icon file"), px);

    manualEdit = makeEdit(this, "manualEdit", px(243), false);
    manualLabel = makeLabel(this, "manualLabel", tr("User &Manual:"), manualEdit, false);
    browseManualButton = makeBrowseButton(this, "browseManualButton", tr("Browse for a user manual"), px);

    descriptionEdit = makeEdit(this, "descriptionEdit", px(434), false);
    descriptionLabel = makeLabel(this, "descriptionLabel", tr("&Description:"), descriptionEdit, false);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    okButton->setEnabled(false);
    okButton->setMinimumSize(px(90), px(25));
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setMinimumSize(px(90), px(25));
    optionsButton = new QPushButton(tr("DOSBox &Options..."), this);
    optionsButton->setObjectName(QStringLiteral("optionsButton"));
    optionsButton->setMinimumHeight(px(25));
    gameInfoButton = new QPushButton(tr("Game In&fo..."), this);
    gameInfoButton->setObjectName(QStringLiteral("gameInfoButton"));
    gameInfoButton->setMinimumHeight(px(25));
    savedGamesButton = new QPushButton(tr("Sa&ved Games..."), this);
    savedGamesButton->setObjectName(QStringLiteral("savedGamesButton"));
    savedGamesButton->setMinimumHeight(px(25));

    // Name and group, executable and parameters: two columns.
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(px(15));
    top->setVerticalSpacing(px(7));
    top->addLayout(labelledRow(nameLabel, {nameEdit}, px, false), 0, 0);
    top->addLayout(labelledRow(groupLabel, {groupCombo}, px, false), 0, 1);
    top->addLayout(labelledRow(executableLabel, {executableEdit, browseExecutableButton}, px, false), 1, 0);
    top->addLayout(labelledRow(parametersLabel, {parametersEdit}, px, false), 1, 1);
    top->setColumnStretch(0, 5);
    top->setColumnStretch(1, 3);

    // The icon preview beside its path.
    auto* iconRow = new QHBoxLayout;
    iconRow->setSpacing(px(8));
    auto* iconColumn = new QVBoxLayout;
    iconColumn->addSpacing(px(4));
    iconColumn->addWidget(iconPreview);
    iconColumn->addStretch(1);
    iconRow->addSpacing(px(4));
    iconRow->addLayout(iconColumn);
    iconRow->addLayout(labelledRow(iconLabel, {iconEdit, browseIconButton}, px, true), 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(px(12));
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);
    buttons->addWidget(optionsButton);
    buttons->addWidget(gameInfoButton);
    buttons->addWidget(savedGamesButton);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(px(12), px(8), px(20), px(10));
    main->setSpacing(px(7));
    main->addLayout(top);
    main->addLayout(iconRow);
    main->addLayout(labelledRow(manualLabel, {manualEdit, browseManualButton}, px, true));
    main->addLayout(labelledRow(descriptionLabel, {descriptionEdit}, px, false));
    main->addSpacing(px(10));
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog frame: no resizing

    setTabOrder(nameEdit, groupCombo);
    setTabOrder(groupCombo, executableEdit);
    setTabOrder(executableEdit, browseExecutableButton);
    setTabOrder(browseExecutableButton, parametersEdit);
    setTabOrder(parametersEdit, iconEdit);
    setTabOrder(iconEdit, browseIconButton);
    setTabOrder(browseIconButton, manualEdit);
    setTabOrder(manualEdit, browseManualButton);
    setTabOrder(browseManualButton, descriptionEdit);
    setTabOrder(descriptionEdit, okButton);
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, optionsButton);
    setTabOrder(optionsButton, gameInfoButton);
    setTabOrder(gameInfoButton, savedGamesButton);
    nameEdit->setFocus();

    // Qt signals a text change only when the text really changes, as the dialog requires.
    connect(nameEdit, &QLineEdit::textChanged, this, &EntryDialog::onNameChanged);
    connect(groupCombo, &QComboBox::editTextChanged, this, &EntryDialog::onNameChanged);
    connect(executableEdit, &QLineEdit::textChanged, this, &EntryDialog::onNameChanged);
    connect(parametersEdit, &QLineEdit::textChanged, this, &EntryDialog::onNameChanged);
    connect(iconEdit, &QLineEdit::textChanged, this, &EntryDialog::onIconPathChanged);
    connect(browseExecutableButton, &QPushButton::clicked, this, &EntryDialog::browseExecutable);
    connect(browseIconButton, &QPushButton::clicked, this, &EntryDialog::browseIcon);
    connect(browseManualButton, &QPushButton::clicked, this, &EntryDialog::browseManual);
    connect(okButton, &QPushButton::clicked, this, &EntryDialog::checkAndAccept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(optionsButton, &QPushButton::clicked, this, &EntryDialog::optionsRequested);
    connect(gameInfoButton, &QPushButton::clicked, this, &EntryDialog::gameInfoRequested);
    connect(savedGamesButton, &QPushButton::clicked, this, &EntryDialog::savedGamesRequested);
}

void EntryDialog::setEditContext(const Catalog* catalog, bool editMode) {
    catalog_ = catalog;
    editMode_ = editMode;
}

void EntryDialog::setEntry(const CatalogEntry& entry, const std::string& group) {
    const TextEncoding encoding = recordEncoding({entry.name, entry.pathToExecutable, entry.parameters,
                                                  entry.pathToIcon, entry.userManual, entry.description});
    showStoredText(nameEdit, entry.name, encoding);
    if (!group.empty()) showStoredText(groupCombo->lineEdit(), group, encoding);
    showStoredText(executableEdit, entry.pathToExecutable, encoding);
    showStoredText(parametersEdit, entry.parameters, encoding);
    showStoredText(iconEdit, entry.pathToIcon, encoding);
    showStoredText(manualEdit, entry.userManual, encoding);
    showStoredText(descriptionEdit, entry.description, encoding);
}

CatalogEntry EntryDialog::entry() const {
    CatalogEntry entry;
    entry.name = storedText(nameEdit);
    entry.pathToExecutable = storedText(executableEdit);
    entry.parameters = storedText(parametersEdit);
    entry.pathToIcon = storedText(iconEdit);
    entry.userManual = storedText(manualEdit);
    entry.description = storedText(descriptionEdit, false);
    entry.groupIndex = -1;
    return entry;
}

QString EntryDialog::groupText() const { return groupCombo->currentText(); }

std::string EntryDialog::storedGroupText() const { return storedText(groupCombo->lineEdit()); }

void EntryDialog::loadGroupList(const QStringList& groups) {
    // Filling the list must not put a group into the text field: no group is preselected.
    const QString text = groupCombo->currentText();
    const QSignalBlocker blocker(groupCombo);
    groupCombo->clear();
    groupCombo->addItems(groups);
    groupCombo->setCurrentIndex(-1);
    groupCombo->setEditText(text);
}

void EntryDialog::showNoIcon() {
    // Drawn once, not on every change of the icon path; again only when the screen's ratio changes.
    const qreal ratio = devicePixelRatioF();
    if (noIcon_.isNull() || noIconRatio_ != ratio) {
        noIcon_ = noIconPixmap(ratio);
        noIconRatio_ = ratio;
    }
    iconPreview->setPixmap(noIcon_);
}

QString EntryDialog::executableFilter() {
#ifdef _WIN32
    //: a kind of file in the file dialog: the patterns in brackets stay as they are
    return tr("All Executable Files (*.exe *.com *.bat)") + QStringLiteral(";;") + tr("All Files (*)");
#else
    // DOS file names often arrive in upper case on case-sensitive file systems.
    //: a kind of file in the file dialog: the patterns in brackets stay as they are
    return tr("All Executable Files (*.exe *.com *.bat *.EXE *.COM *.BAT)") + QStringLiteral(";;") +
           tr("All Files (*)");
#endif
}

QString EntryDialog::iconFilter() {
#ifdef _WIN32
    //: a kind of file in the file dialog: the patterns in brackets stay as they are
    return tr("Icon Files (*.ico)") + QStringLiteral(";;") + tr("All Files (*)");
#else
    //: a kind of file in the file dialog: the patterns in brackets stay as they are
    return tr("Icon Files (*.ico *.ICO)") + QStringLiteral(";;") + tr("All Files (*)");
#endif
}

QString EntryDialog::manualFilter() { return tr("All Files (*)"); }

void EntryDialog::onNameChanged() {
    // Raw texts: a field of blanks counts as filled.
    okButton->setEnabled(!nameEdit->text().isEmpty() && !groupCombo->currentText().isEmpty() &&
                     !executableEdit->text().isEmpty());
}

void EntryDialog::onIconPathChanged() {
    const QPixmap icon = loadIconFilePixmap(storedText(iconEdit), devicePixelRatioF());
    if (icon.isNull())
        showNoIcon();
    else
        iconPreview->setPixmap(icon);
}

void EntryDialog::browseInto(QLineEdit* field, const QString& filter, const QString& defaultSuffix) {
    const std::optional<QString> picked = dialogs().openFile(this, field->text(), filter, defaultSuffix);
    if (picked) showStoredText(field, PathFromQt(QDir::toNativeSeparators(*picked)));
}

void EntryDialog::browseExecutable() { browseInto(executableEdit, executableFilter(), QStringLiteral("exe")); }

void EntryDialog::browseIcon() { browseInto(iconEdit, iconFilter(), QStringLiteral("ico")); }

void EntryDialog::browseManual() { browseInto(manualEdit, manualFilter(), QString()); }

void EntryDialog::checkAndAccept() {
    // Read as the stored record will hold them, so the checks judge what is stored.
    const std::string path = storedText(executableEdit);
    if (!FileExists(path)) {
        showWarning(this, Local(FormatText(Texts::Tr(Texts::ExecutableMissing), {path})));
        executableEdit->setFocus();
        return;
    }
    if (editMode_) {
        accept();
        return;
    }
    const std::string name = storedText(nameEdit);
    if (catalog_ == nullptr || !catalog_->FindEntry(name)) {
        accept();
        return;
    }
    const QMessageBox::StandardButton answer =
        dialogs().message(this, QMessageBox::Question, uiText(Texts::CaptionConfirmation),
                          Local(FormatText(Texts::Tr(Texts::ConfirmOverwriteEntry), {name})),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        accept();
    else if (answer == QMessageBox::No)
        reject();  // nothing typed is stored
    // Cancel, Esc or the close box: back to the dialog as it was.
}
