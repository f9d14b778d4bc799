/*
 * Finds when a process started and reports once when it ends, whether or not it is a child of
 * ours. Start times come from the process creation time on Windows and from /proc elsewhere, both
 * as whole seconds since 1970. A watch prefers a process descriptor that wakes the event loop and
 * falls back to a polling timer. Both ways lead to finish(), which emits the signal, so a running
 * event loop is needed.
 */
#include "shell/ProcessWatch.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

#ifndef Q_OS_WIN
// Signal 0 delivers nothing and just tests whether the process can be reached; EPERM means it
// exists but belongs to someone else. Numbers of 0 and below are refused first because kill()
// would take them as process groups.
bool ProcessExists(std::int64_t pid) {
    if (pid <= 0) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The system's boot time in seconds since the epoch (/proc/stat's btime).
std::optional<std::int64_t> BootTime() {
    std::ifstream stat("/proc/stat");
    std::string line;
    while (std::getline(stat, line))
        if (line.rfind("btime ", 0) == 0) return std::strtoll(line.c_str() + 6, nullptr, 10);
    return std::nullopt;
}
#endif

}  // namespace

std::optional<std::int64_t> ProcessStartTime(std::int64_t pid) {
    if (pid <= 0) return std::nullopt;
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process) return std::nullopt;
    FILETIME created, exited, kernel, user;
    const bool known = GetProcessTimes(process, &created, &exited, &kernel, &user);
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    if (!known || !running) return std::nullopt;
    // The two halves form one count of 100-nanosecond ticks. 116444736000000000 ticks make
    // 11644473600 seconds, which gives 0, the start of 1970.
    const std::uint64_t ticks = (std::uint64_t(created.dwHighDateTime) << 32) | created.dwLowDateTime;
    return static_cast<std::int64_t>(ticks / 10000000ULL) - 11644473600LL;  // from 1601 to 1970
#else
    // Field 22 of /proc/<pid>/stat, after the command in parentheses (which may hold blanks).
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command may itself contain a closing parenthesis, so the last one in the line marks its
    // end.
    const std::size_t close = text.rfind(')');
    const std::optional<std::int64_t> boot = BootTime();
    if (close == std::string::npos || !boot) return std::nullopt;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    // The first word after the parenthesis is field 3, hence the start index. With a boot time of
    // 1700000000, 250000 ticks and 100 ticks per second the result is 1700002500.
    for (int index = 3; index <= 22 && fields >> field; ++index)
        if (index == 22) return *boot + std::strtoll(field.c_str(), nullptr, 10) / ::sysconf(_SC_CLK_TCK);
    return std::nullopt;
#endif
}

bool SameProcessRuns(std::int64_t pid, std::int64_t startedAt, std::int64_t slackSeconds) {
    const std::optional<std::int64_t> started = ProcessStartTime(pid);
    return started && *started >= startedAt - slackSeconds && *started <= startedAt + slackSeconds;
}

ProcessWatch::ProcessWatch(std::int64_t pid, QObject* parent, int pollMs) : QObject(parent), pid_(pid) {
#if !defined(Q_OS_WIN) && defined(SYS_pidfd_open)
    // A process descriptor reads as ready once the process has ended, whoever reaps it.
    descriptor_ = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (descriptor_ >= 0) {
        notifier_ = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &ProcessWatch::finish);
        return;
    }
    // The process is already gone. Going through the event loop lets the creator connect to the
    // signal before it is emitted.
    if (errno == ESRCH) {
        QTimer::singleShot(0, this, &ProcessWatch::finish);
        return;
    }
#endif
    // Other errors, such as a kernel without this call, end up here and the process is polled
    // instead.
    poll_ = new QTimer(this);
    poll_->setInterval(pollMs);
    connect(poll_, &QTimer::timeout, this, &ProcessWatch::check);
    poll_->start();
    QTimer::singleShot(0, this, &ProcessWatch::check);
}

ProcessWatch::~ProcessWatch() {
#ifndef Q_OS_WIN
    if (descriptor_ >= 0) ::close(descriptor_);
#endif
}

void ProcessWatch::check() {
#ifdef Q_OS_WIN
    const bool alive = ProcessStartTime(pid_).has_value();
#else
    const bool alive = ProcessExists(pid_);
#endif
    if (!alive) finish();
}

void ProcessWatch::finish() {
    // The flag is set before the signal goes out, so a slot that runs the event loop cannot cause
    // a second one.
    if (ended_) return;
    ended_ = true;
    // An ended process keeps its descriptor readable, so an enabled notifier would fire again and
    // again.
    if (notifier_) notifier_->setEnabled(false);
    if (poll_) poll_->stop();
    emit ended();
}
