/*
 * Finds catalog entries whose program file does not exist on this machine and repairs them from a
 * single example. The user points one program to its place, a path change is derived from the two
 * paths, and the same change is tried on all the missing programs. The result either joins the
 * machine's own path map, which leaves the catalog alone, or is written into the entries. The
 * dialog only gathers the change, the programs found and the choice; find() applies them after it
 * closes and then emits pathsChanged.
 */
#include "ui/MissingPrograms.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <fstream>
#include <sstream>

#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "shell/LocalText.h"
#include "ui/CatalogDocument.h"
#include "ui/DialogService.h"

MissingPrograms::MissingPrograms(CatalogDocument& document, std::string machine, QObject* parent)
    : QObject(parent), document_(document), machine_(std::move(machine)) {}

std::string MissingPrograms::mapFilePath() const { return PathMapFilePath(document_.file(), machine_); }

// Replaces the map in memory with the file's. A file that can't be opened gives an empty map, so
// nothing of a previously loaded one stays.
void MissingPrograms::load() {
    std::ifstream in(mapFilePath(), std::ios::binary);
    if (!in) {
        map_ = PathMap();
        return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    map_ = PathMap::FromBytes(bytes.str());
}

bool MissingPrograms::saveMap(QWidget* owner) {
    std::error_code ec;
    if (ReplaceFileContent(mapFilePath(), map_.ToBytes(), ec)) return true;
    showError(owner, tr("The places of this machine's folders could not be written to \"%1\": %2.")
                         .arg(Local(mapFilePath()), Local(ec.message())));
    return false;
}

void MissingPrograms::find(QWidget* owner) {
    const Catalog& catalog = document_.catalog();
    std::vector<MissingProgramsDialog::Missing> missing;
    for (std::size_t i = 0; i < catalog.entries.size(); ++i) {
        const CatalogEntryView e = catalog.entries.View(i);
        // The check goes through hostPath, so a program that the present map already leads to does
        // not count as missing. Entries without a program path are passed over.
        if (e.pathToExecutable.empty() || FileExists(hostPath(e.pathToExecutable))) continue;
        // The catalog position is kept because list rows and entries differ: with only entries 1
        // and 4 missing, rows 0 and 1 carry positions 1 and 4.
        missing.push_back({i, std::string(e.name), std::string(e.pathToExecutable)});
    }
    if (missing.empty()) {
        showInformation(owner, tr("Every program of the catalog is where its entry says."));
        return;
    }
    // Through the map this machine has already: a new change adds to it.
    const auto exists = [this](const std::string& path) { return FileExists(hostPath(path)); };
    MissingProgramsDialog dialog(std::move(missing), exists, owner);
    // Past this point the stored positions index the catalog again, so its entries must keep their
    // order while the dialog is open.
    if (dialog.exec() != QDialog::Accepted || !dialog.change()) return;
    const PathChange& change = *dialog.change();
    if (dialog.choice() == MissingProgramsDialog::Choice::KeepMap) {
        // Add changes the map in memory before the write, so a copy is kept to go back to if the
        // file can't be written. Listeners hear of the change only once it is on disk.
        const PathMap before = map_;
        map_.Add(change);
        if (!saveMap(owner)) {
            map_ = before;
            return;
        }
        emit pathsChanged();
        return;
    }
    // The paths rewritten: the program's, and the icon's and manual's where the change finds them.
    std::vector<std::pair<std::size_t, CatalogEntry>> changes;
    // Only entries whose program was found are rewritten; the others keep all their paths.
    for (const FoundProgram& found : dialog.found()) {
        CatalogEntry entry = catalog.entries[found.position];
        entry.pathToExecutable = found.path;
        for (std::string* path : {&entry.pathToIcon, &entry.userManual}) {
            if (path->empty()) continue;
            if (const std::optional<std::string> mapped = ApplyChange(change, *path)) {
                const std::string here = FindIgnoringCase(*mapped);
                // An icon or manual takes its new path only if a file is there; otherwise the old
                // text stays, even though the program's path changes.
                if (FileExists(here)) *path = here;
            }
        }
        changes.emplace_back(found.position, std::move(entry));
    }
    document_.changeEntries(changes);
    emit pathsChanged();
}

// ---- the dialog -----------------------------------------------------------------------------------

MissingProgramsDialog::MissingProgramsDialog(std::vector<Missing> missing, std::function<bool(const std::string&)> exists,
                                             QWidget* parent)
    : QDialog(parent), missing_(std::move(missing)), exists_(std::move(exists)) {
    setWindowTitle(tr("Find Missing Programs"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("These entries' programs are not where the catalog says. Point one of them to its place on "
           "this machine: the others in the same folders are found by the same change."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    programList = new QTreeWidget(this);
    programList->setObjectName(QStringLiteral("missingProgramList"));
    programList->setRootIsDecorated(false);
    programList->setUniformRowHeights(true);
    //: Column titles: the entry's name, its program as the catalog says, the program found on this machine.
    programList->setHeaderLabels({tr("Name"), tr("Program"), tr("Found Here")});
    // Rows are added in the order of missing_, and pointToPlace uses a row number as an index into
    // it, so the list must not be sorted or filtered on its own.
    for (const Missing& m : missing_) new QTreeWidgetItem(programList, {Local(m.name), Local(m.program), QString()});
    programList->header()->resizeSection(0, 160);
    programList->header()->resizeSection(1, 260);
    if (programList->topLevelItemCount() > 0) programList->setCurrentItem(programList->topLevelItem(0));
    layout->addWidget(programList);

    changeLabel = new QLabel(this);
    changeLabel->setObjectName(QStringLiteral("changeLabel"));
    changeLabel->setWordWrap(true);
    // Folder names are shown as they are, never read as rich text.
    changeLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(changeLabel);

    auto* buttons = new QDialogButtonBox(this);
    pointButton = buttons->addButton(tr("&Point to Its Place..."), QDialogButtonBox::ActionRole);
    rewriteButton = buttons->addButton(tr("&Rewrite Paths"), QDialogButtonBox::AcceptRole);
    mapButton = buttons->addButton(tr("&Keep for This Machine"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Close);
    // Keeping the change for this machine changes nothing in the catalog: the default.
    mapButton->setDefault(true);
    rewriteButton->setEnabled(false);
    mapButton->setEnabled(false);
    rewriteButton->setToolTip(tr("Write the programs' places here into the catalog"));
    mapButton->setToolTip(
        tr("Keep the change in this machine's own file, so that a catalog shared with another machine "
           "works on both"));
    layout->addWidget(buttons);
    connect(pointButton, &QPushButton::clicked, this, &MissingProgramsDialog::pointToPlace);
    connect(rewriteButton, &QPushButton::clicked, this, [this] {
        // Set before accept(), since find() reads the choice as soon as exec() returns.
        choice_ = Choice::Rewrite;
        accept();
    });
    connect(mapButton, &QPushButton::clicked, this, [this] {
        choice_ = Choice::KeepMap;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(640, 420);
}

// Can be used repeatedly: each successful pointing replaces the previous change and its results,
// while a cancelled file dialog or a differing file name leaves them as they were.
void MissingProgramsDialog::pointToPlace() {
    QTreeWidgetItem* item = programList->currentItem();
    if (item == nullptr) return;
    const Missing& m = missing_[std::size_t(programList->indexOfTopLevelItem(item))];
    const std::optional<QString> chosen = dialogs().openFile(
        this, QString(),
        //: A file dialog's filters: only the words are translated, the patterns in brackets and ";;" stay.
        tr("DOS Programs (*.exe *.com *.bat *.EXE *.COM *.BAT);;All Files (*)"), QString());
    if (!chosen) return;
    const std::optional<PathChange> change = ChangeFromPointedProgram(m.program, PathFromQt(*chosen));
    if (!change) {
        showInformation(this, tr("\"%1\" is not another place of \"%2\": the file names differ.")
                                  .arg(*chosen, Local(m.program)));
        return;
    }
    std::vector<std::string_view> programs;
    programs.reserve(missing_.size());
    // These are views into missing_, which must not change until the search below is done.
    for (const Missing& each : missing_) programs.push_back(each.program);
    found_ = ProgramsFoundByChange(programs, *change, exists_);
    change_ = change;
    // Clears what an earlier pointing found, since the new change may find fewer programs.
    for (int row = 0; row < programList->topLevelItemCount(); ++row) programList->topLevelItem(row)->setText(2, QString());
    for (FoundProgram& found : found_) {
        programList->topLevelItem(int(found.position))->setText(2, Local(found.path));
        // Until here the position is a row, needed by the line above. With missing entries 1 and
        // 4, a program found in row 1 gets position 4, which find() uses on the catalog.
        found.position = missing_[found.position].position;  // from here on, the catalog's position
    }
    //: %1 is a folder as the catalog names it, %2 the same folder on this machine.
    changeLabel->setText(tr("\"%1\" is \"%2\" here: %3 of %n missing programs are found.", nullptr,
                            static_cast<int>(missing_.size()))
                             .arg(Local(change->from), Local(change->to), QString::number(found_.size())));
    // A change that finds nothing disables both buttons again, even if an earlier one had enabled
    // them.
    rewriteButton->setEnabled(!found_.empty());
    mapButton->setEnabled(!found_.empty());
}
