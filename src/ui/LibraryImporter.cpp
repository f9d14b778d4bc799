#include "ui/LibraryImporter.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProgressDialog>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "core/EntryFolder.h"
#include "core/EntryOptions.h"
#include "core/FileIO.h"
#include "core/GameLibrary.h"
#include "core/ImportedPlays.h"
#include "core/TextUtil.h"
#include "shell/LocalText.h"
#include "ui/CatalogDocument.h"
#include "ui/CatalogView.h"
#include "ui/DialogService.h"
#include "ui/EntryFilter.h"
#include "ui/LibraryStore.h"

namespace {

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string lowerExtension(const std::string& name) {
    const std::size_t dot = name.find_last_of('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext;
}

bool pathExists(const std::string& path) {
    std::error_code ec;
    const std::optional<std::filesystem::path> p = TextPath(path);
    return p && std::filesystem::exists(std::filesystem::symlink_status(*p, ec));
}

// Copies a picture of the library to `target` unless something is there already.
bool copyPicture(const std::string& from, const std::string& target, std::error_code& ec) {
    ec.clear();
    if (pathExists(target)) return true;
    const std::optional<std::filesystem::path> source = TextPath(from);
    const std::optional<std::filesystem::path> to = TextPath(target);
    if (!source || !to) {
        ec = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    std::filesystem::create_directories(to->parent_path(), ec);
    if (!ec) std::filesystem::copy_file(*source, *to, std::filesystem::copy_options::skip_existing, ec);
    return !ec;
}

// The cover as the Pictures pane takes it: cover.png or cover.jpg, a picture of any other kind
// made a PNG.
bool copyCover(const std::string& from, const std::string& folder, std::error_code& ec) {
    ec.clear();
    if (pathExists(folder + "cover.png") || pathExists(folder + "cover.jpg")) return true;
    const std::string ext = lowerExtension(fileNameOf(from));
    if (ext == "png") return copyPicture(from, folder + "cover.png", ec);
    if (ext == "jpg" || ext == "jpeg") return copyPicture(from, folder + "cover.jpg", ec);
    std::string bytes;
    bool opened = false;
    if (!ReadFileBytes(from, bytes, ec, opened)) return false;
    const QImage image = QImage::fromData(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    if (image.isNull()) {
        ec = std::make_error_code(std::errc::illegal_byte_sequence);
        return false;
    }
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    if (const std::optional<std::filesystem::path> f = TextPath(folder)) std::filesystem::create_directories(*f, ec);
    return !ec && ReplaceFileContent(folder + "cover.png", std::string_view(png.constData(), std::size_t(png.size())), ec);
}

std::string entryNameOf(const ImportedGame& game) {
    std::string name = Trim(SingleLine(game.name));
    return name.empty() ? Trim(SingleLine(fileNameOf(game.program))) : name;
}

// The entry's options, details, plays and pictures; what failed is added to `failures`.
void writeFiles(const std::string& catalogFile, const std::string& machine, const std::string& name,
                const ImportedGame& game, QStringList& failures) {
    const std::string& program = game.program;
    const std::string folder = EntryFolderFor(catalogFile, name, program);
    const auto fail = [&](const char* what, const std::error_code& ec) {
        //: %1 is the entry's name, %2 what of it could not be saved, %3 the system's reason
        failures.append(QCoreApplication::translate("LibraryImporter", "%1: %2: %3")
                            .arg(Local(name), QCoreApplication::translate("LibraryImporter", what), Local(ec.message())));
    };
    std::error_code ec;
    // Options kept from an earlier entry of the same name and program stay as they are, as
    // Import Folder keeps them; so do its details, plays and pictures.
    if (!game.options.Lines().empty() && !EntryFolderHoldsOptions(folder) &&
        !WriteEntryOptions(catalogFile, name, program, game.options, ec))
        //: what of a game could not be saved, in the list of failures
        fail(QT_TRANSLATE_NOOP("LibraryImporter", "DOSBox options"), ec);
    if (game.info != GameInfo() && !pathExists(GameInfoFilePath(folder))) {
        GameInfo info = game.info;
        info.name = name;
        info.program = program;
        if (!WriteGameInfo(catalogFile, name, program, info, ec))
            fail(QT_TRANSLATE_NOOP("LibraryImporter", "game details"), ec);
    }
    if (!AddImportedPlays(folder, machine, game.playCount, game.playSeconds, ec))
        fail(QT_TRANSLATE_NOOP("LibraryImporter", "play history"), ec);
    //: a picture of the game's box
    if (!game.cover.empty() && !copyCover(game.cover, folder, ec)) fail(QT_TRANSLATE_NOOP("LibraryImporter", "cover"), ec);
    for (const std::string& shot : game.screenshots)
        if (!copyPicture(shot, CapturesFolderPath(folder) + "/" + fileNameOf(shot), ec))
            fail(QT_TRANSLATE_NOOP("LibraryImporter", "screenshot"), ec);
}

}  // namespace

// One import's writing: the worker writes the games' files in order, reads back each one's library
// data and counts them; the window's thread reads the count and, once the worker has ended, the
// rest (so the window's thread does no file work for the games: 35 ms for 7,666 against 380 ms
// when it read each game's files back itself).
struct LibraryImporter::Job {
    std::vector<ImportedGame> games;
    std::vector<std::string> names;
    std::atomic<bool> cancel = false;
    std::atomic<std::size_t> done = 0;
    QStringList failures;
    std::vector<std::optional<LibraryEntry>> read;  // each written game's library data, read back
    std::thread thread;
    QPointer<QProgressDialog> progress;
    QTimer* timer = nullptr;
};

LibraryImporter::LibraryImporter(QWidget* window, CatalogDocument& document, CatalogView& view, EntryFilter& filter,
                                 LibraryStore& library)
    : QObject(window), window_(window), document_(document), view_(view), filter_(filter), library_(library) {}

void LibraryImporter::open() {
    if (dialog_) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    std::set<std::string> known;
    const Catalog& catalog = document_.catalog();
    for (std::size_t i = 0; i < catalog.entries.size(); ++i) known.emplace(catalog.entries.View(i).pathToExecutable);
    dialog_ = new LibraryImportDialog(std::move(known), PathFromQt(QDir::homePath()), window_);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    dialog_->setWindowModality(Qt::WindowModal);
    connect(dialog_, &LibraryImportDialog::importRequested, this,
            [this](LibraryKind kind, const std::vector<ImportedGame>& games) {
                if (isWriting()) return;
                const QString title = libraryKindTitle(kind);
                auto* once = new QObject(this);
                connect(this, &LibraryImporter::imported, once, [this, once, title](std::size_t added, std::size_t offered) {
                    once->deleteLater();
                    if (dialog_) dialog_->accept();
                    const int n = static_cast<int>(added);
                    const QString left = QString::number(offered - added);
                    QString text;
                    if (added == offered && n == 1) {
                        //: %1 is the other launcher's name
                        text = tr("%n game imported from %1.", nullptr, n).arg(title);
                    } else if (added == offered) {
                        //: %1 is the other launcher's name
                        text = tr("%n games imported from %1.", nullptr, n).arg(title);
                    } else if (n == 1) {
                        //: the import was stopped: %1 is the other launcher's name, %2 how many games were not imported
                        text = tr("%n game imported from %1. Stopped: %2 not imported.", nullptr, n).arg(title, left);
                    } else {
                        //: the import was stopped: %1 is the other launcher's name, %2 how many games were not imported
                        text = tr("%n games imported from %1. Stopped: %2 not imported.", nullptr, n).arg(title, left);
                    }
                    emit statusMessage(text, 10000);
                });
                importGames(games);
            });
    dialog_->open();
}

LibraryImporter::~LibraryImporter() {
    if (job_) {
        job_->cancel = true;
        job_->thread.join();
    }
}

void LibraryImporter::importGames(const std::vector<ImportedGame>& games) {
    if (job_) return;
    if (games.empty()) {
        emit imported(0, 0);
        return;
    }
    job_ = std::make_unique<Job>();
    Job& job = *job_;
    job.games = games;
    for (const ImportedGame& game : games) job.names.push_back(entryNameOf(game));
    job.read.reserve(games.size());
    showProgress();
    job.thread = std::thread([&job, catalogFile = document_.file(), machine = LibraryStore::machineName(), this] {
        for (std::size_t i = 0; i < job.games.size() && !job.cancel; ++i) {
            writeFiles(catalogFile, machine, job.names[i], job.games[i], job.failures);
            job.read.push_back(LibraryStore::readEntryData(catalogFile, job.names[i], job.games[i].program));
            job.done = i + 1;
        }
        QMetaObject::invokeMethod(this, &LibraryImporter::finish, Qt::QueuedConnection);
    });
}

void LibraryImporter::cancelWriting() {
    if (job_) job_->cancel = true;
}

void LibraryImporter::showProgress() {
    Job& job = *job_;
    QWidget* owner = dialog_ ? static_cast<QWidget*>(dialog_.data()) : window_;
    job.progress = new QProgressDialog(tr("Writing the games' options, details and pictures..."),
                                       //: a button: stops the import after the game being written
                                       tr("Stop"), 0, int(job.games.size()), owner);
    job.progress->setObjectName(QStringLiteral("libraryImportProgress"));
    job.progress->setWindowTitle(tr("Import Library"));
    job.progress->setWindowModality(Qt::WindowModal);
    job.progress->setMinimumDuration(500);  // a small library is done before it would show
    job.progress->setAutoClose(false);
    job.progress->setAutoReset(false);
    // Stop, Escape and closing the progress window stop the writing; so does closing the dialog
    // beneath it, which would otherwise take the progress window away and leave the writing going.
    connect(job.progress, &QProgressDialog::canceled, this, &LibraryImporter::cancelWriting);
    connect(job.progress, &QDialog::rejected, this, &LibraryImporter::cancelWriting);
    if (dialog_) connect(dialog_, &QDialog::finished, job.progress, [this] { cancelWriting(); });
    job.timer = new QTimer(this);
    connect(job.timer, &QTimer::timeout, this, [this] {
        if (job_ && job_->progress) job_->progress->setValue(int(job_->done.load()));
    });
    job.timer->start(100);
}

void LibraryImporter::finish() {
    if (!job_) return;
    const std::unique_ptr<Job> job = std::move(job_);
    job->thread.join();
    delete job->timer;
    if (job->progress) job->progress->deleteLater();
    const std::size_t count = job->done;
    const std::size_t offered = job->games.size();
    if (count == 0) {
        emit imported(0, offered);
        return;
    }
    document_.takeDiskChanges();  // what another program changed meanwhile comes first
    const Catalog& catalog = document_.catalog();
    const int current = view_.currentGroupIndex();
    const std::string currentGroup = catalog.IsValidGroup(current) ? catalog.groups[std::size_t(current)] : "Imported";
    std::vector<CatalogEntry> entries;
    entries.reserve(count);
    int firstGroup = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const ImportedGame& game = job->games[i];
        CatalogEntry entry;
        entry.name = job->names[i];
        entry.pathToExecutable = game.program;
        entry.parameters = SingleLine(game.parameters);
        entry.userManual = game.manual;
        const std::string group = Trim(SingleLine(game.group));
        bool added = false;
        entry.groupIndex = document_.groupForName(group.empty() ? currentGroup : group, &added);
        if (added) view_.addGroupTab(document_.catalog().groups[std::size_t(entry.groupIndex)]);
        if (firstGroup < 0) firstGroup = entry.groupIndex;
        entries.push_back(std::move(entry));
    }
    // One write for all of them.
    document_.addEntries(entries, [&] {
        view_.showGroupTabs();
        // Show where the first went (the matches stay while filtering).
        if (!filter_.isFiltering() && view_.currentGroupIndex() != firstGroup) view_.setCurrentTabQuietly(firstGroup);
        view_.fillEntryList(view_.currentGroupIndex());
    });
    for (std::size_t i = 0; i < count; ++i) library_.takeEntry(job->names[i], job->games[i].program, std::move(job->read[i]));
    if (!job->failures.isEmpty())
        showWarning(window_,
                    tr("Some of what the games bring could not be saved:\n%1").arg(job->failures.mid(0, 20).join('\n')));
    emit imported(count, offered);
}
