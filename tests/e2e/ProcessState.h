// Whether a process the test started (such as a detached DOSBox) still runs. A zombie, ended but
// not yet reaped by its parent, has ended: kill(pid, 0) alone would call it running. A pid of 0
// or less names no single process and is never signalled.
#pragma once

#include <QtGlobal>

#include <fstream>
#include <string>

#include <signal.h>
#include <sys/types.h>

inline bool ProcessRunning(qint64 pid) {
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0) return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The state follows the command name, which is in parentheses and may hold any character.
    const auto close = line.rfind(')');
    return !(close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z');
}

// Ends a process the test started, never anything else.
inline void KillProcess(qint64 pid) {
    if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGKILL);
}
