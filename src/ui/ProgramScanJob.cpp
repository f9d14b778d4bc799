#include "ui/ProgramScanJob.h"

#include <QMetaObject>

#include <exception>

#include "shell/LocalText.h"


ProgramScanJob::ProgramScanJob(std::vector<std::string> paths, std::set<std::string> known, QObject* parent, Scan scan)
    : QObject(parent), paths_(std::move(paths)), known_(std::move(known)), scan_(std::move(scan)) {}

ProgramScanJob::~ProgramScanJob() {
    cancel_ = true;
    if (thread_.joinable()) thread_.join();
}

void ProgramScanJob::start() {
    thread_ = std::thread([this] {
        std::vector<ProgramCandidate> found;
        QString error;
        // Nothing may leave the thread: an exception there would end the program.
        try {
            found = scan_(paths_, known_, cancel_, [this](const ScanProgress& p) {
                const auto folders = static_cast<qulonglong>(p.folders);
                const auto candidates = static_cast<qulonglong>(p.candidates);
                QMetaObject::invokeMethod(this, [this, folders, candidates] { emit progressed(folders, candidates); },
                                          Qt::QueuedConnection);
            });
        } catch (const std::exception& e) {
            //: %1 is the system's reason
            error = tr("The search for DOS programs failed: %1").arg(Local(e.what()));
        } catch (...) {
            error = tr("The search for DOS programs failed.");
        }
        // Handed over on the job's own thread: the result is touched there only.
        QMetaObject::invokeMethod(
            this,
            [this, found = std::move(found), error]() mutable {
                candidates_ = std::move(found);
                errorText_ = error;
                emit finished();
            },
            Qt::QueuedConnection);
    });
}

