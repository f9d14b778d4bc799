#include "ui/AddEditEntry.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <system_error>

#include "core/Catalog.h"
#include "core/ResStrs.h"
#include "core/TextUtil.h"
#include "ui/DialogService.h"

// NOICON lives in the resources of a static library: make sure they are linked and registered.
static void InitNoIconResource() { Q_INIT_RESOURCE(quorvane); }

namespace {

const char* const RequiredHint = "This field is required";

std::string ToBytes(const QString& text) { return text.toLocal8Bit().toStdString(); }
QString FromBytes(const std::string& text) { return QString::fromLocal8Bit(text.data(), qsizetype(text.size())); }

// A folder of that path does not count.
bool IsExistingFile(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

// The form was laid out for an 8-point font 13 pixels high; sizes follow the font in use.
class Scale {
public:
    explicit Scale(const QWidget* widget) : height_(widget->fontMetrics().height()) {}
    int operator()(int pixels) const { return (pixels * height_ + 6) / 13; }

private:
    int height_;
};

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

QPushButton* MakeBrowseButton(QWidget* parent, const char* name, const char* hint, const Scale& px) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromLatin1(hint));
    button->setFixedSize(px(27), px(23));
    return button;
}

// A label with its field below it, the field indented a little under the caption.
QVBoxLayout* LabelledRow(QLabel* label, std::initializer_list<QWidget*> fields, const Scale& px, bool stretch) {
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
    QImageReader reader(path, "ico");
    reader.setAutoDetectImageFormat(false);  // whatever the file is called, only .ico content counts
    const int wanted = qRound(32 * devicePixelRatio);
    // Of a multi-image icon, take the smallest image at least as large as wanted, else the largest.
    QImage best;
    const int count = qMax(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        const QImage image = reader.read();
        if (image.isNull()) break;
        const int side = qMax(image.width(), image.height());
        const int bestSide = best.isNull() ? 0 : qMax(best.width(), best.height());
        const bool better = best.isNull() || (side >= wanted ? (bestSide < wanted || side < bestSide) : (bestSide < wanted && side > bestSide));
        if (better) best = image;
    }
    if (best.isNull()) return {};
    if (best.size() != QSize(wanted, wanted))
        best = best.scaled(wanted, wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(best);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

TfmAddEditEntry::TfmAddEditEntry(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("fmAddEditEntry"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    const Scale px(this);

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

void TfmAddEditEntry::ShowNoIcon() { imgIcon->setPixmap(NoIconPixmap(devicePixelRatioF())); }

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
    const std::string path = Trim(ToBytes(edPathToExecutable->text()));
    if (!IsExistingFile(path)) {
        ShowWarning(this, FromBytes(FormatText(ResStrs::ExecutableMissing, {path})));
        edPathToExecutable->setFocus();
        return;
    }
    if (editMode_) {
        accept();
        return;
    }
    const std::string name = Trim(ToBytes(edName->text()));
    if (catalog_ == nullptr || !catalog_->FindEntry(name)) {
        accept();
        return;
    }
    const QMessageBox::StandardButton answer =
        Dialogs().Message(this, QMessageBox::Question, QString::fromLatin1(ResStrs::CaptionConfirmation),
                          FromBytes(FormatText(ResStrs::ConfirmOverwriteEntry, {name})),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        accept();
    else if (answer == QMessageBox::No)
        reject();  // nothing typed is stored
    // Cancel, Esc or the close box: back to the dialog as it was.
}
