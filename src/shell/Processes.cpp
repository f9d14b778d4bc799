#include "shell/Processes.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "shell/LocalText.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>

#include "shell/ProcessSpawn.h"
#endif

namespace {

constexpr int kWaitSliceMs = 50;

#ifdef Q_OS_WIN
QStringList ToQStringList(const std::vector<std::string>& arguments) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(arguments.size()));
    for (const std::string& argument : arguments) list.append(QString::fromLocal8Bit(argument));
    return list;
}
#endif

// Error texts carry no trailing blanks, line breaks or full stops: the message that shows them
// adds its own punctuation.
std::string CleanErrorText(const std::string& text) {
    std::string out = text;
    while (!out.empty() && (static_cast<unsigned char>(out.back()) <= 32 || out.back() == '.')) out.pop_back();
    return out;
}

ConsoleRunResult Failure(std::uint32_t code, const std::string& text) {
    ConsoleRunResult result;
    result.success = false;
    result.errorCode = code;
    result.errorText = CleanErrorText(text);
    return result;
}

#ifdef Q_OS_WIN
// QProcess reports why a program could not start only as text that ends with the system's
// description; the description gives the code back.
ConsoleRunResult StartFailure(const QString& program, const QString& qtText) {
    const std::string text = qtText.toLocal8Bit().toStdString();
    static const int known[] = {ENOENT, EACCES, ENOEXEC, ENOTDIR, ELOOP, ENAMETOOLONG, E2BIG,
                                ENOMEM, ETXTBSY, EPERM, EISDIR, EMFILE, ENFILE, EAGAIN, EIO};
    for (int code : known) {
        const std::string description = std::generic_category().message(code);
        if (text.size() >= description.size() &&
            text.compare(text.size() - description.size(), description.size(), description) == 0)
            return Failure(static_cast<std::uint32_t>(code), description);
    }
    const QFileInfo info(program);
    if (!info.exists()) return Failure(ENOENT, std::generic_category().message(ENOENT));
    if (info.isDir() || !info.isExecutable()) return Failure(EACCES, std::generic_category().message(EACCES));
    return Failure(kRunnerErrorUnknown, text);
}
#else
ConsoleRunResult SystemFailure(int code) {
    if (code == 0)
        return Failure(kRunnerErrorUnknown, Bytes(QCoreApplication::translate("Processes", "The program could not be started")));
    return Failure(static_cast<std::uint32_t>(code), std::generic_category().message(code));
}
#endif

std::string SecondsText(int ms) {
    if (ms % 1000 == 0) return std::to_string(ms / 1000);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", ms / 1000.0);
    return buffer;
}

ConsoleRunResult TimedOut(int timeLimitMs) {
    //: %1 is a number of seconds ("1.5").
    return Failure(kRunnerErrorTimedOut,
                   Bytes(QCoreApplication::translate("Processes",
                                                     "Timed out: the program did not end within %1 seconds and was stopped")
                             .arg(QString::fromStdString(SecondsText(timeLimitMs)))));
}

// Shows a busy cursor while the runner waits, when there is a GUI to show it.
class BusyCursor {
public:
    BusyCursor() : active_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (active_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyCursor() {
        if (active_) QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool active_;
};

}  // namespace

bool QtDetachedStarter::StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                                      const std::string& workingFolder) {
#ifndef Q_OS_WIN
    // The paths' bytes go to the system as they are: they need not be UTF-8.
    const DetachedStart start = SpawnDetached(program, arguments, workingFolder);
    lastProcessId_ = start.error == 0 ? start.pid : 0;
    return start.error == 0;
#else
    qint64 pid = 0;
    const bool started = QProcess::startDetached(QString::fromLocal8Bit(program), ToQStringList(arguments),
                                                 QString::fromLocal8Bit(workingFolder), &pid);
    lastProcessId_ = started ? pid : 0;
    return started;
#endif
}

ConsoleRunResult QtConsoleRunner::Run(const std::string& program, const std::vector<std::string>& arguments,
                                      const std::string& currentFolder, const std::string& stdoutFile,
                                      int timeLimitMs) {
#ifndef Q_OS_WIN
    // The output file is opened here, so a failure names its cause; the paths' bytes go to the
    // system as they are.
    const Descriptor output = OpenForChild(stdoutFile.empty() ? "/dev/null" : stdoutFile.c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC);
    if (!output.Valid()) return SystemFailure(errno != 0 ? errno : EACCES);
    const Descriptor input = OpenForChild("/dev/null", O_RDONLY);
    if (!input.Valid()) return SystemFailure(errno);
    const Descriptor discard = OpenForChild("/dev/null", O_WRONLY);
    if (!discard.Valid()) return SystemFailure(errno);

    BusyCursor busy;
    QElapsedTimer elapsed;
    elapsed.start();
    SpawnedProcess process =
        SpawnProcess(program, arguments, currentFolder, ChildStreams{input.Get(), output.Get(), discard.Get()});
    if (!process.Started()) return SystemFailure(process.StartError());
    while (!process.Wait(kWaitSliceMs)) {
        // Keep painting; user input waits so no second command starts meanwhile.
        if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (timeLimitMs >= 0 && elapsed.elapsed() >= timeLimitMs) {
            process.Kill();
            return TimedOut(timeLimitMs);
        }
    }
    ConsoleRunResult result;
    result.success = true;
    result.exitCode = static_cast<std::uint32_t>(process.ExitCode());  // 128 + n after signal n
    return result;
#else
    const QString programPath = QString::fromLocal8Bit(program);
    if (!stdoutFile.empty()) {
        // QProcess would only say it could not open the file; opening it here gives the cause.
        errno = 0;
        std::FILE* file = std::fopen(stdoutFile.c_str(), "wb");
        if (file == nullptr) {
            const int code = errno != 0 ? errno : EACCES;
            return Failure(static_cast<std::uint32_t>(code), std::generic_category().message(code));
        }
        std::fclose(file);
    }
    QProcess process;
    process.setProgram(programPath);
    process.setArguments(ToQStringList(arguments));
    process.setWorkingDirectory(QString::fromLocal8Bit(currentFolder));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(stdoutFile.empty() ? QProcess::nullDevice() : QString::fromLocal8Bit(stdoutFile));
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_HIDE;
    });

    BusyCursor busy;
    QElapsedTimer elapsed;
    elapsed.start();
    process.start(QIODevice::NotOpen);
    while (process.state() != QProcess::NotRunning) {
        if (process.waitForFinished(kWaitSliceMs)) break;
        // Keep painting; user input waits so no second command starts meanwhile.
        if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (timeLimitMs >= 0 && elapsed.elapsed() >= timeLimitMs) break;
    }

    if (process.error() == QProcess::FailedToStart) return StartFailure(programPath, process.errorString());

    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        return TimedOut(timeLimitMs);
    }

    ConsoleRunResult result;
    result.success = true;
    result.exitCode = static_cast<std::uint32_t>(process.exitCode());
    return result;
#endif
}
