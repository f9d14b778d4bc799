#include "ui/LibraryImportDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <memory>
#include <thread>

#include "shell/LocalText.h"
#include "ui/DialogService.h"

const std::vector<LibraryKindTitle>& libraryKindTitles() {
    static const std::vector<LibraryKindTitle> kinds = {
        {LibraryKind::LaunchBox, "LaunchBox / eXoDOS", "launchBox"},
        {LibraryKind::Dfend, "D-Fend Reloaded", "dfend"},
        {LibraryKind::Dbgl, "DBGL", "dbgl"},
        {LibraryKind::Lutris, "Lutris", "lutris"},
        {LibraryKind::Boxer, "Boxer", "boxer"},
    };
    return kinds;
}

QString libraryKindTitle(LibraryKind kind) {
    for (const LibraryKindTitle& k : libraryKindTitles())
        if (k.kind == kind) return QString::fromUtf8(k.title);
    return {};
}

namespace {

QString fileNameOf(const std::string& path) { return QFileInfo(Local(path)).fileName(); }

// What a game brings besides its program, in a few words.
QString bringsText(const ImportedGame& game) {
    QStringList parts;
    //: what a game brings (the Brings column): its DOSBox options
    if (!game.options.Lines().empty()) parts << QCoreApplication::translate("LibraryPage", "options");
    //: what a game brings: CD or floppy images
    if (!game.options.CdImages().empty() || !game.options.FloppyImages().empty())
        parts << QCoreApplication::translate("LibraryPage", "images");
    //: what a game brings: a picture of its box
    if (!game.cover.empty()) parts << QCoreApplication::translate("LibraryPage", "cover");
    const int shots = static_cast<int>(game.screenshots.size());
    if (shots > 0)
        parts << (shots == 1 ? QCoreApplication::translate("LibraryPage", "%n screenshot", nullptr, shots)
                             : QCoreApplication::translate("LibraryPage", "%n screenshots", nullptr, shots));
    //: what a game brings: its manual
    if (!game.manual.empty()) parts << QCoreApplication::translate("LibraryPage", "manual");
    //: what a game brings: its genre, year, makers and so on
    if (game.info != GameInfo()) parts << QCoreApplication::translate("LibraryPage", "details");
    //: what a game brings: how often and how long it was played
    if (game.playCount > 0 || game.playSeconds > 0) parts << QCoreApplication::translate("LibraryPage", "plays");
    return parts.join(QStringLiteral(", "));
}

}  // namespace

// ---- a page -------------------------------------------------------------------------------------

LibraryPage::LibraryPage(LibraryKind kind, const std::set<std::string>& known, const std::string& home,
                         LibraryReader reader, QWidget* parent)
    : QWidget(parent), kind_(kind), known_(known), reader_(std::move(reader)) {
    auto* folderLabel = new QLabel(tr("Library &folder:"), this);
    folderEdit = new QLineEdit(this);
    folderEdit->setObjectName(QStringLiteral("folderEdit"));
    folderLabel->setBuddy(folderEdit);
    const std::vector<std::string> found = FindLibraries(kind, home);
    if (!found.empty()) folderEdit->setText(Local(found.front()));
    browseButton = new QPushButton(tr("&Browse..."), this);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    //: a button: read the library in the folder
    readButton = new QPushButton(tr("&Read"), this);
    readButton->setObjectName(QStringLiteral("readButton"));
    readButton->setDefault(false);
    readButton->setAutoDefault(false);
    browseButton->setAutoDefault(false);
    connect(browseButton, &QPushButton::clicked, this, &LibraryPage::browse);
    connect(readButton, &QPushButton::clicked, this, &LibraryPage::read);
    connect(folderEdit, &QLineEdit::returnPressed, this, &LibraryPage::read);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setRange(0, 0);  // the readers say nothing until they are done
    progressBar->setFormat(tr("Reading the library..."));
    progressBar->setTextVisible(true);
    cancelButton = new QPushButton(tr("Ca&ncel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);
    connect(cancelButton, &QPushButton::clicked, this, &LibraryPage::cancelRead);

    auto* gamesLabel = new QLabel(tr("&Games:"), this);
    gamesList = new QTreeWidget(this);
    gamesList->setObjectName(QStringLiteral("gamesList"));
    gamesList->setHeaderLabels({
        //: a column header: the game's name
        tr("Name"),
        //: a column header: the group the game goes into
        tr("Group"),
        //: a column header: the game's program file
        tr("Program"),
        //: a column header: what the game brings besides its program (options, cover, details...)
        tr("Brings"),
        //: a column header: a note on the game (already in the catalog)
        tr("Note")});
    gamesList->setRootIsDecorated(false);
    gamesList->setUniformRowHeights(true);
    // The columns fit the dialog's first width, the note last.
    gamesList->setColumnWidth(NameColumn, 190);
    gamesList->setColumnWidth(GroupColumn, 110);
    gamesList->setColumnWidth(ProgramColumn, 110);
    gamesList->setColumnWidth(BringsColumn, 170);
    gamesLabel->setBuddy(gamesList);
    connect(gamesList, &QTreeWidget::itemChanged, this, &LibraryPage::updateCount);

    auto* problemsLabel = new QLabel(tr("&Not brought over:"), this);
    problemsList = new QListWidget(this);
    problemsList->setObjectName(QStringLiteral("problemsList"));
    // The lines are sentences: each wraps to the list's width instead of running off it.
    problemsList->setWordWrap(true);
    problemsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    problemsList->setResizeMode(QListView::Adjust);
    problemsLabel->setBuddy(problemsList);

    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countLabel->setText(tr("Choose the library's folder, then Read."));
    importButton = new QPushButton(tr("&Import"), this);
    importButton->setObjectName(QStringLiteral("importButton"));
    importButton->setAutoDefault(false);
    importButton->setEnabled(false);
    connect(importButton, &QPushButton::clicked, this, [this] {
        const std::vector<ImportedGame> chosen = ticked();
        if (!chosen.empty()) emit importRequested(kind_, chosen);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(folderEdit, 1);
    folderRow->addWidget(browseButton);
    folderRow->addWidget(readButton);
    layout->addLayout(folderRow);
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(progressBar, 1);
    progressRow->addWidget(cancelButton);
    layout->addLayout(progressRow);
    layout->addWidget(gamesLabel);
    layout->addWidget(gamesList, 3);
    layout->addWidget(problemsLabel);
    layout->addWidget(problemsList, 1);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(countLabel, 1);
    countRow->addWidget(importButton);
    layout->addLayout(countRow);
    setReading(false);
}

void LibraryPage::browse() {
    const std::optional<QString> folder =
        //: %1 is the name of the other launcher, as in the dialog's list
        dialogs().chooseFolder(this, tr("Choose the folder of the %1 library:").arg(libraryKindTitle(kind_)),
                               folderEdit->text());
    if (!folder || folder->isEmpty()) return;
    folderEdit->setText(*folder);
    read();
}

void LibraryPage::setReading(bool reading) {
    reading_ = reading;
    progressBar->setVisible(reading);
    cancelButton->setVisible(reading);
    readButton->setEnabled(!reading);
    browseButton->setEnabled(!reading);
    folderEdit->setReadOnly(reading);
    if (reading) {
        importButton->setEnabled(false);
        countLabel->setText(tr("Reading the library..."));
    }
}

void LibraryPage::read() {
    if (reading_) return;
    const QString typed = folderEdit->text().trimmed();
    if (typed.isEmpty()) {
        countLabel->setText(tr("Choose the library's folder, then Read."));
        return;
    }
    const std::string root = PathFromQt(typed);
    const std::uint64_t generation = ++generation_;
    setReading(true);
    cancelButton->setFocus();
    // The thread owns what it reads; a page gone or a read cancelled meanwhile drops the result.
    // The readers cannot be stopped halfway: a cancelled read ends on its own, unseen.
    QPointer<LibraryPage> self(this);
    std::thread([self, generation, kind = kind_, root, reader = reader_] {
        auto result = std::make_shared<LibraryRead>();
        QString error;
        try {
            *result = reader(kind, root);
        } catch (const std::exception& e) {
            //: %1 is the system's reason
            error = tr("The library could not be read: %1").arg(Local(e.what()));
        } catch (...) {
            error = tr("The library could not be read.");
        }
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [self, generation, result, error] {
                    if (self && self->reading_ && self->generation_ == generation)
                        self->showRead(std::move(*result), error);
                },
                Qt::QueuedConnection);
    }).detach();
}

void LibraryPage::cancelRead() {
    if (!reading_) return;
    ++generation_;
    setReading(false);
    updateCount();
    countLabel->setText(tr("Reading cancelled."));
    readButton->setFocus();
}

void LibraryPage::showRead(LibraryRead read, const QString& error) {
    setReading(false);
    shown_ = true;
    games_ = std::move(read.games);
    inCatalog_.assign(games_.size(), false);
    const QSignalBlocker blocker(gamesList);
    gamesList->clear();
    problemsList->clear();
    for (std::size_t i = 0; i < games_.size(); ++i) {
        const ImportedGame& game = games_[i];
        inCatalog_[i] = known_.count(game.program) > 0;
        auto* item = new QTreeWidgetItem(gamesList);
        item->setText(NameColumn, Local(game.name));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(NameColumn, inCatalog_[i] ? Qt::Unchecked : Qt::Checked);
        // A game without a group goes into the group shown in the window.
        //: the Group column of a game with no group: it goes into the group shown in the window
        item->setText(GroupColumn, game.group.empty() ? tr("(current group)") : Local(game.group));
        if (game.group.empty()) item->setForeground(GroupColumn, gamesList->palette().brush(QPalette::Disabled, QPalette::Text));
        item->setText(ProgramColumn, fileNameOf(game.program));
        item->setToolTip(ProgramColumn, Local(game.program));
        item->setText(BringsColumn, bringsText(game));
        if (inCatalog_[i]) item->setText(NoteColumn, tr("already in the catalog"));
    }
    for (const std::string& line : NotBroughtOver(kind_)) problemsList->addItem(Local(line));
    for (const LibraryProblem& problem : read.problems) {
        auto* item = new QListWidgetItem(Local(DescribeProblem(problem)), problemsList);
        if (problem.kind == LibraryProblem::Kind::DamagedFile) item->setForeground(Qt::darkRed);
    }
    problems_ = read.problems.size();
    if (gamesList->topLevelItemCount() > 0) gamesList->setCurrentItem(gamesList->topLevelItem(0));
    if (!error.isEmpty()) problemsList->insertItem(0, error);
    updateCount();
    gamesList->setFocus();
    emit readShown();
}

std::vector<ImportedGame> LibraryPage::ticked() const {
    std::vector<ImportedGame> out;
    for (int row = 0; row < gamesList->topLevelItemCount() && std::size_t(row) < games_.size(); ++row)
        if (gamesList->topLevelItem(row)->checkState(NameColumn) == Qt::Checked) out.push_back(games_[std::size_t(row)]);
    return out;
}

void LibraryPage::updateCount() {
    if (reading_) return;
    int tickedCount = 0;
    for (int row = 0; row < gamesList->topLevelItemCount(); ++row)
        if (gamesList->topLevelItem(row)->checkState(NameColumn) == Qt::Checked) ++tickedCount;
    importButton->setEnabled(tickedCount > 0);
    if (!shown_) return;  // nothing read yet: the hint stays
    const std::size_t already = std::size_t(std::count(inCatalog_.begin(), inCatalog_.end(), true));
    const int found = static_cast<int>(games_.size());
    const int problems = static_cast<int>(problems_);
    // Each count its own plural forms; the sentence joins them.
    const QString games = found == 1 ? tr("%n game found", nullptr, found) : tr("%n games found", nullptr, found);
    //: how many of the games found are ticked
    const QString ticked = tr("%n ticked", nullptr, tickedCount);
    const QString trouble = problems == 1 ? tr("%n problem", nullptr, problems) : tr("%n problems", nullptr, problems);
    if (already > 0) {
        const QString inCatalog = tr("%n already in the catalog", nullptr, int(already));
        //: %1 the games found, %2 how many are ticked, %3 how many are in the catalog already, %4 the problems
        countLabel->setText(tr("%1, %2, %3; %4.").arg(games, ticked, inCatalog, trouble));
    } else {
        //: %1 the games found, %2 how many are ticked, %3 the problems
        countLabel->setText(tr("%1, %2; %3.").arg(games, ticked, trouble));
    }
}

// ---- the dialog ---------------------------------------------------------------------------------

LibraryImportDialog::LibraryImportDialog(std::set<std::string> knownPrograms, const std::string& home, QWidget* owner,
                                         LibraryReader reader)
    : QDialog(owner), known_(std::move(knownPrograms)) {
    if (!reader) reader = [](LibraryKind kind, const std::string& root) { return ReadLibrary(kind, root); };
    setObjectName(QStringLiteral("libraryImportDialog"));
    setWindowTitle(tr("Import Library"));
    resize(900, 560);

    kindList = new QListWidget(this);
    kindList->setObjectName(QStringLiteral("kindList"));
    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    for (const LibraryKindTitle& k : libraryKindTitles()) {
        kindList->addItem(QString::fromUtf8(k.title));
        auto* page = new LibraryPage(k.kind, known_, home, reader, pages);
        page->setObjectName(QString::fromLatin1(k.name) + QStringLiteral("Page"));
        connect(page, &LibraryPage::importRequested, this, &LibraryImportDialog::importRequested);
        pages->addWidget(page);
        pages_.push_back(page);
    }
    kindList->setFixedWidth(kindList->sizeHintForColumn(0) + 24);
    connect(kindList, &QListWidget::currentRowChanged, pages, &QStackedWidget::setCurrentIndex);
    kindList->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    closeButton = buttons->button(QDialogButtonBox::Close);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(kindList);
    row->addWidget(pages, 1);
    layout->addLayout(row, 1);
    layout->addWidget(buttons);
    kindList->setFocus();
}

LibraryPage* LibraryImportDialog::page(LibraryKind kind) const {
    for (LibraryPage* p : pages_)
        if (p->kind() == kind) return p;
    return nullptr;
}

LibraryPage* LibraryImportDialog::currentPage() const { return static_cast<LibraryPage*>(pages->currentWidget()); }
