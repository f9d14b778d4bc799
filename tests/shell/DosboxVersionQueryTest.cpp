// Telling DOSBox programs apart by running them: the real programs where they are installed,
// stand-in scripts for the Flatpak wrappers, and programs that hang or say nothing. Answers are
// kept in a cache file across starts (a new DosboxVersionAnswers object is a new start), and the
// background question is the only one a run waits for.
#include "shell/DosboxVersionQuery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <random>
#include <string>
#include <thread>

#include "../core/WholeFile.h"

namespace fs = std::filesystem;

namespace {

const fs::path kVariants = fs::path(QV_SOURCE_DIR) / ".." / "shared" / "dosbox-variants";

class DosboxVersionQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("qv-version-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_ / "home");
        // Whatever a program writes beside its answer stays in the test's folder.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            const char* old = std::getenv(name);
            saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
            ::setenv(name, (root_ / "home").c_str(), 1);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // A shell script of that name in its own folder; returns the folder with a final separator.
    std::string Script(const std::string& folder, const std::string& name, const std::string& body) const {
        fs::create_directories(root_ / folder);
        const fs::path path = root_ / folder / name;
        Spit(path, "#!/bin/sh\n" + body);
        fs::permissions(path, fs::perms::owner_all);
        return (root_ / folder).string() + "/";
    }

    std::string CacheFile() const { return (root_ / "cache" / "dosbox-versions").string(); }
    // A stand-in "dosbox" that adds a line to "runs" beside it each time it is run.
    std::string CountingDosbox(const std::string& answer) const {
        return Script("count", "dosbox", "echo run >> \"$(dirname \"$0\")/runs\"; echo '" + answer + "'\n") + "dosbox";
    }
    std::string Runs() const { return Slurp(root_ / "count" / "runs"); }

    fs::path root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DosboxVersionQueryTest, RealProgramsAndStandIns) {
    struct Case {
        const char* name;
        std::string folder;  // empty: not installed here
        std::string text;
    };
    std::vector<Case> cases = {
        {"staging flatpak wrapper",
         Script("fs", "io.github.dosbox-staging", "echo 'dosbox-staging, version 0.82.2'\n"),
         "DOSBox Staging 0.82.2 (Flatpak) found"},
        {"dosbox-x flatpak wrapper",
         Script("fx", "com.dosbox_x.DOSBox-X", "echo 'DOSBox-X version 2026.08.02 SDL2, copyright' >&2; exit 1\n"),
         "DOSBox-X 2026.08.02 (Flatpak) found"},
        {"prints nothing", Script("quiet", "dosbox", "exit 0\n"), "DOSBox found"},
        {"cannot be started", Script("broken", "dosbox", ""), "DOSBox found"},
        {"hangs past the limit", Script("hang", "dosbox", "exec sleep 30\n"), "DOSBox found"},
    };
    fs::permissions(root_ / "broken" / "dosbox", fs::perms::owner_read | fs::perms::owner_write);
    const struct {
        const char* name;
        fs::path program;
        const char* text;
    } real[] = {
        {"debian dosbox", "/usr/bin/dosbox", "DOSBox 0.74-3 found"},
        {"real staging", kVariants / "staging" / "dosbox", "DOSBox Staging 0.83.0-RC1 found"},
        {"real dosbox-x", kVariants / "dosbox-x" / "dosbox-x", "DOSBox-X 2026.08.02 found"},
    };
    for (const auto& r : real) {
        if (!fs::exists(r.program)) {
            std::cout << "[ SKIPPED ] " << r.name << ": " << r.program << " is not there\n";
            continue;
        }
        cases.push_back({r.name, r.program.parent_path().string() + "/", r.text});
    }
    DosboxVersionAnswers answers(CacheFile());
    QtDosboxVersionQuery query(answers);
    for (const Case& c : cases) {
        EXPECT_EQ(DosboxFoundText(FindDosboxProgram(c.folder, "dosbox", &query)), c.text) << c.name;
    }
    EXPECT_FALSE(fs::exists(root_ / "home" / ".config" / "dosbox" / "dosbox-staging.conf"));  // no side effect
}

// A program is asked once: by the same object, by a later start reading the cache file, and
// again only when the file at its path changed.
TEST_F(DosboxVersionQueryTest, AnswerKeptAcrossStartsUntilTheProgramChanges) {
    const std::string program = CountingDosbox("DOSBox version 0.74-3, x");
    {
        DosboxVersionAnswers answers(CacheFile());
        EXPECT_EQ(QtDosboxVersionQuery(answers).VersionOutput(program), "DOSBox version 0.74-3, x\n");
        EXPECT_EQ(QtDosboxVersionQuery(answers).VersionOutput(program), "DOSBox version 0.74-3, x\n");
    }
    DosboxVersionAnswers later(CacheFile());
    EXPECT_EQ(QtDosboxVersionQuery(later).VersionOutput(program), "DOSBox version 0.74-3, x\n");
    EXPECT_EQ(Runs(), "run\n");

    const struct {
        const char* name;
        std::string answer;
        bool sameTime;  // else the same size: one of the two alone tells the new program
    } changes[] = {
        {"modification time", "DOSBox version 0.74-3, y", false},
        {"size", "dosbox-staging, version 0.83.0", true},
    };
    std::string runs = "run\n";
    for (const auto& change : changes) {
        const fs::file_time_type before = fs::last_write_time(program);
        const std::uintmax_t sizeBefore = fs::file_size(program);
        CountingDosbox(change.answer);
        fs::last_write_time(program, change.sameTime ? before : before + std::chrono::hours(1));
        ASSERT_EQ(fs::file_size(program) == sizeBefore, !change.sameTime) << change.name;
        runs += "run\n";
        EXPECT_EQ(QtDosboxVersionQuery(later).VersionOutput(program), change.answer + "\n") << change.name;
        EXPECT_EQ(DosboxVersionAnswers(CacheFile()).Output(program, kVersionQueryTimeLimitMs), change.answer + "\n")
            << change.name << ": the cache file holds the new answer";
        EXPECT_EQ(Runs(), runs) << change.name;
    }
}

// A cache file that is not wholly readable is ignored: the program is asked, and the answer given
// is its own, never part of a damaged record.
TEST_F(DosboxVersionQueryTest, DamagedCacheFileIsIgnored) {
    const std::string program = CountingDosbox("dosbox-staging, version 0.83.0");
    { DosboxVersionAnswers(CacheFile()).Output(program, kVersionQueryTimeLimitMs); }
    const std::string good = Slurp(CacheFile());
    ASSERT_NE(good.find("0.83.0"), std::string::npos);
    const std::size_t lastTab = good.rfind('\t');
    const struct {
        const char* name;
        std::string bytes;
    } damaged[] = {
        {"cut inside the answer", good.substr(0, good.find("0.83.0") + 3)},
        {"cut after a record", good.substr(0, good.size() - 1)},
        {"another format", "Quorvane DOSBox versions 2" + good.substr(good.find('\n'))},
        {"a field short", good.substr(0, lastTab) + "\n"},
        {"a size that is no number", [&] {
             std::string bytes = good;
             const std::size_t afterTarget = bytes.find('\t', bytes.find('\t') + 1) + 1;
             bytes.insert(afterTarget, "x");
             return bytes;
         }()},
        {"not text", std::string("\0\xff\xfe\n\t\t\t\t\n", 9)},
        {"empty", ""},
    };
    std::string runs = "run\n";
    for (const auto& d : damaged) {
        Spit(CacheFile(), d.bytes);
        DosboxVersionAnswers answers(CacheFile());
        EXPECT_EQ(answers.Output(program, kVersionQueryTimeLimitMs), "dosbox-staging, version 0.83.0\n") << d.name;
        runs += "run\n";
        EXPECT_EQ(Runs(), runs) << d.name;
        EXPECT_EQ(Slurp(CacheFile()), good) << d.name << ": replaced by a whole file";
    }
}

// The background question of a DOSBox folder is the one a run then waits for: the program runs
// once, and the run gets its answer.
TEST_F(DosboxVersionQueryTest, RunWaitsForTheBackgroundQuestion) {
    // The stand-in answers only once "go" exists, so the question is still under way when the
    // run asks; it gives up without an answer after ten seconds (a question asked on this thread
    // would get none) so that a fault cannot hang the test.
    const std::string folder = Script("slow", "dosbox",
                                      "cd \"$(dirname \"$0\")\"; echo run >> runs; n=0\n"
                                      "while [ ! -e go ] && [ $n -lt 100 ]; do sleep 0.1; n=$((n+1)); done\n"
                                      "if [ -e go ]; then echo 'dosbox-staging, version 0.83.0'; fi\n");
    DosboxVersionAnswers answers(CacheFile());
    PrefetchDosboxVariant(folder, answers);  // returns at once: the stand-in waits for "go"
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(folder + "runs") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(folder + "runs")) << "the background question did not start";
    EXPECT_FALSE(fs::exists(folder + "go"));

    std::thread go([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Spit(folder + "go", "");
    });
    QtDosboxVersionQuery query(answers);
    EXPECT_EQ(DosboxFoundText(FindDosboxProgram(folder, "dosbox", &query)), "DOSBox Staging 0.83.0 found");
    go.join();
    EXPECT_EQ(Slurp(folder + "runs"), "run\n");
    // Known now, also to a later start: neither asks again.
    PrefetchDosboxVariant(folder, answers);
    DosboxVersionAnswers later(CacheFile());
    PrefetchDosboxVariant(folder, later);
    EXPECT_EQ(later.Output(folder + "dosbox", kVersionQueryTimeLimitMs), "dosbox-staging, version 0.83.0\n");
    EXPECT_EQ(Slurp(folder + "runs"), "run\n");
}

// The cache file lies in the user's cache folder.
TEST_F(DosboxVersionQueryTest, CacheFileInTheCacheFolder) {
    ::setenv("XDG_CACHE_HOME", (root_ / "xdg").c_str(), 1);
    EXPECT_EQ(DosboxVersionAnswers::DefaultCacheFile(), (root_ / "xdg" / "Velmora/Quorvane/dosbox-versions").string());
    ::unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(DosboxVersionAnswers::DefaultCacheFile(),
              (root_ / "home" / ".cache" / "Velmora/Quorvane/dosbox-versions").string());
}

}  // namespace
