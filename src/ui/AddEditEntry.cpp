#include "ui/AddEditEntry.h"

#include <QBoxLayout>
#include <QComboBox>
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
#include "core/ResStrs.h"
#include "core/TextUtil.h"
#include "ui/DialogService.h"
#include "ui/EntryList.h"
#include "ui/FormScale.h"
#include "ui/UiText.h"

// NOICON lives in the resources of a static library: make sure they are linked and registered.
static void InitNoIconResource() { Q_INIT_RESOURCE(quorvane); }

namespace {

const char* const RequiredHint = "This field is required";

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, QWidget* buddy, bool required) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    if (required) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setToolTip(QString::fromLatin1(RequiredHint));
    }
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int minimumWidth, bool required) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(minimumWidth);
    if (required) edit->setToolTip(QString::fromLatin1(RequiredHint));
    return edit;
}

QPushButton* MakeBrowseButton(QWidget* parent, const char* name, const char* hint, const FormScale& px) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromLatin1(hint));
    button->setFixedSize(px(27), px(23));
    return button;
}

// A label with its field below it, the field indented a little under the caption.
QVBoxLayout* LabelledRow(QLabel* label, std::initializer_list<QWidget*> fields, const FormScale& px, bool stretch) {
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

QPixmap NoIconPixmap(qreal devicePixelRatio) {
    InitNoIconResource();
    for (const char* path : {":/icons/noicon.svg", ":/icons/noicon.png"}) {
        const QString name = QString::fromLatin1(path);
        if (!QFile::exists(name)) continue;
        const QPixmap pixmap = QIcon(name).pixmap(QSize(32, 32), devicePixelRatio);
        if (!pixmap.isNull()) return pixmap;
    }
    return {};
}

QPixmap LoadIconFilePixmap(const QString& path, qreal devicePixelRatio) {
    if (!QFileInfo(path).isFile()) return {};
    // The same reading and choice of image as the entry list, so both show the same picture.
    const QImage image = PickIconImage(ReadIcoImages(path), qRound(32 * devicePixelRatio));
    if (image.isNull()) return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

TfmAddEditEntry::TfmAddEditEntry(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("fmAddEditEntry"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    const FormScale px(this);

    edName = MakeEdit(this, "edName", px(257), true);
    laName = MakeLabel(this, "laName", "&Name:", edName, true);

    cmbGroup = new QComboBox(this);
    cmbGroup->setObjectName(QStringLiteral("cmbGroup"));
    cmbGroup->setEditable(true);
    cmbGroup->setInsertPolicy(QComboBox::NoInsert);
    cmbGroup->setCompleter(nullptr);  // group names are case-sensitive: never let completion retype them
    cmbGroup->setMinimumWidth(px(154));
    cmbGroup->setToolTip(QString::fromLatin1(RequiredHint));
    laGroup = MakeLabel(this, "laGroup", "&Group:", cmbGroup, true);

    edPathToExecutable = MakeEdit(this, "edPathToExecutable", px(243), true);
    laPathToExecutable = MakeLabel(this, "laPathToExecutable", "Path to &Executable:", edPathToExecutable, true);
    btBrowseExecutable = MakeBrowseButton(this, "btBrowseExecutable", "Browse for an executable file", px);

    edParameters = MakeEdit(this, "edParameters", px(136), false);
    laParameters = MakeLabel(this, "laParameters", "&Parameters:", edParameters, false);

    imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setFixedSize(32, 32);
    imgIcon->setAlignment(Qt::AlignCenter);

    edPathToIcon = MakeEdit(this, "edPathToIcon", px(243), false);
    laPathToIcon = MakeLabel(this, "laPathToIcon", "Path to &Icon:", edPathToIcon, false);
    btBrowseIcon = MakeBrowseButton(this, "btBrowseIcon", "Browse for an icon file", px);

    edUserManual = MakeEdit(this, "edUserManual", px(243), false);
    laUserManual = MakeLabel(this, "laUserManual", "User &Manual:", edUserManual, false);
    btBrowseManual = MakeBrowseButton(this, "btBrowseManual", "Browse for a user manual", px);

    edDescription = MakeEdit(this, "edDescription", px(434), false);
    laDescription = MakeLabel(this, "laDescription", "&Description:", edDescription, false);

    btOk = new QPushButton(QStringLiteral("OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    btOk->setEnabled(false);
    btOk->setMinimumSize(px(90), px(25));
    btCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setMinimumSize(px(90), px(25));

    // Name and group, executable and parameters: two columns.
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(px(15));
    top->setVerticalSpacing(px(7));
    top->addLayout(LabelledRow(laName, {edName}, px, false), 0, 0);
    top->addLayout(LabelledRow(laGroup, {cmbGroup}, px, false), 0, 1);
    top->addLayout(LabelledRow(laPathToExecutable, {edPathToExecutable, btBrowseExecutable}, px, false), 1, 0);
    top->addLayout(LabelledRow(laParameters, {edParameters}, px, false), 1, 1);
    top->setColumnStretch(0, 5);
    top->setColumnStretch(1, 3);

    // The icon preview beside its path.
    auto* iconRow = new QHBoxLayout;
    iconRow->setSpacing(px(8));
    auto* iconColumn = new QVBoxLayout;
    iconColumn->addSpacing(px(4));
    iconColumn->addWidget(imgIcon);
    iconColumn->addStretch(1);
    iconRow->addSpacing(px(4));
    iconRow->addLayout(iconColumn);
    iconRow->addLayout(LabelledRow(laPathToIcon, {edPathToIcon, btBrowseIcon}, px, true), 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(px(12));
    buttons->addStretch(1);
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    buttons->addStretch(1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(px(12), px(8), px(20), px(10));
    main->setSpacing(px(7));
    main->addLayout(top);
    main->addLayout(iconRow);
    main->addLayout(LabelledRow(laUserManual, {edUserManual, btBrowseManual}, px, true));
    main->addLayout(LabelledRow(laDescription, {edDescription}, px, false));
    main->addSpacing(px(10));
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog frame: no resizing

    setTabOrder(edName, cmbGroup);
    setTabOrder(cmbGroup, edPathToExecutable);
    setTabOrder(edPathToExecutable, btBrowseExecutable);
    setTabOrder(btBrowseExecutable, edParameters);
    setTabOrder(edParameters, edPathToIcon);
    setTabOrder(edPathToIcon, btBrowseIcon);
    setTabOrder(btBrowseIcon, edUserManual);
    setTabOrder(edUserManual, btBrowseManual);
    setTabOrder(btBrowseManual, edDescription);
    setTabOrder(edDescription, btOk);
    setTabOrder(btOk, btCancel);
    edName->setFocus();

    // Qt signals a text change only when the text really changes, as the dialog requires.
    connect(edName, &QLineEdit::textChanged, this, &TfmAddEditEntry::edNameChange);
    connect(cmbGroup, &QComboBox::editTextChanged, this, &TfmAddEditEntry::edNameChange);
    connect(edPathToExecutable, &QLineEdit::textChanged, this, &TfmAddEditEntry::edNameChange);
    connect(edParameters, &QLineEdit::textChanged, this, &TfmAddEditEntry::edNameChange);
    connect(edPathToIcon, &QLineEdit::textChanged, this, &TfmAddEditEntry::edPathToIconChange);
    connect(btBrowseExecutable, &QPushButton::clicked, this, &TfmAddEditEntry::btBrowseExecutableClick);
    connect(btBrowseIcon, &QPushButton::clicked, this, &TfmAddEditEntry::btBrowseIconClick);
    connect(btBrowseManual, &QPushButton::clicked, this, &TfmAddEditEntry::btBrowseManualClick);
    connect(btOk, &QPushButton::clicked, this, &TfmAddEditEntry::btOkClick);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmAddEditEntry::SetEditContext(const Catalog* catalog, bool editMode) {
    catalog_ = catalog;
    editMode_ = editMode;
}

void TfmAddEditEntry::LoadGroupList(const QStringList& groups) {
    // Filling the list must not put a group into the text field: no group is preselected.
    const QString text = cmbGroup->currentText();
    const QSignalBlocker blocker(cmbGroup);
    cmbGroup->clear();
    cmbGroup->addItems(groups);
    cmbGroup->setCurrentIndex(-1);
    cmbGroup->setEditText(text);
}

void TfmAddEditEntry::ShowNoIcon() {
    // Drawn once, not on every change of the icon path; again only when the screen's ratio changes.
    const qreal ratio = devicePixelRatioF();
    if (noIcon_.isNull() || noIconRatio_ != ratio) {
        noIcon_ = NoIconPixmap(ratio);
        noIconRatio_ = ratio;
    }
    imgIcon->setPixmap(noIcon_);
}

QString TfmAddEditEntry::ExecutableFilter() {
#ifdef _WIN32
    return QStringLiteral("All Executable Files (*.exe *.com *.bat);;All Files (*)");
#else
    // DOS file names often arrive in upper case on case-sensitive file systems.
    return QStringLiteral("All Executable Files (*.exe *.com *.bat *.EXE *.COM *.BAT);;All Files (*)");
#endif
}

QString TfmAddEditEntry::IconFilter() {
#ifdef _WIN32
    return QStringLiteral("Icon Files (*.ico);;All Files (*)");
#else
    return QStringLiteral("Icon Files (*.ico *.ICO);;All Files (*)");
#endif
}

QString TfmAddEditEntry::ManualFilter() { return QStringLiteral("All Files (*)"); }

void TfmAddEditEntry::edNameChange() {
    // Raw texts: a field of blanks counts as filled.
    btOk->setEnabled(!edName->text().isEmpty() && !cmbGroup->currentText().isEmpty() &&
                     !edPathToExecutable->text().isEmpty());
}

void TfmAddEditEntry::edPathToIconChange() {
    const QPixmap icon = LoadIconFilePixmap(edPathToIcon->text(), devicePixelRatioF());
    if (icon.isNull())
        ShowNoIcon();
    else
        imgIcon->setPixmap(icon);
}

void TfmAddEditEntry::BrowseInto(QLineEdit* field, const QString& filter, const QString& defaultSuffix) {
    const std::optional<QString> picked = Dialogs().OpenFile(this, field->text(), filter, defaultSuffix);
    if (picked) field->setText(QDir::toNativeSeparators(*picked));
}

void TfmAddEditEntry::btBrowseExecutableClick() { BrowseInto(edPathToExecutable, ExecutableFilter(), QStringLiteral("exe")); }

void TfmAddEditEntry::btBrowseIconClick() { BrowseInto(edPathToIcon, IconFilter(), QStringLiteral("ico")); }

void TfmAddEditEntry::btBrowseManualClick() { BrowseInto(edUserManual, ManualFilter(), QString()); }

void TfmAddEditEntry::btOkClick() {
    // Read as the stored record will hold them, so the checks judge what is stored.
    const std::string path = FieldText(edPathToExecutable->text());
    if (!FileExists(path)) {
        ShowWarning(this, Local(FormatText(ResStrs::ExecutableMissing, {path})));
        edPathToExecutable->setFocus();
        return;
    }
    if (editMode_) {
        accept();
        return;
    }
    const std::string name = FieldText(edName->text());
    if (catalog_ == nullptr || !catalog_->FindEntry(name)) {
        accept();
        return;
    }
    const QMessageBox::StandardButton answer =
        Dialogs().Message(this, QMessageBox::Question, QString::fromLatin1(ResStrs::CaptionConfirmation),
                          Local(FormatText(ResStrs::ConfirmOverwriteEntry, {name})),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        accept();
    else if (answer == QMessageBox::No)
        reject();  // nothing typed is stored
    // Cancel, Esc or the close box: back to the dialog as it was.
}
