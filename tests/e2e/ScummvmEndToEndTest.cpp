// The real ScummVM (Debian's scummvm) asked which games Debian's four freeware adventures hold:
// each is offered as a ScummVM entry, every Lure of the Temptress language as one of its own, and
// the same folders asked again cost no question; one imported game run on an X server of the
// test's own opens its ScummVM window.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <atomic>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <unistd.h>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "core/EntryOptions.h"
#include "core/MessageSink.h"
#include "core/ProgramScan.h"
#include "core/Scummvm.h"
#include "core/ScummvmImport.h"
#include "shell/DosboxVersionQuery.h"
#include "shell/Processes.h"
#include "ProcessState.h"
#include "XServer.h"

namespace fs = std::filesystem;

namespace {

const char* const kGames = "/usr/share/scummvm";

// Environment variables set for the test and put back after it (nullptr: unset).
struct Restore {
    std::map<std::string, std::pair<bool, std::string>> old;
    void set(const char* name, const char* value) {
        if (old.count(name) == 0) {
            const char* was = std::getenv(name);
            old[name] = {was != nullptr, was ? was : ""};
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Restore() {
        for (const auto& [name, value] : old)
            value.first ? ::setenv(name.c_str(), value.second.c_str(), 1) : ::unsetenv(name.c_str());
    }
};

class RecordingSink : public MessageSink {
public:
    void ShowMessage(MessageKind, const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

class ScummvmEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kScummvmDebianProgram) || !fs::exists(fs::path(kGames) / "beneath-a-steel-sky"))
            GTEST_SKIP() << "needs Debian's scummvm and its four games (scripts/install-deps.sh)";
        // ScummVM's configuration goes to a folder of the test's own.
        fs::create_directories(home_);
        environment_.set("HOME", home_.c_str());
        environment_.set("XDG_CONFIG_HOME", (home_ / "config").c_str());
        environment_.set("XDG_DATA_HOME", (home_ / "data").c_str());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(home_, ec);
    }

    const fs::path home_ = fs::temp_directory_path() / ("qv-scummvm-home-" + std::to_string(::getpid()));
    Restore environment_;
    std::atomic<bool> cancel = false;
    int questions = 0;
    const ScummvmAsk ask = [this](const std::vector<std::string>& arguments) {
        ++questions;
        return RunForOutput(kScummvmDebianProgram, arguments, kDetectTimeLimitMs, cancel);
    };
};

TEST_F(ScummvmEndToEnd, DebiansGamesDetectedAndOfferedAsScummvmEntries) {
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
}

// The titles of the display's visible windows of that class, through xdotool (the desktop tests'
// tool); empty when there is none.
std::string WindowNames(const std::string& display, const char* windowClass) {
    QProcess search;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
    search.setProcessEnvironment(environment);
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--class"), QString::fromLatin1(windowClass),
                                             QStringLiteral("getwindowname"), QStringLiteral("%@")});
    if (!search.waitForFinished(10000)) {
        search.kill();
        search.waitForFinished(5000);
        return {};
    }
    return search.readAllStandardOutput().toStdString();
}

// Beneath a Steel Sky imported from Debian's games folder as a ScummVM entry and run as Run does:
// ScummVM starts with the entry's game and its save folder beside the catalog, and its window
// appears on the display; the test then ends that ScummVM.
TEST_F(ScummvmEndToEnd, AnImportedGameRunsAndItsWindowAppears) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    const std::string sky = (fs::path(kGames) / "beneath-a-steel-sky").string();
    ScummvmDetectCache cache;
    const std::vector<ScummvmGame> games = DetectScummvmGames({sky}, cache, ask, cancel);
    std::vector<ProgramCandidate> candidates = ScanForPrograms({sky}, {}, cancel);
    AddScummvmGames(candidates, games, {});
    ASSERT_EQ(candidates.size(), 1u);
    const ProgramCandidate& game = candidates.front();
    ASSERT_TRUE(game.inScummvm);
    const std::string catalog = (home_ / "data" / "apps.txt").string();
    std::error_code ec;
    ASSERT_TRUE(WriteEntryOptions(catalog, game.name, game.executable, EntryOptions::FromBytes(ImportedOptions(game)),
                                  ec))
        << ec.message();

    XServer x;
    if (x.Display().empty()) GTEST_SKIP() << "no X server could be started (Debian package xvfb)";
    environment_.set("DISPLAY", x.Display().c_str());
    environment_.set("SDL_VIDEODRIVER", nullptr);  // the tests' dummy driver would show no window
    ScummvmLaunchInputs inputs;
    inputs.catalogFile = catalog;
    inputs.entryName = game.name;
    inputs.fullScreen = false;
    inputs.program = ScummvmProgram{kScummvmDebianProgram, {}, false};
    QtDetachedStarter starter;
    RecordingSink sink;
    std::vector<std::string> noted;
    ASSERT_TRUE(RunScummvmEntry(inputs, game.executable, starter, sink,
                                [&](const std::vector<std::string>& folders) { noted = folders; }));
    EXPECT_TRUE(sink.messages.empty());
    const qint64 pid = starter.LastProcessId();
    ASSERT_GT(pid, 0);
    const std::string saves = ScummvmSaveFolder(catalog, game.name, game.executable);
    EXPECT_EQ(noted, std::vector<std::string>{saves});

    std::string names;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (names.empty() && ProcessRunning(pid) && std::chrono::steady_clock::now() < end) {
        names = WindowNames(x.Display(), "scummvm");  // ScummVM's window, titled with the game
        if (names.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    const bool wasRunning = ProcessRunning(pid);
    KillProcess(pid);
    const auto gone = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ProcessRunning(pid) && std::chrono::steady_clock::now() < gone)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(wasRunning) << "ScummVM ended by itself";
    EXPECT_NE(names.find("Steel Sky"), std::string::npos) << "ScummVM's window did not appear: " << names;
    EXPECT_TRUE(fs::is_directory(saves));
}

}  // namespace
