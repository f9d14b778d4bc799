// ScummVM beside DOSBox: its detect table read from real answers and damaged ones, the entry's
// engine in the options fragment, the run's argument list and the search for the program.
#include "core/Scummvm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/EntryOptions.h"
#include "core/MessageSink.h"
#include "core/ProcessInterfaces.h"
#include "WholeFile.h"

namespace fs = std::filesystem;

namespace {

// The title line and the dash line that together announce the table. Tests cut it at its first
// newline to get a header without dashes.
const std::string kHeader =
    "GameID                         Description                                                Full Path\n"
    "------------------------------ ---------------------------------------------------------- "
    "---------------------------------------------------------\n";

// Pads to the columns of kHeader, 30 and 58 characters. A longer text is not cut but pushes the
// rest of the row to the right, which the long description below relies on.
std::string Row(const std::string& id, const std::string& description, const std::string& path) {
    std::string row = id;
    row.resize(std::max<std::size_t>(row.size(), 30), ' ');
    std::string d = description;
    d.resize(std::max<std::size_t>(d.size(), 58), ' ');
    return row + " " + d + " " + path + "\n";
}

TEST(ScummvmDetect, ReadsTheTable) {
    const std::string lure = "/usr/share/scummvm/lure-of-the-temptress";
    // 12 characters more than the column holds, so the path starts 12 places further right than
    // the header says.
    const std::string longDescription(70, 'x');
    // The field asked is the folder the question was about, which the parser may use to find a
    // path that left its column; an empty one gives it no such help.
    const struct {
        const char* what;
        std::string output, asked;
        std::vector<ScummvmGame> games;
    } cases[] = {
        {"one game (ScummVM 2.7.0's own answer)", Slurp(fs::path(QV_SOURCE_DIR) / "fuzz/corpus/scummvm/detect-beneath-a-steel-sky"), "",
         {{"sky:sky", "Beneath a Steel Sky (v0.0372 CD/DOS)", "/usr/share/scummvm/beneath-a-steel-sky"}}},
        {"one folder, five languages, with --recursive",
         Slurp(fs::path(QV_SOURCE_DIR) / "fuzz/corpus/scummvm/detect-recursive-lure-of-the-temptress"), lure,
         {{"lure:lure", "Lure of the Temptress (DOS/German)", lure + "/de"},
          {"lure:lure", "Lure of the Temptress (VGA/DOS/English)", lure + "/en"},
          {"lure:lure", "Lure of the Temptress (DOS/Spanish)", lure + "/es"},
          {"lure:lure", "Lure of the Temptress (DOS/French)", lure + "/fr"},
          {"lure:lure", "Lure of the Temptress (VGA/DOS/Italian)", lure + "/it"}}},
        {"no game: warnings only", Slurp(fs::path(QV_SOURCE_DIR) / "fuzz/corpus/scummvm/detect-lure-of-the-temptress"), lure, {}},
        {"blanks in the path", kHeader + Row("queen:queen", "Flight of the Amazon Queen", "/tmp/a b/c  d "), "",
         {{"queen:queen", "Flight of the Amazon Queen", "/tmp/a b/c  d"}}},
        {"CR LF, and the header only", "W\r\n" + kHeader.substr(0, kHeader.find('\n')) + "\r\n", "", {}},
        {"a description that pushes the path out, found by the folder asked",
         kHeader + Row("sky", longDescription, "/g/sky 2/x") + Row("bad!id", "d", "/g/y") + Row("q", longDescription, "/h/z"),
         "/g/sky 2/", {{"sky", longDescription, "/g/sky 2/x"}}},
        {"a line of dashes that is not one", kHeader.substr(0, kHeader.find('\n') + 1) + "--- x ---\n" + Row("a", "b", "/c"), "", {}},
    };
    // In the pushed-out case the path is found because it begins with /g/sky 2/. The row at /h/z
    // is lost for lack of that, and the one with "!" in its id is refused. Blanks inside a path
    // stay, even doubled, but those at its end go. A dash line containing other text starts no
    // table, so the row after it is not read.
    for (const auto& c : cases) EXPECT_EQ(ParseScummvmDetect(c.output, c.asked), c.games) << c.what;

    std::string many = kHeader;
    // Ten rows above the limit; the extra rows are dropped and the answer as a whole is still
    // used.
    for (std::size_t i = 0; i < kMaxDetectGames + 10; ++i) many += Row("g" + std::to_string(i), "d", "/p");
    EXPECT_EQ(ParseScummvmDetect(many).size(), kMaxDetectGames);
    // The path is joined to its option in a single argument, so a blank or a dash in it needs no
    // quoting.
    EXPECT_EQ(ScummvmDetectArguments("/a b/-c", true), (std::vector<std::string>{"--detect", "--path=/a b/-c", "--recursive"}));
    EXPECT_EQ(ParseScummvmVersion(Slurp(fs::path(QV_SOURCE_DIR) / "fuzz/corpus/scummvm/version")), "2.7.0");
    // The name ScummVM without a number after it is no version.
    EXPECT_EQ(ParseScummvmVersion("Default configuration file missing\nScummVM x\n"), std::nullopt);
}

TEST(ScummvmEntryOptions, EngineAndOwnSettingsInTheFragment) {
    // Read with LF endings but written back with CR LF. The keys already there keep their places;
    // engine and gameid are added at the end of their section, and the new [scummvm] section goes
    // to the end of the file.
    EntryOptions options = EntryOptions::FromBytes("[quorvane]\nname=Sky\n[cpu]\ncycles=max\n");
    EXPECT_FALSE(options.UsesScummvm());
    options.SetUsesScummvm(true);
    options.SetGameId("sky:sky");
    options.SetScummvmLanguage("de");
    options.SetScummvmGraphicsMode("opengl");
    options.SetScummvmSubtitles(true);
    EXPECT_EQ(options.ToBytes(),
              "[quorvane]\r\nname=Sky\r\nengine=scummvm\r\ngameid=sky:sky\r\n[cpu]\r\ncycles=max\r\n\r\n"
              "[scummvm]\r\nlanguage=de\r\ngfx_mode=opengl\r\nsubtitles=true\r\n");
    // ScummVM's settings are no DOSBox settings.
    EXPECT_EQ(options.Settings(), (std::vector<ConfigSetting>{{"cpu", "cycles", "max"}}));
    const EntryOptions back = EntryOptions::FromBytes(options.ToBytes());
    EXPECT_TRUE(back.UsesScummvm());
    EXPECT_TRUE(back.ScummvmSubtitles());
    EXPECT_EQ(back.GameId(), "sky:sky");
    // Section, key and value are matched without regard to case, and blanks around "=" are
    // ignored.
    EXPECT_TRUE(EntryOptions::FromBytes("[QUORVANE]\nEngine = ScummVM\n").UsesScummvm());
    // Switching the engine off leaves the other keys alone.
    options.SetUsesScummvm(false);
    options.SetScummvmSubtitles(false);
    EXPECT_FALSE(options.UsesScummvm());
    EXPECT_FALSE(options.ScummvmSubtitles());
    EXPECT_EQ(options.GameId(), "sky:sky");  // kept for a switch back
}

TEST(ScummvmRunArguments, AListWithEveryTextInItsOwnArgument) {
    ScummvmRun run;
    run.gameFolder = "/g/a \"b\" $(x);c";
    run.gameId = "sky:sky";
    run.saveFolder = "/q/apps.d/k/";
    run.capturesFolder = "/q/apps.d/k/captures";
    // Full screen is the default, hence -f. The folder goes in as it is, quotes and "$(x)"
    // included, because the result is a list of arguments and not a shell command. The game id
    // comes last.
    EXPECT_EQ(ScummvmRunArguments(run), (std::vector<std::string>{"-p", "/g/a \"b\" $(x);c", "--savepath=/q/apps.d/k/",
                                                                   "--screenshotpath=/q/apps.d/k/captures", "-f", "sky:sky"}));
    run.fullScreen = false;
    run.language = "de";
    run.graphicsMode = "opengl";
    run.subtitles = true;
    EXPECT_EQ(ScummvmRunArguments(run),
              (std::vector<std::string>{"-p", run.gameFolder, "--savepath=/q/apps.d/k/", "--screenshotpath=/q/apps.d/k/captures",
                                        "-F", "-q", "de", "-g", "opengl", "-n", "sky:sky"}));
    // A text from a file never becomes another option.
    run.language = "--config=/etc/x";
    run.graphicsMode = "a b";
    // Seven are left: -p and its folder, the two path options, -F, -n and the id. The unusable
    // language and graphics mode are dropped together with their -q and -g, since a lone flag
    // would swallow the next argument.
    EXPECT_EQ(ScummvmRunArguments(run)->size(), 7u);
    // A bad id gives no list at all, unlike a bad language, because without the id there is no
    // game to start.
    for (const char* id : {"", "-c/etc/x", "--add", "sky sky", "a\nb"}) {
        run.gameId = id;
        EXPECT_EQ(ScummvmRunArguments(run), std::nullopt) << id;
    }
}

TEST(ScummvmSearch, ChosenProgramElsePathElseDebian) {
    ScratchFolder scratch;
    fs::create_directories(scratch.path() / "a");
    fs::create_directories(scratch.path() / "b");
    Spit(scratch.path() / "b" / "scummvm", "");
    Spit(scratch.path() / "mine", "");
    const std::string a = (scratch.path() / "a").string(), b = (scratch.path() / "b").string();
    ScummvmSearch search;
    search.style = PathStyle::Posix;
    // Folder a holds no scummvm, b is named twice, and the empty part between the colons must not
    // produce an entry. The result is b's program, once.
    search.pathVariable = a + ":" + b + "::" + b;
    const std::vector<ScummvmProgram> all = FindAllScummvm(search);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0].path, b + "/scummvm");
    EXPECT_EQ(std::count(all.begin(), all.end(), all[0]), 1);
    // Depends on the machine running the test, so it is checked just where the program exists. For
    // the same reason the length of the list is not compared.
    if (fs::exists(kScummvmDebianProgram)) {
        EXPECT_EQ(all.back().path, kScummvmDebianProgram);
    }
    // A chosen program is the sole result, although b is still on the search path.
    search.chosenProgram = (scratch.path() / "mine").string();
    EXPECT_EQ(FindAllScummvm(search), (std::vector<ScummvmProgram>{{search.chosenProgram, {}, false}}));
    // A chosen program that is gone is not replaced by another one from the path, so the search
    // finds nothing.
    search.chosenProgram = (scratch.path() / "gone").string();
    EXPECT_EQ(FindScummvm(search), std::nullopt);
}

// Stands in for starting a process: it keeps what it was asked to start and reports success, so
// the tests can compare program, arguments and working folder.
class RecordingStarter final : public DetachedStarter {
public:
    bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingFolder) override {
        starts.push_back({program, arguments, workingFolder});
        return true;
    }
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
        std::string folder;
    };
    std::vector<Start> starts;
};

// Keeps the texts in the order shown and drops their kind.
class RecordingMessages final : public MessageSink {
public:
    void ShowMessage(MessageKind, const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

TEST(ScummvmRun, StartsTheEntrysGameOrSaysWhyNot) {
    ScratchFolder scratch;
    const std::string catalog = (scratch.path() / "apps.txt").string();
    // The single byte E9 is not valid UTF-8, so the test fails if the path is converted anywhere
    // on its way to the arguments.
    const fs::path game = scratch.path() / "Caf\xE9 sky";
    fs::create_directories(game);
    const std::string program = (game / "sky.dsk").string();
    EntryOptions options;
    options.SetUsesScummvm(true);
    options.SetGameId("sky:sky");
    options.SetScummvmLanguage("de");
    std::error_code ec;
    // The run reads the game id and language from the options stored here for name and program, so
    // they must be written first. The file sky.dsk itself is never created; its folder is enough.
    ASSERT_TRUE(WriteEntryOptions(catalog, "Sky", program, options, ec, PathStyle::Posix));
    EXPECT_TRUE(EntryRunsInScummvm(catalog, "Sky", program, PathStyle::Posix));
    EXPECT_FALSE(EntryRunsInScummvm(catalog, "Other", program, PathStyle::Posix));

    ScummvmLaunchInputs inputs;
    inputs.catalogFile = catalog;
    inputs.entryName = "Sky";
    inputs.fullScreen = false;
    inputs.style = PathStyle::Posix;
    // A program with arguments of its own: "run" and the Flatpak name have to come before the
    // game's arguments.
    inputs.program = ScummvmProgram{"/usr/bin/flatpak", {"run", kScummvmFlatpakName}, true};
    RecordingStarter starter;
    RecordingMessages messages;
    std::vector<std::string> heard;
    // The callback receives the folders the run will write saves to. That is the scummvm folder
    // within the entry's, without the captures folder.
    ASSERT_TRUE(RunScummvmEntry(inputs, program, starter, messages, [&](const auto& folders) { heard = folders; }));
    const std::string entryFolder = EntryFolderFor(catalog, "Sky", program, PathStyle::Posix);
    const std::string saves = entryFolder + "scummvm/";
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, "/usr/bin/flatpak");
    EXPECT_EQ(starter.starts[0].arguments,
              (std::vector<std::string>{"run", kScummvmFlatpakName, "-p", game.string(), "--savepath=" + saves,
                                        "--screenshotpath=" + entryFolder + "captures", "-F", "-q", "de", "sky:sky"}));
    EXPECT_EQ(starter.starts[0].folder, game.string());
    EXPECT_EQ(heard, std::vector<std::string>{saves});
    // Neither folder was made by the test, so the run has to create both.
    EXPECT_TRUE(fs::is_directory(entryFolder + "captures") && fs::is_directory(saves));
    EXPECT_TRUE(messages.texts.empty());

    // No ScummVM; the game's folder gone; no game id: a message each, nothing started.
    inputs.program.reset();
    EXPECT_FALSE(RunScummvmEntry(inputs, program, starter, messages));
    inputs.program = ScummvmProgram{"/usr/games/scummvm", {}, false};
    // Another program path means another entry folder, so the options are written again for it.
    // With a valid game id in place, the missing folder is the one thing wrong.
    const std::string gone = (scratch.path() / "gone" / "sky.dsk").string();
    ASSERT_TRUE(WriteEntryOptions(catalog, "Sky", gone, options, ec, PathStyle::Posix));
    EXPECT_FALSE(RunScummvmEntry(inputs, gone, starter, messages));
    // Overwrites the good options of Sky, so this case comes last.
    options.SetGameId("");
    ASSERT_TRUE(WriteEntryOptions(catalog, "Sky", program, options, ec, PathStyle::Posix));
    EXPECT_FALSE(RunScummvmEntry(inputs, program, starter, messages));
    // Still the one start from the successful run.
    EXPECT_EQ(starter.starts.size(), 1u);
    // One text for each refused run, in the order of the runs; asserted because the lines below
    // index the list.
    ASSERT_EQ(messages.texts.size(), 3u);
    EXPECT_NE(messages.texts[0].find("Cannot find ScummVM"), std::string::npos);
    EXPECT_NE(messages.texts[1].find((scratch.path() / "gone").string()), std::string::npos);
    EXPECT_NE(messages.texts[2].find("no ScummVM game"), std::string::npos);
}

}  // namespace
