// Asks a DOSBox program for its version: run hidden, for at most a few seconds, on a thread of its
// own. Answers are kept in memory and in a file in the cache folder, keyed by the program's path,
// the file it leads to, its size and its modification time, so that a program is asked once and
// not again at later starts. The first question for a new program is asked in the background
// when the DOSBox folder is read or changed; a run that needs the answer meanwhile waits for that
// same question (the window keeps painting), never asks a second time.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Scummvm.h"
#include "core/DosboxVariant.h"

// The version query must never hold the window for long.
inline constexpr int kVersionQueryTimeLimitMs = 5000;

// Runs the program hidden with the arguments (their exact bytes), standard input empty, for at most
// timeLimitMs, on the calling thread (any thread): its standard output and error together, whatever
// the exit code; nothing when it could not start, ran past the limit or `stopping` became true.
std::optional<std::string> RunForOutput(const std::string& program, const std::vector<std::string>& arguments,
                                        int timeLimitMs, const std::atomic<bool>& stopping);

class DosboxVersionAnswers {
public:
    // cacheFile: where the answers are kept between starts; empty keeps them in memory only.
    explicit DosboxVersionAnswers(std::string cacheFile);
    // Asking with other arguments than DOSBox's version query (ScummVM's "--version").
    DosboxVersionAnswers(std::string cacheFile, std::vector<std::string> arguments);
    // Stops a question under way and waits for its thread.
    ~DosboxVersionAnswers();
    DosboxVersionAnswers(const DosboxVersionAnswers&) = delete;
    DosboxVersionAnswers& operator=(const DosboxVersionAnswers&) = delete;

    // The program's own answers, kept in DefaultCacheFile(). Lives until the program ends; when
    // the application object goes, a question under way is stopped.
    static DosboxVersionAnswers& Shared();
    // The ScummVM programs' answers to "--version", kept in the same folder as scummvm-versions.
    static DosboxVersionAnswers& SharedScummvm();
    // <cache folder>/Velmora/Quorvane/dosbox-versions, the cache folder being Qt's generic cache
    // location: $XDG_CACHE_HOME, else ~/.cache, on Linux; the local application-data cache
    // folder on Windows; ~/Library/Caches on macOS. Empty when there is none.
    static std::string DefaultCacheFile();

    // The answer, asking the program when it is not known; waits for a question under way.
    std::optional<std::string> Output(const std::string& program, int timeLimitMs);
    // Starts asking the program in the background unless its answer is known or being asked.
    void Prefetch(const std::string& program, int timeLimitMs);
    // Whether the answer of the program as it is now is known (asked before, or at an earlier
    // start), putting it in `output` (nothing when the program gave none); never waits.
    bool Answered(const std::string& program, std::optional<std::string>& output);
    // Ends the question under way (its program is killed) and answers no new ones.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

class QtDosboxVersionQuery : public DosboxVersionQuery {
public:
    explicit QtDosboxVersionQuery(int timeLimitMs = kVersionQueryTimeLimitMs)
        : QtDosboxVersionQuery(DosboxVersionAnswers::Shared(), timeLimitMs) {}
    explicit QtDosboxVersionQuery(DosboxVersionAnswers& answers, int timeLimitMs = kVersionQueryTimeLimitMs)
        : answers_(&answers), timeLimitMs_(timeLimitMs) {}
    // Standard output and standard error together, whatever the exit code; nothing when the
    // program could not be started or was stopped at the time limit.
    std::optional<std::string> VersionOutput(const std::string& program) override {
        return answers_->Output(program, timeLimitMs_);
    }

private:
    DosboxVersionAnswers* answers_;
    int timeLimitMs_;
};

// Starts, in the background, the version query that running an entry from this DOSBox folder
// would need (the folder's first DOSBox program), unless its answer is already known.
void PrefetchDosboxVariant(const std::string& dosboxFolder);
void PrefetchDosboxVariant(const std::string& dosboxFolder, DosboxVersionAnswers& answers);

// ScummVM's version ("2.7.0"), from the shared answers, asking it (at most the query's time limit)
// when it is not known; nothing when it gave no version.
std::optional<std::string> ScummvmVersionOf(const std::string& program);
// Whether ScummVM can be asked for its version: not when it is run through "flatpak run", whose
// --version would be Flatpak's own.
bool ScummvmVersionAskable(const ScummvmProgram& program);
// Starts asking ScummVM for its version in the background (the shared answers) unless it is known.
void PrefetchScummvmVersion(const ScummvmProgram& program);
// ScummVM's version once its answer is known, without waiting: true with the version ("2.7.0",
// empty when it gave none) when known; false while it is being asked or cannot be.
bool KnownScummvmVersion(const ScummvmProgram& program, std::string& version);
