// The real ScummVM (Debian's scummvm) asked which games Debian's four freeware adventures hold:
// each is offered as a ScummVM entry, every Lure of the Temptress language as one of its own, and
// the same folders asked again cost no question.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <unistd.h>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "core/ProgramScan.h"
#include "core/ScummvmImport.h"
#include "shell/DosboxVersionQuery.h"

namespace fs = std::filesystem;

namespace {

const char* const kGames = "/usr/share/scummvm";

TEST(ScummvmEndToEnd, DebiansGamesDetectedAndOfferedAsScummvmEntries) {
    if (!fs::exists(kScummvmDebianProgram) || !fs::exists(fs::path(kGames) / "beneath-a-steel-sky"))
        GTEST_SKIP() << "needs Debian's scummvm and its four games (scripts/install-deps.sh)";
    // ScummVM's configuration goes to a folder of the test's own.
    const fs::path home = fs::temp_directory_path() / ("qv-scummvm-home-" + std::to_string(::getpid()));
    fs::create_directories(home);
    struct Restore {
        std::map<std::string, std::pair<bool, std::string>> old;
        void set(const char* name, const std::string& value) {
            const char* was = std::getenv(name);
            old[name] = {was != nullptr, was ? was : ""};
            ::setenv(name, value.c_str(), 1);
        }
        ~Restore() {
            for (const auto& [name, value] : old)
                value.first ? ::setenv(name.c_str(), value.second.c_str(), 1) : ::unsetenv(name.c_str());
        }
    } environment;
    environment.set("HOME", home.string());
    environment.set("XDG_CONFIG_HOME", (home / "config").string());
    environment.set("XDG_DATA_HOME", (home / "data").string());

    std::atomic<bool> cancel = false;
    int questions = 0;
    const ScummvmAsk ask = [&](const std::vector<std::string>& arguments) {
        ++questions;
        return RunForOutput(kScummvmDebianProgram, arguments, kDetectTimeLimitMs, cancel);
    };
    ScummvmDetectCache cache;
    const std::vector<std::string> targets = {kGames};
    const std::vector<ScummvmGame> games = DetectScummvmGames(targets, cache, ask, cancel);
    EXPECT_EQ(questions, 1);

    std::vector<ProgramCandidate> candidates = ScanForPrograms(targets, {}, cancel);
    AddScummvmGames(candidates, games, {});
    std::map<std::string, std::string> byFolder;  // game folder -> game id
    for (const ProgramCandidate& c : candidates) {
        // ScummVM's own archives (its themes) are offered unticked for installing, as any are.
        if (c.kind == ProgramCandidate::Kind::Archive) continue;
        EXPECT_TRUE(c.inScummvm) << c.folder;
        EXPECT_TRUE(fs::is_regular_file(c.executable)) << c.executable;
        byFolder[fs::path(c.folder).lexically_relative(kGames).string()] = c.scummvmGameId;
    }
    EXPECT_EQ(byFolder["beneath-a-steel-sky"], "sky:sky");
    EXPECT_EQ(byFolder["flight-of-the-amazon-queen"], "queen:queen");
    EXPECT_EQ(byFolder["drascula/en"], "drascula:drascula");
    for (const char* language : {"de", "en", "es", "fr", "it"})
        EXPECT_EQ(byFolder[std::string("lure-of-the-temptress/") + language], "lure:lure") << language;
    EXPECT_EQ(byFolder.size(), 8u);

    EXPECT_EQ(DetectScummvmGames(targets, cache, ask, cancel), games);
    EXPECT_EQ(questions, 1) << "a second import of the same folders asks ScummVM nothing";
    std::error_code ec;
    fs::remove_all(home, ec);
}

}  // namespace
