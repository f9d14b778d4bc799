// Starting other programs: detached (DOSBox for an entry), or hidden and awaited (the DOSBox
// configuration query). On Unix the paths and arguments reach the system as their exact bytes
// (fork and exec); on Windows QProcess starts them.
#pragma once

#include <QtGlobal>

#include <cstdint>

#include "core/ProcessInterfaces.h"

// Error codes of QtConsoleRunner beyond the system's own (errno values where the system names
// the cause, e.g. 2 for a missing program, 13 for one that may not be run).
inline constexpr std::uint32_t kRunnerErrorTimedOut = 110;   // ETIMEDOUT: ended after the time limit
inline constexpr std::uint32_t kRunnerErrorUnknown = 0xFFFF; // the cause is not known

class QtDetachedStarter : public DetachedStarter {
public:
    bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingFolder) override;
    std::int64_t LastProcessId() const override { return lastProcessId_; }

private:
    qint64 lastProcessId_ = 0;
};

// Runs the program with no window, standard input empty and standard error discarded, and waits
// for it. While it waits the GUI keeps painting (user input is held back) and shows a busy
// cursor when there is a GUI.
class QtConsoleRunner : public ConsoleRunner {
public:
    ConsoleRunResult Run(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& currentFolder, const std::string& stdoutFile,
                         int timeLimitMs) override;
};
