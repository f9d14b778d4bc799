/*
 * Runs other programs to catch what they print, and keeps the answers in memory and in a cache
 * file. An answer is filed under the program's path and counts as long as the file's stamp is
 * unchanged. Output, Prefetch and Answered each stamp the file first, then look into the shared
 * State under its mutex. The first two queue a question that has no answer yet, and a single
 * worker thread runs the queue in order, fills the slots and wakes the waiting threads. DOSBox and
 * ScummVM each have a process-wide instance with its own cache file. After Stop, known answers are
 * still given but no new question is taken.
 */
#include "shell/DosboxVersionQuery.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <system_error>

#include "core/DosboxLauncher.h"
#include "core/Scummvm.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "shell/ProcessSpawn.h"
#endif

namespace fs = std::filesystem;

namespace {

// The longest single wait, in milliseconds. Between two waits the loops look at the stop flag and
// the time limit, so a stop is noticed after about 50 ms rather than when the program ends.
constexpr int kWaitSliceMs = 50;

// What makes an answer still true: the program file is the one that was asked.
struct ProgramStamp {
    std::string target;  // the file the path leads to, links resolved (a Flatpak update changes it)
    // Stays -1 when the size cannot be read, which tells such a file from an empty one.
    std::int64_t size = -1;
    std::int64_t modified = 0;  // the file clock's ticks

    // All three parts must match; one that differs makes a stored answer count as unknown.
    bool operator==(const ProgramStamp&) const = default;
};

// Reads each part on its own, and one that fails keeps its default instead of throwing. A missing
// program gets an empty target, -1 and 0, so two looks at it compare equal and it is not asked
// again in this run.
ProgramStamp StampOf(const std::string& program) {
    ProgramStamp stamp;
    std::error_code ec;
    const fs::path path(program);
    const fs::path target = fs::canonical(path, ec);
    if (!ec) stamp.target = target.string();
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec) stamp.size = static_cast<std::int64_t>(size);
    const fs::file_time_type modified = fs::last_write_time(path, ec);
    if (!ec) stamp.modified = static_cast<std::int64_t>(modified.time_since_epoch().count());
    return stamp;
}

// ---- the cache file -------------------------------------------------------------------------
// A first line naming the format, then one line per program: path, target, size, modification
// time and answer, separated by tabs, the texts percent-encoded. A file that is not wholly of
// this form is ignored (and replaced at the next answer).

const QByteArray kCacheHeader = QByteArrayLiteral("Quorvane DOSBox versions 1");

struct CachedAnswer {
    ProgramStamp stamp;
    std::string output;
};
using CacheRecords = std::map<std::string, CachedAnswer>;

// Encodes tabs, line ends and percent signs too, so a field can hold neither separator of the
// file: "/a b" becomes "/a%20b" and a tab becomes "%09". fromRawData borrows the text without
// copying, which is enough because the encoded result is an array of its own.
QByteArray Encode(const std::string& text) {
    return QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding("/");
}

// The whole field must be a number; "12x" or an empty field fails.
bool DecodeNumber(const QByteArray& field, std::int64_t& value) {
    bool ok = false;
    value = field.toLongLong(&ok);
    return ok;
}

// On false, `records` may already hold the lines before the bad one, so the caller has to discard
// it.
bool ParseCache(const QByteArray& bytes, CacheRecords& records) {
    if (!bytes.endsWith('\n')) return false;  // cut short
    // The last line end is cut off before splitting, because it would otherwise yield an empty
    // last line that fails the check for five fields.
    const QList<QByteArray> lines = bytes.left(bytes.size() - 1).split('\n');
    if (lines.isEmpty() || lines.front() != kCacheHeader) return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        if (fields.size() != 5) return false;
        CachedAnswer answer;
        if (!DecodeNumber(fields[2], answer.stamp.size) || !DecodeNumber(fields[3], answer.stamp.modified))
            return false;
        const std::string path = QByteArray::fromPercentEncoding(fields[0]).toStdString();
        if (path.empty()) return false;
        answer.stamp.target = QByteArray::fromPercentEncoding(fields[1]).toStdString();
        answer.output = QByteArray::fromPercentEncoding(fields[4]).toStdString();
        // If a path appears twice, the later line wins.
        records[path] = std::move(answer);
    }
    return true;
}

// A file that cannot be opened and one that cannot be parsed both give an empty map, never a part
// of the records.
CacheRecords ReadCache(const std::string& cacheFile) {
    CacheRecords records;
    QFile file(QString::fromLocal8Bit(cacheFile));
    if (!file.open(QIODevice::ReadOnly) || !ParseCache(file.readAll(), records)) return {};
    return records;
}

// Adds the answer to what the file holds now (another start may have added its own), drops the
// programs that are gone, and puts the new file in place of the old one.
void AddToCache(const std::string& cacheFile, const std::string& program, const CachedAnswer& answer) {
    CacheRecords records = ReadCache(cacheFile);
    records[program] = answer;
    QByteArray bytes = kCacheHeader + '\n';
    for (const auto& [path, cached] : records) {
        std::error_code ec;
        // The program just asked is kept without a look at the disk. For the others, an error
        // while looking counts as gone.
        if (path != program && !fs::exists(fs::path(path), ec)) continue;
        bytes += Encode(path) + '\t' + Encode(cached.stamp.target) + '\t' + QByteArray::number(cached.stamp.size) +
                 '\t' + QByteArray::number(cached.stamp.modified) + '\t' + Encode(cached.output) + '\n';
    }
    const QString path = QString::fromLocal8Bit(cacheFile);
    // QSaveFile does not create folders, so the path to the file is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Without the commit QSaveFile drops its temporary file and the old cache stays as it was. A
    // failure is not reported: the answer then lives in memory for this run.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) file.commit();
}

// ---- asking the program ---------------------------------------------------------------------

std::optional<std::string> RunQuery(const std::string& program, const std::vector<std::string>& queryArguments,
                                    int timeLimitMs, const std::atomic<bool>& stopping) {
#ifndef Q_OS_WIN
    // The program's path goes to the system as its exact bytes.
    Descriptor outputRead;
    Descriptor outputWrite;
    if (!MakePipe(outputRead, outputWrite)) return std::nullopt;
    // With the null device as input, a program that reads from it meets the end of input at once
    // instead of waiting for someone to type.
    const Descriptor input = OpenForChild("/dev/null", O_RDONLY);
    if (!input.Valid()) return std::nullopt;
    // Started before the program is, so that the launch counts towards the time limit.
    QElapsedTimer elapsed;
    elapsed.start();
    SpawnedProcess process = SpawnProcess(program, queryArguments, std::string(),
                                          ChildStreams{input.Get(), outputWrite.Get(), outputWrite.Get()});
    outputWrite.Reset();  // the program holds the only writer now: its end is the pipe's end
    if (!process.Started()) return std::nullopt;
    ::fcntl(outputRead.Get(), F_SETFL, ::fcntl(outputRead.Get(), F_GETFL) | O_NONBLOCK);
    std::string output;
    // Takes what the pipe holds now; false once no writer is left.
    const auto readAvailable = [&] {
        // The descriptor is non-blocking, so an empty pipe ends the loop with EAGAIN (true: more
        // may come), while a read of 0 bytes means the end (false). Any other error also counts as
        // the end.
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(outputRead.Get(), buffer, sizeof buffer);
            if (got > 0) output.append(buffer, static_cast<std::size_t>(got));
            else if (got < 0 && errno == EINTR) continue;
            else return got < 0 && errno == EAGAIN;
        }
    };
    // The pipe is emptied while waiting, not after the exit: a program that prints more than the
    // pipe holds would otherwise block in its write and never end.
    for (;;) {
        if (outputRead.Valid()) {
            pollfd ready{outputRead.Get(), POLLIN, 0};
            ::poll(&ready, 1, kWaitSliceMs);
            // After the end of the pipe, poll would return at once every time and the loop would
            // spin; with the descriptor closed, the next rounds wait on the process instead.
            if (!readAvailable()) outputRead.Reset();
        } else {
            process.Wait(kWaitSliceMs);
        }
        // Looked at before the time limit, so a program that ended during the last slice still
        // gives its answer. Its exit code is not considered, and empty output is an answer too.
        if (process.Wait(0)) {
            // What it wrote last; a program it left behind may hold the pipe, so take only what
            // is there.
            if (outputRead.Valid()) readAvailable();
            return output;
        }
        // What was read so far is dropped, so a cut-off text is never taken for an answer.
        if (stopping || elapsed.elapsed() >= timeLimitMs) {
            process.Kill();
            return std::nullopt;
        }
    }
#else
    QProcess process;
    process.setProgram(QString::fromLocal8Bit(program));
    QStringList arguments;
    for (const std::string& argument : queryArguments) arguments.append(QString::fromLocal8Bit(argument));
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    // Keeps a console program's window from flashing up. Windows reads wShowWindow only when the
    // STARTF_USESHOWWINDOW flag is set, so both lines are needed.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_HIDE;
    });
    QElapsedTimer elapsed;
    elapsed.start();
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(timeLimitMs)) return std::nullopt;
    while (!process.waitForFinished(kWaitSliceMs)) {
        // waitForFinished returns false both when the slice runs out and when the process has
        // already ended; the state tells the two apart.
        if (process.state() == QProcess::NotRunning) break;
        if (stopping || elapsed.elapsed() >= timeLimitMs) {
            process.kill();
            // Gives the killed process time to go before the QProcess object is destroyed.
            process.waitForFinished(timeLimitMs);
            return std::nullopt;
        }
    }
    return process.readAll().toStdString();
#endif
}

}  // namespace

// Asks directly on the calling thread, without cache or worker, and blocks until the program ends,
// the limit passes or `stopping` is set.
std::optional<std::string> RunForOutput(const std::string& program, const std::vector<std::string>& arguments,
                                        int timeLimitMs, const std::atomic<bool>& stopping) {
    return RunQuery(program, arguments, timeLimitMs, stopping);
}

namespace {

// Without an application object this is false, and Output then waits without handling events.
bool OnGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

}  // namespace

// ---- the answers ----------------------------------------------------------------------------

struct DosboxVersionAnswers::State {
    // Not done means queued or running. Done without output means the program was asked and gave
    // no answer; it is not asked again in this run while its stamp stays the same.
    struct Slot {
        ProgramStamp stamp;
        bool done = false;
        std::optional<std::string> output;
    };
    // Carries its own copy of the stamp, by which the worker sees whether the slot still belongs
    // to this question.
    struct Job {
        std::string program;
        ProgramStamp stamp;
        int timeLimitMs = kVersionQueryTimeLimitMs;
    };

    // Empty means that answers are neither read from nor written to disk.
    std::string cacheFile;
    // The worker reads these without the mutex while it runs a program, so they must not change
    // once a question has been asked.
    std::vector<std::string> arguments = DosboxVersionArguments();
    // Guards the lookup, the queue and the worker's handle and flag. Methods ending in Locked
    // expect the caller to hold it.
    std::mutex mutex;
    std::condition_variable changed;
    bool loaded = false;
    std::map<std::string, Slot> known;  // by program path
    std::deque<Job> jobs;
    std::thread worker;
    bool workerRunning = false;
    // Atomic because RunQuery reads it without the mutex. Once set, it stays set.
    std::atomic<bool> stopping{false};

    void LoadLocked() {
        if (loaded) return;
        // Set before reading, so a missing or broken file is not tried again at each question.
        loaded = true;
        if (cacheFile.empty()) return;
        for (auto& [path, cached] : ReadCache(cacheFile))
            known.emplace(path, Slot{cached.stamp, true, std::move(cached.output)});
    }

    // True when the program's answer is known or being asked; otherwise queues the question.
    bool KnownOrAskLocked(const std::string& program, const ProgramStamp& stamp, int timeLimitMs) {
        LoadLocked();
        const auto found = known.find(program);
        if (found != known.end() && found->second.stamp == stamp) return true;
        if (stopping) return false;
        // Replaces a slot with an outdated stamp. If a job for the old stamp is still running, its
        // result will no longer match and is dropped.
        known[program] = Slot{stamp, false, std::nullopt};
        jobs.push_back(Job{program, stamp, timeLimitMs});
        if (!workerRunning) {
            // Assigning to a thread that is still joinable would end the program. The join cannot
            // deadlock on the mutex held here, since the old worker cleared workerRunning under it
            // and does not take it again.
            if (worker.joinable()) worker.join();  // a worker that found no more work and ended
            workerRunning = true;
            worker = std::thread([this] { Work(); });
        }
        return true;
    }

    // Holds the mutex except while a program runs, so other threads can look up and queue
    // questions meanwhile.
    void Work() {
        std::unique_lock lock(mutex);
        while (!jobs.empty()) {
            const Job job = std::move(jobs.front());
            jobs.pop_front();
            std::optional<std::string> output;
            // After a stop the remaining jobs are still taken off the queue and marked done
            // without output, so that threads waiting for them wake up with no answer.
            if (!stopping) {
                lock.unlock();
                output = RunQuery(job.program, arguments, job.timeLimitMs, stopping);
                lock.lock();
            }
            // The program may have changed meanwhile; then a newer question owns the slot.
            const auto slot = known.find(job.program);
            if (slot != known.end() && !slot->second.done && slot->second.stamp == job.stamp) {
                slot->second.done = true;
                slot->second.output = output;
                // Only answers are kept for later starts: a program that could not be run or
                // hung is asked again next time.
                if (output && !cacheFile.empty()) AddToCache(cacheFile, job.program, CachedAnswer{job.stamp, *output});
            }
            // Wakes every waiter, since each may wait for a different program and checks its own
            // slot again.
            changed.notify_all();
        }
        // Cleared under the same lock that saw the queue empty. A question queued afterwards
        // therefore starts a new worker and cannot be left lying.
        workerRunning = false;
        changed.notify_all();
    }
};

DosboxVersionAnswers::DosboxVersionAnswers(std::string cacheFile) : state_(std::make_unique<State>()) {
    state_->cacheFile = std::move(cacheFile);
}

DosboxVersionAnswers::DosboxVersionAnswers(std::string cacheFile, std::vector<std::string> arguments)
    : DosboxVersionAnswers(std::move(cacheFile)) {
    state_->arguments = std::move(arguments);
}

// The worker uses State, so it has to be joined before state_ is freed.
DosboxVersionAnswers::~DosboxVersionAnswers() { Stop(); }

DosboxVersionAnswers& DosboxVersionAnswers::SharedScummvm() {
    static DosboxVersionAnswers* const shared = [] {
        std::string file = DefaultCacheFile();
        // Swaps the file name at the end of the path: the last 15 characters, "dosbox-versions",
        // give way to "scummvm-versions". It relies on the name DefaultCacheFile ends with, so the
        // two must change together. A separate file is needed because records are filed by path
        // and say nothing of the arguments used.
        if (!file.empty()) file = file.substr(0, file.size() - std::string("dosbox-versions").size()) + "scummvm-versions";
        auto* answers = new DosboxVersionAnswers(file, {"--version"});
        if (QCoreApplication::instance() != nullptr) qAddPostRoutine([] { SharedScummvm().Stop(); });
        return answers;
    }();
    return *shared;
}

// Gives no version either when the program gave no output or when its output cannot be parsed as
// one.
std::optional<std::string> ScummvmVersionOf(const std::string& program) {
    const std::optional<std::string> output = DosboxVersionAnswers::SharedScummvm().Output(program, kVersionQueryTimeLimitMs);
    return output ? ParseScummvmVersion(*output) : std::nullopt;
}

void DosboxVersionAnswers::Stop() {
    std::thread worker;
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        // The handle is moved out under the mutex but joined after its release, because the worker
        // needs the mutex to finish its job. A second call finds nothing to join.
        worker = std::move(state_->worker);
    }
    if (worker.joinable()) worker.join();
}

DosboxVersionAnswers& DosboxVersionAnswers::Shared() {
    // Never destroyed: a question may still be under way while static objects go. With an
    // application object, the question under way ends with it, before Qt's own parts are gone.
    static DosboxVersionAnswers* const shared = [] {
        auto* answers = new DosboxVersionAnswers(DefaultCacheFile());
        if (QCoreApplication::instance() != nullptr) qAddPostRoutine([] { Shared().Stop(); });
        return answers;
    }();
    return *shared;
}

// Empty when the system names no cache folder, which turns the cache file off.
std::string DosboxVersionAnswers::DefaultCacheFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (folder.isEmpty()) return {};
    return (folder + QStringLiteral("/Velmora/Quorvane/dosbox-versions")).toLocal8Bit().toStdString();
}

// Waits until the worker has answered, including the time for questions queued earlier; the time
// limit applies to the program's own run.
std::optional<std::string> DosboxVersionAnswers::Output(const std::string& program, int timeLimitMs) {
    const ProgramStamp stamp = StampOf(program);
    State& state = *state_;
    std::unique_lock lock(state.mutex);
    const bool gui = OnGuiThread();
    bool busyCursor = false;
    std::optional<std::string> answer;
    for (;;) {
        // Asked anew in each round, because another caller may have replaced the slot for a newer
        // stamp during the wait.
        if (!state.KnownOrAskLocked(program, stamp, timeLimitMs)) break;  // stopped
        const State::Slot& slot = state.known[program];
        if (slot.done && slot.stamp == stamp) {
            answer = slot.output;
            break;
        }
        if (!gui) {
            state.changed.wait(lock);
            continue;
        }
        // Keep painting like the configuration query's wait; user input waits meanwhile.
        state.changed.wait_for(lock, std::chrono::milliseconds(kWaitSliceMs));
        // Released before events are handled: a handler may call into this object on the same
        // thread, and std::mutex cannot be locked twice by one thread.
        lock.unlock();
        // A plain QCoreApplication has no cursor to set. The flag limits it to one override,
        // matched by the single restore at the end.
        if (!busyCursor && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            busyCursor = true;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        lock.lock();
    }
    lock.unlock();
    if (busyCursor) QGuiApplication::restoreOverrideCursor();
    return answer;
}

// Does not wait for the program. A later Output finds the same slot and waits just for what is
// left of the run.
void DosboxVersionAnswers::Prefetch(const std::string& program, int timeLimitMs) {
    const ProgramStamp stamp = StampOf(program);
    std::lock_guard lock(state_->mutex);
    state_->KnownOrAskLocked(program, stamp, timeLimitMs);
}

// Neither asks nor waits for the program. True with an empty `output` means it was asked without
// success; on false `output` is left untouched.
bool DosboxVersionAnswers::Answered(const std::string& program, std::optional<std::string>& output) {
    const ProgramStamp stamp = StampOf(program);
    std::lock_guard lock(state_->mutex);
    state_->LoadLocked();
    const auto found = state_->known.find(program);
    if (found == state_->known.end() || !found->second.done || !(found->second.stamp == stamp)) return false;
    output = found->second.output;
    return true;
}

// The shared question runs the path with --version alone, so a program that needs leading
// arguments before that cannot be asked this way.
bool ScummvmVersionAskable(const ScummvmProgram& program) { return program.leadingArguments.empty(); }

void PrefetchScummvmVersion(const ScummvmProgram& program) {
    if (ScummvmVersionAskable(program))
        DosboxVersionAnswers::SharedScummvm().Prefetch(program.path, kVersionQueryTimeLimitMs);
}

// True with an empty `version` means the question is settled but gave no version; false means no
// answer is at hand yet, or the program cannot be asked.
bool KnownScummvmVersion(const ScummvmProgram& program, std::string& version) {
    std::optional<std::string> output;
    if (!ScummvmVersionAskable(program) || !DosboxVersionAnswers::SharedScummvm().Answered(program.path, output))
        return false;
    const std::optional<std::string> parsed = output ? ParseScummvmVersion(*output) : std::nullopt;
    version = parsed.value_or(std::string());
    return true;
}

namespace {

// Learns which program a folder's search would ask, without asking it.
class ProgramRecorder : public DosboxVersionQuery {
public:
    std::optional<std::string> VersionOutput(const std::string& program) override {
        // Keeps the first program alone, even if the search goes on to others after getting no
        // answer.
        if (!asked) asked = program;
        return std::nullopt;
    }
    std::optional<std::string> asked;
};

}  // namespace

void PrefetchDosboxVariant(const std::string& dosboxFolder) {
    PrefetchDosboxVariant(dosboxFolder, DosboxVersionAnswers::Shared());
}

// Runs the folder search with the recorder in place of a real query, so the program queued is the
// one the search asks about first. If it asks about none, nothing is queued.
void PrefetchDosboxVariant(const std::string& dosboxFolder, DosboxVersionAnswers& answers) {
    ProgramRecorder recorder;
    FindDosboxProgram(DosboxFolderPath(dosboxFolder, NativePathStyle()), NativeDosboxProgramName(), &recorder);
    if (recorder.asked) answers.Prefetch(*recorder.asked, kVersionQueryTimeLimitMs);
}
