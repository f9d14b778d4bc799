/*
 * Shows the programs a scan found, one table row each, and gives back the ticked ones as the user
 * changed them. Row i stands for candidates_[i] throughout, so the rows must keep their order. The
 * candidates themselves stay as they came: edits live in the table, as check states, texts and
 * item data, until chosen() merges them into copies. The two delegates write through chooseProgram
 * and chooseScummvm, which keep a cell's text and its data in step.
 */
#include "ui/ImportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

#include "core/ScummvmImport.h"
#include "core/TextUtil.h"
#include "ui/UiText.h"

// ---- the dialog -------------------------------------------------------------------------------

namespace {

// The list has the same order as the candidate's programs, so an index into one is valid for the
// other.
constexpr int ProgramsRole = Qt::UserRole + 1;  // the folder's programs (full paths)
constexpr int ChosenRole = Qt::UserRole + 2;    // index of the chosen one
constexpr int ScummvmRole = Qt::UserRole + 3;   // Kind: true while the row runs in ScummVM

QString fileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

// The program column edits through a drop-down list of the folder's programs.
class ProgramDelegate final : public QStyledItemDelegate {
public:
    ProgramDelegate(ImportDialog* dialog) : QStyledItemDelegate(dialog), dialog_(dialog) {}

    // The list stays empty here; setEditorData fills it from the row being edited.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("programCombo"));
        return combo;
    }
    // The view may call this again while the editor is open, so the old items are cleared first.
    // The list shows file names only; two programs with the same name in different folders still
    // differ by their index.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* combo = static_cast<QComboBox*>(editor);
        combo->clear();
        for (const QString& path : index.data(ProgramsRole).toStringList()) combo->addItem(fileNameOf(path));
        combo->setCurrentIndex(index.data(ChosenRole).toInt());
    }
    // The model is not written directly: chooseProgram sets the index and the shown name together,
    // and ignores the -1 of a list without a choice.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        dialog_->chooseProgram(index.row(), static_cast<QComboBox*>(editor)->currentIndex());
    }

private:
    ImportDialog* dialog_;
};

// The Kind column of a game ScummVM knows edits through a list of the two engines.
class EngineDelegate final : public QStyledItemDelegate {
public:
    EngineDelegate(ImportDialog* dialog) : QStyledItemDelegate(dialog), dialog_(dialog) {}

    // The order matters: the two methods below take item 0 as ScummVM and item 1 as DOSBox.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("engineCombo"));
        combo->addItems({ImportDialog::scummvmKindText(), ImportDialog::dosboxKindText()});
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QComboBox*>(editor)->setCurrentIndex(index.data(ScummvmRole).toBool() ? 0 : 1);
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        dialog_->chooseScummvm(index.row(), static_cast<QComboBox*>(editor)->currentIndex() == 0);
    }

private:
    ImportDialog* dialog_;
};

}  // namespace

// Fills the table before connecting it and sets up the OK button last, once the preset ticks and
// the button both exist.
ImportDialog::ImportDialog(std::vector<ProgramCandidate> candidates, const QStringList& groups, const QString& group,
                           QWidget* owner)
    : QDialog(owner), candidates_(std::move(candidates)) {
    setObjectName(QStringLiteral("importDialog"));
    setWindowTitle(tr("Import Programs"));
    resize(820, 420);

    introLabel = new QLabel(this);
    introLabel->setObjectName(QStringLiteral("introLabel"));
    const int found = static_cast<int>(candidates_.size());
    // The singular has its own source text because Qt, without a translation loaded, only puts the
    // number in place of %n: 1 gives "1 program found" and 3 gives "3 programs found".
    introLabel->setText(found == 1 ? tr("%n program found. Tick the ones to add; double-click a name or a program to "
                                        "change it.", nullptr, found)
                                   : tr("%n programs found. Tick the ones to add; double-click a name or a program to "
                                        "change it.", nullptr, found));
    introLabel->setWordWrap(true);

    candidatesTable = new QTableWidget(static_cast<int>(candidates_.size()), 5, this);
    candidatesTable->setObjectName(QStringLiteral("candidatesTable"));
    candidatesTable->setHorizontalHeaderLabels({
        //: a column header: the entry's name
        tr("Name"),
        //: a column header: the program file the entry runs
        tr("Program"),
        //: a column header: the folder the program was found in
        tr("Folder"),
        //: a column header: what kind of game it is (a GOG game, an archive) or what runs it (DOSBox, ScummVM)
        tr("Kind"),
        //: a column header: why this program was chosen in its folder
        tr("Why")});
    candidatesTable->verticalHeader()->hide();
    candidatesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    candidatesTable->setSelectionMode(QAbstractItemView::SingleSelection);
    candidatesTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::SelectedClicked);
    // A view does not take ownership of its delegates; the dialog, passed as their parent, deletes
    // them.
    candidatesTable->setItemDelegateForColumn(ProgramColumn, new ProgramDelegate(this));
    candidatesTable->setItemDelegateForColumn(KindColumn, new EngineDelegate(this));
    candidatesTable->horizontalHeader()->setSectionResizeMode(FolderColumn, QHeaderView::Stretch);
    candidatesTable->setColumnWidth(NameColumn, 200);
    candidatesTable->setColumnWidth(ProgramColumn, 130);
    candidatesTable->setColumnWidth(KindColumn, 90);
    candidatesTable->setColumnWidth(WhyColumn, 170);
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const ProgramCandidate& c = candidates_[i];
        const int row = static_cast<int>(i);
        auto* name = new QTableWidgetItem(Local(c.name));
        // An archive's folder is named after it: its name is not edited here.
        const bool archive = c.kind == ProgramCandidate::Kind::Archive;
        // The flags are given in full, so what is left out is switched off: without ItemIsEditable
        // a double-click on an archive's name opens no editor, while its tick can still be
        // changed.
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                       (archive ? Qt::NoItemFlags : Qt::ItemIsEditable));
        name->setCheckState(c.ticked ? Qt::Checked : Qt::Unchecked);
        candidatesTable->setItem(row, NameColumn, name);
        QStringList programs;
        for (const std::string& p : c.programs) programs.append(Local(p));
        auto* program = new QTableWidgetItem(fileNameOf(Local(c.executable)));
        program->setData(ProgramsRole, programs);
        // Index 0 goes with the executable shown in the cell, so a candidate must come with at
        // least one program and its proposed executable first; chosen() takes programs[0] for a
        // row nobody edited.
        program->setData(ChosenRole, 0);
        // With a single program there is nothing to choose, so the cell opens no list.
        program->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                          (programs.size() > 1 ? Qt::ItemIsEditable : Qt::NoItemFlags));
        candidatesTable->setItem(row, ProgramColumn, program);
        auto* folder = new QTableWidgetItem(Local(c.folder));
        folder->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        candidatesTable->setItem(row, FolderColumn, folder);
        // A GOG game runs with the options read from its folder, not as the plain program.
        QString kind;
        // A plain program matches none of these and keeps an empty kind, which also leaves it
        // without a tooltip below.
        if (c.kind == ProgramCandidate::Kind::GogGame) {
            kind = tr("GOG game");
        } else if (c.kind == ProgramCandidate::Kind::GogTask) {
            //: a tool that comes with a GOG game (a set-up program, an editor)
            kind = tr("GOG tool");
        } else if (archive) {
            //: an archive to unpack
            kind = tr("Archive");
        }
        auto* kindItem = new QTableWidgetItem(kind);
        kindItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (archive)
            kindItem->setToolTip(tr("Unpacked into the games folder; then the programs found in it are offered"));
        else if (!kind.isEmpty())
            kindItem->setToolTip(tr("Runs with the DOSBox settings and start lines of its GOG folder"));
        candidatesTable->setItem(row, KindColumn, kindItem);
        // This must follow setItem, since showEngine fetches the cell from the table. It replaces
        // the text and tooltip set above, so a GOG game that ScummVM knows shows its engine
        // instead of "GOG game".
        if (!c.scummvmGameId.empty()) showEngine(row, c.inScummvm);
        const QString why = reasonText(c);
        auto* whyItem = new QTableWidgetItem(why);
        whyItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        candidatesTable->setItem(row, WhyColumn, whyItem);
        name->setToolTip(why);
        program->setToolTip(why);
    }
    // Connected only after the rows are filled: showEngine's changes above would otherwise call
    // updateOkButton before okButton is set.
    connect(candidatesTable, &QTableWidget::itemChanged, this, &ImportDialog::updateOkButton);

    selectAllButton = new QPushButton(tr("Select &All"), this);
    selectAllButton->setObjectName(QStringLiteral("selectAllButton"));
    selectNoneButton = new QPushButton(tr("Select &None"), this);
    selectNoneButton->setObjectName(QStringLiteral("selectNoneButton"));
    connect(selectAllButton, &QPushButton::clicked, this, &ImportDialog::selectAll);
    connect(selectNoneButton, &QPushButton::clicked, this, &ImportDialog::selectNone);

    groupLabel = new QLabel(tr("&Group:"), this);
    groupLabel->setObjectName(QStringLiteral("groupLabel"));
    groupCombo = new QComboBox(this);
    groupCombo->setObjectName(QStringLiteral("groupCombo"));
    groupCombo->setEditable(true);
    // A new group name typed here is only read by groupText(); pressing Enter does not add it to
    // the list.
    groupCombo->setInsertPolicy(QComboBox::NoInsert);
    groupCombo->addItems(groups);
    // Set after the items, because the first item added to an empty combo box becomes current and
    // would replace the text. The group need not be one of the list.
    groupCombo->setEditText(group);
    groupCombo->setMinimumWidth(200);
    groupLabel->setBuddy(groupCombo);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    okButton->setObjectName(QStringLiteral("okButton"));
    cancelButton = buttons->button(QDialogButtonBox::Cancel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(introLabel);
    layout->addWidget(candidatesTable, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(selectAllButton);
    row->addWidget(selectNoneButton);
    row->addStretch(1);
    row->addWidget(groupLabel);
    row->addWidget(groupCombo);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // With the focus and a current cell in the table, the keyboard works on the first row at once.
    candidatesTable->setFocus();
    if (candidatesTable->rowCount() > 0) candidatesTable->setCurrentCell(0, NameColumn);
    // The ticks preset by the candidates were set before the connection, so the button's first
    // state is worked out here.
    updateOkButton();
}

// Each reason but FirstOfKind has a fixed text. That one leaves the switch, and the wording then
// depends on the file's extension.
QString ImportDialog::reasonText(const ProgramCandidate& candidate) {
    switch (candidate.reason) {
    //: why the program was chosen in its folder (the Why column)
    case ChoiceReason::Given: return tr("the program you chose");
    case ChoiceReason::GogGame: return tr("from the GOG game's info file");
    //: a batch file at the top of the game's folder that starts one of its programs
    case ChoiceReason::Launcher: return tr("the game's own start file");
    case ChoiceReason::OnlyProgram: return tr("the only program");
    case ChoiceReason::NamedLikeFolder: return tr("named like its folder");
    case ChoiceReason::ScummvmGame: return tr("its main data file, for ScummVM");
    case ChoiceReason::Archive: return tr("an archive to install");
    case ChoiceReason::FirstOfKind: break;
    }
    // Upper case makes "game.exe" and "GAME.EXE" alike; whatever is neither EXE nor COM is
    // described as a batch file.
    const QString type = QFileInfo(Local(candidate.executable)).suffix().toUpper();
    //: the program was the largest file of its kind in the folder; ".EXE" and ".COM" stay as they are
    return type == QLatin1String("EXE") ? tr("the largest .EXE")
           : type == QLatin1String("COM") ? tr("the largest .COM, no .EXE")
                                          : tr("the largest batch file");
}

// Changes the table only, not the candidate; chosen() picks up the stored index later. A row or
// index out of range leaves the cell as it was.
void ImportDialog::chooseProgram(int row, int programIndex) {
    if (row < 0 || row >= static_cast<int>(candidates_.size())) return;
    const ProgramCandidate& c = candidates_[static_cast<std::size_t>(row)];
    if (programIndex < 0 || programIndex >= static_cast<int>(c.programs.size())) return;
    QTableWidgetItem* item = candidatesTable->item(row, ProgramColumn);
    item->setData(ChosenRole, programIndex);
    item->setText(fileNameOf(Local(c.programs[static_cast<std::size_t>(programIndex)])));
}

// Works on copies, so it can be called again after further edits and starts from the proposed
// values each time. The result keeps the table's order and is empty when nothing is ticked.
std::vector<ProgramCandidate> ImportDialog::chosen() const {
    std::vector<ProgramCandidate> out;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const int row = static_cast<int>(i);
        const QTableWidgetItem* name = candidatesTable->item(row, NameColumn);
        if (name->checkState() != Qt::Checked) continue;
        ProgramCandidate c = candidates_[i];
        // A name emptied by the user falls back to the proposed one, then to the program's file name.
        // A name left as proposed keeps the bytes of the folder it came from.
        std::string typed = name->text() == Local(c.name) ? c.name : fieldText(name->text());
        if (typed.empty()) typed = Trim(SingleLine(c.name));
        // Reached when neither the user nor the scan gave a usable name. For C:\GAMES\KEEN.EXE the
        // last separator is at 8, so the text from 9 on, KEEN.EXE, becomes the name; a path
        // without a separator is used whole.
        if (typed.empty()) {
            const std::size_t slash = c.executable.find_last_of("/\\");
            typed = Trim(SingleLine(slash == std::string::npos ? c.executable : c.executable.substr(slash + 1)));
        }
        c.name = typed;
        const int program = candidatesTable->item(row, ProgramColumn)->data(ChosenRole).toInt();
        // The index is in range because chooseProgram stores no other, and 0 is the preset.
        c.executable = c.programs[static_cast<std::size_t>(program)];
        // A candidate without a ScummVM id never went through showEngine and has no such data in
        // its Kind cell, so it comes out as not running in ScummVM.
        c.inScummvm = !c.scummvmGameId.empty() && candidatesTable->item(row, KindColumn)->data(ScummvmRole).toBool();
        // This comes last because the options are made from the candidate as a whole, with its
        // final name, program and engine.
        c.options = ImportedOptions(c);
        out.push_back(std::move(c));
    }
    return out;
}

// The names of the two engines are not translated. The drop-down list and the Kind cell both take
// them from here, so they read the same.
QString ImportDialog::scummvmKindText() { return QStringLiteral("ScummVM"); }

QString ImportDialog::dosboxKindText() { return QStringLiteral("DOSBox"); }

// The delegate serves the whole Kind column, so rows that ScummVM does not know are turned away
// here; their kind text stays as the constructor set it.
void ImportDialog::chooseScummvm(int row, bool scummvm) {
    if (row < 0 || row >= static_cast<int>(candidates_.size())) return;
    if (candidates_[static_cast<std::size_t>(row)].scummvmGameId.empty()) return;
    showEngine(row, scummvm);
}

// Used for the first display and for each later choice. The row must be valid and its Kind item
// already in the table; chooseScummvm tests the range before it calls this.
void ImportDialog::showEngine(int row, bool scummvm) {
    const ProgramCandidate& c = candidates_[static_cast<std::size_t>(row)];
    QTableWidgetItem* item = candidatesTable->item(row, KindColumn);
    item->setData(ScummvmRole, scummvm);
    item->setText(scummvm ? scummvmKindText() : dosboxKindText());
    // Kind cells are created read-only; this is what lets the engine list open, and so only for
    // games with a ScummVM id.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    // Both values go into one arg() call, which fills the places in one pass: a "%2" inside the
    // first value would not be taken for a place to fill.
    if (scummvm) {
        //: %1 is ScummVM's short name of the game, %2 ScummVM's description of it
        item->setToolTip(tr("Runs in ScummVM as %1 (%2); double-click to run it in DOSBox")
                             .arg(Local(c.scummvmGameId), Local(c.scummvmDescription)));
    } else {
        //: %1 is ScummVM's short name of the game
        item->setToolTip(tr("Runs in DOSBox; ScummVM knows it as %1 (double-click to choose)").arg(Local(c.scummvmGameId)));
    }
}

// The edit text, not the selected item, so a name that is not in the list comes back as typed.
QString ImportDialog::groupText() const { return groupCombo->currentText(); }

// A row whose tick really changes emits itemChanged, which brings the OK button up to date without
// a call here.
void ImportDialog::setAllChecked(bool checked) {
    for (int row = 0; row < candidatesTable->rowCount(); ++row)
        candidatesTable->item(row, NameColumn)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void ImportDialog::selectAll() { setAllChecked(true); }

void ImportDialog::selectNone() { setAllChecked(false); }

// Runs after any change to a cell, text edits included, and stops at the first ticked row. A table
// without rows leaves the button disabled.
void ImportDialog::updateOkButton() {
    bool any = false;
    for (int row = 0; row < candidatesTable->rowCount() && !any; ++row)
        any = candidatesTable->item(row, NameColumn)->checkState() == Qt::Checked;
    okButton->setEnabled(any);
}
