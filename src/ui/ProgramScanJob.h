// The search for DOS programs below folders, on a worker thread.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/ProgramScan.h"

// Runs ScanForPrograms on a thread of its own; progress and the result arrive as signals on the
// thread the job lives in. Deleting the job cancels the scan and waits for the thread. A scan that
// fails (throws) still ends with finished(), with no candidates and failed() true.
class ProgramScanJob final : public QObject {
    Q_OBJECT

public:
    // How the folders are searched: ScanForPrograms unless a test puts something else in its place.
    using Scan = std::function<std::vector<ProgramCandidate>(const std::vector<std::string>& paths,
                                                             const std::set<std::string>& known,
                                                             const std::atomic<bool>& cancel,
                                                             const std::function<void(const ScanProgress&)>& progress)>;

    ProgramScanJob(std::vector<std::string> paths, std::set<std::string> known, QObject* parent = nullptr,
                   Scan scan = ScanForPrograms);
    ~ProgramScanJob() override;

    void start();
    void cancel() { cancel_ = true; }
    bool cancelled() const { return cancel_; }
    // The candidates once finished() came.
    std::vector<ProgramCandidate> takeCandidates() { return std::move(candidates_); }
    // Once finished() came: whether the scan broke off with an error, and the message that says so.
    bool failed() const { return !errorText_.isEmpty(); }
    const QString& errorText() const { return errorText_; }

signals:
    void progressed(qulonglong folders, qulonglong candidates);
    void finished();

private:
    std::vector<std::string> paths_;
    std::set<std::string> known_;
    Scan scan_;
    std::atomic<bool> cancel_ = false;
    std::vector<ProgramCandidate> candidates_;
    QString errorText_;
    std::thread thread_;
};
