#include "core/DosboxLauncher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "WholeFile.h"

#include "core/EntryOptions.h"
#include "core/RunConfig.h"

namespace fs = std::filesystem;

namespace {

struct StartCall {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder;
};

// Reports success for every start, so a false result from the launcher in these tests is never due
// to a refused start.
class RecordingStarter : public DetachedStarter {
public:
    bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingFolder) override {
        calls.push_back({program, arguments, workingFolder});
        return true;
    }
    // Holds copies of the arguments, because the references given to StartDetached need not
    // outlive the call.
    std::vector<StartCall> calls;
};

struct RunCall {
    std::string program;
    std::vector<std::string> arguments;
    std::string currentFolder;
    std::string stdoutFile;
    int timeLimitMs;
};

// Answers with a set result and, like DOSBox, leaves its output in stdout.txt of the current
// folder when there is output to leave.
class FakeRunner : public ConsoleRunner {
public:
    ConsoleRunResult Run(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& currentFolder, const std::string& stdoutFile, int timeLimitMs) override {
        calls.push_back({program, arguments, currentFolder, stdoutFile, timeLimitMs});
        // The file name is appended as it is, so currentFolder must end in a separator. The output
        // is written whatever result is set, which lets a failing run leave text behind as well.
        if (output) Spit(currentFolder + "stdout.txt", *output);
        return result;
    }
    // The default is a run that succeeds: started, exit code 0, error number 0 and no error text.
    // Tests of failures replace the whole value.
    ConsoleRunResult result{true, 0, 0, {}};
    // No value leaves no stdout.txt at all, while an empty string leaves an empty file. The
    // failure test needs both states.
    std::optional<std::string> output;
    std::vector<RunCall> calls;
};

class RecordingSink : public MessageSink {
public:
    void ShowMessage(MessageKind kind, const std::string& text) override {
        // Checked here so that every message in every test is tested for its kind; the list itself
        // keeps only the text.
        EXPECT_EQ(kind, MessageKind::Error);
        messages.push_back(text);
    }
    std::vector<std::string> messages;
};

const char kExeMissing[] =
    "Cannot find the DOSBox's main executable. Please set the folder path on the panel accessible through the "
    "toolbar menu \"Edit\" -- \"Settings\".";

class DosboxLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        static unsigned counter = 0;
        // The random number keeps test processes that run at the same time apart, and the counter
        // keeps the tests of one process apart: the first fixture's folder ends in "-0", the next
        // in "-1".
        root_ = fs::temp_directory_path() /
                ("qv-launcher-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter++));
        fs::create_directories(root_ / "dosbox");
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "home");
        // Given without a trailing separator, so the launcher has to add one itself before it
        // joins a program name.
        inputs_.settings.dosboxFolder = (root_ / "dosbox").string();
        inputs_.settings.fullScreen = false;
        inputs_.settings.keepFullscreenAspect = false;
        // The separator at the end is required: RunConfigFile() and FakeRunner append file names
        // directly to this folder.
        inputs_.dataFolder = (root_ / "data").string() + "/";
        inputs_.style = PathStyle::Posix;
        inputs_.dosboxProgramName = "dosbox";
        inputs_.redirectQueryOutput = true;
        homeConfig_ = (root_ / "home" / "dosbox-0.74-3.conf").string();
        // The "# home" line marks this configuration, as "# folder" marks the one beside the
        // program, so a test can tell from the written file which of them was the base.
        Spit(homeConfig_, "[sdl]\nfullscreen=true\n\n[autoexec]\n# home\n");
    }
    void TearDown() override {
        // With the error code, a failed removal does not throw out of the teardown and fail a test
        // that has passed.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    std::string DosboxPath(const char* name = "dosbox") const { return (root_ / "dosbox" / name).string(); }
    std::string RunConfigFile() const { return inputs_.dataFolder + "dosbox.conf"; }
    // The content does not matter, as nothing is executed; the launcher only has to find a file of
    // this name.
    void AddDosbox(const char* name = "dosbox") const { Spit(DosboxPath(name), "#!/bin/sh\n"); }
    // Has no [sdl] section, so the display keys show up as a new section at the end of the run
    // configuration.
    void AddFolderConfig() const { Spit(DosboxPath("dosbox.conf"), "[autoexec]\n# folder\n"); }

    bool Run() {
        // The spaces around the parameter are deliberate: the expected line is "KEEN1.EXE
        // /nosound", with one space between and none after.
        return RunApplication(inputs_, "/games/keen/KEEN1.EXE", " /nosound ", starter_, runner_, sink_);
    }

    fs::path root_;
    std::string homeConfig_;
    // Keeps only the address of a version query. The tests point it at a local object, so no run
    // may happen after that object's scope has ended.
    DosboxLaunchInputs inputs_;
    RecordingStarter starter_;
    FakeRunner runner_;
    RecordingSink sink_;
};

TEST_F(DosboxLauncherTest, PathsAndArguments) {
    EXPECT_EQ(DosboxFolderPath("D:\\DOSBox", PathStyle::Windows), "D:\\DOSBox\\");
    EXPECT_EQ(DosboxFolderPath("D:\\DOSBox\\", PathStyle::Windows), "D:\\DOSBox\\");
    // An empty folder is not special: it gets the separator like any other folder that lacks one,
    // which leaves the separator alone.
    EXPECT_EQ(DosboxFolderPath("", PathStyle::Windows), "\\");
    EXPECT_EQ(DosboxFolderPath("/opt/dosbox/", PathStyle::Posix), "/opt/dosbox/");
    EXPECT_EQ(DosboxFolderPath("/opt/dosbox", PathStyle::Posix), "/opt/dosbox/");
    // Here nothing is inserted between folder and name, unlike above, so the data folder must come
    // with its separator.
    EXPECT_EQ(RunConfigFilePath("D:\\Data\\"), "D:\\Data\\dosbox.conf");
    EXPECT_EQ(QueryOutputFilePath("D:\\Data\\"), "D:\\Data\\stdout.txt");
    EXPECT_EQ(LaunchArguments(true, "D:\\Data\\dosbox.conf"),
              (std::vector<std::string>{"-noconsole", "-conf", "D:\\Data\\dosbox.conf"}));
    EXPECT_EQ(LaunchArguments(false, "D:\\Data\\dosbox.conf"),
              (std::vector<std::string>{"-conf", "D:\\Data\\dosbox.conf"}));
}

TEST_F(DosboxLauncherTest, ConfigInDosboxFolderIsUsedWithoutQuery) {
    const struct {
        bool hideConsole;
        bool trailingSeparator;
        // "<run>" stands for the run configuration's path, which is known only once the temporary
        // folder exists. It must be the last element, since the loop replaces back().
        std::vector<std::string> arguments;
    } cases[] = {
        {false, false, {"-conf", "<run>"}},
        {true, true, {"-noconsole", "-conf", "<run>"}},
    };
    AddDosbox();
    AddFolderConfig();
    for (const auto& c : cases) {
        starter_.calls.clear();
        inputs_.settings.hideConsole = c.hideConsole;
        // With and without the trailing separator the program path must come out the same, without
        // a doubled slash.
        inputs_.settings.dosboxFolder = (root_ / "dosbox").string() + (c.trailingSeparator ? "/" : "");
        EXPECT_TRUE(Run());
        std::vector<std::string> expected = c.arguments;
        expected.back() = RunConfigFile();
        ASSERT_EQ(starter_.calls.size(), 1u);
        EXPECT_EQ(starter_.calls[0].program, DosboxPath());
        EXPECT_EQ(starter_.calls[0].arguments, expected);
        EXPECT_EQ(starter_.calls[0].workingFolder, inputs_.dataFolder);
    }
    // The runner is not cleared in the loop, so this one check covers both rounds.
    EXPECT_TRUE(runner_.calls.empty());
    EXPECT_TRUE(sink_.messages.empty());
    // The LF endings of the source become CRLF. The program path is split into the mounted folder
    // /games/keen and the line KEEN1.EXE, and the marked block goes at the end of [autoexec],
    // after a blank line. The C drive and the exit come from default settings, as the fixture sets
    // neither.
    EXPECT_EQ(Slurp(RunConfigFile()),
              "[autoexec]\r\n# folder\r\n\r\n# Begin Quorvane code\r\nmount C \"/games/keen\"\r\nC:\r\n"
              "KEEN1.EXE /nosound\r\nexit\r\n# End Quorvane code\r\n[sdl]\r\nfullscreen=false\r\n");
}

TEST_F(DosboxLauncherTest, ProgramNameIsAParameter) {
    inputs_.dosboxProgramName = kDosboxProgramNameWindows;
    AddFolderConfig();
    AddDosbox("dosbox");  // the other platform's name does not count
    EXPECT_FALSE(Run());
    EXPECT_EQ(sink_.messages, std::vector<std::string>{kExeMissing});
    AddDosbox("dosbox.exe");
    EXPECT_TRUE(Run());
    // The calls were not cleared after the failed run, so a count of one also proves that the
    // failed run started nothing.
    ASSERT_EQ(starter_.calls.size(), 1u);
    EXPECT_EQ(starter_.calls[0].program, DosboxPath("dosbox.exe"));
}

TEST_F(DosboxLauncherTest, MissingExecutable) {
    // With the configuration in the folder the run configuration is still written.
    AddFolderConfig();
    EXPECT_FALSE(Run());
    EXPECT_TRUE(fs::exists(RunConfigFile()));
    // Removes what the first run wrote; otherwise the next existence check would see the old file.
    fs::remove(RunConfigFile());
    fs::remove(DosboxPath("dosbox.conf"));
    EXPECT_FALSE(Run());
    EXPECT_FALSE(fs::exists(RunConfigFile()));
    fs::create_directories(DosboxPath());  // a folder of that name is no program
    EXPECT_FALSE(Run());
    // One message for each of the three failed runs, so none of them fails silently or reports
    // twice.
    EXPECT_EQ(sink_.messages, (std::vector<std::string>{kExeMissing, kExeMissing, kExeMissing}));
    EXPECT_TRUE(starter_.calls.empty());
    // The second and third runs had no configuration beside the program and would have needed a
    // query, but without a program the launcher gives up before asking.
    EXPECT_TRUE(runner_.calls.empty());
}

TEST_F(DosboxLauncherTest, QueryFindsTheConfiguration) {
    AddDosbox();
    for (const bool redirect : {true, false}) {
        runner_.calls.clear();
        starter_.calls.clear();
        inputs_.redirectQueryOutput = redirect;
        // Only the first line is taken as the path. If the whole text were used, the second line
        // would make it name no file and the run would fail.
        runner_.output = homeConfig_ + "\nsecond line\n";
        EXPECT_TRUE(Run());
        ASSERT_EQ(runner_.calls.size(), 1u);
        const RunCall& call = runner_.calls[0];
        EXPECT_EQ(call.program, DosboxPath());
        EXPECT_EQ(call.arguments, (std::vector<std::string>{"-printconf", "-noconsole"}));
        EXPECT_EQ(call.currentFolder, inputs_.dataFolder);
        // Without redirection the launcher passes an empty name, since DOSBox then writes
        // stdout.txt itself. Either way the launcher reads the same file in the data folder.
        EXPECT_EQ(call.stdoutFile, redirect ? inputs_.dataFolder + "stdout.txt" : "");
        EXPECT_EQ(call.timeLimitMs, 30000);
        ASSERT_EQ(starter_.calls.size(), 1u);
        EXPECT_EQ(starter_.calls[0].program, DosboxPath());
        EXPECT_EQ(starter_.calls[0].arguments, (std::vector<std::string>{"-conf", RunConfigFile()}));
        EXPECT_EQ(starter_.calls[0].workingFolder, inputs_.dataFolder);
    }
    EXPECT_TRUE(sink_.messages.empty());
    // The "# home" line just before the block shows that the file named by the query was the base
    // of the run configuration.
    EXPECT_NE(Slurp(RunConfigFile()).find("# home\r\n\r\n# Begin Quorvane code\r\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(inputs_.dataFolder + "stdout.txt"));  // left in place
}

TEST_F(DosboxLauncherTest, QueryFailuresStopBeforeAnyLaunch) {
    const std::string stdoutFile = (root_ / "data" / "stdout.txt").string();
    const std::string configMissing =
        "Cannot find the DOSBox's configuration file. Try to use the Reset Options command in the DOSBox's Start "
        "menu folder.";
    const std::string unreadable = "Cannot read the DOSBox's output at:\r\n" + stdoutFile;
    // A result lists: started, exit code, error number, error text. The checks run in that order
    // and the first failure wins, so "hex code" and "exit code" fail although usable output is
    // there. Error numbers are printed in hexadecimal without a prefix (0x1AF gives 1AF), exit
    // codes as unsigned decimals (0xC0000005 gives 3221225477, not a negative number). The path
    // line is taken literally: a trailing space makes it another file, and a blank first line is
    // not skipped.
    const struct {
        const char* name;
        ConsoleRunResult result;
        std::optional<std::string> output;
        std::string message;
    } cases[] = {
        {"not started", {false, 0, 2, "No such file or directory"}, std::nullopt,
         "Cannot run DOSBox to get the configuration file path.\r\nError 2: No such file or directory"},
        {"hex code", {false, 0, 0x1AF, "Timed out"}, "<home>\n",
         "Cannot run DOSBox to get the configuration file path.\r\nError 1AF: Timed out"},
        {"exit code", {true, 3, 0, {}}, "<home>\n",
         "Error on getting the configuration file path: DOSBox returned a nonzero code 3."},
        {"large exit code", {true, 0xC0000005u, 0, {}}, std::nullopt,
         "Error on getting the configuration file path: DOSBox returned a nonzero code 3221225477."},
        {"no output", {true, 0, 0, {}}, std::nullopt, unreadable},
        {"empty output", {true, 0, 0, {}}, "", unreadable},
        {"missing config", {true, 0, 0, {}}, "<root>/none.conf\n", configMissing},
        {"first line untrimmed", {true, 0, 0, {}}, "<home> \n", configMissing},
        {"blank first line", {true, 0, 0, {}}, "\r\n<home>\r\n", configMissing},
        {"folder named", {true, 0, 0, {}}, "<root>\n", configMissing},
    };
    AddDosbox();
    for (const auto& c : cases) {
        std::error_code ec;
        // The output of the case before must go, or "no output" would read a leftover file and
        // find a valid path.
        fs::remove(stdoutFile, ec);
        runner_.result = c.result;
        runner_.output.reset();
        if (c.output) {
            std::string text = *c.output;
            // Puts the real paths in for the marks, which the table cannot hold as fixed text.
            // Each mark is replaced once at most, which is enough for these cases.
            for (const auto& [mark, value] : {std::pair<std::string, std::string>{"<home>", homeConfig_},
                                              {"<root>", root_.string()}})
                if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
            runner_.output = text;
        }
        sink_.messages.clear();
        EXPECT_FALSE(Run()) << c.name;
        EXPECT_EQ(sink_.messages, std::vector<std::string>{c.message}) << c.name;
        // The starts are never cleared in this loop, so a single launch in one case would fail all
        // the later ones too.
        EXPECT_TRUE(starter_.calls.empty()) << c.name;
        EXPECT_FALSE(fs::exists(RunConfigFile())) << c.name;
    }
}

TEST_F(DosboxLauncherTest, BuilderErrorsPropagateAndNothingStarts) {
    AddDosbox();
    // A folder at the file's path makes opening it for writing fail, without depending on the
    // permissions of the user who runs the tests.
    fs::create_directories(RunConfigFile());  // the run configuration cannot be created
    runner_.output = homeConfig_ + "\n";
    EXPECT_THROW(Run(), RunConfigError);  // after the query
    AddFolderConfig();
    EXPECT_THROW(Run(), RunConfigError);  // with the configuration in the DOSBox folder
    // The one call belongs to the first run. The second found the configuration beside the program
    // and reached the same error without a query.
    EXPECT_EQ(runner_.calls.size(), 1u);
    EXPECT_TRUE(starter_.calls.empty());
    // The error leaves as an exception and is not also shown through the sink, so the caller has
    // to catch and report it.
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(DosboxLauncherTest, RunDosboxStartsFromItsFolder) {
    EXPECT_FALSE(RunDosbox(inputs_, starter_, sink_));
    EXPECT_EQ(sink_.messages, std::vector<std::string>{kExeMissing});
    EXPECT_TRUE(starter_.calls.empty());

    AddDosbox();
    for (const bool hide : {false, true}) {
        starter_.calls.clear();
        inputs_.settings.hideConsole = hide;
        EXPECT_TRUE(RunDosbox(inputs_, starter_, sink_));
        ASSERT_EQ(starter_.calls.size(), 1u);
        EXPECT_EQ(starter_.calls[0].program, DosboxPath());
        // There is no "-conf" here: DOSBox started alone uses its own configuration, and the only
        // argument comes from hiding the console.
        EXPECT_EQ(starter_.calls[0].arguments, hide ? std::vector<std::string>{"-noconsole"} : std::vector<std::string>{});
        // The working folder is DOSBox's own, with the separator added, whereas an application run
        // uses the data folder.
        EXPECT_EQ(starter_.calls[0].workingFolder, (root_ / "dosbox").string() + "/");
    }
    EXPECT_FALSE(fs::exists(RunConfigFile()));
    // The single message is the one from the failed call at the top; the two successful starts
    // added none.
    EXPECT_EQ(sink_.messages.size(), 1u);
}

// Answers the version query with a set text for every program.
class FixedQuery : public DosboxVersionQuery {
public:
    // Ignores which program is asked about, so a test must set the answer to fit the program it
    // has put in place. No value means that no version text could be had.
    std::optional<std::string> VersionOutput(const std::string&) override { return answer; }
    std::optional<std::string> answer;
};

TEST_F(DosboxLauncherTest, EachVariantRunsTheWayItExpects) {
    const std::string kRun = "<run>";
    // The rows differ in what each variant takes. The classic one gets both the resolution and
    // output=overlay, DOSBox-X the resolution only, and Staging neither. Staging also needs two
    // switches that keep its other configurations out of the run, and DOSBox-X needs one against
    // its folder prompt, but only when started without an application.
    const struct {
        const char* name;
        const char* program;
        std::optional<std::string> answer;
        bool hideConsole;
        std::vector<std::string> runArguments;
        std::vector<std::string> dosboxArguments;
        std::string keys;  // the display keys after the block
    } cases[] = {
        {"classic", "dosbox", "DOSBox version 0.74-3, copyright", false, {"-conf", kRun}, {},
         "[sdl]\r\nfullscreen=true\r\nfullresolution=800x600\r\noutput=overlay\r\n[render]\r\naspect=true\r\n"},
        {"staging", "dosbox", "dosbox-staging, version 0.83.0-RC1 ()", true,
         {"-noconsole", "--noprimaryconf", "--nolocalconf", "-conf", kRun}, {"-noconsole"},
         "[sdl]\r\nfullscreen=true\r\n[render]\r\naspect=true\r\n"},
        {"dosbox-x", "dosbox-x", std::nullopt, false, {"-conf", kRun}, {"-nopromptfolder"},
         "[sdl]\r\nfullscreen=true\r\nfullresolution=800x600\r\n[render]\r\naspect=true\r\n"},
        {"dosbox-x with console hidden", "dosbox-x", std::nullopt, true, {"-noconsole", "-conf", kRun},
         {"-noconsole", "-nopromptfolder"},
         "[sdl]\r\nfullscreen=true\r\nfullresolution=800x600\r\n[render]\r\naspect=true\r\n"},
        {"staging flatpak inside home", "io.github.dosbox-staging", std::nullopt, false,
         {"--noprimaryconf", "--nolocalconf", "-conf", kRun}, {},
         "[sdl]\r\nfullscreen=true\r\n[render]\r\naspect=true\r\n"},
    };
    FixedQuery query;
    inputs_.versionQuery = &query;
    // Makes the whole temporary tree the home folder, so the data folder lies inside it and the
    // Flatpak row is allowed to run.
    inputs_.homeFolder = root_.string();
    inputs_.settings.fullScreen = true;
    inputs_.settings.keepFullscreenAspect = true;
    // The size comes back in the expected keys as fullresolution=800x600, for the variants that
    // take it.
    inputs_.screenWidth = 800;
    inputs_.screenHeight = 600;
    Spit(homeConfig_, "# no sections\n");  // as DOSBox-X leaves it on a first query
    for (const auto& c : cases) {
        // Empties the folder so that the program of the row before cannot be found in place of
        // this one.
        fs::remove_all(root_ / "dosbox");
        fs::create_directories(root_ / "dosbox");
        // dosboxProgramName stays "dosbox" throughout, so the rows with other names also show that
        // the launcher looks for further known names. Those rows have no version answer: the file
        // name alone decides the variant.
        AddDosbox(c.program);
        query.answer = c.answer;
        inputs_.settings.hideConsole = c.hideConsole;
        starter_.calls.clear();
        runner_.calls.clear();
        runner_.output = homeConfig_ + "\n";
        EXPECT_TRUE(Run()) << c.name;
        ASSERT_EQ(runner_.calls.size(), 1u) << c.name;
        EXPECT_EQ(runner_.calls[0].program, DosboxPath(c.program)) << c.name;
        EXPECT_EQ(runner_.calls[0].arguments, (std::vector<std::string>{"-printconf", "-noconsole"})) << c.name;
        std::vector<std::string> expected = c.runArguments;
        expected.back() = RunConfigFile();
        ASSERT_EQ(starter_.calls.size(), 1u) << c.name;
        EXPECT_EQ(starter_.calls[0].program, DosboxPath(c.program)) << c.name;
        EXPECT_EQ(starter_.calls[0].arguments, expected) << c.name;
        // The base configuration has no [autoexec], so the launcher has to add the section before
        // the block can go in.
        EXPECT_EQ(Slurp(RunConfigFile()),
                  "# no sections\r\n[autoexec]\r\n\r\n# Begin Quorvane code\r\nmount C \"/games/keen\"\r\nC:\r\n"
                  "KEEN1.EXE /nosound\r\nexit\r\n# End Quorvane code\r\n" + c.keys)
            << c.name;

        // Drops the start recorded by Run(), so the count below is for RunDosbox alone.
        starter_.calls.clear();
        EXPECT_TRUE(RunDosbox(inputs_, starter_, sink_)) << c.name;
        ASSERT_EQ(starter_.calls.size(), 1u) << c.name;
        EXPECT_EQ(starter_.calls[0].program, DosboxPath(c.program)) << c.name;
        EXPECT_EQ(starter_.calls[0].arguments, c.dosboxArguments) << c.name;
    }
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(DosboxLauncherTest, FlatpakNeedsTheRunConfigurationInsideHome) {
    AddDosbox("com.dosbox_x.DOSBox-X");
    AddFolderConfig();
    // The data folder is a sibling of this one and not below it, so the run configuration would be
    // written outside the home folder.
    inputs_.homeFolder = (root_ / "home").string();
    EXPECT_FALSE(Run());
    EXPECT_EQ(sink_.messages,
              std::vector<std::string>{"The Flatpak DOSBox can read files only inside your home folder, but the run "
                                       "configuration is written to:\r\n" + RunConfigFile() +
                                       "\r\nKeep the catalog file \"apps.txt\" inside your home folder, or choose a "
                                       "DOSBox installed without Flatpak."});
    EXPECT_TRUE(starter_.calls.empty());
    // The refusal comes before the file is written, even though the folder's configuration made a
    // query unnecessary.
    EXPECT_FALSE(fs::exists(RunConfigFile()));
    EXPECT_TRUE(RunDosbox(inputs_, starter_, sink_));  // no run configuration there
}

// ---- an entry's own options ----------------------------------------------------

class DosboxLauncherOptionsTest : public DosboxLauncherTest {
protected:
    void SetUp() override {
        DosboxLauncherTest::SetUp();
        fs::create_directories(root_ / "catalog");
        inputs_.catalogFile = (root_ / "catalog" / "apps.txt").string();
        inputs_.entryName = "Keen";
        optionsFolder_ = EntryFolderFor(inputs_.catalogFile, "Keen", "/games/keen/KEEN1.EXE", PathStyle::Posix);
    }
    void WriteOptions(const std::string& bytes) const {
        fs::create_directories(optionsFolder_);
        Spit(optionsFolder_ + "dosbox.conf", bytes);
    }
    // What follows the marked block: the display keys and the entry's keys.
    std::string KeysAfterBlock() const {
        const std::string config = Slurp(RunConfigFile());
        const std::string end = "# End Quorvane code\r\n";
        const std::size_t at = config.find(end);
        return at == std::string::npos ? config : config.substr(at + end.size());
    }
    std::string optionsFolder_;
};

TEST_F(DosboxLauncherOptionsTest, EntryWithoutAFolderRunsAsBefore) {
    AddDosbox();
    AddFolderConfig();
    inputs_.catalogFile.clear();
    ASSERT_TRUE(Run());
    const std::string before = Slurp(RunConfigFile());
    const std::vector<std::string> arguments = starter_.calls.at(0).arguments;
    inputs_.catalogFile = (root_ / "catalog" / "apps.txt").string();
    const struct {
        const char* name;
        std::string folder;  // made before the run
    } cases[] = {
        {"no apps.d", ""},
        {"an empty apps.d", "apps.d"},
        {"another entry's folder", "apps.d/" + EntryFolderKey("Keen", "/games/keen/KEEN2.EXE")},
        {"the same program under another name", "apps.d/" + EntryFolderKey("Keen 1", "/games/keen/KEEN1.EXE")},
    };
    for (const auto& c : cases) {
        if (!c.folder.empty()) fs::create_directories(root_ / "catalog" / c.folder);
        fs::remove(RunConfigFile());
        starter_.calls.clear();
        EXPECT_TRUE(Run()) << c.name;
        EXPECT_EQ(Slurp(RunConfigFile()), before) << c.name;
        ASSERT_EQ(starter_.calls.size(), 1u) << c.name;
        EXPECT_EQ(starter_.calls[0].program, DosboxPath()) << c.name;
        EXPECT_EQ(starter_.calls[0].arguments, arguments) << c.name;
    }
    EXPECT_FALSE(fs::exists(optionsFolder_));
    EXPECT_TRUE(sink_.messages.empty());
}

// A catalog from another machine: the program is run from its place here, and its options are
// still the ones kept under the path the catalog holds.
TEST_F(DosboxLauncherOptionsTest, ThisMachinesPlaceOfTheProgramKeepsItsOptions) {
    AddDosbox();
    AddFolderConfig();
    WriteOptions("[DOSBox]\nmemsize = 8\n");
    PathMap map;
    map.Add(PathChange{"/games/", "/here/dos/"});
    inputs_.pathMap = &map;
    ASSERT_TRUE(Run());
    const std::string config = Slurp(RunConfigFile());
    EXPECT_NE(config.find("mount C \"/here/dos/keen\"\r\n"), std::string::npos) << config;
    EXPECT_NE(config.find("memsize=8\r\n"), std::string::npos) << config;
}

TEST_F(DosboxLauncherOptionsTest, HandWrittenFragmentIsApplied) {
    AddDosbox();
    AddFolderConfig();
    fs::create_directories(root_ / "cdrom");
    // Covers the forms a person may write. The cd list has spaces and quotes around its items, and
    // disc.iso is relative, so it is taken from the options folder. The program folder /games/ is
    // mounted in place of /games/keen, so a "cd \keen" has to bridge the difference. The section
    // [DOSBox] and "memsize = 8" come out as [dosbox] and memsize=8.
    WriteOptions("[quorvane]\n"
                 "name=Keen\n"
                 "program=/games/keen/KEEN1.EXE\n"
                 "cd=disc.iso ; \"/isos/two.cue\"\n"
                 "floppy=/floppies/a.img;/floppies/b.img\n"
                 "programfolder=/games/\n"
                 "[DOSBox]\n"
                 "memsize = 8\n"
                 "[autoexec]\n"
                 "SET GAME=keen\n");
    ASSERT_TRUE(Run());
    EXPECT_EQ(Slurp(RunConfigFile()),
              "[autoexec]\r\n# folder\r\n\r\n# Begin Quorvane code\r\n"
              "mount C \"/games\"\r\n"
              "imgmount D \"" + optionsFolder_ + "disc.iso\" \"/isos/two.cue\" -t iso\r\n"
              "imgmount A \"/floppies/a.img\" -t floppy\r\n"  // the classic DOSBox takes one image
              "C:\r\ncd \\keen\r\nSET GAME=keen\r\nKEEN1.EXE /nosound\r\nexit\r\n# End Quorvane code\r\n"
              "[sdl]\r\nfullscreen=false\r\n"
              "[dosbox]\r\ncaptures=" + optionsFolder_ + "captures\r\nmemsize=8\r\n");
    // The run creates the folder that the captures key names, as the fragment did not bring one
    // along.
    EXPECT_TRUE(fs::is_directory(optionsFolder_ + "captures"));
    ASSERT_EQ(starter_.calls.size(), 1u);
    EXPECT_EQ(starter_.calls[0].arguments, (std::vector<std::string>{"-conf", RunConfigFile()}));

    // One folder as the CD, on the next letter when the program's drive is D.
    WriteOptions("[quorvane]\ncd=" + (root_ / "cdrom").string() + "\n");
    // The program's own mount takes D, so the CD moves on to E and the run changes to D: instead
    // of C:.
    inputs_.settings.driveLetter = 'D';
    ASSERT_TRUE(Run());
    EXPECT_NE(Slurp(RunConfigFile()).find("mount D \"/games/keen\"\r\nmount E \"" + (root_ / "cdrom").string() +
                                          "\" -t cdrom\r\nD:\r\nKEEN1.EXE /nosound\r\n"),
              std::string::npos)
        << Slurp(RunConfigFile());
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(DosboxLauncherOptionsTest, EachVariantGetsItsOwnKeys) {
    const std::string captures = "<captures>";
    // One fragment, translated per variant. Of the Staging versions here, 0.80.1 still takes the
    // old captures key, 0.81.2 has capture_dir in [capture], and 0.83.0 also has the split
    // cpu_cycles keys. Both floppy images are mounted everywhere but in the classic DOSBox, which
    // gets the first one only.
    const struct {
        const char* name;
        const char* program;
        std::optional<std::string> answer;
        std::string floppy;
        std::string keys;
    } cases[] = {
        {"classic", "dosbox", "DOSBox version 0.74-3, copyright", "\"/f/a.img\"",
         "[dosbox]\r\ncaptures=<captures>\r\n[cpu]\r\ncycles=fixed 4000\r\n"},
        {"staging 0.83", "dosbox", "dosbox-staging, version 0.83.0-RC1 ()", "\"/f/a.img\" \"/f/b.img\"",
         "[capture]\r\ncapture_dir=<captures>\r\n[cpu]\r\ncpu_cycles=4000\r\ncpu_cycles_protected=auto\r\n"},
        {"staging 0.81", "dosbox", "dosbox-staging, version 0.81.2", "\"/f/a.img\" \"/f/b.img\"",
         "[capture]\r\ncapture_dir=<captures>\r\n[cpu]\r\ncycles=fixed 4000\r\n"},
        {"staging 0.80", "dosbox", "dosbox-staging, version 0.80.1", "\"/f/a.img\" \"/f/b.img\"",
         "[dosbox]\r\ncaptures=<captures>\r\n[cpu]\r\ncycles=fixed 4000\r\n"},
        {"dosbox-x", "dosbox-x", std::nullopt, "\"/f/a.img\" \"/f/b.img\"",
         "[dosbox]\r\ncaptures=<captures>\r\n[cpu]\r\ncycles=fixed 4000\r\n"},
    };
    FixedQuery query;
    inputs_.versionQuery = &query;
    WriteOptions("[quorvane]\nfloppy=/f/a.img;/f/b.img\n[cpu]\ncycles=fixed 4000\n");
    for (const auto& c : cases) {
        fs::remove_all(root_ / "dosbox");
        fs::create_directories(root_ / "dosbox");
        AddDosbox(c.program);
        // Has to be repeated each round, since the folder was just emptied. Without it the
        // launcher would query the runner, which has no output set here.
        AddFolderConfig();
        query.answer = c.answer;
        ASSERT_TRUE(Run()) << c.name;
        EXPECT_NE(Slurp(RunConfigFile()).find("imgmount A " + c.floppy + " -t floppy\r\nC:\r\n"), std::string::npos)
            << c.name;
        std::string keys = "[sdl]\r\nfullscreen=false\r\n" + c.keys;
        keys.replace(keys.find(captures), captures.size(), optionsFolder_ + "captures");
        EXPECT_EQ(KeysAfterBlock(), keys) << c.name;
    }
}

TEST_F(DosboxLauncherOptionsTest, StagingSpeedInItsOwnKeys) {
    // Only a plain number, "fixed" with a number, or "max" alone has a counterpart in the new
    // keys. Case and extra spaces do not matter: "Fixed   500" becomes 500. The protected speed is
    // then set to auto. Anything else, even "fixed4000" without its space, is passed on unchanged.
    const struct {
        const char* cycles;
        std::vector<ConfigSetting> settings;
    } cases[] = {
        {"fixed 4000", {{"cpu", "cpu_cycles", "4000"}, {"cpu", "cpu_cycles_protected", "auto"}}},
        {"Fixed   500", {{"cpu", "cpu_cycles", "500"}, {"cpu", "cpu_cycles_protected", "auto"}}},
        {"25000", {{"cpu", "cpu_cycles", "25000"}, {"cpu", "cpu_cycles_protected", "auto"}}},
        {"MAX", {{"cpu", "cpu_cycles", "max"}, {"cpu", "cpu_cycles_protected", "auto"}}},
        // The other forms stay with the old key, which Staging still takes.
        {"auto", {{"cpu", "cycles", "auto"}}},
        {"fixed", {{"cpu", "cycles", "fixed"}}},
        {"max 90%", {{"cpu", "cycles", "max 90%"}}},
        {"auto 3000 limit 50000", {{"cpu", "cycles", "auto 3000 limit 50000"}}},
        {"fixed4000", {{"cpu", "cycles", "fixed4000"}}},
    };
    for (const auto& c : cases) {
        EntryRunSetup setup;
        AddVariantSettings(setup, {{"cpu", "cycles", c.cycles}, {"cpu", "core", "normal"}}, "/c", DosboxVariant::Staging,
                           "0.82.0");
        // Order counts in the comparison: the capture folder comes first, then the speed keys in
        // the place of the old cycles key, then the core setting that followed it.
        std::vector<ConfigSetting> expected{{"capture", "capture_dir", "/c"}};
        expected.insert(expected.end(), c.settings.begin(), c.settings.end());
        expected.push_back({"cpu", "core", "normal"});
        EXPECT_EQ(setup.settings, expected) << c.cycles;
        // The old key would bring the old behaviour back over the new ones.
        EXPECT_EQ(setup.removedKeys.size(), c.settings.size() == 2 ? 1u : 0u) << c.cycles;
    }

    // In the run configuration: a cycles key of the base configuration goes.
    FixedQuery query;
    query.answer = "dosbox-staging, version 0.83.0";
    inputs_.versionQuery = &query;
    AddDosbox();
    Spit(DosboxPath("dosbox.conf"), "[cpu]\ncycles = auto\ncpu_cycles = 3000\n[autoexec]\n");
    WriteOptions("[cpu]\ncycles=fixed 6000\n");
    ASSERT_TRUE(Run());
    // The first 55 characters are 7 for "[cpu]", 17 and 27 for the two keys, line ends included,
    // and 4 of the next section's name. So the section holds nothing else: the old cycles line is
    // gone and cpu_cycles = 3000 has been replaced, not doubled.
    EXPECT_EQ(Slurp(RunConfigFile()).substr(0, 55), "[cpu]\r\ncpu_cycles=6000\r\ncpu_cycles_protected=auto\r\n[aut");
}

TEST_F(DosboxLauncherOptionsTest, VersionsAndPaths) {
    // The parts are compared as numbers, so 0.100.0 is newer than 0.82 and 0.9 is older, where a
    // comparison of text would say the reverse. A version that cannot be read, empty or "git",
    // counts as new enough.
    const struct {
        const char* version;
        bool atLeast0_82;
    } versions[] = {{"0.82.0", true}, {"0.83.0-RC1", true}, {"0.81.2", false}, {"0.9", false},
                    {"1.0", true},    {"", true},           {"git", true},     {"0.100.0", true}};
    for (const auto& v : versions) EXPECT_EQ(StagingAtLeast(v.version, 0, 82), v.atLeast0_82) << v.version;

    EXPECT_EQ(OptionsPath("disc.iso", "/q/apps.d/k/", PathStyle::Posix), "/q/apps.d/k/disc.iso");
    EXPECT_EQ(OptionsPath("/isos/disc.iso", "/q/apps.d/k/", PathStyle::Posix), "/isos/disc.iso");
    EXPECT_EQ(OptionsPath("isos\\disc.iso", "C:\\q\\apps.d\\k\\", PathStyle::Windows), "C:\\q\\apps.d\\k\\isos\\disc.iso");
    // Each of these already has a root or a drive, even "D:disc.iso" without a backslash and
    // "/disc.iso" with a forward one. Joined to the options folder, they would name no valid
    // place.
    for (const char* absolute : {"D:\\disc.iso", "\\disc.iso", "/disc.iso", "\\\\server\\share\\disc.iso", "D:disc.iso"})
        EXPECT_EQ(OptionsPath(absolute, "C:\\q\\apps.d\\k\\", PathStyle::Windows), absolute);
}

TEST_F(DosboxLauncherOptionsTest, OwnDosboxIsQueriedAndStarted) {
    AddDosbox();
    AddFolderConfig();  // the DOSBox of the settings is never used below
    fs::create_directories(root_ / "own");
    Spit(root_ / "own" / "dosbox-x", "#!/bin/sh\n");
    // Stays set for the whole test, but only the first run reads it; the later ones find a
    // configuration in the own folder.
    runner_.output = homeConfig_ + "\n";

    // A program: asked for its configuration, then started.
    WriteOptions("[quorvane]\ndosbox=\"" + (root_ / "own" / "dosbox-x").string() + "\"\n");
    ASSERT_TRUE(Run());
    ASSERT_EQ(runner_.calls.size(), 1u);
    EXPECT_EQ(runner_.calls[0].program, (root_ / "own" / "dosbox-x").string());
    ASSERT_EQ(starter_.calls.size(), 1u);
    EXPECT_EQ(starter_.calls[0].program, (root_ / "own" / "dosbox-x").string());
    EXPECT_EQ(starter_.calls[0].arguments, (std::vector<std::string>{"-conf", RunConfigFile()}));
    EXPECT_NE(Slurp(RunConfigFile()).find("# home\r\n"), std::string::npos);

    // A folder with its configuration: no query; the folder's first program.
    Spit(root_ / "own" / "dosbox.conf", "[autoexec]\n# own\n");
    // The folder now holds both dosbox and dosbox-x. The option names only the folder, and dosbox
    // is the one taken.
    Spit(root_ / "own" / "dosbox", "#!/bin/sh\n");
    WriteOptions("[quorvane]\ndosbox=" + (root_ / "own").string() + "\n");
    runner_.calls.clear();
    starter_.calls.clear();
    ASSERT_TRUE(Run());
    EXPECT_TRUE(runner_.calls.empty());
    ASSERT_EQ(starter_.calls.size(), 1u);
    EXPECT_EQ(starter_.calls[0].program, (root_ / "own" / "dosbox").string());
    EXPECT_NE(Slurp(RunConfigFile()).find("# own\r\n"), std::string::npos);

    // A program of an unknown name is what the version query says it is.
    Spit(root_ / "own" / "staging", "#!/bin/sh\n");
    FixedQuery query;
    query.answer = "dosbox-staging, version 0.83.0";
    inputs_.versionQuery = &query;
    // Shows that "-noconsole" keeps its place before the switches of Staging when the variant is
    // known only from the version answer.
    inputs_.settings.hideConsole = true;
    WriteOptions("[quorvane]\ndosbox=" + (root_ / "own" / "staging").string() + "\n");
    starter_.calls.clear();
    ASSERT_TRUE(Run());
    ASSERT_EQ(starter_.calls.size(), 1u);
    EXPECT_EQ(starter_.calls[0].arguments,
              (std::vector<std::string>{"-noconsole", "--noprimaryconf", "--nolocalconf", "-conf", RunConfigFile()}));

    // A DOSBox that is not there: nothing runs, though the settings name one.
    WriteOptions("[quorvane]\ndosbox=" + (root_ / "own" / "gone").string() + "\n");
    // Needed for the empty check below, because the run before did start a program.
    starter_.calls.clear();
    EXPECT_FALSE(Run());
    EXPECT_EQ(sink_.messages, std::vector<std::string>{kExeMissing});
    EXPECT_TRUE(starter_.calls.empty());
}

TEST_F(DosboxLauncherOptionsTest, UnreadableOptionsStopTheRun) {
    AddDosbox();
    AddFolderConfig();
    // A folder in the fragment's place exists but cannot be read as a file, which must not be
    // mistaken for an entry without options.
    fs::create_directories(optionsFolder_ + "dosbox.conf");
    // A plain try block is used because the text of the error is compared too, with the path and
    // the system's reason in it.
    try {
        Run();
        ADD_FAILURE() << "no error";
    } catch (const RunConfigError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + optionsFolder_ + "dosbox.conf\". Is a directory");
    }
    EXPECT_TRUE(starter_.calls.empty());
    // The options are read before the run configuration is written, so an error in them leaves no
    // half-made run behind.
    EXPECT_FALSE(fs::exists(RunConfigFile()));
}

}  // namespace

namespace {

// startlines=replace: the fragment's lines are the whole start; the program's own line among them
// gets the parameters (and CALL for a batch file when DOSBox closes after it); an overlay mount
// goes only to a DOSBox that has overlays, and only for a folder that exists.
class StartLinesReplaceTest : public DosboxLauncherOptionsTest {};

TEST_F(StartLinesReplaceTest, LinesStandInPlaceOfTheRunsOwn) {
    fs::create_directories(root_ / "saves");
    const std::string saves = (root_ / "saves").string();
    const std::string fragment = "[quorvane]\nstartlines=replace\ncd=/isos/ignored.iso\n[autoexec]\n"
                                 "mount C \"/games/keen\"\n"
                                 "mount C \"" + saves + "\" -t overlay\n"
                                 "mount C \"/games/keen/gone\" -t overlay\n"
                                 "c:\ncd bin\n@keen1 -k\n";
    const struct {
        const char* name;
        const char* program;  // in the DOSBox folder
        std::optional<std::string> answer;
        bool autoClose;
        std::string block;
    } cases[] = {
        {"classic: no overlay", "dosbox", "DOSBox version 0.74-3, copyright", true,
         "mount C \"/games/keen\"\r\nc:\r\ncd bin\r\nkeen1 -k /nosound\r\nexit\r\n"},
        {"staging: the overlay of an existing folder", "dosbox", "dosbox-staging, version 0.83.0-RC1 ()", false,
         "mount C \"/games/keen\"\r\nmount C \"" + saves + "\" -t overlay\r\nc:\r\ncd bin\r\nkeen1 -k /nosound\r\n"},
        {"dosbox-x", "dosbox-x", std::nullopt, true,
         "mount C \"/games/keen\"\r\nmount C \"" + saves + "\" -t overlay\r\nc:\r\ncd bin\r\nkeen1 -k /nosound\r\nexit\r\n"},
    };
    FixedQuery query;
    inputs_.versionQuery = &query;
    WriteOptions(fragment);
    for (const auto& c : cases) {
        fs::remove_all(root_ / "dosbox");
        fs::create_directories(root_ / "dosbox");
        AddDosbox(c.program);
        AddFolderConfig();
        query.answer = c.answer;
        inputs_.settings.autoClose = c.autoClose;
        ASSERT_TRUE(Run()) << c.name;
        const std::string config = Slurp(RunConfigFile());
        EXPECT_NE(config.find("# Begin Quorvane code\r\n" + c.block + "# End Quorvane code\r\n"), std::string::npos)
            << c.name << "\n" << config;
    }

    // A batch file that DOSBox closes after is CALLed, so that the exit after it is reached.
    optionsFolder_ = EntryFolderFor(inputs_.catalogFile, "Keen", "/games/keen/KEEN1.BAT", PathStyle::Posix);
    WriteOptions("[quorvane]\nstartlines=replace\n[autoexec]\nmount C \"/games/keen\"\nc:\nKEEN1.BAT\n");
    inputs_.settings.autoClose = true;
    ASSERT_TRUE(RunApplication(inputs_, "/games/keen/KEEN1.BAT", "", starter_, runner_, sink_));
    EXPECT_NE(Slurp(RunConfigFile()).find("# Begin Quorvane code\r\nmount C \"/games/keen\"\r\nc:\r\nCALL KEEN1.BAT\r\n"
                                          "exit\r\n# End Quorvane code\r\n"),
              std::string::npos)
        << Slurp(RunConfigFile());
    EXPECT_TRUE(sink_.messages.empty());
}

}  // namespace
