// Starting programs on Unix from the exact bytes of their paths and arguments (fork and exec):
// paths may hold bytes that are no UTF-8, and nothing here converts them. The child starts with
// default signal handling, no blocked signals and no descriptors of ours beyond 0, 1 and 2.
#pragma once

#ifndef _WIN32

#include <sys/types.h>

#include <string>
#include <vector>

// An open file descriptor, closed with the object.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void Reset(int fd = -1);

private:
    int fd_ = -1;
};

// Opens the file for a child's standard stream (close-on-exec, never as 0, 1 or 2); an invalid
// descriptor with errno set when it cannot be opened.
Descriptor OpenForChild(const char* path, int flags, mode_t mode = 0666);
// A pipe, both ends close-on-exec and none of them 0, 1 or 2; false with errno set on failure.
bool MakePipe(Descriptor& readEnd, Descriptor& writeEnd);

// Where the child's standard streams come from: a descriptor of ours (see OpenForChild), or -1
// for the one this program has.
struct ChildStreams {
    int input = -1;
    int output = -1;
    int error = -1;
};

// A program started by SpawnProcess. Only this object waits for it and reaps it, so children
// started elsewhere (by QProcess) are never taken. A program still running when the object goes
// is killed.
class SpawnedProcess {
public:
    SpawnedProcess() = default;
    ~SpawnedProcess();
    SpawnedProcess(SpawnedProcess&& other) noexcept;
    SpawnedProcess& operator=(SpawnedProcess&& other) noexcept;
    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // Why the program did not start: the errno of the step that failed (the working folder, the
    // program itself, or the fork).
    int StartError() const { return startError_; }

    // Waits at most timeoutMs (0 only looks) for the program to end; true once it has ended.
    bool Wait(int timeoutMs);
    bool Ended() const { return ended_; }
    // After it ended: its exit code, or 128 + n when signal n ended it (as a POSIX shell says).
    int ExitCode() const { return exitCode_; }
    // Kills the program and reaps it.
    void Kill();

private:
    friend SpawnedProcess SpawnProcess(const std::string&, const std::vector<std::string>&, const std::string&,
                                       const ChildStreams&);
    bool Reap(bool block);

    pid_t pid_ = -1;
    Descriptor exitFd_;  // readable once the program ended, where the system offers it
    int startError_ = 0;
    bool ended_ = false;
    int exitCode_ = 0;
};

// Starts the program (a path; a bare name is looked up in PATH) with the arguments, in the working
// folder (empty: ours), with its standard streams from `streams`.
SpawnedProcess SpawnProcess(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& workingFolder, const ChildStreams& streams);

struct DetachedStart {
    pid_t pid = 0;  // the program's own process id, after a start
    int error = 0;  // errno of the step that failed, when it did not start
};

// Starts the program in a session of its own, as a child of no process of ours: it outlives this
// program and is never reaped here. It keeps our standard streams.
DetachedStart SpawnDetached(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& workingFolder);

#endif
