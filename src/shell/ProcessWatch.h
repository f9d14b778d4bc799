// Tells when a program that is not a child of ours ends (a DOSBox started detached), and whether
// a program a marker names still runs: the basis of the play history.
#pragma once

#include <QObject>

#include <cstdint>
#include <optional>

class QSocketNotifier;
class QTimer;

// The time a running process started, in seconds since the epoch (UTC); nothing when there is no
// such process or the system does not say.
std::optional<std::int64_t> ProcessStartTime(std::int64_t pid);

// True when the process runs and started within `slackSeconds` of `startedAt`: a process number
// taken again by another program later does not count.
bool SameProcessRuns(std::int64_t pid, std::int64_t startedAt, std::int64_t slackSeconds = 5);

class ProcessWatch final : public QObject {
    Q_OBJECT

public:
    // Starts watching at once; `ended` comes once, also for a process that is already gone.
    // `pollMs` is how often a system without process descriptors is asked.
    ProcessWatch(std::int64_t pid, QObject* parent = nullptr, int pollMs = 1000);
    ~ProcessWatch() override;
    std::int64_t pid() const { return pid_; }

signals:
    void ended();

private:
    void check();
    void finish();

    std::int64_t pid_;
    int descriptor_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* poll_ = nullptr;
    bool ended_ = false;
};
