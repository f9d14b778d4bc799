#include "ui/ArchiveInstall.h"

#include <QMetaObject>
#include <QProgressDialog>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <system_error>

#include "shell/LocalText.h"
#include "ui/DialogService.h"
#include "ui/ProgramImport.h"

ArchiveInstall::ArchiveInstall(QWidget* window)
    : QObject(window), window_(window), import_(new ProgramImport(window)) {
    connect(import_, &ProgramImport::programsFound, this, [this](const std::vector<ProgramCandidate>& found) {
        if (!searching_) return;
        searching_ = false;
        std::vector<ProgramCandidate> all = cdGames_;
        all.insert(all.end(), found.begin(), found.end());
        emit gamesFound(all, std::exchange(folders_, {}));
        cdGames_.clear();
    });
    auto searchEnded = [this] {
        if (!searching_) return;
        searching_ = false;
        removeUnpacked(std::exchange(folders_, {}));
        cdGames_.clear();
    };
    connect(import_, &ProgramImport::searchCancelled, this, searchEnded);
    connect(import_, &ProgramImport::searchFailed, this, [this, searchEnded](const QString& message) {
        searchEnded();
        showError(window_, message);
    });
}

ArchiveInstall::~ArchiveInstall() { cancel(); }

bool ArchiveInstall::isBusy() const {
    return thread_.joinable() || progress_ != nullptr || searching_ || import_->isScanning();
}

void ArchiveInstall::install(std::vector<std::string> archives, std::string gamesFolder, std::set<std::string> known) {
    if (isBusy() || archives.empty()) return;
    queue_.assign(archives.begin(), archives.end());
    gamesFolder_ = std::move(gamesFolder);
    known_ = std::move(known);
    folders_.clear();
    cdGames_.clear();
    failures_.clear();
    cancel_ = false;
    progress_ = new QProgressDialog(QString(), tr("Cancel"), 0, 1000, window_);
    progress_->setObjectName(QStringLiteral("unpackProgress"));
    progress_->setWindowTitle(tr("Install from Archive"));
    progress_->setWindowModality(Qt::WindowModal);
    // Wide enough for its title in the frame (a window manager cuts it short otherwise).
    progress_->setMinimumWidth(progress_->fontMetrics().averageCharWidth() * 48);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, [this] { cancel_ = true; });
    progress_->show();
    unpackNext();
}

void ArchiveInstall::unpackNext() {
    if (queue_.empty()) {
        finishUnpacking();
        return;
    }
    const std::string archive = queue_.front();
    const QString name = Local(ArchiveFolderName(archive));
    //: %1 is the archive's name
    progress_->setLabelText(tr("Unpacking %1...").arg(name));
    progress_->setValue(0);
    UnpackOptions options;
    options.allowLarge = allowLarge_;
    thread_ = std::thread([this, archive, options] {
        UnpackResult result = UnpackArchive(archive, gamesFolder_, options, cancel_, [this](const UnpackProgress& p) {
            const int value = p.bytesTotal > 0 ? int(std::min<std::uint64_t>(1000, p.bytesDone * 1000 / p.bytesTotal)) : 0;
            QMetaObject::invokeMethod(this, [this, value] { if (progress_) progress_->setValue(value); }, Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(
            this, [this, archive, result = std::move(result)]() mutable { unpacked(archive, std::move(result)); },
            Qt::QueuedConnection);
    });
}

void ArchiveInstall::unpacked(const std::string& archive, UnpackResult result) {
    if (thread_.joinable()) thread_.join();
    if (!progress_) return;  // cancelled and removed meanwhile
    const QString name = Local(ArchiveFolderName(archive));
    if (result.outcome == UnpackOutcome::TooLarge && !allowLarge_ && !cancel_) {
        const double gigabytes = double(result.unpackedSize) / (1024.0 * 1024 * 1024);
        const QMessageBox::StandardButton answer = dialogs().message(
            window_, QMessageBox::Question, tr("Install from Archive"),
            //: %1 is the archive's name, %2 the gigabytes it unpacks to, %3 how many times its own size that is
            tr("%1 unpacks to %2 GB, %3 times its own size. Archives that grow this much are often made to "
               "fill the disk.\nUnpack it anyway?")
                .arg(name, QString::number(gigabytes, 'f', 2),
                     QString::number(result.archiveSize > 0 ? result.unpackedSize / result.archiveSize : 0)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            allowLarge_ = true;
            unpackNext();
            return;
        }
        result.outcome = UnpackOutcome::Cancelled;
    }
    allowLarge_ = false;
    queue_.pop_front();
    if (result.outcome == UnpackOutcome::Installed) {
        folders_.push_back(result.folder);
        if (const std::optional<std::string> image = SingleCdImage(result.folder))
            cdGames_.push_back(CdImageCandidate(ArchiveFolderName(archive), *image));
    } else if (result.outcome != UnpackOutcome::Cancelled) {
        //: %1 is the archive's name, %2 why it was not installed
        failures_.append(tr("%1: %2").arg(name, Local(result.message)));
    }
    if (cancel_) {
        queue_.clear();
        removeUnpacked(std::exchange(folders_, {}));
        cdGames_.clear();
    }
    unpackNext();
}

void ArchiveInstall::finishUnpacking() {
    const bool cancelled = cancel_;
    progress_->hide();
    progress_->deleteLater();
    progress_ = nullptr;
    if (!failures_.isEmpty())
        showError(window_, tr("These archives were not installed:\n%1").arg(failures_.join(QLatin1Char('\n'))));
    if (cancelled) {
        emit statusMessage(tr("Installation cancelled."), 5000);
        return;
    }
    if (folders_.empty()) return;
    // The CD image games need no search: the others' folders are searched as Import Folder does.
    std::vector<std::string> search;
    for (const std::string& folder : folders_) {
        bool cd = false;
        for (const ProgramCandidate& c : cdGames_) cd = cd || c.executable.rfind(folder + "/", 0) == 0;
        if (!cd) search.push_back(folder);
    }
    searching_ = true;
    if (search.empty()) {
        searching_ = false;
        emit gamesFound(std::exchange(cdGames_, {}), std::exchange(folders_, {}));
        return;
    }
    import_->start(search, known_);
}

void ArchiveInstall::removeUnpacked(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
}

void ArchiveInstall::cancel() {
    cancel_ = true;
    import_->cancel();
    if (thread_.joinable()) thread_.join();
    queue_.clear();
    removeUnpacked(std::exchange(folders_, {}));
    delete progress_;
    progress_ = nullptr;
    searching_ = false;
}
