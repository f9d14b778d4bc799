// Telling DOSBox programs apart by running them: the real programs where they are installed,
// stand-in scripts for the Flatpak wrappers, and programs that hang or say nothing.
#include "shell/DosboxVersionQuery.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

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
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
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
    QtDosboxVersionQuery query;
    for (const Case& c : cases) {
        EXPECT_EQ(DosboxFoundText(FindDosboxProgram(c.folder, "dosbox", &query)), c.text) << c.name;
    }
    EXPECT_FALSE(fs::exists(root_ / "home" / ".config" / "dosbox" / "dosbox-staging.conf"));  // no side effect
}

TEST_F(DosboxVersionQueryTest, AnswerKeptUntilTheProgramChanges) {
    const std::string folder =
        Script("count", "dosbox", "echo run >> \"$(dirname \"$0\")/runs\"; echo 'DOSBox version 0.74-3, x'\n");
    QtDosboxVersionQuery query;
    const std::string program = folder + "dosbox";
    EXPECT_EQ(query.VersionOutput(program), "DOSBox version 0.74-3, x\n");
    EXPECT_EQ(QtDosboxVersionQuery().VersionOutput(program), "DOSBox version 0.74-3, x\n");
    EXPECT_EQ(Slurp(folder + "runs"), "run\n");
    // A new program at the same path is asked again.
    Script("count", "dosbox", "echo run >> \"$(dirname \"$0\")/runs\"; echo 'dosbox-staging, version 0.83.0 ()'\n");
    fs::last_write_time(program, fs::last_write_time(program) + std::chrono::seconds(2));
    EXPECT_EQ(query.VersionOutput(program), "dosbox-staging, version 0.83.0 ()\n");
    EXPECT_EQ(Slurp(folder + "runs"), "run\nrun\n");
}

}  // namespace
