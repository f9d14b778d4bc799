// A ScummVM entry's run reaches ScummVM byte for byte: a stand-in ScummVM, started through the
// program's own starter, logs each argument it got and its working folder, ended by a NUL byte.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/EntryOptions.h"
#include "core/MessageSink.h"
#include "core/Scummvm.h"
#include "shell/DosboxVersionQuery.h"
#include "shell/Processes.h"
#include "../core/WholeFile.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class NoMessages final : public MessageSink {
public:
    void ShowMessage(MessageKind, const std::string& text) override { ADD_FAILURE() << text; }
};

TEST(ScummvmStandIn, GetsEveryArgumentByteForByte) {
    ScratchFolder scratch;
    const fs::path log = scratch.path() / "log";
    const fs::path standIn = scratch.path() / "scummvm";
    Spit(standIn, "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > \"" + log.string() +
                      ".tmp\"\nmv \"" + log.string() + ".tmp\" \"" + log.string() + "\"\n");
    ::chmod(standIn.c_str(), 0755);
    // Latin-1, quotes, a shell's specials and a leading dash inside the folder's name.
    const fs::path game = scratch.path() / "Caf\xE9 \"sky\" $(touch x); -f";
    fs::create_directories(game);
    const std::string program = (game / "SKY.DSK").string();
    const std::string catalog = (scratch.path() / "apps.txt").string();
    EntryOptions options;
    options.SetUsesScummvm(true);
    options.SetGameId("sky:sky");
    options.SetScummvmGraphicsMode("opengl");
    options.SetScummvmSubtitles(true);
    std::error_code ec;
    ASSERT_TRUE(WriteEntryOptions(catalog, "Sky", program, options, ec));

    ScummvmLaunchInputs inputs;
    inputs.catalogFile = catalog;
    inputs.entryName = "Sky";
    inputs.program = ScummvmProgram{standIn.string(), {}, false};
    QtDetachedStarter starter;
    NoMessages messages;
    ASSERT_TRUE(RunScummvmEntry(inputs, program, starter, messages));
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!fs::exists(log) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
    const std::string entryFolder = EntryFolderFor(catalog, "Sky", program);
    const std::string saves = entryFolder + "scummvm/";
    std::string expected = game.string() + "\n";
    const std::vector<std::string> arguments{"-p", game.string(), "--savepath=" + saves,
                                             "--screenshotpath=" + entryFolder + "captures", "-f", "-g", "opengl", "-n", "sky:sky"};
    for (const std::string& a : arguments) expected += a + std::string(1, '\0');
    EXPECT_EQ(Slurp(log), expected);
    EXPECT_FALSE(fs::exists(game / "x"));
}

}  // namespace

namespace {

// ScummVM's version is asked with "--version" through the DOSBox version answers' machinery:
// asked once, kept in the cache file, not asked again by the next start.
TEST(ScummvmStandIn, VersionAskedOnceAndCached) {
    ScratchFolder scratch;
    const fs::path count = scratch.path() / "asked";
    const fs::path standIn = scratch.path() / "scummvm";
    Spit(standIn, "#!/bin/sh\necho x >> \"" + count.string() +
                      "\"\n[ \"$1\" = --version ] && echo 'ScummVM 2.7.0 (Feb 17 2023 14:38:49)'\n");
    ::chmod(standIn.c_str(), 0755);
    const std::string cache = (scratch.path() / "scummvm-versions").string();
    for (int start = 0; start < 2; ++start) {
        DosboxVersionAnswers answers(cache, {"--version"});
        const std::optional<std::string> output = answers.Output(standIn.string(), 5000);
        ASSERT_TRUE(output.has_value());
        EXPECT_EQ(ParseScummvmVersion(*output), "2.7.0");
    }
    EXPECT_EQ(Slurp(count), "x\n");
}

}  // namespace
