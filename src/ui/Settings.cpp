#include "ui/Settings.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/ResStrs.h"
#include "core/TextUtil.h"
#include "ui/DialogService.h"
#include "ui/FormScale.h"
#include "ui/UiText.h"

namespace {

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

TfmSettings::TfmSettings(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("fmSettings"));
    setWindowTitle(QStringLiteral("Settings"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    const FormScale px(this);

    pnBottom = new QWidget(this);
    pnBottom->setObjectName(QStringLiteral("pnBottom"));
    btOk = new QPushButton(QStringLiteral("OK"), pnBottom);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    btOk->setMinimumSize(px(83), px(25));
    btCancel = new QPushButton(QStringLiteral("Cancel"), pnBottom);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setMinimumSize(px(81), px(25));
    auto* bottom = new QHBoxLayout(pnBottom);
    bottom->setContentsMargins(0, 0, px(5), px(5));
    bottom->setSpacing(px(7));
    bottom->addStretch(1);
    bottom->addWidget(btOk);
    bottom->addWidget(btCancel);

    pnTop = new QWidget(this);
    pnTop->setObjectName(QStringLiteral("pnTop"));
    pcMain = new QTabWidget(pnTop);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    tsGeneral = new QWidget;
    tsGeneral->setObjectName(QStringLiteral("tsGeneral"));
    pcMain->addTab(tsGeneral, QStringLiteral("General"));
    auto* top = new QVBoxLayout(pnTop);
    top->setContentsMargins(px(5), px(5), px(5), px(5));
    top->addWidget(pcMain);

    // The language group of the original form has no behaviour and is never shown: not built.

    gbDOSBoxFolder = new QGroupBox(QStringLiteral("DOSBox Folder"), tsGeneral);
    gbDOSBoxFolder->setObjectName(QStringLiteral("gbDOSBoxFolder"));
    edFolderPath = new QLineEdit(gbDOSBoxFolder);
    edFolderPath->setObjectName(QStringLiteral("edFolderPath"));
    edFolderPath->setMinimumWidth(px(159));
    laFolderPath = new QLabel(QStringLiteral("Folder &Path:"), gbDOSBoxFolder);
    laFolderPath->setObjectName(QStringLiteral("laFolderPath"));
    laFolderPath->setBuddy(edFolderPath);
    btBrowse = new QPushButton(QStringLiteral("Browse..."), gbDOSBoxFolder);
    btBrowse->setObjectName(QStringLiteral("btBrowse"));
    btBrowse->setMinimumSize(px(65), px(23));

    gbConfigOptions = new QGroupBox(QStringLiteral("Config Options"), tsGeneral);
    gbConfigOptions->setObjectName(QStringLiteral("gbConfigOptions"));
    cmbDriveLetter = new QComboBox(gbConfigOptions);
    cmbDriveLetter->setObjectName(QStringLiteral("cmbDriveLetter"));
    cmbDriveLetter->setEditable(false);
    cmbDriveLetter->setMinimumWidth(px(47));
    laDriveLetter = new QLabel(QStringLiteral("Mounting &Drive Letter:"), gbConfigOptions);
    laDriveLetter->setObjectName(QStringLiteral("laDriveLetter"));
    laDriveLetter->setBuddy(cmbDriveLetter);
    cbFullScreen = MakeCheckBox(gbConfigOptions, "cbFullScreen", "Run programs directly in &fullscreen mode");
    cbKeepFullscreenAspect = MakeCheckBox(gbConfigOptions, "cbKeepFullscreenAspect",
                                          "&Keep aspect ratio when in fullscreen (useful for wide screens)");
    cbHideConsole = MakeCheckBox(gbConfigOptions, "cbHideConsole", "&Hide console");
    cbAutoClose = MakeCheckBox(gbConfigOptions, "cbAutoClose", "Automatically &close DOSBox at ending of execution");

    // Labels in one column, fields in the next, in both group boxes alike.
    const int labelColumn = qMax(laFolderPath->sizeHint().width(), laDriveLetter->sizeHint().width()) + px(12);
    auto* folderGrid = new QGridLayout(gbDOSBoxFolder);
    folderGrid->setContentsMargins(px(11), px(8), px(11), px(9));
    folderGrid->setHorizontalSpacing(px(4));
    folderGrid->setColumnMinimumWidth(0, labelColumn);
    folderGrid->addWidget(laFolderPath, 0, 0);
    folderGrid->addWidget(edFolderPath, 0, 1);
    folderGrid->addWidget(btBrowse, 0, 2);
    folderGrid->setColumnStretch(1, 1);

    auto* optionsGrid = new QGridLayout(gbConfigOptions);
    optionsGrid->setContentsMargins(px(11), px(8), px(11), px(11));
    optionsGrid->setHorizontalSpacing(px(4));
    optionsGrid->setVerticalSpacing(px(7));
    optionsGrid->setColumnMinimumWidth(0, labelColumn);
    optionsGrid->addWidget(laDriveLetter, 0, 0);
    optionsGrid->addWidget(cmbDriveLetter, 0, 1, Qt::AlignLeft);
    optionsGrid->addItem(new QSpacerItem(0, px(5)), 1, 0);
    optionsGrid->addWidget(cbFullScreen, 2, 0, 1, 3);
    optionsGrid->addWidget(cbKeepFullscreenAspect, 3, 0, 1, 3);
    optionsGrid->addWidget(cbHideConsole, 4, 0, 1, 3);
    optionsGrid->addWidget(cbAutoClose, 5, 0, 1, 3);
    optionsGrid->setColumnStretch(2, 1);

    auto* page = new QVBoxLayout(tsGeneral);
    page->setContentsMargins(px(8), px(5), px(8), px(8));
    page->setSpacing(px(4));
    page->addWidget(gbDOSBoxFolder);
    page->addWidget(gbConfigOptions);
    page->addSpacing(px(24));
    page->addStretch(1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(pnTop, 1);
    main->addWidget(pnBottom);
    main->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog frame: no resizing

    setTabOrder(edFolderPath, btBrowse);
    setTabOrder(btBrowse, cmbDriveLetter);
    setTabOrder(cmbDriveLetter, cbFullScreen);
    setTabOrder(cbFullScreen, cbKeepFullscreenAspect);
    setTabOrder(cbKeepFullscreenAspect, cbHideConsole);
    setTabOrder(cbHideConsole, cbAutoClose);
    setTabOrder(cbAutoClose, btOk);
    setTabOrder(btOk, btCancel);
    edFolderPath->setFocus();

    connect(btBrowse, &QPushButton::clicked, this, &TfmSettings::btBrowseClick);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmSettings::SetValues(const DOSBoxSettingsValues& values) {
    if (cmbDriveLetter->count() == 0) {
        cmbDriveLetter->setUpdatesEnabled(false);
        for (char letter = 'A'; letter <= 'Y'; ++letter) cmbDriveLetter->addItem(QString(QLatin1Char(letter)));
        cmbDriveLetter->setUpdatesEnabled(true);
    }
    edFolderPath->setText(Local(values.DOSBoxFolder));
    driveLetter_ = values.DriveLetter;
    cmbDriveLetter->setCurrentIndex(cmbDriveLetter->findText(QString(QLatin1Char(values.DriveLetter))));
    cbFullScreen->setChecked(values.FullScreen);
    cbKeepFullscreenAspect->setChecked(values.KeepFullscreenAspect);
    cbHideConsole->setChecked(values.HideConsole);
    cbAutoClose->setChecked(values.AutoClose);
}

DOSBoxSettingsValues TfmSettings::Values() const {
    DOSBoxSettingsValues values;
    // A pasted line break would make the settings file refuse the whole save: a blank instead.
    values.DOSBoxFolder = SingleLine(Bytes(edFolderPath->text()));
    const QString letter = cmbDriveLetter->currentText();
    values.DriveLetter = letter.isEmpty() ? driveLetter_ : letter.at(0).toLatin1();
    values.FullScreen = cbFullScreen->isChecked();
    values.KeepFullscreenAspect = cbKeepFullscreenAspect->isChecked();
    values.HideConsole = cbHideConsole->isChecked();
    values.AutoClose = cbAutoClose->isChecked();
    return values;
}

void TfmSettings::btBrowseClick() {
    const QString typed = edFolderPath->text();
    const QString start = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : QString();
    const std::optional<QString> folder =
        Dialogs().ChooseFolder(this, QString::fromLatin1(ResStrs::SelectDOSBoxDirectory), start);
    if (folder) edFolderPath->setText(QDir::toNativeSeparators(*folder));
}
