// Asks a DOSBox program for its version: run hidden, for at most a few seconds, the answer kept
// per program path and modification time so that the same program is asked once.
#pragma once

#include <optional>
#include <string>

#include "core/DosboxVariant.h"

// The version query must never hold the window for long.
inline constexpr int kVersionQueryTimeLimitMs = 5000;

class QtDosboxVersionQuery : public DosboxVersionQuery {
public:
    explicit QtDosboxVersionQuery(int timeLimitMs = kVersionQueryTimeLimitMs) : timeLimitMs_(timeLimitMs) {}
    // Standard output and standard error together, whatever the exit code; nothing when the
    // program could not be started or was stopped at the time limit. Answers are shared by all
    // objects of this class.
    std::optional<std::string> VersionOutput(const std::string& program) override;

private:
    int timeLimitMs_;
};
