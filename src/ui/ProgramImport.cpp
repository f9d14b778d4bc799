#include "ui/ProgramImport.h"

#include <QByteArray>
#include <QMimeData>
#include <QProgressDialog>
#include <QUrl>

#include <cctype>
#include <optional>
#include <string_view>

#include "core/ScummvmImport.h"
#include "shell/DosboxVersionQuery.h"
#include "shell/LocalText.h"
#include "ui/ProgramScanJob.h"

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path of a file: address in its bytes, as the list of dropped addresses holds it. A name that
// is not UTF-8 stays as its bytes; Qt's own reading would put replacement characters in it.
std::optional<std::string> pathOfFileAddress(std::string_view address) {
    constexpr std::string_view scheme = "file://";
    if (address.size() < scheme.size()) return std::nullopt;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return std::nullopt;
    address.remove_prefix(scheme.size());
    const std::size_t slash = address.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = address.substr(0, slash);
    if (!host.empty() && host != "localhost") return std::nullopt;  // another machine's file
    address.remove_prefix(slash);
    std::string path;
    for (std::size_t i = 0; i < address.size(); ++i) {
        if (address[i] == '%' && i + 2 < address.size() && hexValue(address[i + 1]) >= 0 && hexValue(address[i + 2]) >= 0) {
            path.push_back(static_cast<char>(hexValue(address[i + 1]) * 16 + hexValue(address[i + 2])));
            i += 2;
        } else {
            path.push_back(address[i]);
        }
    }
    return path;
}

// The search for programs, then ScummVM asked which games the targets hold (AddScummvmGames).
ProgramScanJob::Scan scanWithScummvm(ScummvmProgram program, std::shared_ptr<ScummvmDetectCache> cache) {
    return [program = std::move(program), cache = std::move(cache)](
               const std::vector<std::string>& paths, const std::set<std::string>& known,
               const std::atomic<bool>& cancel, const std::function<void(const ScanProgress&)>& progress) {
        std::vector<ProgramCandidate> found = ScanForPrograms(paths, known, cancel, progress);
        if (cancel) return found;
        const ScummvmAsk ask = [&](const std::vector<std::string>& arguments) {
            std::vector<std::string> all = program.leadingArguments;
            all.insert(all.end(), arguments.begin(), arguments.end());
            return RunForOutput(program.path, all, kDetectTimeLimitMs, cancel);
        };
        AddScummvmGames(found, DetectScummvmGames(paths, *cache, ask, cancel), known);
        return found;
    };
}

}  // namespace

std::vector<std::string> ProgramImport::droppedPaths(const QMimeData* mime) {
    std::vector<std::string> paths;
    if (mime == nullptr || !mime->hasUrls()) return paths;
#ifndef Q_OS_WIN
    const QByteArray list = mime->data(QStringLiteral("text/uri-list"));
    if (!list.isEmpty()) {
        for (QByteArray line : list.split('\n')) {
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith('#')) continue;
            if (auto path = pathOfFileAddress(std::string_view(line.constData(), std::size_t(line.size()))))
                paths.push_back(*std::move(path));
        }
        return paths;
    }
#endif
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) paths.push_back(PathFromQt(url.toLocalFile()));
    return paths;
}


ProgramImport::ProgramImport(QWidget* window) : QObject(window), window_(window) {}

ProgramImport::~ProgramImport() { cancel(); }

ProgramScanJob::Scan ProgramImport::scan() {
    const std::optional<ScummvmProgram> scummvm = scummvmFinder_ ? scummvmFinder_() : std::nullopt;
    if (!scummvm) return ScanForPrograms;
    if (!detectCache_) detectCache_ = std::make_shared<ScummvmDetectCache>();
    return scanWithScummvm(*scummvm, detectCache_);
}

void ProgramImport::start(std::vector<std::string> targets, const Catalog& catalog) {
    if (isScanning() || targets.empty()) return;
    std::set<std::string> known;
    for (std::size_t i = 0; i < catalog.entries.size(); ++i) {
        const std::string_view program = catalog.entries.View(i).pathToExecutable;
        known.emplace(program);
        // A program of a catalog from another machine is known at its place here too.
        if (pathMap_ != nullptr && !pathMap_->empty()) known.insert(pathMap_->Apply(program));
    }
    start(std::move(targets), std::move(known));
}

void ProgramImport::start(std::vector<std::string> targets, std::set<std::string> known) {
    if (isScanning() || targets.empty()) return;
    job_ = new ProgramScanJob(std::move(targets), std::move(known), this, scan());
    progress_ = new QProgressDialog(tr("Looking for DOS programs..."), tr("Cancel"), 0, 0, window_);
    progress_->setObjectName(QStringLiteral("scanProgress"));
    progress_->setWindowTitle(tr("Import Folder"));
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);

    connect(job_, &ProgramScanJob::progressed, progress_, [this](qulonglong folders, qulonglong found) {
        //: %1 is the number of folders searched so far, %n the number of programs found in them
        if (progress_)
            progress_->setLabelText(
                tr("Looking for DOS programs...\n%1 folders, %n programs found", nullptr, int(found)).arg(folders));
    });
    connect(progress_, &QProgressDialog::canceled, this, [this] {
        if (job_) job_->cancel();
    });
    connect(job_, &ProgramScanJob::finished, this, [this] {
        const bool cancelled = job_->cancelled();
        const QString failure = job_->failed() ? job_->errorText() : QString();
        const std::vector<ProgramCandidate> found = job_->takeCandidates();
        job_->deleteLater();
        job_ = nullptr;
        // Hidden before what follows opens: a window-modal dialog shown while this one is still
        // up starts out blocked by it, and may never take keys.
        progress_->hide();
        progress_->deleteLater();
        progress_ = nullptr;
        if (cancelled)
            emit searchCancelled();
        else if (!failure.isEmpty())
            emit searchFailed(failure);
        else
            emit programsFound(found);
    });
    job_->start();
    progress_->show();
}

void ProgramImport::cancel() {
    if (!job_) return;
    delete job_;  // cancels and waits for its thread
    job_ = nullptr;
    delete progress_;
    progress_ = nullptr;
}
