#include "shell/ProcessSpawn.h"

#ifndef _WIN32

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// What a child tells its parent through the report pipe: the process id of the program (from
// the middle process of a detached start), or the errno of the step that failed.
enum ReportKind : int { kReportPid = 1, kReportError = 2 };
struct Report {
    int kind;
    int value;
};

// Everything the child needs, made before the fork: after it, the child may only make calls that
// are safe in a signal handler (no allocation, no locks).
struct ChildPlan {
    std::string program;
    std::vector<char*> argv;
    const char* workingFolder = nullptr;
    ChildStreams streams;
    int maxFd = 1024;
};

// A bare name is looked up in PATH (the first executable file of that name); a path is taken as
// it is, relative to the working folder.
std::string ResolveProgram(const std::string& program) {
    if (program.empty() || program.find('/') != std::string::npos) return program;
    const char* pathVariable = std::getenv("PATH");
    const std::string path = pathVariable != nullptr ? pathVariable : "/usr/bin:/bin";
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find(':', start);
        const std::string folder = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (folder.empty() ? std::string(1, '.') : folder) + '/' + program;
        struct stat info {};
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos) return program;
        start = end + 1;
    }
}

// Fills the plan in place: argv points into it.
void MakePlan(ChildPlan& plan, const std::string& program, const std::vector<std::string>& arguments,
              const std::string& workingFolder, const ChildStreams& streams) {
    plan.program = ResolveProgram(program);
    plan.argv.reserve(arguments.size() + 2);
    plan.argv.push_back(const_cast<char*>(plan.program.c_str()));
    for (const std::string& argument : arguments) plan.argv.push_back(const_cast<char*>(argument.c_str()));
    plan.argv.push_back(nullptr);
    if (!workingFolder.empty()) plan.workingFolder = workingFolder.c_str();
    plan.streams = streams;
    const long maxFd = ::sysconf(_SC_OPEN_MAX);
    if (maxFd > 0) plan.maxFd = static_cast<int>(std::min<long>(maxFd, 1 << 20));
}

void WriteAll(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

[[noreturn]] void ReportFailure(int reportFd, int code) {
    const Report report{kReportError, code};
    WriteAll(reportFd, &report, sizeof report);
    ::_exit(127);
}

// Closes every descriptor from 3 up but `keep`.
void CloseInheritedDescriptors(int keep, int maxFd) {
#if defined(__linux__) && defined(SYS_close_range)
    const bool below = keep <= 3 || ::syscall(SYS_close_range, 3u, static_cast<unsigned>(keep - 1), 0u) == 0;
    if (below && ::syscall(SYS_close_range, static_cast<unsigned>(keep + 1), ~0u, 0u) == 0) return;
#endif
    for (int fd = 3; fd < maxFd; ++fd)
        if (fd != keep) ::close(fd);
}

// The child's side, from the fork to the program: only async-signal-safe calls.
[[noreturn]] void RunChild(const ChildPlan& plan, int reportFd) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    ::sigemptyset(&action.sa_mask);
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) ::sigaction(signalNumber, &action, nullptr);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    const int sources[3] = {plan.streams.input, plan.streams.output, plan.streams.error};
    for (int target = 0; target < 3; ++target) {
        if (sources[target] < 0) continue;
        if (::dup2(sources[target], target) < 0) ReportFailure(reportFd, errno);
    }
    CloseInheritedDescriptors(reportFd, plan.maxFd);
    if (plan.workingFolder != nullptr && ::chdir(plan.workingFolder) != 0) ReportFailure(reportFd, errno);
    ::execv(plan.program.c_str(), plan.argv.data());
    ReportFailure(reportFd, errno);
}

// Holds every signal while a fork is under way, so that no handler of ours runs in the child
// before it has put back the defaults.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t all;
        ::sigfillset(&all);
        ::pthread_sigmask(SIG_SETMASK, &all, &previous_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

// Reads the reports until every writer is gone (the program started, or its start failed).
std::vector<Report> ReadReports(int fd) {
    std::vector<Report> reports;
    char buffer[sizeof(Report) * 4];
    std::size_t filled = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer + filled, sizeof buffer - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
        while (filled >= sizeof(Report)) {
            Report report;
            std::memcpy(&report, buffer, sizeof report);
            reports.push_back(report);
            std::memmove(buffer, buffer + sizeof report, filled - sizeof report);
            filled -= sizeof report;
        }
    }
    return reports;
}

pid_t WaitForPid(pid_t pid, int* status, int options) {
    pid_t result;
    do result = ::waitpid(pid, status, options);
    while (result < 0 && errno == EINTR);
    return result;
}

Descriptor OpenExitDescriptor([[maybe_unused]] pid_t pid) {
#if defined(__linux__) && defined(SYS_pidfd_open)
    return Descriptor(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0u)));
#else
    return Descriptor();
#endif
}

}  // namespace

void Descriptor::Reset(int fd) {
    if (fd_ >= 0) {
        const int savedErrno = errno;
        ::close(fd_);
        errno = savedErrno;
    }
    fd_ = fd;
}

namespace {

Descriptor AboveStandardStreams(Descriptor fd) {
    if (!fd.Valid() || fd.Get() > 2) return fd;
    return Descriptor(::fcntl(fd.Get(), F_DUPFD_CLOEXEC, 3));
}

}  // namespace

Descriptor OpenForChild(const char* path, int flags, mode_t mode) {
    int fd;
    do fd = ::open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return AboveStandardStreams(Descriptor(fd));
}

bool MakePipe(Descriptor& readEnd, Descriptor& writeEnd) {
    int fds[2];
#ifdef __linux__
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
#else
    if (::pipe(fds) != 0) return false;
    for (const int fd : fds) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
#endif
    readEnd = AboveStandardStreams(Descriptor(fds[0]));
    writeEnd = AboveStandardStreams(Descriptor(fds[1]));
    return readEnd.Valid() && writeEnd.Valid();
}

// ---- a started program --------------------------------------------------------------------------

SpawnedProcess::~SpawnedProcess() { Kill(); }

SpawnedProcess::SpawnedProcess(SpawnedProcess&& other) noexcept
    : pid_(other.pid_), exitFd_(std::move(other.exitFd_)), startError_(other.startError_), ended_(other.ended_),
      exitCode_(other.exitCode_) {
    other.pid_ = -1;
}

SpawnedProcess& SpawnedProcess::operator=(SpawnedProcess&& other) noexcept {
    if (this != &other) {
        Kill();
        pid_ = other.pid_;
        exitFd_ = std::move(other.exitFd_);
        startError_ = other.startError_;
        ended_ = other.ended_;
        exitCode_ = other.exitCode_;
        other.pid_ = -1;
    }
    return *this;
}

bool SpawnedProcess::Reap(bool block) {
    int status = 0;
    const pid_t result = WaitForPid(pid_, &status, block ? 0 : WNOHANG);
    if (result == pid_) {
        if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
        else if (WIFSIGNALED(status)) exitCode_ = 128 + WTERMSIG(status);
    } else if (!(result < 0 && errno == ECHILD)) {  // ECHILD: gone already, nothing to wait for
        return false;
    }
    ended_ = true;
    exitFd_.Reset();
    return true;
}

bool SpawnedProcess::Wait(int timeoutMs) {
    if (pid_ <= 0 || ended_) return ended_;
    if (Reap(false) || timeoutMs <= 0) return ended_;
    if (exitFd_.Valid()) {
        pollfd exit{exitFd_.Get(), POLLIN, 0};
        ::poll(&exit, 1, timeoutMs);  // an interruption only ends this wait early
        return Reap(false);
    }
    // Without a descriptor for the process's end, look every few milliseconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            std::chrono::milliseconds(5), deadline - std::chrono::steady_clock::now()));
        if (Reap(false)) return true;
    }
    return false;
}

void SpawnedProcess::Kill() {
    if (pid_ <= 0 || ended_) return;
    ::kill(pid_, SIGKILL);
    Reap(true);
}

// ---- starting ----------------------------------------------------------------------------------

SpawnedProcess SpawnProcess(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& workingFolder, const ChildStreams& streams) {
    SpawnedProcess process;
    ChildPlan plan;
    MakePlan(plan, program, arguments, workingFolder, streams);
    Descriptor reportRead;
    Descriptor reportWrite;
    if (!MakePipe(reportRead, reportWrite)) {
        process.startError_ = errno;
        return process;
    }
    pid_t pid;
    {
        SignalsHeld held;
        pid = ::fork();
        if (pid == 0) RunChild(plan, reportWrite.Get());
    }
    if (pid < 0) {
        process.startError_ = errno;
        return process;
    }
    reportWrite.Reset();
    for (const Report& report : ReadReports(reportRead.Get())) {
        if (report.kind == kReportError) process.startError_ = report.value;
    }
    if (process.startError_ != 0) {
        WaitForPid(pid, nullptr, 0);  // the child has ended already
        return process;
    }
    process.pid_ = pid;
    process.exitFd_ = OpenExitDescriptor(pid);
    return process;
}

DetachedStart SpawnDetached(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& workingFolder) {
    DetachedStart start;
    ChildPlan plan;
    MakePlan(plan, program, arguments, workingFolder, ChildStreams{});
    Descriptor reportRead;
    Descriptor reportWrite;
    if (!MakePipe(reportRead, reportWrite)) {
        start.error = errno;
        return start;
    }
    pid_t middle;
    {
        SignalsHeld held;
        middle = ::fork();
        if (middle == 0) {
            // The middle process leaves our session and ends at once, so the program is adopted
            // by the system and never becomes a child of ours.
            ::setsid();
            const pid_t pid = ::fork();
            if (pid == 0) RunChild(plan, reportWrite.Get());
            const Report report = pid > 0 ? Report{kReportPid, static_cast<int>(pid)} : Report{kReportError, errno};
            WriteAll(reportWrite.Get(), &report, sizeof report);
            ::_exit(0);
        }
    }
    if (middle < 0) {
        start.error = errno;
        return start;
    }
    reportWrite.Reset();
    WaitForPid(middle, nullptr, 0);
    pid_t pid = 0;
    for (const Report& report : ReadReports(reportRead.Get())) {
        if (report.kind == kReportPid) pid = static_cast<pid_t>(report.value);
        else if (report.kind == kReportError && start.error == 0) start.error = report.value;
    }
    if (start.error == 0 && pid <= 0) start.error = ECHILD;  // the middle process died without a word
    if (start.error == 0) start.pid = pid;
    return start;
}

#endif
