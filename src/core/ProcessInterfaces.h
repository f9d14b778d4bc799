// The two ways the program starts other programs. Core decides what to start; the shell layer
// starts it (with the exact bytes of paths and arguments); tests record or fake it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Starts a program with its arguments as a list (never through a shell) in a working folder and
// does not wait for it. The outcome is not looked at by the program.
class DetachedStarter {
public:
    virtual ~DetachedStarter() = default;
    virtual bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& workingFolder) = 0;
    // The process id of the last program started, 0 when none was or it is not known.
    virtual std::int64_t LastProcessId() const { return 0; }
};

struct ConsoleRunResult {
    bool success = false;        // started, awaited and its exit code read
    std::uint32_t exitCode = 0;  // after success
    std::uint32_t errorCode = 0; // after failure
    std::string errorText;       // after failure: no trailing blanks, line breaks or full stops
};

// Runs a console program hidden and waits for it, at most timeLimitMs; a process running past the
// limit is ended and reported as a failure. Standard output goes to stdoutFile when it is not
// empty (where DOSBox itself writes it on Windows).
class ConsoleRunner {
public:
    virtual ~ConsoleRunner() = default;
    virtual ConsoleRunResult Run(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::string& currentFolder, const std::string& stdoutFile,
                                 int timeLimitMs) = 0;
};

// Opens a document or web address with the program the desktop associates with it.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual void OpenDocument(const std::string& pathOrAddress) = 0;
    // Shows a text file in the system's text viewer (Notepad on Windows); the parameter is
    // passed as one text, exactly as built.
    virtual void OpenInTextViewer(const std::string& parameter) = 0;
};
