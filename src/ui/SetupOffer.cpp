/*
 * Offers the DOSBox and ScummVM programs found on the computer and puts the chosen ones into the
 * settings. start() runs the search on a pool thread and queues the result back to the
 * application's thread, where offer() decides whether a dialog still makes sense and runs it
 * modally. The dialog keeps its own copy of the result and turns the current row of each list back
 * into an entry of it. An accepted choice goes through settingsAsOkGives(), which merges it into
 * the current settings, and then applySettings(), which saves them and puts them to use.
 */
#include "ui/SetupOffer.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QThreadPool>
#include <QTreeWidget>

#include "core/FileLocations.h"
#include "core/Texts.h"
#include "shell/DosboxVersionQuery.h"
#include "ui/FormScale.h"
#include "ui/ProgramRunner.h"
#include "ui/SettingsDialog.h"
#include "ui/Translations.h"
#include "ui/UiText.h"

namespace {

// A list of two columns, keyed by the arrows, whose first row is current.
QTreeWidget* makeList(QWidget* parent, const char* name, const QStringList& header,
                      const std::vector<std::pair<QString, QString>>& rows) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setHeaderLabels(header);
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setUniformRowHeights(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(true);
    for (const auto& [description, place] : rows) new QTreeWidgetItem(list, {description, place});
    list->setCurrentItem(list->topLevelItem(0));
    // Tall enough for a few rows without scrolling; longer lists scroll.
    const int shown = qBound(1, list->topLevelItemCount(), 5);
    // The header, the counted rows and the frame above and below, with two pixels to spare. Three
    // rows give a height for 3, twelve a height for 5, and an empty list still counts as 1.
    list->setFixedHeight(list->header()->sizeHint().height() + shown * list->sizeHintForRow(0) +
                         2 * list->frameWidth() + 2);
    return list;
}

}  // namespace

SetupOfferDialog::SetupOfferDialog(QWidget* owner, const FoundPrograms& found) : QDialog(owner), found_(found) {
    setObjectName(QStringLiteral("setupOfferDialog"));
    setWindowTitle(tr("Set Up DOSBox"));
    const FormScale px(this);

    introLabel = new QLabel(found_.dosbox.size() == 1
                                ? tr("This DOSBox was found on this computer. Use it to run your DOS programs?")
                                : tr("These DOSBox programs were found on this computer. Choose the one to run "
                                     "your DOS programs with."),
                            this);
    introLabel->setObjectName(QStringLiteral("introLabel"));
    introLabel->setWordWrap(true);
    auto* laterLabel = new QLabel(tr("You can change this later in Edit > Settings."), this);

    std::vector<std::pair<QString, QString>> dosboxRows;
    // Rows go in the order of found_.dosbox, none skipped, because dosboxFolder() uses the row
    // number as the index into that vector. Sorting or filtering the list alone would make it
    // return another program's folder.
    for (const DosboxProgram& program : found_.dosbox)
        dosboxRows.emplace_back(Local(DosboxDescription(program)), Local(DosboxFolderOf(program)));
    dosboxList = makeList(this, "dosboxList", {tr("Program"), tr("Folder")}, dosboxRows);
    auto* dosboxLabel = new QLabel(tr("&DOSBox:"), this);
    dosboxLabel->setBuddy(dosboxList);

    scummvmGroup = new QGroupBox(tr("Also use &ScummVM for the adventure games it knows"), this);
    scummvmGroup->setObjectName(QStringLiteral("scummvmGroup"));
    scummvmGroup->setCheckable(true);
    scummvmGroup->setChecked(true);
    std::vector<std::pair<QString, QString>> scummvmRows;
    // One row for each entry here too, as scummvmProgram() indexes by row. A version "2.8.0" reads
    // "ScummVM 2.8.0"; an unknown version leaves the bare name, and a Flatpak gets its mark after
    // either.
    for (const FoundScummvm& scummvm : found_.scummvm) {
        QString description = scummvm.version.empty() ? tr("ScummVM") : tr("ScummVM %1").arg(Local(scummvm.version));
        if (scummvm.program.flatpak) description += QLatin1Char(' ') + uiText(Texts::FlatpakMark);
        scummvmRows.emplace_back(description, Local(scummvm.program.path));
    }
    scummvmList = makeList(scummvmGroup, "scummvmList", {tr("Program"), tr("File")}, scummvmRows);
    auto* scummvmLayout = new QVBoxLayout(scummvmGroup);
    scummvmLayout->addWidget(scummvmList);
    // The group and its list are built even with nothing to show, so the tab order and connections
    // below need no special case.
    scummvmGroup->setVisible(!found_.scummvm.empty());

    useButton = new QPushButton(this);
    useButton->setObjectName(QStringLiteral("useButton"));
    useButton->setDefault(true);
    notNowButton = new QPushButton(tr("&Not Now"), this);
    notNowButton->setObjectName(QStringLiteral("notNowButton"));
    // Gives the button its first text, so it has to come after the group, the ScummVM list and the
    // button exist.
    showUseCaption();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(useButton);
    buttons->addWidget(notNowButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(px(6));
    layout->addWidget(introLabel);
    layout->addWidget(laterLabel);
    layout->addSpacing(px(4));
    layout->addWidget(dosboxLabel);
    layout->addWidget(dosboxList);
    layout->addWidget(scummvmGroup);
    layout->addSpacing(px(4));
    layout->addLayout(buttons);
    // The least width on the form's content, not on the dialog: a longer language's group title
    // then widens the dialog instead of being cut.
    introLabel->setMinimumWidth(px(480) - layout->contentsMargins().left() - layout->contentsMargins().right());

    setTabOrder(dosboxList, scummvmGroup);
    setTabOrder(scummvmGroup, scummvmList);
    setTabOrder(scummvmList, useButton);
    setTabOrder(useButton, notNowButton);
    dosboxList->setFocus();

    connect(scummvmGroup, &QGroupBox::toggled, this, &SetupOfferDialog::showUseCaption);
    connect(dosboxList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(scummvmList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(useButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(notNowButton, &QPushButton::clicked, this, &QDialog::reject);
}

// "Use These" while a ScummVM is to be set beside the DOSBox.
void SetupOfferDialog::showUseCaption() {
    // Asks the same method that delivers the result, so the caption follows what accepting would
    // really set.
    useButton->setText(scummvmProgram() ? tr("&Use These") : tr("&Use This"));
}

std::string SetupOfferDialog::dosboxFolder() const {
    // Without a current item the index is -1, which qMax turns into row 0, the first program. The
    // vector must not be empty; offer() opens the dialog only when a DOSBox was found.
    const int row = dosboxList->indexOfTopLevelItem(dosboxList->currentItem());
    return DosboxFolderOf(found_.dosbox[static_cast<std::size_t>(qMax(row, 0))]);
}

std::optional<std::string> SetupOfferDialog::scummvmProgram() const {
    // Tests the vector and the tick, not the group's visibility: a hidden group is still ticked.
    if (found_.scummvm.empty() || !scummvmGroup->isChecked()) return std::nullopt;
    const int row = scummvmList->indexOfTopLevelItem(scummvmList->currentItem());
    return found_.scummvm[static_cast<std::size_t>(qMax(row, 0))].program.path;
}

// ---- the offer ------------------------------------------------------------------------------

SetupOffer::SetupOffer(QWidget& window, std::string settingsFile, DosboxSettings& settings, const ProgramRunner& runner)
    : QObject(&window), window_(window), settingsFile_(std::move(settingsFile)), settings_(settings), runner_(runner) {}

void SetupOffer::start() {
    // started_ is never reset, so a second call neither searches again nor leads to a second
    // finished().
    if (started_) return;
    started_ = true;
    // The search asks each DOSBox and ScummVM for its version: never on the window's thread.
    QPointer<SetupOffer> self(this);
    // The worker gets its own copy of the places and only carries `self` along; a later
    // setPlaces() does not reach this search.
    QThreadPool::globalInstance()->start([self, places = places_]() mutable {
        FoundPrograms found = FindPrograms(places);
        auto back = [self = std::move(self), found = std::move(found)]() mutable {
            if (self) self->offer(std::move(found));
        };
        // Queued to the application object, since the offer may be gone by the time the search
        // ends. `self` is tested only when the call runs on the application's thread.
        QMetaObject::invokeMethod(qApp, std::move(back), Qt::QueuedConnection);
    });
}

void SetupOffer::offer(FoundPrograms found) {
    // Checked now rather than in start(), because the user could work on while the search ran.
    const bool goneOn = FolderExists(settings_.dosboxFolder) || !window_.isVisible() ||
                        QApplication::activeModalWidget() != nullptr;
    if (!found.dosbox.empty() && !goneOn) {
        // Has to happen before the dialog copies `found`: with the list empty its ScummVM group
        // stays hidden and scummvmProgram() gives nothing, so the stored program is kept.
        if (!settings_.scummvmProgram.empty()) found.scummvm.clear();  // the user's own choice stays
        SetupOfferDialog dialog(&window_, found);
        open_ = &dialog;
        // exec() runs its own event loop until the dialog is answered, so the filter and open_
        // must be in place before it; both are undone right after, while the dialog still exists.
        window_.installEventFilter(this);
        const bool taken = dialog.exec() == QDialog::Accepted;
        window_.removeEventFilter(this);
        open_ = nullptr;
        // The keys go back to the window, also where no window manager hands them back itself.
        if (window_.isVisible()) window_.activateWindow();
        if (taken)
            applySettings(settingsFile_, settingsAsOkGives(settings_, dialog.dosboxFolder(), dialog.scummvmProgram()),
                          settings_, runner_);
    }
    // Reached on every path: nothing found, the user gone on, declined or taken.
    emit finished();
}

// The offer never outlives its window: a window closed under it (by the session's end, say)
// takes it along, as Not Now.
bool SetupOffer::eventFilter(QObject* watched, QEvent* event) {
    // Minimizing can send a Hide event too, but a minimized window still counts as visible, so the
    // offer stays open then.
    if (event->type() == QEvent::Hide && open_ && !window_.isVisible()) open_->reject();
    return QObject::eventFilter(watched, event);
}

void applySettings(const std::string& settingsFile, const DosboxSettings& values, DosboxSettings& inUse,
                   const ProgramRunner& runner) {
    SaveDosboxSettings(settingsFile, values);
    // Comes before the two prefetches, which are to ask about the new programs: the first takes
    // its folder from inUse.
    inUse = values;
    PrefetchDosboxVariant(inUse.dosboxFolder);
    runner.prefetchScummvmVersion();
}

DosboxSettings settingsAsOkGives(const DosboxSettings& current, const std::string& dosboxFolder,
                                 const std::optional<std::string>& scummvmProgram) {
    SettingsDialog settings;  // never shown
    // Set before setValues() fills the fields, so that a setting without a games folder comes back
    // empty instead of as the default's path.
    settings.setDefaultGamesFolder(DefaultGamesFolder(PathFromQt(QDir::homePath())));
    settings.setValues(current);
    // After setValues(), which would otherwise put the current folder back over the chosen one.
    showStoredText(settings.folderEdit, dosboxFolder);
    // With no program given, the field keeps what setValues() put there, and the current ScummVM
    // setting carries over.
    if (scummvmProgram) showStoredText(settings.scummvmEdit, *scummvmProgram);
    return settings.values();
}
